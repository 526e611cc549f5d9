// The drop-direction arrows of one editor cell. An arrow shows the way pieces move, so each
// picture stands for the opposite drop side: Drop_U (pointing up) for pieces coming from
// below (D), Drop_D for U, Drop_L for R, Drop_R for L; Drop_Last marks the start of a drop
// list (List).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"

class DropComp;

class DropEBoard : public engine::Component {
public:
    engine::Ref<engine::GameObject> Drop_U;
    engine::Ref<engine::GameObject> Drop_D;
    engine::Ref<engine::GameObject> Drop_L;
    engine::Ref<engine::GameObject> Drop_R;
    engine::Ref<engine::GameObject> Drop_Last;

    // The directions of the shown arrows in the order Drop_U, Drop_D, Drop_L, Drop_R,
    // Drop_Last; a single U when none is shown.
    std::vector<DROP_DIR> DropComps() const;
    // Shows the arrow of the entry's direction (the others stay as they are).
    void SetDropImage(const DropComp* dcomp);
    void SetDropImage(DROP_DIR dir);
    // Hides all five.
    void DeleteDropImage();
    // Finds the five arrows below the object (also while it is hidden; Awake does it too).
    void Init();

protected:
    void Awake() override { Init(); }

private:
    engine::GameObject* ArrowOf(DROP_DIR dir) const;
};
