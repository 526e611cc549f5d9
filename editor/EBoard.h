// One of the 81 squares of the level editor's grid. It shows what the stage record holds
// for its square in six panel layers (PanelSort: Default, Bottom, Floor, Under, Upper, Top)
// plus a piece, a focus mark and drop-direction arrows; it turns presses, drags and the
// mouse wheel with the selected palette entry into changes of those layers; and after each
// change it writes its square back into the stage record being edited (SaveCopyData), so
// saving the stage needs no further conversion. The layer rules decide which kinds may
// stand together, which replace others and in which order a square's panels are written.
// A left drag with the conveyer entry builds a belt along the cells it crossed.
//
// Decisions of this build:
// - Pictures of markers, warps and the belt's end marker are drawn at their size on the
//   board, scaled from the board's cell (NativeCell pixels) to the editor's cell.
// - Closing a belt into a loop happens before the belt is drawn, so the picture shows the
//   sides the record holds, and only on an edit (save true): opening a stage never changes
//   its belts.
// - The belt's end marker is the board's open-end light, a strip standing upright: it stands
//   as it is on the left and right sides and turned a quarter on the top and bottom.
// - The wheel counts whole notches (a trackpad's fractions add up), one step per notch.
#pragma once
#include <string>
#include <vector>

#include "editor/Comp.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "storage/ConveyerBeltInfo.h"
#include "storage/Stage.h"

class DropEBoard;
class EditorManager;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class EBoard : public engine::Component {
public:
    // Pixels of a board cell in the board's sprites.
    static constexpr float NativeCell = 144.0f;

    // ---- pictures ----
    engine::Ref<engine::UISprite> PanelD_Img;
    engine::Ref<engine::UISprite> PanelB_Img;
    engine::Ref<engine::UISprite> PanelF_Img;
    engine::Ref<engine::UISprite> PanelUn_Img;
    engine::Ref<engine::UISprite> Item_Img;
    engine::Ref<engine::UISprite> PanelUp_Img;
    engine::Ref<engine::UISprite> PanelT_Img;
    engine::Ref<engine::UISprite> PanelUn_Img_Sub;  // the belt's end marker
    engine::Ref<engine::UILabel> PanelB_Text;
    engine::Ref<engine::UILabel> PanelT_Text;
    std::string PanelD_Spr1 = "cell_bg_0";  // background of an even index
    std::string PanelD_Spr2 = "cell_bg_1";  // ... of an odd index
    engine::Ref<engine::UISprite> Etc_Img;  // the focus mark
    engine::Ref<DropEBoard> Drop_EBoard;

    // ---- the palette entry on each layer (null: the layer is empty) ----
    engine::Ref<PanelComp> PanelD_Comp;
    engine::Ref<PanelComp> PanelB_Comp;
    engine::Ref<PanelComp> PanelF_Comp;
    engine::Ref<PanelComp> PanelUn_Comp;
    engine::Ref<ItemComp> Item_Comp;
    engine::Ref<PanelComp> PanelUp_Comp;
    engine::Ref<PanelComp> PanelT_Comp;
    int PanelB_Value = 0;  // a stele's first cell
    int PanelT_Value = 0;  // a warp pair's number

    // ---- conveyer ----
    std::string ConveyerBelt1 = "conveyer_belt";    // straight
    std::string ConveyerBelt2 = "conveyer_corner";  // bend
    std::string ConveyerBelt3 = "conveyer_glow";    // end marker
    ConveyerBeltInfo m_ConveyerBeltInfo = NewBeltInfo();

    int X = 0;
    int Y = 0;
    int INDEX = 0;
    engine::Ref<EditorManager> Edit_Mgr;
    Stage* CCS = nullptr;  // the record the cell writes into (the controller's)
    float AxiScrollWheel = 0.0f;
    bool MouseOver = false;

    // Shared by all cells: the cells of the current left drag in the order entered, a
    // button is held, the held button is the left one.
    static inline std::vector<engine::Ref<EBoard>> List_EBoard;
    static inline bool isDown = false;
    static inline bool isLeftDown = true;
    static void ResetStatics();

    // A new belt record: Start, in from the left, out to the left, id 0.
    static ConveyerBeltInfo NewBeltInfo();

    // ---- pointer (bound to the cell's click area) ----
    void EventPointerDown(MouseButton button);
    void EventPointerUp();
    void EventPointerEnter();
    void EventPointerExit();
    // One frame's wheel over the cell (notches, positive up).
    void EventWheel(float notches);

    // ---- edits; save true writes the square into the record afterwards ----
    void SetPanel(PanelComp* pcomp, bool save);
    void SetItem(ItemComp* icomp, bool save);
    void SetDropDir(DropComp* dcomp, bool save);
    void SetEtc(EtcComp* ecomp);
    void DeletePanel(PanelComp* pcomp);
    void DeleteItem(ItemComp* icomp);
    void DeleteDropDir(DropComp* dcomp);
    void DeleteEtc(EtcComp* ecomp);
    // A click with a panel entry: cakes, trees and steles cover several cells.
    void SetPanel_Click(PanelComp* pcomp);

    // Takes the controller's record; clears every layer, the piece and both numbers.
    void Reset();
    // Removes the piece from the screen (the record is not written).
    void ClearPiece() { ClearItem(); }
    void HideFocus() { ShowFocus(false, nullptr); }
    void IninDropDir(const std::vector<DROP_DIR>& dirs);
    void ConveyerBeltUpdate(bool save);
    void SaveCopyData();
    // Exchanges everything the two cells show and hold (both keep their place and index)
    // and writes both squares: the upside-down mirror's step.
    void EBoardDataChange(EBoard* other);
    void Init(int x, int y);

    // The side of cell c on which cell o lies: Left when o's column is smaller, else Right
    // when larger, else Top when o's row is smaller, else Bottom.
    static ConveyerBeltDir GetArroundDir(int c, int o);
    static ConveyerBeltDir GeDirOtherBoard(int c, int o) { return GetArroundDir(c, o); }

    // ---- what the cell holds ----
    bool HasFocus() const;
    bool HasPiece() const { return static_cast<bool>(Item_Comp); }
    PanelComp* LayerComp(PanelSort sort) const;

    // The layer tests of the panel registry (PanelManager::Dic_PanelInfo).
    static bool KindAllowsPiece(const PanelComp* pcomp);
    static bool KindAllowsGoals(const PanelComp* pcomp);
    bool SquareAllowsPiece() const;
    bool SquareAllowsGoals() const;
    // The square has a panel on some layer, and kindAllows holds for every layer's kind.
    bool SquareAllows(bool (*kindAllows)(const PanelComp*)) const;

protected:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

private:
    struct Content;
    Content TakeContent() const;
    void ShowContent(const Content& content);
    void LeftAction();
    void RightAction();
    static void BuildConveyerFromDrag();

    engine::Ref<PanelComp>& LayerRef(PanelSort sort);
    engine::UISprite* LayerImage(PanelSort sort) const;
    void ShowLayer(PanelSort sort, PanelComp* pcomp);
    void ClearLayer(PanelSort sort);
    void ClearAllLayers();
    void ClearItem();
    void PlaceRandomNormal();
    void PlaceDefaultFull(const PanelComp* tint);
    // A marker picture at its board size, scaled to the editor's cell, at a cell position.
    void PlaceMarker(engine::UISprite* img, const engine::Vector3& at) const;
    void ShowNumber(engine::UILabel* label, int value, bool shown);
    void ShowFocus(bool shown, const EtcComp* ecomp);
    void PlacePart(int index, PanelType kind, int defence);
    std::vector<int> SteleCells(int shape) const;
    EBoard* Cell(int index) const;
    void DrawBelt();
    void CloseBeltLoop();
    void ShowBeltEnd();

    float m_WheelRest = 0.0f;
};
