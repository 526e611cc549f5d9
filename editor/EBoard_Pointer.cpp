// The editor cell's presses, drags and wheel, and the placements that cover several cells.
#include <algorithm>
#include <cmath>

#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

// Null both when the cell has no manager and when nothing is selected, so callers need one test.
Comp* Selected(const EBoard& cell) { return cell.Edit_Mgr ? cell.Edit_Mgr->SelectComp() : nullptr; }

// Adds the cell to the drag path once.
void JoinDrag(EBoard* cell) {
    // A cell entered twice keeps its first place: the drag 0, 1, 2, 1 leaves the path 0, 1, 2.
    for (const auto& entry : EBoard::List_EBoard) {
        if (entry.get() == cell) return;
    }
    EBoard::List_EBoard.emplace_back(cell);
}

}  // namespace

void EBoard::OnPointerDown(const engine::PointerEvent& e) { EventPointerDown(e.button); }

void EBoard::OnPointerUp(const engine::PointerEvent& /*e*/) { EventPointerUp(); }

void EBoard::OnPointerEnter(const engine::PointerEvent& /*e*/) { EventPointerEnter(); }

void EBoard::OnPointerExit(const engine::PointerEvent& /*e*/) { EventPointerExit(); }

// Acts on the pressed cell and starts a drag; EventPointerEnter repeats the action on the cells
// entered while the button is held. The right button deletes and builds no belt, so it does not
// join the drag path.
void EBoard::EventPointerDown(MouseButton button) {
    isDown = true;
    if (button == MouseButton::Left) {
        isLeftDown = true;
        JoinDrag(this);
        LeftAction();
    } else if (button == MouseButton::Right) {
        isLeftDown = false;
        RightAction();
    }
}

void EBoard::EventPointerEnter() {
    MouseOver = true;
    if (!isDown || Selected(*this) == nullptr) return;
    if (isLeftDown) {
        JoinDrag(this);
        LeftAction();
    } else {
        RightAction();
    }
}

void EBoard::EventPointerExit() {
    MouseOver = false;
    // The part notch is dropped, so it cannot add up with scrolling on a later visit.
    m_WheelRest = 0.0f;
}

void EBoard::EventPointerUp() {
    isDown = false;
    // Reads the drag path, so it has to run before the list is cleared.
    BuildConveyerFromDrag();
    List_EBoard.clear();
}

void EBoard::LeftAction() {
    Comp* entry = Selected(*this);
    if (entry == nullptr) return;
    switch (entry->m_CompType) {
        case CompType::Item: SetItem(static_cast<ItemComp*>(entry), true); break;
        case CompType::Panel: SetPanel_Click(static_cast<PanelComp*>(entry)); break;
        case CompType::Drop: SetDropDir(static_cast<DropComp*>(entry), true); break;
        case CompType::Etc: SetEtc(static_cast<EtcComp*>(entry)); break;
    }
}

void EBoard::RightAction() {
    Comp* entry = Selected(*this);
    if (entry == nullptr) return;
    switch (entry->m_CompType) {
        case CompType::Item: DeleteItem(static_cast<ItemComp*>(entry)); break;
        case CompType::Panel: DeletePanel(static_cast<PanelComp*>(entry)); break;
        case CompType::Drop: DeleteDropDir(static_cast<DropComp*>(entry)); break;
        case CompType::Etc: DeleteEtc(static_cast<EtcComp*>(entry)); break;
    }
}

// ---- cells covered by one click ----------------------------------------------------------------

void EBoard::PlacePart(int index, PanelType kind, int defence) {
    // A missing cell is passed over silently and a part the palette lacks is logged; either way
    // the caller goes on with its other parts.
    EBoard* cell = Cell(index);
    if (cell == nullptr) return;
    PanelComp* part = CompManager::GetPanelComp(kind, defence);
    if (part == nullptr) {
        engine::Log::Error("EBoard " + name() + ": the palette has no " + std::string(engine::EnumName(kind)) +
                           " with defence " + std::to_string(defence));
        return;
    }
    cell->SetPanel(part, true);
}

std::vector<int> EBoard::SteleCells(int shape) const {
    int w = 0;
    int h = 0;
    switch (shape) {
        case 1: w = 2, h = 1; break;
        case 2: w = 1, h = 2; break;
        case 3: w = 2, h = 2; break;
        case 4: w = 3, h = 2; break;
        case 5: w = 2, h = 3; break;
        default: return {};
    }
    // No cells are returned when the shape does not fit: shape 4 (3 by 2) at column 7 would reach
    // 7 + 3 = 10. From cell 12 it covers 12, 13, 14, 21, 22, 23, with the pressed cell first.
    if (X + w > 9 || Y + h > 9) return {};
    std::vector<int> cells;
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) cells.push_back(INDEX + 9 * dy + dx);
    }
    return cells;
}

void EBoard::SetPanel_Click(PanelComp* pcomp) {
    if (pcomp == nullptr) return;
    const PanelType kind = pcomp->m_PanelType;
    const bool cake = kind == PanelType::Cake_A;
    if (cake || kind == PanelType::GlimmetTree_A) {
        const int first = static_cast<int>(kind);  // the other parts follow in value order
        SetPanel(pcomp, true);
        // The kind's value plus 1 goes to the right, plus 2 below, plus 3 diagonally below.
        // Without the test on X, cell 8 would put its right-hand part on cell 9, the start of the
        // next row.
        if (X < 8) PlacePart(INDEX + 1, static_cast<PanelType>(first + 1), pcomp->Defence);
        if (Y < 8) PlacePart(INDEX + 9, static_cast<PanelType>(first + 2), pcomp->Defence);
        if (X < 8 && Y < 8) PlacePart(INDEX + 10, static_cast<PanelType>(first + 3), pcomp->Defence);
        return;
    }
    if (kind == PanelType::Stele) {
        const std::vector<int> cells = SteleCells(pcomp->Defence);
        if (cells.empty()) return;
        // All cells are tested before the first is changed, so a stele is not begun where one of
        // its cells is taken.
        for (int index : cells) {
            const EBoard* cell = Cell(index);
            if (cell == nullptr || cell->PanelB_Comp) return;
        }
        for (int index : cells) {
            EBoard* cell = Cell(index);
            // Set before SetPanel, because the save it is asked for writes the square with this
            // number.
            cell->PanelB_Value = INDEX;
            cell->SetPanel(pcomp, true);
        }
        return;
    }
    SetPanel(pcomp, true);
}

// ---- the wheel -----------------------------------------------------------------------------------

void EBoard::Update() {
    if (!MouseOver) return;
    const float wheel = engine::InputEvents::scrollDelta();
    if (wheel != 0.0f) EventWheel(wheel);
}

void EBoard::EventWheel(float notches) {
    AxiScrollWheel = notches;
    m_WheelRest += notches;
    // Truncation goes towards zero and the remainder is kept: three moves of 0.4 make 1.2, which
    // is one step with 0.2 left over; -1.5 gives -1 step with -0.5 left.
    const int steps = static_cast<int>(std::trunc(m_WheelRest));
    if (steps == 0) return;
    m_WheelRest -= static_cast<float>(steps);
    const bool control = Edit_Mgr && Edit_Mgr->isControl;
    if (control && PanelT_Comp &&
        (PanelT_Comp->m_PanelType == PanelType::Warp_Out || PanelT_Comp->m_PanelType == PanelType::Warp_In)) {
        PanelT_Value = std::max(0, PanelT_Value + steps);
        ShowNumber(PanelT_Text.get(), PanelT_Value, true);
        SaveCopyData();
        return;
    }
    if (!control && PanelUn_Comp && PanelUn_Comp->m_PanelType == PanelType::ConveyerBelt) {
        ConveyerBeltDir* side = nullptr;
        if (m_ConveyerBeltInfo.Type == ConveyerBeltType::Start) side = &m_ConveyerBeltInfo.Dir_In;
        if (m_ConveyerBeltInfo.Type == ConveyerBeltType::End) side = &m_ConveyerBeltInfo.Dir_Out;
        // A Mid segment has no open side, so the wheel leaves it alone.
        if (side == nullptr) return;
        // Wheel down turns to the next side (Left, Top, Right, Bottom), up to the previous one.
        const int turns = ((-steps % 4) + 4) % 4;
        // One notch down (-1) gives 1 turn; one notch up gives ((-1 % 4) + 4) % 4 = 3, and three
        // turns forward equal one back. The added 4 is needed because % keeps the sign in C++.
        for (int i = 0; i < turns; ++i) *side = ConveyerBeltInfo::Next(*side);
        ConveyerBeltUpdate(true);
    }
}
