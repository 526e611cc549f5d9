// The time bomb: a coloured stage piece that matches by its colour and shows a count on its
// clock face. Every kept move lowers the count by one (each bomb joins the controller's
// SwitchingApply event while its object is enabled); after a move the time-bomb step fails
// the stage when a bomb stands at 0 or less. Bursting it defuses it for the time-bomb goal.
//
// The count is the piece's m_Value, read and written through m_TimeBombCnt. A bomb made as a
// copy (a warp exit, a conveyer belt) keeps the count it was given; any other starts at the
// stage's TimeBomb_FirstCount. Setting the count to 5 or less pulses the piece and plays
// "timebomb_ticking", except for the first setting after Init.
//
// Kind TimeBomb; colour random when it spawns. m_Count: how many are on the board (read by
// the spawn rules and the time-bomb step).
//
// Decision of this build: the event subscription belongs to the object it was made for; a
// copy made from an enabled bomb (a clone) starts without one and joins on its own enable,
// so every bomb counts down exactly once per move.
#pragma once
#include "pieces/LiveCounted.h"
#include "platform/core/Ref.h"

namespace engine {
class TextLabel;
}

class TimeBombItem : public LiveCounted<TimeBombItem> {
public:
    TimeBombItem() = default;
    TimeBombItem(const TimeBombItem& other);
    TimeBombItem& operator=(const TimeBombItem&) = delete;

    // The count on the clock face (a child of the body layer, so it hides with the piece).
    engine::Ref<engine::TextLabel> m_TextMesh;

    int m_TimeBombCnt() const { return m_Value; }
    void m_TimeBombCnt(int value);

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // One kept move: count - 1, without a lower bound.
    void SwitchingApply();
    // The time-bomb effect in the bomb's colour, "timebomb_destroy", the completion. The
    // burst options are not consulted.
    void Brust(Complete complete, ItemType type) override;
    // One bomb for the time-bomb goal.
    void MissionApply() override;
    void ExcludeFromLiveCount() override;

protected:
    // The set-up hook: the count label.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinSwitchingApply();
    void LeaveSwitchingApply();
    engine::Co Co_Brust(Complete complete);

    // The next setting of the count is the initial one (no pulse).
    bool firstset = true;
    // The id of this object's SwitchingApply handler; 0 when it has none.
    int m_SwitchingApplyId = 0;
};
