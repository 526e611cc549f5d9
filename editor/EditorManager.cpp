/*
 * Runs the level editor: builds the 81 cells, loads a stage file into them and writes the edited
 * record back. CSD is the shared record: cells write their squares into it, StoreToggles adds the
 * spawn-line flags, and SaveStage passes a copy to WriteStage, which checks and writes it. Awake
 * must find the scene's parts before Start builds the cells and loads the stage. One set of
 * toggles serves columns and rows in turn, so its values go into the record before each switch of
 * axis and each save. ReverseEBoard mirrors the grid, then repairs what refers to other cells or
 * sides.
 */
#include "editor/EditorManager.h"

#include <algorithm>

#include "editor/CompManager.h"
#include "editor/DropEBoard.h"
#include "editor/EditorPlaySession.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIToggle.h"
#include "storage/DataManager.h"
#include "storage/JFileMgr.h"
#include "storage/SecurityStageData.h"
#include "storage/StageCheck.h"

using engine::Log;

namespace {

// The spawn-line groups: scene child of "CheckGroups", and the record's arrays.
struct Group {
    const char* object;
    // Pointers to members rather than to arrays, so one table serves CSD as well as the copy that
    // SaveStage trims.
    Stage::LineFlags Stage::*columns;
    Stage::RowFlags Stage::*rows;
};

// The position in this table is cast to TOGGLE_TYPE throughout, so the order must follow that
// enum. A row moved on its own would pair one kind's toggles with another kind's flags.
constexpr Group kGroups[EditorManager::GroupCount] = {
    {"DefaultDropSpawn", &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {"FoodDropSpawn", &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {"SpiralDropSpawn", &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {"DonutDropSpawn", &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {"TimeBombDropSpawn", &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {"MysterytDropSpawn", &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {"ChameleonDropSpawn", &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
    {"KeyDropSpawn", &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
};

// Looks at direct children only and returns the first with that name. A null parent gives null, so
// lookups can be chained without a test between them.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (engine::Transform* child : parent->transform()->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
    }
    return nullptr;
}

// Goes down one level for each name between slashes and gives null at the first one missing: "A/B"
// finds the child A of root, then the child B of A.
engine::GameObject* Path(engine::GameObject* root, const std::string& path) {
    engine::GameObject* at = root;
    std::size_t from = 0;
    while (at != nullptr && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        at = Child(at, path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

template <class Key>
void Count(std::vector<std::pair<Key, int>>& counts, Key key) {
    // A linear search keeps the kinds in the order they were first met on the grid, which is also
    // the order of the information panel.
    for (auto& [k, n] : counts) {
        if (k == key) {
            ++n;
            return;
        }
    }
    counts.emplace_back(key, 1);
}

template <class Key>
void AppendCounts(std::string& text, const std::vector<std::pair<Key, int>>& counts) {
    for (const auto& [kind, n] : counts) {
        text.append(engine::EnumName(kind)).append("\n<color=yellow>").append(std::to_string(n)).append("</color>\n");
    }
}

// One filled field of the four is enough. LoadStage uses this to decide whether to restore the
// cell order, WriteStage to decide whether to secure the record again.
bool IsSecured(const Stage& s) {
    return !s._SecurityKey.empty() || !s._ORIKey.empty() || !s._ORCKey.empty() || !s._ORPKey.empty();
}

}  // namespace

void EditorManager::Awake() {
    Instance = this;
    engine::GameObject* root = gameObject();
    if (engine::GameObject* info = Child(root, "TextInfo")) TextInfo = info->GetComponent<engine::UILabel>();
    if (engine::GameObject* info = Child(root, "TextInfoCount")) TextInfoCount = info->GetComponent<engine::UILabel>();
    if (engine::GameObject* notice = Child(root, "Notice")) m_Notice = notice->GetComponent<engine::UILabel>();
    EditorField = Child(root, "EditorField");
    engine::GameObject* groups = Child(root, "CheckGroups");
    // Logged without stopping: BuildCells tests the field itself, and without the groups the
    // toggle lists stay empty.
    if (!EditorField || groups == nullptr) {
        Log::Error("EditorManager: the scene lacks \"EditorField\" or \"CheckGroups\"");
    }
    if (engine::GameObject* sw = Child(groups, "ToggleSwitch")) {
        ToggleSwitch = sw->GetComponent<engine::UIToggle>();
        if (engine::GameObject* label = Child(sw, "XroY")) ToggleSwitchText = label->GetComponent<engine::UILabel>();
    }
    for (int g = 0; g < GroupCount; ++g) {
        auto& list = ToggleList(static_cast<TOGGLE_TYPE>(g));
        list.clear();
        engine::GameObject* group = Child(groups, kGroups[g].object);
        if (group == nullptr) continue;
        // The order of the children decides which column or row a toggle stands for. A child
        // without a UIToggle takes no number, so those after it move up by one.
        for (engine::Transform* child : group->transform()->children()) {
            if (auto* toggle = child->gameObject()->GetComponent<engine::UIToggle>()) list.emplace_back(toggle);
        }
    }
}

// The cells must exist first, because LoadStage fills the ones in the list and creates none.
void EditorManager::Start() {
    BuildCells();
    LoadStage();
}

void EditorManager::OnDestroy() {
    // Cleared only by its own holder, so destroying an old manager does not unset a newer one.
    if (Instance == this) Instance = nullptr;
}

std::vector<engine::Ref<engine::UIToggle>>& EditorManager::ToggleList(TOGGLE_TYPE type) {
    // Types without a case of their own get the default list, so a valid reference comes back for
    // each value.
    switch (type) {
        case TOGGLE_TYPE::FOOD: return List_Toggle_Food;
        case TOGGLE_TYPE::SPIRAL: return List_Toggle_Spiral;
        case TOGGLE_TYPE::DONUT: return List_Toggle_Donut;
        case TOGGLE_TYPE::TIMEBOMB: return List_Toggle_TimeBomb;
        case TOGGLE_TYPE::MYSTERY: return List_Toggle_Mystery;
        case TOGGLE_TYPE::CHAMELEON: return List_Toggle_Chameleon;
        case TOGGLE_TYPE::KEY: return List_Toggle_Key;
        default: break;
    }
    return List_Toggle_Default;
}

EBoard* EditorManager::GetEBoard(int index) const {
    // Null for an index off the grid and for cells that were not built; callers such as
    // CloseBeltLoop test for it.
    if (index < 0 || index >= static_cast<int>(m_ListEBoard.size())) return nullptr;
    return m_ListEBoard[static_cast<std::size_t>(index)].get();
}

void EditorManager::SetSelectComp(Comp* comp) {
    // The cells' arrow objects are active only while a drop entry is selected; selecting another
    // entry or null hides them on the whole grid.
    const bool drop = comp != nullptr && comp->m_CompType == CompType::Drop;
    for (const auto& cell : m_ListEBoard) {
        if (cell && cell->Drop_EBoard) cell->Drop_EBoard->gameObject()->SetActive(drop);
    }
    m_SelectComp = comp;
}

void EditorManager::SetNotice(const std::string& text, bool error) {
    // The text is kept and logged even when the scene has no Notice label.
    m_NoticeText = text;
    if (error) {
        Log::Error("EditorManager: " + text);
    } else {
        Log::Info("EditorManager: " + text);
    }
    if (m_Notice) m_Notice->SetText(text);
}

// ---- cells and loading ---------------------------------------------------------------------------

void EditorManager::BuildCells() {
    m_ListEBoard.clear();
    if (!m_CellTemplate || !EditorField) {
        Log::Error("EditorManager: no cell template or no field; the grid stays empty");
        return;
    }
    // Rows outside, columns inside: a cell's place in the list is then 9 * row + column, which
    // GetEBoard and the mirror rely on. Cell 12 is row 1, column 3.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            engine::GameObject* go = engine::GameObject::Instantiate(m_CellTemplate.get(), EditorField.get(), true);
            // Rows grow downwards on screen, hence the negative height.
            go->transform()->localPosition = {CellWidth * static_cast<float>(column), -CellHight * static_cast<float>(row), 0.0f};
            go->transform()->localScale = {1.0f, 1.0f, 1.0f};
            EBoard* cell = go->GetComponent<EBoard>();
            if (cell == nullptr) {
                Log::Error("EditorManager: the cell template has no EBoard");
                return;
            }
            cell->Init(column, row);
            cell->Edit_Mgr = this;
            m_ListEBoard.emplace_back(cell);
            // The name counts from 1, as the cell is already in the list: index 0 is "EBoard_1".
            go->SetName("EBoard_" + std::to_string(m_ListEBoard.size()));
        }
    }
}

void EditorManager::LoadStage() {
    const std::string path = DataManager::StageFilePath(m_Stage, m_Set);
    const std::string number = std::to_string(m_Stage);
    m_LoadFailed = false;
    m_OverwriteAsked = false;
    // Starting from a blank record means that a missing or unreadable file leaves an empty stage,
    // not the one opened before.
    CSD = Stage();
    // A missing file is no failure: m_LoadFailed stays false, so the first save goes through
    // without asking.
    if (!JFileMgr::File_Exist(path)) {
        SetNotice("Stage " + number + " is new: it has no file yet (" + path + ")", false);
    } else if (auto read = DataManager::LoadFromFile<Stage>(path)) {
        CSD = std::move(*read);
        if (IsSecured(CSD)) {
            // Restored into cell order; the record keeps its token and orders, and is
            // written secured with them again.
            if (!DataManager::SecuredStageLoad || !DataManager::SecuredStageLoad(m_Stage, CSD)) {
                m_LoadFailed = true;
                // The record read is dropped, because its cells could not be restored to grid
                // order.
                CSD = Stage();
                SetNotice("Stage " + number + " is a secured file that cannot be opened here (" + path +
                              "); the grid is empty and saving asks before it replaces the file",
                          true);
            }
        }
        if (!m_LoadFailed) SetNotice("Stage " + number + " opened (" + path + ")", false);
    } else {
        m_LoadFailed = true;
        SetNotice("Stage " + number + " cannot be read (" + path + ", see the log); the grid is empty and saving asks "
                      "before it replaces the file",
                  true);
    }

    for (const auto& cell : m_ListEBoard) {
        if (cell) cell->Reset();
    }
    // The loop below reads one list of directions for each cell, so an empty DropDirs has to be
    // filled first.
    if (CSD.DropDirs.empty()) CSD.CreateGravity();
    for (const auto& ref : m_ListEBoard) {
        EBoard* cell = ref.get();
        if (cell == nullptr) continue;
        const auto index = static_cast<std::size_t>(cell->INDEX);
        cell->IninDropDir(CSD.DropDirs[index]);
        for (const PanelData& entry : CSD.panels[index].listinfo) {
            // The warp number, belt settings and stele anchor belong to the cell, not to the
            // palette entry. They are put into its fields first, so that they are in place when
            // SetPanel runs.
            if (entry.paneltype == PanelType::Warp_Out || entry.paneltype == PanelType::Warp_In) {
                cell->PanelT_Value = entry.value;
            } else if (entry.paneltype == PanelType::ConveyerBelt) {
                std::string error;
                if (auto belt = ConveyerBeltInfo::Parse(entry.addData, &error, true)) {
                    cell->m_ConveyerBeltInfo = *belt;
                } else {
                    Log::Error("EditorManager: stage " + number + " cell " + std::to_string(index) +
                               ": belt settings cannot be read (" + error + "); a new belt is shown");
                    cell->m_ConveyerBeltInfo = EBoard::NewBeltInfo();
                }
            } else if (entry.paneltype == PanelType::Stele) {
                cell->PanelB_Value = entry.value;
            }
            PanelComp* comp = CompManager::GetPanelComp(entry.paneltype, entry.defence);
            if (comp == nullptr) {
                // Only this panel is left out; the square's other panels and the remaining cells
                // are still loaded.
                Log::Error("EditorManager: stage " + number + " cell " + std::to_string(index) + ": the palette has no " +
                           std::string(engine::EnumName(entry.paneltype)) + " with defence " + std::to_string(entry.defence));
                continue;
            }
            // Loading passes save false: a save would write the square back into the record whose
            // panel list this loop is walking.
            cell->SetPanel(comp, false);
        }
        // The piece comes from the record alone, so whatever the cell holds after its panels were
        // set is removed first.
        cell->ClearPiece();
        if (CSD.items[index] != ItemType::None) {
            ItemComp* piece = CompManager::GetItemComp(CSD.items[index], CSD.colors[index]);
            if (piece == nullptr) {
                Log::Warning("EditorManager: stage " + number + " cell " + std::to_string(index) + ": the palette has no " +
                             std::string(engine::EnumName(CSD.items[index])) + " of colour " +
                             std::string(engine::EnumName(CSD.colors[index])));
            }
            cell->SetItem(piece, false);
        }
        const bool focused = std::find(CSD.focus.begin(), CSD.focus.end(), cell->INDEX) != CSD.focus.end();
        if (focused) {
            cell->SetEtc(CompManager::GetEtcComp(EtcType::Focus));
        } else {
            cell->HideFocus();
        }
    }
    LoadToggles();
    TextInfoUpdate();
}

// ---- toggles -------------------------------------------------------------------------------------

void EditorManager::StoreToggles() {
    // Copies the toggles into the flags of the axis they show now: columns while ToggleOn is true,
    // else rows. It must run while ToggleOn still names that axis.
    for (int g = 0; g < GroupCount; ++g) {
        const auto& list = ToggleList(static_cast<TOGGLE_TYPE>(g));
        Stage::LineFlags* flags = &(CSD.*kGroups[g].columns);
        if (!ToggleOn) {
            Stage::RowFlags& rows = CSD.*kGroups[g].rows;
            // Missing row flags start as all true, so a row without a toggle stays on, the same as
            // LoadToggles shows it.
            if (!rows) rows.emplace().fill(true);
            flags = &*rows;
        }
        for (std::size_t i = 0; i < list.size() && i < flags->size(); ++i) {
            if (list[i]) (*flags)[i] = list[i]->value();
        }
    }
}

void EditorManager::LoadToggles() {
    for (int g = 0; g < GroupCount; ++g) {
        auto& list = ToggleList(static_cast<TOGGLE_TYPE>(g));
        const Stage::RowFlags& rows = CSD.*kGroups[g].rows;
        const Stage::LineFlags& columns = CSD.*kGroups[g].columns;
        for (std::size_t i = 0; i < columns.size() && i < list.size(); ++i) {
            // A record without row flags shows its rows as on.
            const bool on = ToggleOn ? columns[i] : (rows ? (*rows)[i] : true);
            if (list[i]) list[i]->Set(on, false);
        }
    }
}

void EditorManager::clickAllCheckToggle(int idxType) {
    if (idxType < 0 || idxType >= GroupCount) return;
    const auto type = static_cast<TOGGLE_TYPE>(idxType);
    // The master toggle is found by the enum's own name, so the scene object must be named exactly
    // like the TOGGLE_TYPE value.
    engine::GameObject* master = Path(gameObject(), "CheckGroups/AllCheckGroups/" + std::string(engine::EnumName(type)));
    auto* toggle = master != nullptr ? master->GetComponent<engine::UIToggle>() : nullptr;
    if (toggle == nullptr) {
        Log::Error("EditorManager: no master toggle for " + std::string(engine::EnumName(type)));
        return;
    }
    // Only the toggles change here; the record gets the new values from the next StoreToggles, at
    // a switch of axis or a save.
    for (const auto& t : ToggleList(type)) {
        if (t) t->Set(toggle->value(), false);
    }
}

// ---- every frame -----------------------------------------------------------------------------------

void EditorManager::Update() {
    // Read once a frame for the cells: with it held, EBoard::EventWheel changes a warp number,
    // without it a belt's open side.
    isControl = engine::InputEvents::GetKey(engine::KeyCode::LeftControl);
    if (ToggleSwitch && ToggleSwitch->value() != ToggleOn) {
        // Store, switch, load, in this order. With ToggleOn changed first, the values shown for
        // columns would be written into the rows, or the reverse.
        StoreToggles();
        ToggleOn = ToggleSwitch->value();
        LoadToggles();
        if (ToggleSwitchText) ToggleSwitchText->SetText(ToggleOn ? "X" : "Y");
    }
    if (engine::InputEvents::GetKeyDown(engine::KeyCode::O)) ReverseEBoard();
}

// ---- the information panel -----------------------------------------------------------------------

void EditorManager::TextInfoUpdate() {
    // Recounted from the whole grid each time, so no count has to be kept in step with single
    // edits.
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
    for (const auto& ref : m_ListEBoard) {
        const EBoard* cell = ref.get();
        if (cell == nullptr) continue;
        // Normal pieces are the usual filling and are not listed.
        if (cell->Item_Comp && cell->Item_Comp->m_ItemType != ItemType::Normal) Count(Dic_TextInfo_Item, cell->Item_Comp->m_ItemType);
        // The Default layer is left out. Counts are of cells, not of objects: a stele of 2 by 2
        // adds 4, since each of its cells holds the entry.
        for (PanelSort sort : {PanelSort::Bottom, PanelSort::Floor, PanelSort::Under, PanelSort::Upper, PanelSort::Top}) {
            const PanelComp* comp = cell->LayerComp(sort);
            if (comp != nullptr && comp->m_PanelType != PanelType::Default_Full) Count(Dic_TextInfo_Panel, comp->m_PanelType);
        }
    }
    m_TextInfoText.clear();
    // The same counts in two forms: one tagged text kept in m_TextInfoText, and two plain columns
    // for the labels. Both go through items first, then panels, so each name stands beside its
    // count.
    AppendCounts(m_TextInfoText, Dic_TextInfo_Item);
    AppendCounts(m_TextInfoText, Dic_TextInfo_Panel);
    // On screen one kind a line: the name, and its count in the column beside it.
    std::string names;
    std::string counts;
    auto column = [&](const auto& list) {
        for (const auto& [kind, n] : list) {
            names.append(engine::EnumName(kind)).append("\n");
            counts.append(std::to_string(n)).append("\n");
        }
    };
    column(Dic_TextInfo_Item);
    column(Dic_TextInfo_Panel);
    if (TextInfo) TextInfo->SetText(names);
    if (TextInfoCount) TextInfoCount->SetText(counts);
}

// ---- saving --------------------------------------------------------------------------------------

bool EditorManager::WriteStage(const Stage& record, const std::string& what) {
    const std::string number = std::to_string(m_Stage);
    // Only a broken shape prevents writing. It is tested before the question about overwriting, so
    // a refused record does not use up that question.
    if (const auto fault = StageCheck::Check(record, StageCheck::Scope::Shape); !fault.Ok()) {
        SetNotice(what + ": stage " + number + " is not written, it breaks the stage rule \"" + fault.rule + "\": " +
                      fault.detail,
                  true);
        return false;
    }
    // The first attempt after a failed load only raises the flag and returns false; the next one
    // passes. This keeps an unreadable file from being replaced by an empty grid at a single
    // click.
    if (m_LoadFailed && !m_OverwriteAsked) {
        m_OverwriteAsked = true;
        SetNotice(what + ": stage " + number + "'s file could not be read when it was opened; " + what +
                      " again to replace that file",
                  true);
        return false;
    }
    const std::string path = DataManager::StageFilePath(m_Stage, m_Set);
    bool written = false;
    if (IsSecured(record)) {
        // A stage opened secured stays secured, with its own key and cell orders.
        Stage secured = record;
        // SecureAgain works on a copy, so the caller's record stays in cell order and the editor
        // can go on using it.
        written = SecurityStageData::SecureAgain(m_Stage, secured) ? DataManager::SaveToFile(path, secured)
                                                                  : DataManager::SaveStageNotSec(m_Stage, record, m_Set);
    } else {
        written = DataManager::SaveStage(m_Stage, record, m_Set, false);
    }
    if (!written) {
        SetNotice(what + ": stage " + number + " could not be written to " + path, true);
        return false;
    }
    // The file now holds what was just written, so later saves need not ask again.
    m_LoadFailed = false;
    m_OverwriteAsked = false;
    // A stage that cannot be played yet is still saved, so unfinished work can be kept; the notice
    // tells what is lacking and the result is still true.
    if (const auto fault = StageCheck::Check(record, StageCheck::Scope::Play); !fault.Ok()) {
        SetNotice(what + ": stage " + number + " saved; it cannot be played yet: " + fault.Text(), false);
    } else {
        SetNotice(what + ": stage " + number + " saved (" + path + ")", false);
    }
    return true;
}

void EditorManager::SaveStage() {
    // The toggles on screen may have changed since the last switch of axis, so they are stored
    // before the record is copied.
    StoreToggles();
    // Gravity goes on once a cell takes a direction other than U. A stage opened with
    // gravity keeps it: its row spawn lines are part of it even where every cell drops U.
    const bool gravity = CSD.isUseGravity || std::any_of(CSD.DropDirs.begin(), CSD.DropDirs.end(), [](const std::vector<DROP_DIR>& dirs) {
        return std::any_of(dirs.begin(), dirs.end(), [](DROP_DIR d) { return d != DROP_DIR::U; });
    });
    // Kept in CSD, so once gravity is on, turning all the arrows back to U does not switch it off
    // again.
    CSD.isUseGravity = gravity;
    // Only this copy is trimmed. CSD keeps its row flags, and they are written as soon as a later
    // save has gravity.
    Stage record = CSD;
    if (!gravity) {
        // Without gravity the file has no row spawn arrays; the editor keeps its own.
        for (auto& dirs : record.DropDirs) dirs = {DROP_DIR::U};
        for (const Group& group : kGroups) record.*group.rows = std::nullopt;
    }
    // PlayGame reads the result from this field, as the method itself returns nothing.
    m_LastSaved = WriteStage(record, "Save");
}

void EditorManager::NewStage() {
    // Built apart from CSD, and passed through the same checks and overwrite question as a normal
    // save.
    Stage blank;
    // Each square starts with the plain background panel and, from the lines below, a Normal piece
    // of colour Rnd.
    for (auto& cell : blank.panels) cell.listinfo = {PanelData{PanelType::Default_Full, -1, 0, ""}};
    blank.items.fill(ItemType::Normal);
    blank.colors.fill(ColorType::Rnd);
    blank.defaultSpawnLine.fill(true);
    blank.foodSpawnLine.fill(true);
    blank.SpiralSpawnLine.fill(true);
    blank.DonutSpawnLine.fill(true);
    blank.TimeBombSpawnLine.fill(true);
    blank.appearColor.fill(true);
    blank.missionInfo.clear();
    WriteStage(blank, "New stage");
}

void EditorManager::PlayGame() {
    SaveStage();
    // A refused or failed save ends here, with WriteStage's notice left standing.
    if (!m_LastSaved) return;
    // Needed although the save succeeded, because WriteStage also saves stages that cannot be
    // played yet.
    if (const auto fault = StageCheck::Check(CSD, StageCheck::Scope::Play); !fault.Ok()) {
        SetNotice("Play: stage " + std::to_string(m_Stage) + " cannot be played yet: " + fault.Text(), true);
        return;
    }
    // The palette is torn down only after the last check, so a refused start leaves the editor
    // usable.
    Destory_Scene();
    EditorPlaySession::Begin(m_Stage, m_Set);
}

void EditorManager::Destory_Scene() { CompManager::Destory_Comp(); }

// ---- upside down ---------------------------------------------------------------------------------

void EditorManager::ReverseEBoard() {
    if (m_ListEBoard.empty()) {
        Log::Info("Can't found Board!");
        return;
    }
    // Only rows 0 to 3 are walked: each exchange settles two cells, going on would undo them, and
    // row 4 is its own mirror.
    for (int index = 0; index < 36; ++index) {
        const int row = index / 9;
        EBoard* cell = GetEBoard(index);
        // The partner is in the same column, 8 - 2 * row rows further down: cell 10 in row 1 gives
        // 10 + 9 * 6 = 64, in row 7.
        EBoard* mirror = GetEBoard(index + 9 * (8 - 2 * row));
        if (cell != nullptr && mirror != nullptr) cell->EBoardDataChange(mirror);
    }
    // Runs once all pairs are exchanged, since it searches the whole grid for the new place of
    // each stele.
    MendMirroredShapes();
    Log::Info("End");
}

void EditorManager::MendMirroredShapes() {
    // After the exchange each cell holds its mirror's content; what names other cells or
    // sides is put right so the stage stays whole: a stele's cells name its new top-left
    // cell, cake and tree parts swap top and bottom, belts swap their top and bottom sides.
    std::vector<std::pair<int, int>> steleAnchors;  // old anchor -> new anchor
    for (const auto& ref : m_ListEBoard) {
        const EBoard* cell = ref.get();
        if (cell == nullptr || cell->PanelB_Comp == nullptr) continue;
        // Cells of one stele still share their old anchor, and the first one met in index order is
        // its new top-left. A 2 by 2 stele from cell 0 now covers 63, 64, 72 and 73, which gives
        // the pair 0 -> 63.
        auto it = std::find_if(steleAnchors.begin(), steleAnchors.end(),
                               [&](const auto& a) { return a.first == cell->PanelB_Value; });
        if (it == steleAnchors.end()) steleAnchors.emplace_back(cell->PanelB_Value, cell->INDEX);  // cells in index order
    }
    for (const auto& ref : m_ListEBoard) {
        EBoard* cell = ref.get();
        if (cell == nullptr) continue;
        if (PanelComp* stele = cell->PanelB_Comp.get()) {
            for (const auto& [from, to] : steleAnchors) {
                if (from == cell->PanelB_Value) {
                    cell->PanelB_Value = to;
                    // Setting the same entry again shows the new anchor and writes it to the
                    // record.
                    cell->SetPanel(stele, true);
                    // The search must stop at the first match. With the pairs 0 -> 63 and 63 -> 0,
                    // going on would turn the new 63 straight back into 0.
                    break;
                }
            }
        }
        if (const PanelComp* under = cell->PanelUn_Comp.get()) {
            const int kind = static_cast<int>(under->m_PanelType);
            const bool cake = kind >= static_cast<int>(PanelType::Cake_A) && kind <= static_cast<int>(PanelType::Cake_D);
            const bool tree = kind >= static_cast<int>(PanelType::GlimmetTree_A) && kind <= static_cast<int>(PanelType::GlimmetTree_D);
            if (cake || tree) {
                const int first = cake ? static_cast<int>(PanelType::Cake_A) : static_cast<int>(PanelType::GlimmetTree_A);
                // Parts A and B form the upper row, C and D the lower. After the mirror A lies
                // below, where C belongs: (0 + 2) % 4 = 2, and for D (3 + 2) % 4 = 1, which is B.
                const int part = (kind - first + 2) % 4;  // A <-> C, B <-> D
                // Without a matching part of the same defence in the palette, the cell keeps the
                // part it has.
                if (PanelComp* swapped = CompManager::GetPanelComp(static_cast<PanelType>(first + part), under->Defence)) {
                    cell->SetPanel(swapped, true);
                }
            } else if (under->m_PanelType == PanelType::ConveyerBelt) {
                // The mirror keeps columns, so Left and Right stay: a bend from Left to Bottom
                // becomes one from Left to Top.
                auto flip = [](ConveyerBeltDir d) {
                    if (d == ConveyerBeltDir::Top) return ConveyerBeltDir::Bottom;
                    if (d == ConveyerBeltDir::Bottom) return ConveyerBeltDir::Top;
                    return d;
                };
                cell->m_ConveyerBeltInfo.Dir_In = flip(cell->m_ConveyerBeltInfo.Dir_In);
                cell->m_ConveyerBeltInfo.Dir_Out = flip(cell->m_ConveyerBeltInfo.Dir_Out);
                cell->ConveyerBeltUpdate(true);
            }
        }
    }
}
