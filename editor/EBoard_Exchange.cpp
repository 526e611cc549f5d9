// The exchange of two editor cells (the upside-down mirror's step): everything one cell
// shows and holds moves to the other; both keep their place on screen and their index, so
// screen and record agree afterwards.
#include <algorithm>

#include "editor/CompManager.h"
#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

// A snapshot of one cell, taken before either cell of an exchange is changed. Layers are stored
// under the number of their PanelSort, 0 to 5.
struct EBoard::Content {
    engine::Ref<PanelComp> layers[6];
    engine::Ref<ItemComp> item;
    int bottomValue = 0;
    int topValue = 0;
    ConveyerBeltInfo belt;
    std::vector<DROP_DIR> dirs;
    bool focus = false;
};

EBoard::Content EBoard::TakeContent() const {
    Content c;
    for (int s = 0; s < 6; ++s) c.layers[s] = LayerComp(static_cast<PanelSort>(s));
    c.item = Item_Comp;
    c.bottomValue = PanelB_Value;
    c.topValue = PanelT_Value;
    c.belt = m_ConveyerBeltInfo;
    // A cell without drop arrows counts as having the single direction U.
    c.dirs = Drop_EBoard ? Drop_EBoard->DropComps() : std::vector<DROP_DIR>{DROP_DIR::U};
    c.focus = HasFocus();
    return c;
}

// Clears the cell, puts the values back into its fields and only then shows the layers, because
// the numbers and the belt are drawn from those fields. Panels and piece reach the record
// afterwards, through SaveCopyData in EBoardDataChange.
void EBoard::ShowContent(const Content& c) {
    ClearAllLayers();
    ClearItem();
    PanelB_Value = c.bottomValue;
    PanelT_Value = c.topValue;
    m_ConveyerBeltInfo = c.belt;
    for (int s = 0; s < 6; ++s) {
        const auto sort = static_cast<PanelSort>(s);
        PanelComp* comp = c.layers[s].get();
        if (comp == nullptr) continue;
        ShowLayer(sort, comp);
        switch (sort) {
            case PanelSort::Default:
                if (comp->m_PanelType == PanelType::Default_Full && PanelD_Img) {
                    // The shade follows this cell's own index, not that of the cell the content
                    // came from, so the background pattern stays in place.
                    PanelD_Img->SetSpriteName(INDEX % 2 == 0 ? PanelD_Spr1 : PanelD_Spr2);
                }
                if (comp->m_PanelType == PanelType::Default_Empty && PanelD_Img) PanelD_Img->gameObject()->SetActive(false);
                break;
            case PanelSort::Bottom: ShowNumber(PanelB_Text.get(), PanelB_Value, true); break;
            case PanelSort::Under:
                // A belt that stood here may have left the image turned, and another panel would
                // inherit that angle.
                if (PanelUn_Img) PanelUn_Img->transform()->localEulerAngles = {};
                if (comp->m_PanelType == PanelType::ConveyerBelt) {
                    // Drawn without closing a loop, since at this point the other cell may not
                    // hold its new content yet.
                    DrawBelt();
                    ShowBeltEnd();
                }
                break;
            case PanelSort::Top: {
                const PanelType kind = comp->m_PanelType;
                PlaceMarker(PanelT_Img.get(), {40.0f, kind == PanelType::Warp_Out ? -10.0f : -70.0f, 0.0f});
                ShowNumber(PanelT_Text.get(), PanelT_Value, kind == PanelType::Warp_Out || kind == PanelType::Warp_In);
                break;
            }
            default: break;
        }
    }
    if (c.item) {
        Item_Comp = c.item.get();
        if (Item_Img) {
            if (c.item->m_Image) {
                Item_Img->SetSpriteName(c.item->m_Image->spriteName());
                Item_Img->SetColor(c.item->m_Image->color());
            }
            Item_Img->gameObject()->SetActive(true);
        }
    }
    IninDropDir(c.dirs);
    ShowFocus(c.focus, CompManager::GetEtcComp(EtcType::Focus));
    if (CCS != nullptr) {
        auto& focus = CCS->focus;
        const bool listed = std::find(focus.begin(), focus.end(), INDEX) != focus.end();
        // The index is added only when absent, so repeated exchanges leave no duplicates.
        if (c.focus && !listed) focus.push_back(INDEX);
        if (!c.focus && listed) focus.erase(std::remove(focus.begin(), focus.end(), INDEX), focus.end());
    }
}

void EBoard::EBoardDataChange(EBoard* other) {
    if (other == nullptr || other == this) return;
    engine::Log::Info("_originEBoard: " + name());
    engine::Log::Info("_nxtEBoard: " + other->name());
    // Both snapshots come first: after ShowContent(theirs) this cell's own content is gone.
    const Content mine = TakeContent();
    const Content theirs = other->TakeContent();
    ShowContent(theirs);
    other->ShowContent(mine);
    SaveCopyData();
    other->SaveCopyData();
}
