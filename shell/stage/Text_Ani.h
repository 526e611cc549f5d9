// The notice that floats over the board for 2 s (the shuffle notice is entry 6): one of its
// texts is shown, then the object returns itself to the object pool. Its texts are the
// children of the object's child "Texts", in order.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Text_Ani : public engine::Component {
public:
    static constexpr float ShowSeconds = 2.0f;

    std::vector<engine::Ref<engine::GameObject>> text_spr;
    engine::Ref<engine::GameObject> sel_spr;

    // Shows text index (none for an index outside the list) and returns the object 2 s later.
    void SetTextAni(int index);
    void Restore();

    // The component and its methods by name, for layout files (StageLibrary::Register).
    static void Register();

protected:
    void Awake() override;
};
