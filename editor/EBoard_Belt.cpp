// Conveyer belts in the editor: a left drag with the conveyer entry lays a belt along the
// cells it crossed; each segment is drawn straight or bent from its two sides, a belt whose
// ends touch closes into a loop, and the open ends carry a marker.
#include <cstdlib>

#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

// True for cells that share an edge, measured as column distance plus row distance. Cells 8 and 9
// have consecutive indices but give 8 + 1 = 9, since a row ends between them; cells 0 and 9 give 0
// + 1 and touch.
bool Touches(int a, int b) { return std::abs(a % 9 - b % 9) + std::abs(a / 9 - b / 9) == 1; }

}  // namespace

// Columns are compared first, so a diagonal neighbour counts as left or right: seen from cell 10,
// cell 0 is Left. Seen from cell 0, cell 9 is Bottom, and so is cell 0 itself.
ConveyerBeltDir EBoard::GetArroundDir(int c, int o) {
    if (o % 9 < c % 9) return ConveyerBeltDir::Left;
    if (o % 9 > c % 9) return ConveyerBeltDir::Right;
    if (o / 9 < c / 9) return ConveyerBeltDir::Top;
    return ConveyerBeltDir::Bottom;
}

void EBoard::BuildConveyerFromDrag() {
    std::vector<EBoard*> path;
    for (const auto& entry : List_EBoard) {
        if (entry) path.push_back(entry.get());
    }
    // A press without a drag leaves one cell here, and its belt record stays as it was.
    if (path.size() < 2) return;
    const EditorManager* manager = path.front()->Edit_Mgr.get();
    const auto* selected = manager != nullptr ? dynamic_cast<const PanelComp*>(manager->SelectComp()) : nullptr;
    if (selected == nullptr || selected->m_PanelType != PanelType::ConveyerBelt) return;

    // The first cell's index becomes the id of the whole belt, by which CloseBeltLoop tells its
    // ends from those of other belts.
    const int id = path.front()->INDEX;
    for (std::size_t i = 0; i < path.size(); ++i) {
        ConveyerBeltInfo& info = path[i]->m_ConveyerBeltInfo;
        const int here = path[i]->INDEX;
        if (i == 0) {
            info.Type = ConveyerBeltType::Start;
            info.Dir_In = ConveyerBeltDir::Left;
            info.Dir_Out = GetArroundDir(here, path[1]->INDEX);
        } else if (i + 1 == path.size()) {
            info.Type = ConveyerBeltType::End;
            info.Dir_In = GetArroundDir(here, path[i - 1]->INDEX);
            info.Dir_Out = ConveyerBeltDir::Right;
        } else {
            info.Type = ConveyerBeltType::Mid;
            info.Dir_In = GetArroundDir(here, path[i - 1]->INDEX);
            info.Dir_Out = GetArroundDir(here, path[i + 1]->INDEX);
        }
        info.WaropIndex = id;
    }
    // All records are filled in before the first cell updates: CloseBeltLoop searches the other
    // cells for the partner end and would meet an old type or id if the two loops were one.
    for (EBoard* cell : path) cell->ConveyerBeltUpdate(true);
}

void EBoard::ConveyerBeltUpdate(bool save) {
    // Only an edit closes a loop: opening a stage shows its belts as they are stored.
    if (save) CloseBeltLoop();
    DrawBelt();
    ShowBeltEnd();
    if (save) SaveCopyData();
}

void EBoard::CloseBeltLoop() {
    const ConveyerBeltType type = m_ConveyerBeltInfo.Type;
    // Only an open end has a partner to look for. The test also stops the recursion below, where
    // the other cell is already Mid.
    if (type == ConveyerBeltType::Mid || !Edit_Mgr) return;
    const ConveyerBeltType partner = type == ConveyerBeltType::Start ? ConveyerBeltType::End : ConveyerBeltType::Start;
    for (int index = 0; index < Stage::CellCount; ++index) {
        EBoard* other = Edit_Mgr->GetEBoard(index);
        if (other == nullptr || other == this || !other->PanelUn_Comp ||
            other->PanelUn_Comp->m_PanelType != PanelType::ConveyerBelt) {
            continue;
        }
        const ConveyerBeltInfo& info = other->m_ConveyerBeltInfo;
        if (info.Type != partner || info.WaropIndex != m_ConveyerBeltInfo.WaropIndex) continue;
        if (!Touches(INDEX, other->INDEX)) return;
        // Each end turns its open side towards the other. A belt dragged over 0, 1, 10, 9 has its
        // Start at 0 and its End at 9: Dir_In of 0 becomes Bottom, Dir_Out of 9 becomes Top, and
        // the ring is closed.
        if (type == ConveyerBeltType::Start) {
            m_ConveyerBeltInfo.Dir_In = GetArroundDir(INDEX, other->INDEX);
            other->m_ConveyerBeltInfo.Dir_Out = GetArroundDir(other->INDEX, INDEX);
        } else {
            other->m_ConveyerBeltInfo.Dir_In = GetArroundDir(other->INDEX, INDEX);
            m_ConveyerBeltInfo.Dir_Out = GetArroundDir(INDEX, other->INDEX);
        }
        m_ConveyerBeltInfo.Type = ConveyerBeltType::Mid;
        other->m_ConveyerBeltInfo.Type = ConveyerBeltType::Mid;
        // The partner needs its own redraw and save; this cell gets both from the rest of
        // ConveyerBeltUpdate, which called this method.
        other->ConveyerBeltUpdate(true);
        return;
    }
}

void EBoard::DrawBelt() {
    if (!PanelUn_Img) return;
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    const float in = static_cast<float>(static_cast<int>(info.Dir_In));
    if (info.IsStraight()) {
        PanelUn_Img->SetSpriteName(ConveyerBelt1);
        PanelUn_Img->transform()->localEulerAngles = {0.0f, 0.0f, -90.0f * in};
    } else {
        PanelUn_Img->SetSpriteName(ConveyerBelt2);
        // The bend's picture runs in from the left and out to the bottom; turned by the
        // entry side, or mirrored when the belt turns the other way.
        if (ConveyerBeltInfo::Next(info.Dir_Out) == info.Dir_In) {
            PanelUn_Img->transform()->localEulerAngles = {0.0f, 0.0f, -90.0f * in};
        } else {
            // The half turn about X swaps top and bottom and reverses the sense of rotation, hence
            // the positive angle. In from Left and out to Bottom is drawn unmirrored, since
            // Next(Bottom) is Left; in from Left and out to Top comes here.
            PanelUn_Img->transform()->localEulerAngles = {180.0f, 0.0f, 90.0f * in};
        }
    }
}

void EBoard::ShowBeltEnd() {
    if (!PanelUn_Img_Sub) return;
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    if (info.Type == ConveyerBeltType::Mid) {
        PanelUn_Img_Sub->gameObject()->SetActive(false);
        return;
    }
    // A Start is open on its entry side, an End on its exit side.
    const ConveyerBeltDir side = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
    PanelUn_Img_Sub->SetSpriteName(ConveyerBelt3);
    engine::Vector3 at;
    float turn = 0.0f;
    switch (side) {
        case ConveyerBeltDir::Left: at = {10.0f, -40.0f, 0.0f}; break;
        case ConveyerBeltDir::Top: at = {40.0f, -10.0f, 0.0f}, turn = 90.0f; break;
        case ConveyerBeltDir::Right: at = {70.0f, -40.0f, 0.0f}; break;
        case ConveyerBeltDir::Bottom: at = {40.0f, -70.0f, 0.0f}, turn = 90.0f; break;
    }
    PlaceMarker(PanelUn_Img_Sub.get(), at);
    PanelUn_Img_Sub->transform()->localEulerAngles = {0.0f, 0.0f, turn};
    PanelUn_Img_Sub->gameObject()->SetActive(true);
}
