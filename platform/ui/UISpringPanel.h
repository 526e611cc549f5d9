// UISpringPanel: the spring mover of a scroll view (or of any object): while enabled it
// pulls the object's local position toward `target`, fast at first and slowing as it
// nears, on the real clock (it moves while the game is paused). On a scroll view it moves
// through the view's relative move, so the clip and the recycled rows follow. Disabling it
// stops it where it is; it disables itself on arrival and then raises onFinished.
//
//   auto* spring = view->spring();   // or engine::UISpringPanel::Begin(go, {0, 1130, 0})
//   spring->target = {0, 1130, 0};
//   spring->SetEnabled(true);
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace engine {

class UISpringPanel : public Component {
public:
    Vector3 target;
    // Per second: about 1/strength seconds to cover most of the way.
    float strength = 10.0f;
    Event<> onFinished;

    // Sets the target and enables the spring.
    void Begin(const Vector3& to);
    // The object's spring (added when it has none), started toward `to`.
    static UISpringPanel* Begin(GameObject* go, const Vector3& to, float strength);

protected:
    void Update() override;
};

}  // namespace engine
