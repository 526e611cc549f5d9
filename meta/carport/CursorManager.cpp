/*
 * Moves the drag picture to the pointer every frame and decides what a release does. Trigger
 * overlaps record a truck index, and the release reads it: a negative index means open ground,
 * where the port manager is asked to land the carried truck. The static Set works through the
 * singleton, so callers need no cursor reference.
 */
#include "meta/carport/CursorManager.h"

#include <algorithm>

#include "meta/carport/CarPortManager.h"
#include "platform/core/Backend.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/SoundManager.h"

void CursorManager::OnEnable() {
    // Set-up runs once; enabling the object again keeps the current picture and overlap index.
    if (m_Started) return;
    m_Started = true;
    m_truckindex = -1;
    if (!mSprite) mSprite = GetComponent<engine::UISprite>();
    if (mSprite) mSprite->SetEnabled(false);  // shown only while it carries a truck
    if (!uiCamera && GameRoot::Instance != nullptr) uiCamera = GameRoot::Instance->UICamera;
}

bool CursorManager::SpriteShown() const { return mSprite && mSprite->gameObject()->activeSelf() && mSprite->enabled(); }

void CursorManager::Set(const std::string& spriteName) {
    CursorManager* cursor = instance;
    if (cursor == nullptr || !cursor->mSprite) return;
    if (spriteName.empty()) {
        cursor->mSprite->SetEnabled(false);
        return;
    }
    cursor->mSprite->SetSpriteName(spriteName);
    cursor->mSprite->MakePixelPerfect();
    cursor->mSprite->SetEnabled(true);
    // Moves at once instead of waiting for the next Update, so the picture doesn't first appear at
    // an old position.
    cursor->FollowPointer();
}

engine::Vector2 CursorManager::ViewportPoint(engine::Vector2 p, float w, float h) {
    // Without a usable screen size the middle is returned, which also avoids dividing by zero.
    // Otherwise, on a 1000 x 1000 screen, (100, 900) gives (0.1, 0.9), held to (0.15, 0.73).
    if (w <= 0.0f || h <= 0.0f) return {0.5f, 0.5f};
    return {std::clamp(p.x / w, MinX, MaxX), std::clamp(p.y / h, MinY, MaxY)};
}

void CursorManager::FollowPointer() {
    const engine::Vector2 pointer = engine::InputEvents::pointerPosition();
    engine::Transform* t = transform();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (uiCamera) {
        const engine::Vector2 vp = ViewportPoint(pointer, w, h);
        t->SetPosition(uiCamera->ViewportToWorldPoint(engine::Vector3(vp.x, vp.y, 0.0f)));
        // The world position is set first, then read back as a local one, so that rounding lands
        // on whole units of the parent's space; depth is kept.
        engine::Vector3 local = t->localPosition;
        t->localPosition = engine::Vector3(engine::Mathf::Round(local.x), engine::Mathf::Round(local.y), local.z);
        return;
    }
    // Without a camera the offset from the screen's centre is used, with no clamping: x 700 on a
    // width of 1000 gives 200.
    t->localPosition = engine::Vector3(engine::Mathf::Round(pointer.x - w / 2.0f), engine::Mathf::Round(pointer.y - h / 2.0f),
                                       t->localPosition.z);
}

void CursorManager::OverlapTruck(int truckIndex) {
    if (!SpriteShown()) return;
    m_truckindex = truckIndex;
}

void CursorManager::OnDrop() {
    engine::Log::Info("OnDrop::::::::::::::::::::::::::");
    CursorReleas();
}

void CursorManager::CursorReleas() {
    SoundManager::Instance()->PlayEffect("button_click");
    if (!SpriteShown()) return;
    // Over a truck nothing is dropped, and the cursor keeps its picture.
    if (m_truckindex >= 0) return;
    if (CarPortManager* port = CarPortManager::Instance) port->CursorTruckDrop();
    Clear();
}

void CursorManager::RegisterTypes() {
    engine::UIComponents::Register<CursorManager>("CursorManager");
    engine::Methods::Register("Clear", &CursorManager::Clear);
    engine::Methods::Register("OnDrop", &CursorManager::OnDrop);
}
