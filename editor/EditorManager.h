// The level editor's controller (scene "EditorMode"): it finds the scene's parts, builds the
// 81 editor cells (EBoard) from the cell template, loads one stage record into them, keeps
// the spawn-line toggles (per column "X" or per row "Y"), counts what the stage holds for
// the information panel, and saves, blanks or plays the stage. The palette (CompManager)
// tells it which entry is selected; the cells ask it for that entry, for Left Ctrl and for
// their neighbours.
//
// Stage files: the editor opens its stage from the writer's folder (DataManager's
// StageFilePath) with the shape rules only, so a draft that cannot be played yet still
// opens, and saves through the stage writer into the same file. A secured stage file is
// shown restored and written secured again with its own key and cell orders, so an
// unedited stage is written as it was read. Before each save the play
// rules run: a stage that breaks one is saved all the same and the notice says why it
// cannot be played yet; one that breaks a shape rule is not written.
//
// A stage file that exists but does not read opens an empty grid with the error in the
// notice line, and is never overwritten unasked: the first save (or new stage, or play) over
// it is refused with a notice, and the next one overwrites it.
//
// Play saves the stage and, when it can be played, plays it in the game's scene and comes
// back to the editor afterwards (EditorPlaySession).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/Comp.h"
#include "editor/EBoard.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/json/EnumNames.h"
#include "storage/Stage.h"

namespace engine {
class UILabel;
class UIToggle;
}  // namespace engine

#define GAME_EDITOR_TOGGLE_TYPE(X) \
    X(DEFAULT, 0) X(FOOD, 1) X(SPIRAL, 2) X(DONUT, 3) X(TIMEBOMB, 4) X(MYSTERY, 5) X(CHAMELEON, 6) X(KEY, 7) X(NUM, 8)
ENGINE_NAMED_ENUM(EditorToggleType, std::int32_t, GAME_EDITOR_TOGGLE_TYPE)

class EditorManager : public engine::Component {
public:
    using TOGGLE_TYPE = EditorToggleType;
    static constexpr int GroupCount = static_cast<int>(TOGGLE_TYPE::NUM);

    static inline EditorManager* Instance = nullptr;

    // ---- scene settings ----
    engine::Ref<engine::GameObject> m_CellTemplate;
    float CellWidth = 80.0f;
    float CellHight = 80.0f;
    int m_Stage = 1;  // 1-based
    int m_Set = 0;    // 0 is set "A"

    // ---- found at creation ----
    engine::Ref<engine::UILabel> TextInfo;
    // The counts' column beside TextInfo ("TextInfoCount"): the labels draw no colour tags,
    // so the panel shows each kind's name in TextInfo and its count, in yellow, here.
    engine::Ref<engine::UILabel> TextInfoCount;
    engine::Ref<engine::GameObject> EditorField;
    engine::Ref<engine::UIToggle> ToggleSwitch;
    engine::Ref<engine::UILabel> ToggleSwitchText;
    engine::Ref<engine::UILabel> m_Notice;  // "Notice": what the last load or save said
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_Default;
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_Food;
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_Spiral;
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_Donut;
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_TimeBomb;
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_Mystery;
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_Chameleon;
    std::vector<engine::Ref<engine::UIToggle>> List_Toggle_Key;

    std::vector<engine::Ref<EBoard>> m_ListEBoard;
    Stage CSD;
    bool isControl = false;
    bool ToggleOn = true;
    // The information panel's counts, in the order the kinds were first counted.
    std::vector<std::pair<ItemType, int>> Dic_TextInfo_Item;
    std::vector<std::pair<PanelType, int>> Dic_TextInfo_Panel;

    static inline const std::string DataSetKey = "SelectDataSet";
    static inline const std::string SaveStageKey = "EditingStage";
    static inline const std::string EditorToPlayKey = "EditorToPlay";

    Comp* SelectComp() const { return m_SelectComp.get(); }
    // Selecting a drop-direction entry shows every cell's arrows, any other hides them.
    void SetSelectComp(Comp* comp);

    // The cell with that index (0 to 80), else null.
    EBoard* GetEBoard(int index) const;
    void TextInfoUpdate();
    // The information panel's text: per kind its name, a line break, "<color=yellow>", the
    // count, "</color>" and a line break.
    const std::string& TextInfoText() const { return m_TextInfoText; }

    // ---- handlers bound in the scene ----
    void SaveStage();
    void NewStage();
    void PlayGame();
    void clickAllCheckToggle(int idxType);
    void YellowPoint() {}
    void SelectDataSet() {}
    // Turns the stage upside down (the key O).
    void ReverseEBoard();
    void Destory_Scene();

    // ---- steps, also for tests ----
    void BuildCells();
    void LoadStage();
    void StoreToggles();
    void LoadToggles();
    std::vector<engine::Ref<engine::UIToggle>>& ToggleList(TOGGLE_TYPE type);
    // The notice line's text now.
    const std::string& Notice() const { return m_NoticeText; }
    // The stage file failed to read when it was opened and has not been replaced since.
    bool LoadFailed() const { return m_LoadFailed; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Writes a record as the stage file, guarding a file that failed to load; true when
    // written.
    bool WriteStage(const Stage& record, const std::string& what);
    void SetNotice(const std::string& text, bool error);
    void MendMirroredShapes();

    engine::Ref<Comp> m_SelectComp;
    bool m_LastSaved = false;
    std::string m_NoticeText;
    std::string m_TextInfoText;
    bool m_LoadFailed = false;
    bool m_OverwriteAsked = false;
};
