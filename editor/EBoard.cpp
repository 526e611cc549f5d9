/*
 * Paints palette entries onto one cell of the level editor and writes the result into the stage
 * data. Six panel layers, one piece, the drop arrows and a focus mark make up the cell; layers and
 * piece refer to the palette's entries and copy their pictures. Awake finds the pictures, Init
 * sets the index and Reset attaches the stage data, so these come before any painting that is to
 * be saved. SetPanel and DeletePanel settle which layers can stay together, and SaveCopyData then
 * rebuilds the square's record from what is left.
 */
#include "editor/EBoard.h"

#include <algorithm>

#include "editor/CompManager.h"
#include "editor/DropEBoard.h"
#include "editor/EditorManager.h"
#include "pieces/Panel.h"
#include "pieces/PanelManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

const int kEBoardReset = engine::StaticResets::Register("EBoard", [] { EBoard::ResetStatics(); });

int Kind(PanelType type) { return static_cast<int>(type); }

bool Between(PanelType type, int low, int high) { return Kind(type) >= low && Kind(type) <= high; }

// A picture found below the cell by name.
template <class T>
T* Below(engine::GameObject* root, const std::string& name) {
    // The search takes in hidden objects, since most layer pictures are switched off while their
    // layer is empty.
    for (auto* c : root->GetComponentsInChildren<T>(true)) {
        if (c->gameObject()->name() == name) return c;
    }
    engine::Log::Error("EBoard " + root->name() + ": no \"" + name + "\" picture");
    return nullptr;
}

// The returned pointer is set exactly when known is true. No manager, no table entry and a null
// entry all count as unknown, and callers must test known before they read the result.
const Panel* PanelInfo(PanelType type, bool* known) {
    const PanelManager* manager = PanelManager::Instance;
    if (manager != nullptr) {
        if (auto it = manager->Dic_PanelInfo.find(type); it != manager->Dic_PanelInfo.end() && it->second != nullptr) {
            *known = true;
            return it->second;
        }
    }
    *known = false;
    return nullptr;
}

}  // namespace

// Puts the shared cell list and mouse flags back to their starting state, so that a new scene does
// not meet cells or a held button from the last one.
void EBoard::ResetStatics() {
    List_EBoard.clear();
    isDown = false;
    isLeftDown = true;
}

ConveyerBeltInfo EBoard::NewBeltInfo() {
    ConveyerBeltInfo info;
    info.Type = ConveyerBeltType::Start;
    info.Dir_In = ConveyerBeltDir::Left;
    info.Dir_Out = ConveyerBeltDir::Left;
    info.WaropIndex = 0;
    return info;
}

void EBoard::Awake() {
    Edit_Mgr = EditorManager::Instance;
    engine::GameObject* root = gameObject();
    if (!PanelD_Img) PanelD_Img = Below<engine::UISprite>(root, "PanelD");
    if (!PanelB_Img) PanelB_Img = Below<engine::UISprite>(root, "PanelB");
    if (!PanelF_Img) PanelF_Img = Below<engine::UISprite>(root, "PanelF");
    if (!PanelUn_Img) PanelUn_Img = Below<engine::UISprite>(root, "PanelUn");
    if (!PanelUn_Img_Sub) PanelUn_Img_Sub = Below<engine::UISprite>(root, "PanelUn_Sub");
    if (!Item_Img) Item_Img = Below<engine::UISprite>(root, "Item");
    if (!PanelUp_Img) PanelUp_Img = Below<engine::UISprite>(root, "PanelUp");
    if (!PanelT_Img) PanelT_Img = Below<engine::UISprite>(root, "PanelT");
    if (!Etc_Img) Etc_Img = Below<engine::UISprite>(root, "Etc");
    if (!PanelB_Text) PanelB_Text = Below<engine::UILabel>(root, "PanelB_Text");
    if (!PanelT_Text) PanelT_Text = Below<engine::UILabel>(root, "PanelT_Text");
    if (!Drop_EBoard) {
        // With several arrow boards below the cell, the last one found is kept.
        for (auto* drop : root->GetComponentsInChildren<DropEBoard>(true)) Drop_EBoard = drop;
    }
    // The board may be hidden and not yet awake, so its arrows are looked up here before anything
    // draws on them.
    if (Drop_EBoard) Drop_EBoard->Init();
}

void EBoard::Init(int x, int y) {
    X = x;
    Y = y;
    // Row by row with nine columns: x = 4, y = 2 gives 22. Nine is odd, so even and odd indices
    // alternate across and down, which the floor pictures use for a chequered pattern.
    INDEX = 9 * y + x;
}

EBoard* EBoard::Cell(int index) const { return Edit_Mgr ? Edit_Mgr->GetEBoard(index) : nullptr; }

// ---- layer tests -----------------------------------------------------------------------------

bool EBoard::KindAllowsPiece(const PanelComp* pcomp) {
    if (pcomp == nullptr) return true;
    bool known = false;
    const Panel* info = PanelInfo(pcomp->m_PanelType, &known);
    // A kind without table information is allowed; info is read only when known is true, as it is
    // null otherwise.
    return !known || info->ItemExist;
}

bool EBoard::KindAllowsGoals(const PanelComp* pcomp) {
    if (pcomp == nullptr) return true;
    bool known = false;
    const Panel* info = PanelInfo(pcomp->m_PanelType, &known);
    return !known || info->TogetherMission;
}

// One refusing layer is enough to refuse. A square with no layer at all also refuses, so a floor
// must be set before a piece can be placed.
bool EBoard::SquareAllows(bool (*kindAllows)(const PanelComp*)) const {
    bool any = false;
    for (PanelSort sort : {PanelSort::Default, PanelSort::Bottom, PanelSort::Floor, PanelSort::Under, PanelSort::Upper,
                           PanelSort::Top}) {
        const PanelComp* comp = LayerComp(sort);
        if (comp == nullptr) continue;
        any = true;
        if (!kindAllows(comp)) return false;
    }
    return any;
}

bool EBoard::SquareAllowsPiece() const { return SquareAllows(&KindAllowsPiece); }

bool EBoard::SquareAllowsGoals() const { return SquareAllows(&KindAllowsGoals); }

// ---- layers ----------------------------------------------------------------------------------

engine::Ref<PanelComp>& EBoard::LayerRef(PanelSort sort) {
    switch (sort) {
        case PanelSort::Default: return PanelD_Comp;
        case PanelSort::Bottom: return PanelB_Comp;
        case PanelSort::Floor: return PanelF_Comp;
        case PanelSort::Under: return PanelUn_Comp;
        case PanelSort::Upper: return PanelUp_Comp;
        case PanelSort::Top: break;
    }
    // Top, and any value outside the enum, ends at the top layer, so a reference can be returned
    // in each case. LayerImage falls back in the same way.
    return PanelT_Comp;
}

// The cast lets reading share LayerRef's mapping; nothing is changed through it.
PanelComp* EBoard::LayerComp(PanelSort sort) const { return const_cast<EBoard*>(this)->LayerRef(sort).get(); }

engine::UISprite* EBoard::LayerImage(PanelSort sort) const {
    switch (sort) {
        case PanelSort::Default: return PanelD_Img.get();
        case PanelSort::Bottom: return PanelB_Img.get();
        case PanelSort::Floor: return PanelF_Img.get();
        case PanelSort::Under: return PanelUn_Img.get();
        case PanelSort::Upper: return PanelUp_Img.get();
        case PanelSort::Top: break;
    }
    return PanelT_Img.get();
}

// Sets the layer's entry and its picture together. An entry without a picture keeps the sprite and
// colour last shown, and a null entry hides the layer.
void EBoard::ShowLayer(PanelSort sort, PanelComp* pcomp) {
    LayerRef(sort) = pcomp;
    engine::UISprite* img = LayerImage(sort);
    if (img == nullptr) return;
    if (pcomp != nullptr && pcomp->m_Image) {
        img->SetSpriteName(pcomp->m_Image->spriteName());
        img->SetColor(pcomp->m_Image->color());
    }
    img->gameObject()->SetActive(pcomp != nullptr);
}

// Also hides what belongs to the layer: the second picture of Under and the numbers of Bottom and
// Top. The values behind the numbers are kept, so painting such a panel again can show the old
// number.
void EBoard::ClearLayer(PanelSort sort) {
    LayerRef(sort) = nullptr;
    if (engine::UISprite* img = LayerImage(sort)) img->gameObject()->SetActive(false);
    if (sort == PanelSort::Under && PanelUn_Img_Sub) PanelUn_Img_Sub->gameObject()->SetActive(false);
    if (sort == PanelSort::Bottom) ShowNumber(PanelB_Text.get(), PanelB_Value, false);
    if (sort == PanelSort::Top) ShowNumber(PanelT_Text.get(), PanelT_Value, false);
}

void EBoard::ClearAllLayers() {
    for (PanelSort sort : {PanelSort::Default, PanelSort::Bottom, PanelSort::Floor, PanelSort::Under, PanelSort::Upper,
                           PanelSort::Top}) {
        ClearLayer(sort);
    }
}

void EBoard::ClearItem() {
    Item_Comp = nullptr;
    if (Item_Img) Item_Img->gameObject()->SetActive(false);
}

// Places without saving, because its callers save once at the end of their own change. SetItem
// still refuses when a layer bars pieces.
void EBoard::PlaceRandomNormal() { SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), false); }

void EBoard::ShowNumber(engine::UILabel* label, int value, bool shown) {
    if (label == nullptr) return;
    label->SetText(std::to_string(value));
    label->gameObject()->SetActive(shown);
}

void EBoard::PlaceMarker(engine::UISprite* img, const engine::Vector3& at) const {
    if (img == nullptr) return;
    // Goes back to the sprite's own size before scaling; without it, painting the same marker
    // twice would scale it twice.
    img->MakePixelPerfect();
    const float cellW = Edit_Mgr ? Edit_Mgr->CellWidth : 80.0f;
    const float cellH = Edit_Mgr ? Edit_Mgr->CellHight : 80.0f;
    // Scales by the ratio of the editor's cell to NativeCell, so the marker keeps its proportion
    // to the cell. The cast to int drops fractions.
    img->SetDimensions(static_cast<int>(static_cast<float>(img->width()) * cellW / NativeCell),
                       static_cast<int>(static_cast<float>(img->height()) * cellH / NativeCell));
    img->transform()->localPosition = at;
}

// Lays the ordinary floor under another panel without touching the piece or other layers. The
// floor's entry has defence -1, and the sprite comes from the index parity instead of the entry.
// The colour is that of tint's picture, if it has one.
void EBoard::PlaceDefaultFull(const PanelComp* tint) {
    PanelComp* full = CompManager::GetPanelComp(PanelType::Default_Full, -1);
    if (full == nullptr) {
        engine::Log::Error("EBoard " + name() + ": the palette has no Default_Full entry");
        return;
    }
    PanelD_Comp = full;
    if (!PanelD_Img) return;
    PanelD_Img->SetSpriteName(INDEX % 2 == 0 ? PanelD_Spr1 : PanelD_Spr2);
    if (tint != nullptr && tint->m_Image) PanelD_Img->SetColor(tint->m_Image->color());
    PanelD_Img->gameObject()->SetActive(true);
}

void EBoard::Reset() {
    // Until this runs with a manager present, CCS may be null and SaveCopyData then writes
    // nothing. Reset itself does not save, and it leaves the arrows and the focus mark alone.
    CCS = Edit_Mgr ? &Edit_Mgr->CSD : nullptr;
    ClearAllLayers();
    ClearItem();
    PanelB_Value = 0;
    PanelT_Value = 0;
    ShowNumber(PanelB_Text.get(), 0, false);
    ShowNumber(PanelT_Text.get(), 0, false);
    if (PanelUn_Img_Sub) PanelUn_Img_Sub->gameObject()->SetActive(false);
}

// Puts a panel on its layer after removing what cannot stay beside it. The numeric value of the
// kind picks the branch, and the order of the tests matters. Inner steps place pieces without
// saving, so the square is written after the whole change.
void EBoard::SetPanel(PanelComp* pcomp, bool save) {
    if (pcomp == nullptr) return;
    const PanelType kind = pcomp->m_PanelType;
    // Asked before anything changes, because the clearing and the new floor below would alter the
    // answer. On a blank square it is false, so a kind from 79 to 81 leaves just the floor there.
    const bool goalsBefore = SquareAllowsGoals();
    if (!KindAllowsPiece(pcomp)) ClearItem();
    if (!KindAllowsGoals(pcomp)) ClearLayer(PanelSort::Floor);
    // Kinds other than these three need a full floor: painting a Stele on a hole first turns the
    // hole into a full square.
    if (kind != PanelType::Default_Full && kind != PanelType::Default_Empty && kind != PanelType::Creator_Empty &&
        (!PanelD_Comp || PanelD_Comp->m_PanelType != PanelType::Default_Full)) {
        PlaceDefaultFull(pcomp);
    }

    // Tested before the wider range below, so 28 to 31 leave the other layers as they are, while
    // 24 to 27 and 32 to 35 fall through. Kind 30 stops here; kind 26 goes on.
    if (Between(kind, 19, 23) || Between(kind, 28, 31)) {
        ShowLayer(PanelSort::Under, pcomp);
        // ShowLayer does not touch the angle, so it is put back to zero here, before a belt is
        // updated.
        if (PanelUn_Img) PanelUn_Img->transform()->localEulerAngles = {};
        if (kind == PanelType::ConveyerBelt) ConveyerBeltUpdate(save);
    } else if (Between(kind, 24, 35)) {
        // Kinds 32 to 35 clear Bottom and Floor too; 24 to 27 leave those two standing.
        if (Between(kind, 32, 35)) {
            ClearLayer(PanelSort::Bottom);
            ClearLayer(PanelSort::Floor);
        }
        // ShowLayer below would replace the entry anyway, but ClearLayer also hides the second
        // picture of Under.
        ClearLayer(PanelSort::Under);
        ClearLayer(PanelSort::Upper);
        ClearLayer(PanelSort::Top);
        ClearItem();
        ShowLayer(PanelSort::Under, pcomp);
        if (PanelUn_Img) PanelUn_Img->transform()->localEulerAngles = {};
    } else if (Between(kind, 79, 81)) {
        if (goalsBefore) ShowLayer(PanelSort::Floor, pcomp);
    } else if (kind == PanelType::Stele) {
        ShowLayer(PanelSort::Bottom, pcomp);
        ShowNumber(PanelB_Text.get(), PanelB_Value, true);
    } else if (kind == PanelType::Creator_Empty) {
        ClearAllLayers();
        ClearItem();
        ShowLayer(PanelSort::Default, pcomp);
    } else if (kind == PanelType::Default_Full) {
        // Set directly because ShowLayer would take the entry's sprite in place of the chequered
        // one. The other layers stay.
        PanelD_Comp = pcomp;
        if (PanelD_Img) {
            PanelD_Img->SetSpriteName(INDEX % 2 == 0 ? PanelD_Spr1 : PanelD_Spr2);
            if (pcomp->m_Image) PanelD_Img->SetColor(pcomp->m_Image->color());
            PanelD_Img->gameObject()->SetActive(true);
        }
        // Needs the floor entry set above, since a square without layers refuses pieces. A layer
        // that bars pieces still keeps it out.
        PlaceRandomNormal();
    } else if (kind == PanelType::Default_Empty) {
        ClearAllLayers();
        ClearItem();
        ShowLayer(PanelSort::Default, pcomp);
        // ShowLayer has just switched the picture on; the entry stays in the layer so that the
        // hole is saved.
        if (PanelD_Img) PanelD_Img->gameObject()->SetActive(false);  // a hole shows nothing
    } else if (kind == PanelType::JellyBearStart || kind == PanelType::FoodArrive) {
        ShowLayer(PanelSort::Top, pcomp);
        PlaceMarker(PanelT_Img.get(), {40.0f, -70.0f, 0.0f});
        // These two kinds carry no number, so a value left by an earlier warp is dropped.
        PanelT_Value = 0;
        ShowNumber(PanelT_Text.get(), PanelT_Value, false);
    } else if (kind == PanelType::Warp_Out || kind == PanelType::Warp_In) {
        ShowLayer(PanelSort::Top, pcomp);
        // The exit's marker sits at y = -10 and the entrance's at -70; the number shown is the
        // current PanelT_Value.
        PlaceMarker(PanelT_Img.get(), {40.0f, kind == PanelType::Warp_Out ? -10.0f : -70.0f, 0.0f});
        ShowNumber(PanelT_Text.get(), PanelT_Value, true);
    } else if (Between(kind, -28, -20)) {
        // Kinds -28 to -20 leave only the floor beneath them, whereas -12 to -10 replace nothing
        // but the Upper layer.
        ClearLayer(PanelSort::Bottom);
        ClearLayer(PanelSort::Floor);
        ClearLayer(PanelSort::Under);
        ClearLayer(PanelSort::Upper);
        ClearLayer(PanelSort::Top);
        ClearItem();
        ShowLayer(PanelSort::Upper, pcomp);
    } else if (Between(kind, -12, -10)) {
        ShowLayer(PanelSort::Upper, pcomp);
    }
    if (save) SaveCopyData();
}

void EBoard::SetItem(ItemComp* icomp, bool save) {
    // A refused piece changes nothing and is not saved, even when save is true.
    if (icomp == nullptr || !SquareAllowsPiece()) return;
    Item_Comp = icomp;
    if (Item_Img) {
        if (icomp->m_Image) {
            Item_Img->SetSpriteName(icomp->m_Image->spriteName());
            Item_Img->SetColor(icomp->m_Image->color());
        }
        Item_Img->gameObject()->SetActive(true);
    }
    if (save) SaveCopyData();
}

void EBoard::SetDropDir(DropComp* dcomp, bool save) {
    // Adds an arrow to those already shown, so a cell can collect several directions.
    if (Drop_EBoard) Drop_EBoard->SetDropImage(dcomp);
    if (save) SaveCopyData();
}

void EBoard::DeleteDropDir(DropComp* /*dcomp*/) {
    if (Drop_EBoard) Drop_EBoard->DeleteDropImage();
    SaveCopyData();
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& dirs) {
    if (!Drop_EBoard) return;
    // Hidden first so that exactly the given directions remain. An empty list leaves no arrow,
    // which is read back as U. Nothing is saved here.
    Drop_EBoard->DeleteDropImage();
    for (DROP_DIR dir : dirs) Drop_EBoard->SetDropImage(dir);
}

bool EBoard::HasFocus() const { return Etc_Img && Etc_Img->gameObject()->activeSelf(); }

void EBoard::ShowFocus(bool shown, const EtcComp* ecomp) {
    if (!Etc_Img) return;
    if (shown && ecomp != nullptr && ecomp->m_Image) {
        Etc_Img->SetSpriteName(ecomp->m_Image->spriteName());
        Etc_Img->SetColor(ecomp->m_Image->color());
    }
    Etc_Img->gameObject()->SetActive(shown);
}

void EBoard::SetEtc(EtcComp* ecomp) {
    if (ecomp == nullptr || ecomp->m_EtcType != EtcType::Focus) return;
    ShowFocus(true, ecomp);
    // The index is added only if it is not there yet, so painting the mark twice keeps one entry.
    // Focus lives in this list and is not part of SaveCopyData.
    if (CCS != nullptr && std::find(CCS->focus.begin(), CCS->focus.end(), INDEX) == CCS->focus.end()) {
        CCS->focus.push_back(INDEX);
    }
}

void EBoard::DeleteEtc(EtcComp* ecomp) {
    if (ecomp == nullptr || ecomp->m_EtcType != EtcType::Focus) return;
    ShowFocus(false, nullptr);
    // remove moves the other indices forward and erase cuts off the tail; an index that is not
    // listed changes nothing.
    if (CCS != nullptr) CCS->focus.erase(std::remove(CCS->focus.begin(), CCS->focus.end(), INDEX), CCS->focus.end());
}

// Clears the layer that SetPanel uses for the kind, whichever entry lies there now. Layers that
// SetPanel cleared when the panel was painted do not come back.
void EBoard::DeletePanel(PanelComp* pcomp) {
    if (pcomp == nullptr) return;
    const PanelType kind = pcomp->m_PanelType;
    if (Between(kind, 19, 35)) {
        ClearLayer(PanelSort::Under);
    } else if (Between(kind, 79, 81)) {
        ClearLayer(PanelSort::Floor);
    } else if (kind == PanelType::Stele) {
        ClearLayer(PanelSort::Bottom);
        PanelB_Value = 0;
        ShowNumber(PanelB_Text.get(), 0, false);
    } else if (kind == PanelType::Creator_Empty || kind == PanelType::Default_Empty) {
        // Deleting a hole or a Creator_Empty gives the ordinary floor back, and SetPanel puts a
        // piece on it.
        SetPanel(CompManager::GetPanelComp(PanelType::Default_Full, -1), true);
    } else if (kind == PanelType::Default_Full) {
        ClearAllLayers();
        ClearItem();
        if (Drop_EBoard) Drop_EBoard->DeleteDropImage();
        // Deleting the floor leaves a hole, so the layers, piece and arrows go first. The hole is
        // an entry too, and the square's panel list does not end up empty.
        SetPanel(CompManager::GetPanelComp(PanelType::Default_Empty, -1), true);
    } else if (Between(kind, -33, -30)) {
        ClearLayer(PanelSort::Top);
        PanelT_Value = 0;
        ShowNumber(PanelT_Text.get(), 0, false);
    } else if (Between(kind, -28, -10)) {
        ClearLayer(PanelSort::Upper);
    }
    // The removed kind kept pieces out, so one returns now. It must follow the clearing, or the
    // old layer would refuse it; a remaining layer still can.
    if (!KindAllowsPiece(pcomp)) PlaceRandomNormal();
    SaveCopyData();
}

void EBoard::DeleteItem(ItemComp* /*icomp*/) {
    if (!HasPiece()) return;
    ClearItem();
    // With isControl set the square stays without a piece; otherwise a Normal piece of colour Rnd
    // takes the place of the deleted one.
    if (Edit_Mgr && Edit_Mgr->isControl) {
        SaveCopyData();
        return;
    }
    PlaceRandomNormal();
    SaveCopyData();
}

// ---- writing the square ------------------------------------------------------------------------

void EBoard::SaveCopyData() {
    // Nothing is written before Reset has attached the data or when the index lies outside the
    // stage.
    if (CCS == nullptr || INDEX < 0 || INDEX >= Stage::CellCount) return;
    const auto i = static_cast<std::size_t>(INDEX);
    if (CCS->DropDirs.size() < static_cast<std::size_t>(Stage::CellCount)) {
        // Adds the missing squares with the default direction and keeps the lists already there,
        // so the write at index i is in range.
        CCS->DropDirs.resize(Stage::CellCount, std::vector<DROP_DIR>{DROP_DIR::U});
    }
    CCS->DropDirs[i] = Drop_EBoard ? Drop_EBoard->DropComps() : std::vector<DROP_DIR>{DROP_DIR::U};

    std::vector<PanelData>& list = CCS->panels[i].listinfo;
    // Rebuilt from nothing on each save, in fixed layer order. A floor with a Stele gives two
    // entries: the floor first, then the Stele with PanelB_Value.
    list.clear();
    for (PanelSort sort : {PanelSort::Default, PanelSort::Bottom, PanelSort::Floor, PanelSort::Under, PanelSort::Upper,
                           PanelSort::Top}) {
        const PanelComp* comp = LayerComp(sort);
        if (comp == nullptr) continue;
        PanelData entry;
        entry.paneltype = comp->m_PanelType;
        entry.defence = comp->Defence;
        if (sort == PanelSort::Bottom) entry.value = PanelB_Value;
        if (sort == PanelSort::Top) entry.value = PanelT_Value;
        // Only a belt carries extra data, written as JSON text beside its kind and defence.
        if (sort == PanelSort::Under && comp->m_PanelType == PanelType::ConveyerBelt) entry.addData = m_ConveyerBeltInfo.ToJson();
        list.push_back(std::move(entry));
    }

    if (Item_Comp) {
        CCS->items[i] = Item_Comp->m_ItemType;
        CCS->colors[i] = Item_Comp->m_ColorType;
    } else {
        // An empty square is written as None, so the piece saved before does not linger.
        CCS->items[i] = ItemType::None;
        CCS->colors[i] = ColorType::None;
    }
    // Comes last so that the manager's text update sees the new record.
    if (Edit_Mgr) Edit_Mgr->TextInfoUpdate();
}
