// The UI root's fit rule (on the UI root's object): the root fits the screen's width, or its
// height when the screen's width:height is one of the listed ratios (m_ListPPI_Ratio, e.g.
// 3:4 for tablets). Ratios are compared with a tolerance of Tolerance, so 1536 x 2048 counts
// as 3:4 while 1535 x 2048 does not.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class UIRoot;
}

class FitController : public engine::Component {
public:
    static constexpr float Tolerance = 1e-4f;

    std::vector<engine::Vector2> m_ListPPI_Ratio;
    engine::Ref<engine::UIRoot> uiroot;

    // Whether a screen of that size fits by height under the ratio list.
    static bool FitsByHeight(float width, float height, const std::vector<engine::Vector2>& ratios);
    // Applies the rule to the root for a screen of that size.
    void Apply(float width, float height);

protected:
    void Awake() override;
};
