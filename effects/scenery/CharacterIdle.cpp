/*
 * Looks up the character's animator at each enable, plays its initial state and then loops through
 * random waits and random idle states. OnDisable drops the animator, so the next Init searches the
 * children again.
 */
#include "effects/scenery/CharacterIdle.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "storage/SecurityPlayerPrefs.h"

void CharacterIdle::Init() {
    CharacterIndex = SecurityPlayerPrefs::GetInt("EquipCharacterIndex", 0);
    if (!CharacterAnimator) {
        for (engine::Animator* a : GetComponentsInChildren<engine::Animator>(false)) {
            CharacterAnimator = a;
            break;
        }
    }
    if (CharacterAnimator) CharacterAnimator->Play("Initialize");
    // Ends the loop of an earlier Init, so one loop at a time drives the animator.
    StopCoroutine(m_Idle);
    m_Idle = StartCoroutine(Co_Idle());
}

std::string CharacterIdle::GetRandomStateName() const {
    static const char* const kTables[4][2] = {{"Eye", "mouth"}, {"Eye", "Idle"}, {"Eye", "ear_move"}, {"face", "weapon"}};
    // The upper bound is exclusive, giving column 0 or 1.
    const int table = engine::Random::Range(0, 2);
    if (CharacterIndex < 0 || CharacterIndex > 3) return "Idle";
    return kTables[CharacterIndex][table];
}

engine::Co CharacterIdle::Co_Idle() {
    while (enabled()) {
        // 3 to 10 s in quarter seconds (halves to the even neighbour).
        const float r = engine::Random::Range(3.0f, 10.0f);
        // For example, 3.3 becomes 13.2, rounds to 13 and waits 3.25 s.
        co_await engine::WaitForSeconds(std::nearbyint(r * 4.0f) * 0.25f);
        if (CharacterAnimator) CharacterAnimator->Play(GetRandomStateName());
    }
}
