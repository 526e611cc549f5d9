// The game scene "Threematch" as the board tests and benchmarks drive it, and boards from text
// pictures. The scene is the game's own, built by its one registered builder (GameScene::Build
// through GameLibrary::Register); MatchScene only names its parts.
//
//   engine::HeadlessBackend backend;        // the engine runs
//   matchtest::MatchScene scene;            // the game's scene: pool, managers, templates, HUD...
//   backend.Step();                         // MatchManager.Start takes the 81 cells
//   scene.BuildBoard(matchtest::MakeStage({
//       "R R G R R",                        // one row per board row, spaces ignored
//       "Y B # X .",                        // '#' hole, 'X' fixed block, '.' empty cell
//   }));
//
// Picture letters: R Y G B P O a plain piece of that colour, '?' a plain piece of a random
// colour in play, '.' a cell with its background and no piece, '#' a hole (no background),
// 'X' a fixed block. Cells a picture leaves out are holes. A Legend adds letters of its own
// (a kind, a colour, layers over the background). MakeStage sets every colour in play,
// every drop direction U and every spawn column on; tests change the record before
// BuildBoard when they need more. BuildBoard does what the stage set-up does with a record:
// Init of the 81 cells row by row, the registries reset, the layers in cell order
// (markers, background, stack), then the pieces of the record on the empty cells.
#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "meta/RewardBox.h"
#include "platform/core/Recorder.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"
#include "pieces/ItemManager.h"
#include "pieces/PanelManager.h"
#include "platform/core/GameObject.h"
#include "shell/GameManager.h"
#include "shell/GameScene.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/Stage.h"

namespace matchtest {

// The board tests look at the board, not at the advertisement balloon, whose draws would move
// the seeded random source: a stand-in on the match controller takes the balloon's calls
// (recorded: engine::RecordCall, receiver "RewardBox") and the balloon itself sleeps.
class BalloonStandIn : public RewardBalloon {
public:
    void ReStart() override { engine::RecordCall("RewardBox", "ReStart"); }
    void Close() override { engine::RecordCall("RewardBox", "Close"); }
};

// What a picture letter puts on a cell.
struct CellSpec {
    ItemType item = ItemType::None;
    ColorType color = ColorType::None;
    // Layers over the background, bottom first (markers too: they go to GenSpecialPanel).
    std::vector<PanelData> panels;
    bool background = true;
};
using Legend = std::map<char, CellSpec>;

inline CellSpec Piece(ItemType item, ColorType color, std::vector<PanelData> panels = {}) {
    return {item, color, std::move(panels), true};
}
inline PanelData Layer(PanelType type, int defence = 1, int value = 0) { return {type, defence, value, ""}; }

inline CellSpec SpecOf(char c, const Legend& legend) {
    if (auto found = legend.find(c); found != legend.end()) return found->second;
    switch (c) {
        case 'R': return Piece(ItemType::Normal, ColorType::RED);
        case 'Y': return Piece(ItemType::Normal, ColorType::YELLOW);
        case 'G': return Piece(ItemType::Normal, ColorType::GREEN);
        case 'B': return Piece(ItemType::Normal, ColorType::BLUE);
        case 'P': return Piece(ItemType::Normal, ColorType::PURPLE);
        case 'O': return Piece(ItemType::Normal, ColorType::ORANGE);
        case '?': return Piece(ItemType::Normal, ColorType::Rnd);
        case '.': return {};
        case 'X': return {ItemType::None, ColorType::None, {Layer(PanelType::Fixed_Block)}, true};
        default: return {ItemType::None, ColorType::None, {Layer(PanelType::Default_Empty)}, false};
    }
}

// A stage record from a picture (see the header comment).
inline Stage MakeStage(const std::vector<std::string>& rows, const Legend& legend = {}) {
    Stage s;
    s.isUseGravity = true;
    s.DropDirs.assign(Stage::CellCount, {DROP_DIR::U});
    s.appearColor.fill(true);
    s.defaultSpawnLine.fill(true);
    s.defaultSpawnLineY = Stage::LineFlags{};
    s.defaultSpawnLineY->fill(true);
    for (int y = 0; y < Stage::LineCount; ++y) {
        std::string row = y < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(y)] : std::string();
        std::erase(row, ' ');
        for (int x = 0; x < Stage::LineCount; ++x) {
            const char c = x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : '#';
            const CellSpec spec = SpecOf(c, legend);
            const std::size_t i = static_cast<std::size_t>(x + 9 * y);
            s.items[i] = spec.item;
            s.colors[i] = spec.color;
            s.panels[i].listinfo.clear();
            if (spec.background) s.panels[i].listinfo.push_back({PanelType::Default_Full, -1, 0, ""});
            for (const PanelData& p : spec.panels) s.panels[i].listinfo.push_back(p);
        }
    }
    return s;
}

inline bool IsMarker(PanelType t) {
    return t == PanelType::JellyBearStart || t == PanelType::FoodArrive || t == PanelType::Warp_Out ||
           t == PanelType::Warp_In || t == PanelType::ConveyerBelt;
}

class MatchScene {
public:
    // Loads the game's scene (outside a frame, with the backend running).
    MatchScene() : MatchScene(*Load()) {}
    MatchScene(const MatchScene&) = delete;
    MatchScene& operator=(const MatchScene&) = delete;

    Board* Cell(int x, int y) const { return match->GetBoard(x, y); }
    Item* PieceAt(int x, int y) const {
        Board* cell = Cell(x, y);
        return cell != nullptr ? cell->m_Item.get() : nullptr;
    }

    // The stage set-up's handling of a record: cells, registries, layers, pieces.
    void BuildBoard(const Stage& stage) {
        match->m_CSD = std::make_shared<Stage>(stage);
        match->m_AppearColor.clear();
        for (int i = 0; i < Stage::ColorCount; ++i) {
            if (stage.appearColor[static_cast<std::size_t>(i)]) match->m_AppearColor.push_back(static_cast<ColorType>(i + 1));
        }
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) Cell(x, y)->Init(x, y, match->m_CSD);
        }
        Board::AddMgrVarClear();
        Board::SpecialPanelDestory();
        for (int i = 0; i < Stage::CellCount; ++i) {
            Board* cell = match->m_ListBoard[static_cast<std::size_t>(i)];
            for (const PanelData& p : stage.panels[static_cast<std::size_t>(i)].listinfo) {
                if (IsMarker(p.paneltype)) {
                    cell->GenSpecialPanel(p.paneltype, p.defence, p.value, p.addData);
                } else if (p.paneltype == PanelType::Default_Full) {
                    cell->DefaultPanel(p.paneltype, p.defence, p.value, p.addData);
                } else {
                    cell->GenPanel(p.paneltype, p.defence, p.value, p.addData);
                }
            }
        }
        for (int i = 0; i < Stage::CellCount; ++i) {
            Board* cell = match->m_ListBoard[static_cast<std::size_t>(i)];
            if (cell->IsNowItemEmpty()) {
                cell->GenItem(stage.items[static_cast<std::size_t>(i)], stage.colors[static_cast<std::size_t>(i)], 0, false,
                              false, false);
            }
        }
    }

    GameScene& game;
    GameManager& m_GameManager;
    engine::GameObject* templates = nullptr;
    engine::GameObject* field = nullptr;
    engine::GameObject* cellTemplate = nullptr;
    bool templatesComplete = false;
    ObjectPool* pool = nullptr;
    ItemManager* items = nullptr;
    PanelManager* panels = nullptr;
    EffectManager* effects = nullptr;
    AbilityManager* abilities = nullptr;
    SoundManager* sound = nullptr;
    UI_ThreeMatch* hud = nullptr;
    Popup_Manager* popups = nullptr;
    MissionPop* missionPop = nullptr;
    GameContinuePop* continueOffer = nullptr;
    TutorialManager* tutorial = nullptr;
    MissionManager* mission = nullptr;
    ::RewardBox* rewardBox = nullptr;
    MatchManager* match = nullptr;

private:
    explicit MatchScene(GameScene& scene)
        : game(scene),
          m_GameManager(*scene.game),
          templates(scene.templates),
          field(scene.field),
          cellTemplate(scene.cellTemplate),
          templatesComplete(scene.templatesComplete),
          pool(scene.pool),
          items(scene.items),
          panels(scene.panels),
          effects(scene.effects),
          abilities(scene.abilities),
          sound(scene.sound),
          hud(scene.hud),
          popups(scene.popups),
          missionPop(scene.missionPop),
          continueOffer(scene.continueOffer),
          tutorial(scene.tutorial),
          mission(scene.mission),
          rewardBox(scene.rewardBox),
          match(scene.match) {
        rewardBox->SetEnabled(false);
        match->RewardBox = match->gameObject()->AddComponent<BalloonStandIn>();
    }

    static GameScene* Load() {
        GameScene* scene = GameScene::LoadNow();
        if (scene == nullptr) throw std::runtime_error("the game scene was not built");
        return scene;
    }
};

}  // namespace matchtest
