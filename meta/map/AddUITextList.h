// Fills the text list on its object with its label's own text each time it is shown (the
// scroll back at the top). An object that is active when the filler is made lists the text
// twice at once, once for the creation and once for the showing.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class UITextList;
}

class AddUITextList : public engine::Component {
public:
    engine::Ref<engine::UITextList> m_UITextList;
    std::string m_Text;

protected:
    void Awake() override;
    void OnEnable() override { Show(); }

private:
    void Show();
};
