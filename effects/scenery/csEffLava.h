// Lava bubbles: blobs rise and pop into bubbles that grow and fade, as many at once as
// there are bubbles, a new one at most every minDelay seconds.
#pragma once
#include <deque>
#include <map>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class TweenAlpha;
}

class csEffLava : public engine::Component {
public:
    float minDelay = 0.2f;
    float minSize = 0.8f;
    float maxSize = 1.2f;
    float bubbleScale = 1.5f;
    float minTime = 1.0f;
    float maxTime = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> LavaUps;
    std::vector<engine::Ref<engine::GameObject>> LavaBubbles;
    std::deque<int> m_availableIndexs;
    std::map<int, engine::Ref<engine::TweenAlpha>> m_AlphaTweensDict;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Co Co_Spawn();
    engine::Co Co_Bubble(int index);
    engine::CoHandle myRoutine;
};

