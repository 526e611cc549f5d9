/*
 * Shows a truck's table row as an icon, passes state changes to its animator and refreshes the
 * shared cursor's picture.
 */
#include "meta/carport/CarPortTruck.h"

#include <string>

#include "meta/carport/CursorManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

void CarPortTruck::SetInfo(const FoodTruckinfo* info) {
    if (!ani) {
        std::vector<engine::Animator*> animators = GetComponentsInChildren<engine::Animator>(true);
        if (!animators.empty()) ani = animators.front();
    }
    m_HasItem = info != nullptr;
    // The row is copied, so the caller's may go away afterwards. A null info leaves the old row in
    // m_Item; test m_HasItem before reading it.
    if (info != nullptr) m_Item = *info;
    m_isMyTruck = m_HasItem;
    if (m_sprIcon) {
        m_sprIcon->gameObject()->SetActive(m_HasItem);
        if (m_HasItem) {
            m_sprIcon->SetSpriteName(std::to_string(m_Item.grade));
            m_sprIcon->MakePixelPerfect();
        }
    }
    if (gradetxt) {
        gradetxt->gameObject()->SetActive(false);
        gradetxt->SetText(std::to_string(index));
    }
}

void CarPortTruck::UpdateCursor() {
    CursorManager* cursor = CursorManager::instance;
    if (cursor != nullptr && cursor->SpriteShown()) {
        // Uses the row the cursor holds, not this truck's own.
        CursorManager::Set(std::to_string(cursor->m_Item.grade));
    } else {
        CursorManager::Set("");
    }
}

// Like the two methods below, sets its own flag and leaves the others alone. Does nothing until
// ani is set, which SetInfo does on its first call.
void CarPortTruck::IdleTruck() {
    if (ani) ani->SetBool("IDLE_CHK", true);
}
void CarPortTruck::MoveTruck() {
    if (ani) ani->SetBool("MOVE_CHK", true);
}
void CarPortTruck::StopTruck() {
    if (ani) ani->SetBool("STOP_CHK", true);
}
