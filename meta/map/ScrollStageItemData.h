// The world map's record of one stage: its index, clear state, best stars, goal icon and
// gold box. The stage list (StageItemManager) owns one per stage; the stage button showing a
// record only points at it and follows its change event.
//
// Setting a property stores the value and marks its ChangeFlag bit (EnumFlagsHelper); InvokeEvent hands the
// marked bits to the listener and clears them. A quiet event asks the button to show the new
// state at once, a non-quiet one lets it animate.
#pragma once
#include <cstdint>
#include <string>

#include "effects/EnumFlagsHelper.h"
#include "platform/core/Event.h"

enum class StageClearState : std::int32_t { Inaccessible = 0, Playable = 1, Completed = 2 };

enum class ChangeFlag : std::int32_t {
    None = 0,
    StageIndex = 1,
    NeedStar = 2,
    AcquiredStarChanged = 4,
    RewardGold = 8,
    stagePart = 16,
    ClearState = 32,
    MissionTypeSpriteName = 64,
    NowStar = 128,
    HasGoldBox = 256,
};

class ScrollStageItemData {
public:
    ChangeFlag UpdateState = ChangeFlag::None;
    // The button that shows this record listens: (changed bits, isQuietly).
    engine::Event<ChangeFlag, bool> OnDataUpdate;

    int StageIndex() const { return m_StageIndex; }
    void SetStageIndex(int v) { m_StageIndex = v; Mark(ChangeFlag::StageIndex); }
    int NeedStar() const { return m_NeedStar; }
    void SetNeedStar(int v) { m_NeedStar = v; Mark(ChangeFlag::NeedStar); }
    int AcquiredStar() const { return m_AcquiredStar; }
    // Marks its bit only when the value changes.
    void SetAcquiredStar(int v) {
        if (v == m_AcquiredStar) return;
        m_AcquiredStar = v;
        Mark(ChangeFlag::AcquiredStarChanged);
    }
    int RewardGold() const { return m_RewardGold; }
    void SetRewardGold(int v) { m_RewardGold = v; Mark(ChangeFlag::RewardGold); }
    int stagePart() const { return m_StagePart; }
    void SetStagePart(int v) { m_StagePart = v; Mark(ChangeFlag::stagePart); }
    StageClearState ClearState() const { return m_ClearState; }
    void SetClearState(StageClearState v) { m_ClearState = v; Mark(ChangeFlag::ClearState); }
    const std::string& MissionTypeSpriteName() const { return m_MissionTypeSpriteName; }
    void SetMissionTypeSpriteName(const std::string& v) { m_MissionTypeSpriteName = v; Mark(ChangeFlag::MissionTypeSpriteName); }
    int NowStar() const { return m_NowStar; }
    void SetNowStar(int v) { m_NowStar = v; Mark(ChangeFlag::NowStar); }
    bool HasGoldBox() const { return m_HasGoldBox; }
    void SetHasGoldBox(bool v) { m_HasGoldBox = v; Mark(ChangeFlag::HasGoldBox); }

    void InitEvent() { UpdateState = ChangeFlag::None; }
    // False (bits kept) without a listener; otherwise the listeners get the bits, which clear.
    bool InvokeEvent(bool isQuietly) {
        if (OnDataUpdate.empty()) return false;
        const ChangeFlag changed = UpdateState;
        UpdateState = ChangeFlag::None;
        OnDataUpdate.Invoke(changed, isQuietly);
        return true;
    }

private:
    void Mark(ChangeFlag f) { EnumFlagsHelper::Set(UpdateState, f); }

    int m_StageIndex = 0;
    int m_NeedStar = 0;
    int m_AcquiredStar = 0;
    int m_RewardGold = 0;
    int m_StagePart = 0;
    StageClearState m_ClearState = StageClearState::Inaccessible;
    std::string m_MissionTypeSpriteName;
    int m_NowStar = 0;
    bool m_HasGoldBox = false;
};
