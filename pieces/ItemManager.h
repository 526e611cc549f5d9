// The piece factory of the match scene and the spawn scheduler of the six stage-piece
// kinds (spiral, donut, time bomb, mystery, chameleon, key).
//
// The factory turns an ItemType into a pooled clone of that kind's template (the registry
// List_Item, built from data/Config/ItemTemplates by ItemTemplates::Load), parented under
// the board object. The scheduler answers, for a new piece the refill is about to make on a
// cell, whether it may be of a stage-piece kind: the stage's spawn columns, minimum and
// maximum on the board, interval in kept moves and pieces per window, and the kind's live
// count. A yes counts the piece as created. It also holds the mystery and tree tables.
//
// Decision of this build: a key needs a bottle cage on the board whether or not it spawns at
// the head of a column.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/Enums.h"
#include "storage/MysteryData.h"
#include "storage/S_TreeData.h"
#include "storage/Stage.h"

class Board;

// One row of the registry: a kind and the template the pool clones for it.
struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    engine::Ref<engine::GameObject> m_ItemObj;
};

class ItemManager : public engine::Component {
public:
    // Set when the manager is created, cleared when it goes.
    static constexpr engine::InstanceRef<ItemManager> Instance{};

    std::vector<ItemObj> List_Item;
    // The mystery and tree tables, loaded at the first Init.
    std::optional<MysteryData> m_MysteryData;
    std::optional<S_TreeData> m_S_TreeData;

    // Per stage: the spiral, donut and time-bomb windows restart; the tables load once.
    void Init();
    // A clone of the first row's template of that kind under the board object; null
    // (logged) when no row has the kind.
    engine::GameObject* CreateItem(ItemType type);
    // Every pooled plain piece back to the pool.
    void Init_ObjectPool_Item();

    // Once per kept move: closes the move's window of each kind.
    void Spiral_IntervalApply();
    void Donut_IntervalApply();
    void TimeBomb_IntervalApply();
    void Mystery_IntervalApply();
    void Chameleon_IntervalApply();
    void Key_IntervalApply();

    // May the new piece on bd be of that kind? istop: it spawns at the head of a column.
    bool IsCreateSpiral(const Board* bd, bool istop);
    bool IsCreateDonut(const Board* bd);
    bool IsCreateTimeBomb(const Board* bd, bool istop);
    bool IsCreateMystery(const Board* bd);
    bool IsCreateChameleon(const Board* bd);
    bool IsCreateKey(const Board* bd, bool istop);

    // Count one created piece of the kind (what a yes of IsCreate does itself).
    void Spiral_ItemCreateApply();
    void Donut_ItemCreateApply();
    void TimeBomb_ItemCreateApply();
    void Mystery_ItemCreateApply();
    void Chameleon_ItemCreateApply();
    void Key_ItemCreateApply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The spawn window of one kind: kept moves since the last move in which one was made
    // (that move counts as 1), pieces made since, and whether one was made this move.
    struct SpawnWindow {
        int Interval = 0;
        int SpawnCnt = 0;
        bool Create = false;

        void IntervalApply();
        void CreateApply();
    };
    // The stage's rule for one kind.
    struct SpawnRule {
        const Stage::LineFlags* spawnLine;
        int minExist;
        int maxExist;
        int interval;
        int spawnCnt;
    };
    bool IsCreate(SpawnWindow& window, const SpawnRule& rule, int liveCount, const Board* bd, bool columnTest,
                  bool refuseInBonusTime);
    const Stage* CurrentStage() const;

    SpawnWindow m_Spiral;
    SpawnWindow m_Donut;
    SpawnWindow m_TimeBomb;
    SpawnWindow m_Mystery;
    SpawnWindow m_Chameleon;
    SpawnWindow m_Key;
};
