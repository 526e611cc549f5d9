/*
 * Shows one notice text and, through a delayed Restore, hands the object back to the pool.
 */
#include "shell/stage/Text_Ani.h"

#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "shell/stage/ObjectPool.h"

void Text_Ani::Register() {
    engine::UIComponents::Register<Text_Ani>("Text_Ani");
    engine::Methods::Register("Restore", &Text_Ani::Restore);
}

void Text_Ani::Awake() {
    // A list that is already filled, by hand or by an earlier run, is kept.
    if (!text_spr.empty()) return;
    for (engine::Transform* group : transform()->children()) {
        if (group->gameObject()->name() != "Texts") continue;
        for (engine::Transform* text : group->children()) text_spr.emplace_back(text->gameObject());
    }
}

void Text_Ani::SetTextAni(int index) {
    sel_spr = nullptr;
    for (std::size_t i = 0; i < text_spr.size(); ++i) {
        if (!text_spr[i]) continue;
        const bool shown = static_cast<int>(i) == index;
        text_spr[i]->SetActive(shown);
        if (shown) sel_spr = text_spr[i];
    }
    // The object is reused, so a Restore still pending from an earlier notice would cut this one
    // short.
    CancelInvoke("Restore");
    Invoke("Restore", ShowSeconds);
}

void Text_Ani::Restore() {
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(gameObject());
}
