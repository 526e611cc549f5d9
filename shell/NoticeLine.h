// A line of text across the bottom of the screen that shows a notice for a few seconds and
// hides again. The game scene shows the save-failure notice with it (SaveNotice) until the
// notice popup exists.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class TextLabel;
}

class NoticeLine : public engine::Component {
public:
    static constexpr float ShowSeconds = 5.0f;

    // The bar with its text, shown while a notice is up (laid out by the scene builder).
    engine::Ref<engine::GameObject> m_Line;
    engine::Ref<engine::TextLabel> m_Text;
    // The text's size, made smaller for a text wider than MaxWidth (world units; 0: any).
    float m_FontSize = 0.24f;
    float m_MaxWidth = 0.0f;

    // Shows text for ShowSeconds of real time (a newer notice replaces it), sized to fit.
    void Show(const std::string& text);
    bool IsShowing() const;

protected:
    void Update() override;

private:
    float m_Left = 0.0f;
};
