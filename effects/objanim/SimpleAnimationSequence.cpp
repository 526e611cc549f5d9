/*
 * Hides every target, shows its own object, then switches the pairs one after another; Co_Tail
 * runs separately, so a caller awaiting RunAnimation goes on before onDeactive is called.
 */
#include "effects/objanim/SimpleAnimationSequence.h"

engine::Co SimpleAnimationSequence::RunAnimation(std::function<void()> onDeactive) {
    Speed = 1.0f;
    length = static_cast<int>(Animations.size());
    for (TimePair& pair : Animations) {
        if (pair.Target) pair.Target->SetActive(false);
    }
    gameObject()->SetActive(true);
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        ++count;
        const float delay = Animations[i].delay;
        // Delays add up: at Speed 1, delays of 0.5 and 0.3 switch at 0.5 and 0.8 s.
        if (delay > 0.0f) co_await engine::WaitForSeconds(delay * Speed);
        // The list is public and can shrink during the wait, so the index is checked again.
        if (i < Animations.size() && Animations[i].Target) Animations[i].Target->SetActive(Animations[i].value);
    }
    // Hidden by a skip meanwhile: the tail cannot run there.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_Tail(std::move(onDeactive)));
}

engine::Co SimpleAnimationSequence::Co_Tail(std::function<void()> onDeactive) {
    co_await engine::WaitForSeconds(TailSeconds);
    gameObject()->SetActive(false);
    if (onDeactive) onDeactive();
}
