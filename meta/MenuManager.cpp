/*
 * Turns the menu bar's button calls into popup pushes by index, or into a coroutine that scrolls
 * the map and starts the stage. Every handler first asks MapFlow whether touch is allowed and
 * otherwise does nothing.
 */
#include "meta/MenuManager.h"

#include "meta/StageItemManager.h"
#include "meta/map/MapFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UISprite.h"

namespace {

void Push(int index) {
    if (MapFlow::Get().m_isTouch()) MapFlow::Get().Popup_Push(index);
}
}  // namespace

// Only direct children are matched by name; under GameCenter, an icon without a sprite is skipped.
void MenuManager::Start() {
    for (engine::Transform* c : transform()->children()) {
        engine::GameObject* go = c->gameObject();
        if (go->name() == "More") go->SetActive(false);
        if (go->name() != "GameCenter") continue;
        for (engine::Transform* icon : c->children()) {
            if (auto* s = icon->gameObject()->GetComponent<engine::UISprite>()) s->SetSpriteName("icon_gamecenter");
        }
    }
}

void MenuManager::moveToGameCenter() { Push(10); }
void MenuManager::moveToShop() { Push(2); }
void MenuManager::moveToOption() { Push(1); }
void MenuManager::moveToGameQuit() { Push(13); }

void MenuManager::moveToCurLevelStart() {
    if (!MapFlow::Get().m_isTouch()) return;
    engine::Log::Info("Click Start");
    StartCoroutine(Co_Start());
}

// The wait gives the scroll StartDelay seconds to show before the stage starts.
engine::Co MenuManager::Co_Start() {
    StageItemManager::Instance()->ScrollToTotalNowStage();
    co_await engine::WaitForSeconds(StartDelay);
    StageItemManager::Instance()->StartCurLevelStage();
}
