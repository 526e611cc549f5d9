// One palette button of the level editor. It shows one entry of its group, selects it on a
// left click and opens or closes the list of the group's other entries ("Extension", a
// vertical list) on a right click; a left click on an entry of the open list shows and
// selects it and closes the list. Every entry of every button is registered in four shared
// registries (pieces, panels, drop directions, marks), by which the controller and the cells
// find the entry for a stored kind.
#pragma once
#include <vector>

#include "editor/Comp.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UISprite;
class UIToggle;
}  // namespace engine

class CompManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Extension;
    engine::Ref<engine::UIToggle> m_Toggle;
    // The button's picture: it takes the shown entry's sprite and colour.
    engine::Ref<engine::UISprite> m_ToggleImage;
    engine::Ref<Comp> ShowComp;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;

    // Shared registries, in registration order.
    static inline std::vector<engine::Ref<ItemComp>> m_ListItemComp;
    static inline std::vector<engine::Ref<PanelComp>> m_ListPanelComp;
    static inline std::vector<engine::Ref<EtcComp>> m_ListEtcComp;
    static inline std::vector<engine::Ref<DropComp>> m_ListDropComp;

    // The first registered entry that matches, or null.
    static ItemComp* GetItemComp(ItemType type, ColorType color);
    static PanelComp* GetPanelComp(PanelType type, int defence);
    static EtcComp* GetEtcComp(EtcType type);
    static DropComp* GetDropComp(DROP_DIR dir);
    // Empties the four registries (before the editor scene goes).
    static void Destory_Comp();

    // A click on the button or on one of its entries; clicked is the object the press
    // started on.
    void EventPointerClick(engine::GameObject* clicked, MouseButton button, int clickCount);

    // The button shows comp (its picture) and comp becomes the selected entry.
    void SetShowComp(Comp* comp);
    // comp becomes the selected entry; the button's toggle goes on and the list closes.
    void SetSelectComp(Comp* comp);
    void SetShowExtension(bool open);

    void OnLeftDoubleClick() {}
    void OnRightDoubleClick() {}
    void OnMiddleSingleClick() {}
    void OnMiddleDoubleClick() {}

protected:
    void Awake() override;
    void Start() override;
    void OnPointerClick(const engine::PointerEvent& e) override;

private:
    // The entries below the list, in hierarchy order (shown ones only).
    std::vector<Comp*> Entries() const;
};
