// The chameleon: a coloured stage piece that matches like a plain piece of its colour and
// takes another of the stage's colours after every move (the chameleon step plays its change
// animation). It loops its idle frames; the change frames of the old colour run once, and
// their end gives it its new colour and the idle frames of that colour.
//
// Layer 0 is the branch it sits on, layer 1 the chameleon in its colour, which its own
// animator drives (the base shows only layer 0 of a chameleon; IdleAnim shows layer 1).
//
// Kind Chameleon. m_Count: how many are on the board (read by the chameleon step and the
// spawn rules).
//
// Decisions of this build: a change animation without frames (or without an animator) ends
// at once, and a chameleon put back in the pool during its change ends the change, so the
// step waiting for it never waits for ever. A colour whose frame list the template leaves
// empty shows its body sprite.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pieces/LiveCounted.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"
#include "platform/json/Fields.h"
#include "platform/ui/SpriteAnimation.h"

class ChameleonItem : public LiveCounted<ChameleonItem> {
public:
    // ---- template values: per colour (1 RED .. 6 ORANGE) ----
    std::vector<std::string> List_IdleSprite_1, List_IdleSprite_2, List_IdleSprite_3, List_IdleSprite_4,
        List_IdleSprite_5, List_IdleSprite_6;
    std::vector<std::string> List_ChangeSprite_1, List_ChangeSprite_2, List_ChangeSprite_3, List_ChangeSprite_4,
        List_ChangeSprite_5, List_ChangeSprite_6;
    // The animator's frame rate (the chameleon only ever flips its sign).
    int FramesPerSecond = 8;

    static constexpr auto JsonFields() {
        return std::make_tuple(
            ENGINE_JSON_FIELD(ChameleonItem, List_IdleSprite_1), ENGINE_JSON_FIELD(ChameleonItem, List_IdleSprite_2),
            ENGINE_JSON_FIELD(ChameleonItem, List_IdleSprite_3), ENGINE_JSON_FIELD(ChameleonItem, List_IdleSprite_4),
            ENGINE_JSON_FIELD(ChameleonItem, List_IdleSprite_5), ENGINE_JSON_FIELD(ChameleonItem, List_IdleSprite_6),
            ENGINE_JSON_FIELD(ChameleonItem, List_ChangeSprite_1), ENGINE_JSON_FIELD(ChameleonItem, List_ChangeSprite_2),
            ENGINE_JSON_FIELD(ChameleonItem, List_ChangeSprite_3), ENGINE_JSON_FIELD(ChameleonItem, List_ChangeSprite_4),
            ENGINE_JSON_FIELD(ChameleonItem, List_ChangeSprite_5), ENGINE_JSON_FIELD(ChameleonItem, List_ChangeSprite_6),
            ENGINE_JSON_FIELD(ChameleonItem, FramesPerSecond));
    }

    // Per chameleon, indexed by colour - 1.
    std::vector<std::vector<std::string>> List_IdleAnim;
    std::vector<std::vector<std::string>> List_ChangeAnim;

    engine::Ref<engine::SpriteAnimation> SpriteAnim;

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // The looping idle frames of the current colour, and the watcher that restarts them.
    void IdleAnim();
    // Restarts the idle loop once the animator has switched itself off.
    engine::Co Idle_Anim();
    // The change frames of the current colour once, from frame skipframe on, with the sound
    // "magicbook_color_change"; endcallback runs once when they have ended.
    void Animation_Change(std::function<void()> endcallback, int skipframe);
    // The chameleon effect (and the white line-blast flash when a typed blast hit it) when
    // the burst has effects, then the completion.
    void Brust(Complete complete, ItemType type) override;

    bool IsRotate() const { return m_IsRotate; }
    void IsRotate(bool rotate) { m_IsRotate = rotate; }

protected:
    // The set-up hook: the frame lists and the animator.
    void Awake() override;
    void OnDisable() override;

private:
    void PlayIdleFrames();
    engine::Co Co_Brust(Complete complete, ItemType type);

    // The change animation is playing.
    bool m_IsRotate = false;
    // The end of the change animation, while it plays.
    std::function<void()> m_ChangeEnd;
    engine::CoHandle m_IdleWatch;
};
