/*
 * Completes a burst at once, but completes a Take only after the bubble has faded. Co_Take leaves
 * the bubble clear, so OnEnable gives it its alpha back for the next use.
 */
#include "pieces/FoodItem.h"

#include <utility>

#include "pieces/SpecialPiece.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/stage/SoundManager.h"

namespace {
constexpr float kBubbleAlpha = 0.7f;
constexpr float kFadeTime = 0.7f;
}  // namespace

void FoodItem::Awake() {
    LiveCounted<FoodItem>::Awake();
    // A bubble set by the template is kept.
    if (!Bubble && m_SpriteRender.size() > 1) Bubble = m_SpriteRender[1];
}

void FoodItem::OnEnable() {
    LiveCounted<FoodItem>::OnEnable();
    if (engine::SpriteRenderer* bubble = Bubble.get()) bubble->color = engine::Color(1.0f, 1.0f, 1.0f, kBubbleAlpha);
}

void FoodItem::Brust(Complete complete, ItemType type) { special_piece::Once(std::move(complete), *this)(); }

void FoodItem::Take(Complete complete) { StartCoroutine(Co_Take(special_piece::Once(std::move(complete), *this))); }

engine::Co FoodItem::Co_Take(Complete complete) {
    SoundManager::Instance()->PlayEffect("object_down", false, 1.0f);
    // The time left is also the alpha. Starting at 0.7, the same as kBubbleAlpha, the fade begins
    // without a jump; after 0.35 s the alpha is 0.35.
    EventTime = kFadeTime;
    EventColor.a = 1.0f;
    while (EventTime > 0.0f) {
        EventTime -= engine::Time::deltaTime();
        EventColor.a = EventTime;
        if (engine::SpriteRenderer* bubble = Bubble.get()) bubble->color = EventColor;
        co_await engine::NextFrame();
    }
    complete();
}

void FoodItem::MissionApply() {
    // Misson_Food3 gives 2 and credits StrawberryCake + 2, so both enums must list the six foods
    // in the same order.
    const int food = static_cast<int>(m_ItemType) - static_cast<int>(ItemType::Misson_Food1);
    if (food < 0 || food > 5) return;
    special_piece::Credit(*this, MissionType::Food, static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + food));
}
