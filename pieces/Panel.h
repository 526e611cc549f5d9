// One layer of a board cell: the background, a hole, a floor under the piece, a cover, a
// block where a piece would stand, a cage around a piece, a creator feeding the cell below,
// or a marker the cell keeps in a list of its own. Every kind is a class derived from
// Panel; its sprites, scores and nine behaviour flags come from its kind's template object
// (data/Config/PanelTemplates), which the panel factory clones through the object pool.
//
// The flags are set on the template and never changed by any operation. The cell combines
// them over its stack: a piece may exist, fall, match, be swapped or burst there only when
// every layer allows it.
//
// The hit protocol: the cell calls Brust(arroundRoot, Complete) on the layer it chose, and a
// layer the cell can hit calls Complete(isbrust, this) exactly once, at once or after its
// own animation (isbrust false: no counted hit).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pieces/PieceLeaves.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/json/Fields.h"
#include "storage/Enums.h"

class Board;
namespace engine {
class SpriteRenderer;
}

class Panel : public engine::Component {
public:
    using Complete = std::function<void(bool isbrust, Panel* panel)>;

    // ---- template values ----
    // Sprite names; frame n is element n - 1.
    std::vector<std::string> List_Sprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    bool PanelBrust = true;
    bool PanelDestroy = true;
    bool ArountBrust = true;
    bool TogetherMission = true;

    // The template values a kind's row of data/Config/PanelTemplates sets.
    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(Panel, List_Sprite), ENGINE_JSON_FIELD(Panel, CreateScore),
                               ENGINE_JSON_FIELD(Panel, DestoryScore), ENGINE_JSON_FIELD(Panel, ItemExist),
                               ENGINE_JSON_FIELD(Panel, ItemDrop), ENGINE_JSON_FIELD(Panel, ItemMatch),
                               ENGINE_JSON_FIELD(Panel, ItemSwitch), ENGINE_JSON_FIELD(Panel, ItemBrust),
                               ENGINE_JSON_FIELD(Panel, PanelBrust), ENGINE_JSON_FIELD(Panel, PanelDestroy),
                               ENGINE_JSON_FIELD(Panel, ArountBrust), ENGINE_JSON_FIELD(Panel, TogetherMission));
    }

    // ---- per use ----
    engine::Ref<engine::SpriteRenderer> m_SpriteRender;
    engine::Ref<Board> m_Board;
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = 1;
    int Value = 0;
    float PanelDestoryTime = 0.25f;

    ~Panel() override;

    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderN; }
    // Called once per use of a pooled object, right after it is taken from the pool.
    virtual void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo);
    // One hit; arroundRoot is the neighbouring cell whose burst caused it (null: direct).
    // The base answers with no counted hit, so a kind without rules of its own never leaves
    // its cell busy.
    virtual void Brust(Board* arroundRoot, Complete complete);
    // The appearance of a panel created during play.
    virtual void Create() {}
    // The layer no longer stands on the board for its kind's live count (LiveCounted); no
    // layer is taken off the board that way today, so the base does nothing.
    virtual void ExcludeFromLiveCount() {}
    // Credits one counted hit to the goals.
    virtual void MissionApply() {}
    // Frame def (1 .. number of sprites); anything else leaves the sprite.
    virtual void SetSprite(int def);
    // A creator's animation when it feeds a piece into the cell below.
    virtual void AddAction() {}

    // Shows or hides the object that carries the sprite renderer (nothing without one).
    void SetVisible(bool visible);
    // Shows sprite name on the layer's renderer (none when the atlases lack it).
    void ShowSprite(const std::string& name);

protected:
    Panel() = default;
    Panel(const Panel&) = default;

    // The set-up hook: finds the sprite renderer on the object or its children.
    void Awake() override;
    // A layer leaving play may let its cell wait for a piece (PieceLeaves).
    void OnDisable() override { PieceLeaves::Note(); }
    void OnDestroy() override { PieceLeaves::Note(); }
    // A booster in use reaches the cell through the layer that caught the press.
    void OnPointerDown(const engine::PointerEvent& e) override;
};
