/*
 * Runs a pool of numbered lava spots. Co_Spawn takes an index from the front of m_availableIndexs
 * and starts Co_Bubble with it, which swells the blob, swaps it for the bubble and puts the index
 * back at the end. The queue thus limits how many spots run at once and lets them take turns.
 */
#include "effects/scenery/csEffLava.h"

#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UITweens.h"

void csEffLava::OnEnable() {
    StopCoroutine(myRoutine);
    m_availableIndexs.clear();
    for (int i = 0; i < static_cast<int>(LavaBubbles.size()); ++i) m_availableIndexs.push_back(i);
    for (auto& o : LavaUps) {
        if (o) o->SetActive(false);
    }
    for (auto& o : LavaBubbles) {
        if (o) o->SetActive(false);
    }
    myRoutine = StartCoroutine(Co_Spawn());
}

void csEffLava::OnDisable() { StopCoroutine(myRoutine); }

engine::Co csEffLava::Co_Spawn() {
    while (gameObject()->activeInHierarchy()) {
        // With all spots in use the loop waits here, so front() below is not called on an empty
        // queue.
        co_await engine::WaitUntil([this] { return !m_availableIndexs.empty(); });
        const int index = m_availableIndexs.front();
        m_availableIndexs.pop_front();
        StartCoroutine(Co_Bubble(index));
        co_await engine::WaitForSeconds(minDelay);
    }
}

engine::Co csEffLava::Co_Bubble(int index) {
    const auto i = static_cast<std::size_t>(index);
    const float runtime = engine::Random::Range(minTime, maxTime);
    const float scale = engine::Random::Range(minSize, maxSize);
    // LavaBubbles sets the number of indices; a shorter LavaUps or an empty entry just leaves out
    // that half of the effect.
    engine::GameObject* blob = i < LavaUps.size() ? LavaUps[i].get() : nullptr;
    engine::GameObject* bubble = i < LavaBubbles.size() ? LavaBubbles[i].get() : nullptr;
    if (blob != nullptr) {
        blob->transform()->localScale = engine::Vector3(0.1f, 0.1f, 0.1f);
        blob->SetActive(true);
        engine::Tween::DOScale(*blob->transform(), scale, runtime).SetEase(engine::Ease::Linear);
    }
    if (bubble != nullptr) {
        bubble->SetActive(false);
        bubble->transform()->localScale = engine::Vector3(scale, scale, scale);
    }
    co_await engine::WaitForSeconds(runtime);
    if (blob != nullptr) blob->SetActive(false);
    if (bubble != nullptr) {
        bubble->SetActive(true);
        // The first use of an index finds or adds the tween; later uses take it from the map.
        auto& alpha = m_AlphaTweensDict[index];
        if (!alpha) {
            alpha = bubble->GetComponent<engine::TweenAlpha>();
            if (!alpha) alpha = bubble->AddComponent<engine::TweenAlpha>();
            alpha->from = 1.0f;
            alpha->to = 0.0f;
            alpha->duration = runtime * 0.5f;
        }
        alpha->ResetToBeginning();
        alpha->SetEnabled(true);
        engine::Tween::DOScale(*bubble->transform(), scale * bubbleScale, runtime * 0.5f).SetEase(engine::Ease::OutQuad);
    }
    co_await engine::WaitForSeconds(runtime * 0.5f);
    m_availableIndexs.push_back(index);
}
