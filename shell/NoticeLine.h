// A line of text across the bottom of the screen that shows a notice for a few seconds and
// hides again. The game scene shows the save-failure notice with it (SaveNotice) until the
// notice popup exists. It is the "NoticeLine" of the HUD's layout; its label shrinks a text
// wider than the screen to fit.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
}

class NoticeLine : public engine::Component {
public:
    static constexpr float ShowSeconds = 5.0f;

    // The bar with its text, shown while a notice is up (from the HUD's layout).
    engine::Ref<engine::GameObject> m_Line;
    engine::Ref<engine::UILabel> m_Text;

    // Shows text for ShowSeconds of real time (a newer notice replaces it).
    void Show(const std::string& text);
    bool IsShowing() const;

protected:
    void Update() override;

private:
    float m_Left = 0.0f;
};
