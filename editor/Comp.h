// Palette entries of the level editor: everything that can be painted on a cell is one
// entry, a scene object with a picture: a piece of a colour (ItemComp), a panel kind with a
// defence (PanelComp), a drop direction (DropComp) or a mark (EtcComp). The cells copy the
// entry's picture (sprite and colour) onto the layer they paint. Entries are grouped under
// palette buttons (CompManager), which register them.
#pragma once
#include "editor/EditorTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"

namespace engine {
class UISprite;
}

class Comp : public engine::Component {
public:
    CompType m_CompType = CompType::Etc;
    // The entry's picture; its sprite and colour are what a cell shows.
    engine::Ref<engine::UISprite> m_Image;

    // When m_Image is unset, it becomes the picture on the entry's own object.
    void Init();

protected:
    explicit Comp(CompType type) : m_CompType(type) {}
    // A click on the entry goes to the palette button above it.
    void OnPointerClick(const engine::PointerEvent& e) override;
};

class ItemComp : public Comp {
public:
    ItemComp() : Comp(CompType::Item) {}
    ItemType m_ItemType = ItemType::Normal;
    ColorType m_ColorType = ColorType::Rnd;
};

class PanelComp : public Comp {
public:
    PanelComp() : Comp(CompType::Panel) {}
    PanelType m_PanelType = PanelType::Default_Full;
    PanelSort m_PanelSort = PanelSort::Default;
    // The panel's defence; for a stele its shape 1 to 5.
    int Defence = 0;
    int Value = 0;
};

class EtcComp : public Comp {
public:
    EtcComp() : Comp(CompType::Etc) {}
    EtcType m_EtcType = EtcType::Focus;
};

class DropComp : public Comp {
public:
    DropComp() : Comp(CompType::Drop) {}
    DROP_DIR m_DropDir = DROP_DIR::U;
};
