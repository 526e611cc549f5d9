// The lightning bolt of the colour strikes: a bolt from the striking rainbow to a target
// piece for a given time, with a marker at the end and a short swell of the target. The
// effect service hands out pooled bolts under the board object
// (EffectManager::GetLightningEffect); a bolt goes back to the pool when its time is over.
//
// Stand-in until the bolt is drawn: SetInfo places the object at the end point (depth z)
// and records "SetInfo" with the effect service at the target's position, the distance
// rounded to hundredths as the index, so tests can count and place the bolts.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class RainbowEffect : public engine::Component {
public:
    // A bolt from start to end for time seconds, at depth z.
    void SetInfo(engine::GameObject* start, engine::GameObject* end, float distance, float time, float z);

    engine::Ref<engine::GameObject> m_Start;
    engine::Ref<engine::GameObject> m_End;
    float m_Distance = 0.0f;

protected:
    void OnDisable() override;

private:
    engine::Co Co_ReturnToPool(float time);
};
