// The butterfly a 2 by 2 square earns (kind Butterfly). It sits on its cell like any
// coloured piece, playing its idle wing beat every 3 to 5 s; when it bursts, a butterfly
// flies off to a cell the stage's goals pick and bursts that cell on arrival (the flight is
// AbilityManager::Ability_Butterfly). Two swapped butterflies launch three; it combines with
// nothing else itself (the line, cross and bomb pieces decide their pairs with it). The
// flying butterflies are pooled butterflies of their own, placed on the launching cell
// without becoming its piece.
//
// The wing frames of each colour are template values; the three shared frame tables are
// filled from the first butterfly made. Decision of this build: a colour whose frame list
// the template leaves empty shows the colour's own piece sprite as its single frame, and a
// template without a sprite-frame animator gets one on its body layer.
#pragma once
#include <string>
#include <vector>

#include "pieces/Item.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"
#include "platform/ui/SpriteAnimation.h"

class ButterFlyItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    // ---- template values: the frames of each colour (1 RED .. 6 ORANGE) ----
    std::vector<std::string> List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3,
        List_IdleAnimSprite_4, List_IdleAnimSprite_5, List_IdleAnimSprite_6;
    std::vector<std::string> List_FlyAnimSprite_1, List_FlyAnimSprite_2, List_FlyAnimSprite_3, List_FlyAnimSprite_4,
        List_FlyAnimSprite_5, List_FlyAnimSprite_6;
    std::vector<std::string> List_FlySprite_1, List_FlySprite_2, List_FlySprite_3, List_FlySprite_4,
        List_FlySprite_5, List_FlySprite_6;

    // Shared by every butterfly, indexed by colour - 1: idle, take-off and travel frames.
    static inline std::vector<std::vector<std::string>> List_IdleFrameInfo;
    static inline std::vector<std::vector<std::string>> List_FlyFrameInfo;
    static inline std::vector<std::vector<std::string>> List_FlySpriteInfo;

    engine::Ref<engine::SpriteAnimation> SpriteAnim;

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // Starts the idle loop.
    void AnimationInit();
    // Waits 3 to 5 s, plays the idle frames once, and again, until stopped.
    engine::Co Animation_Idle();
    // Pauses the frames and stops every sequence of the piece.
    void Animation_Stop();
    // The looping take-off frames, then (Animation_Fly2) the travel frames.
    void Animation_Fly();
    void Animation_Fly2();
    void SetSprite(int index) override;
    // Launches a butterfly from the piece's cell, then completes at once.
    void Brust(Complete complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) override { return combinetype == ItemType::Butterfly; }
    // With a butterfly: the butterfly pair; with anything else (None: consumed as a
    // partner) it only completes.
    void CombineBrust(ItemType combinetype, Complete complete) override;

    static void ResetStatics();

protected:
    // The set-up hook: the shared frame tables and the animator.
    void Awake() override;

private:
    // Shows the frame list of the current colour from that table.
    void PlayFrames(const std::vector<std::vector<std::string>>& table, int fps, bool loopFrames);
    engine::Co Co_AnimationInit();
    engine::Co Co_Brust(Complete complete);
    engine::Co Co_CombineBrust(ItemType combinetype, Complete complete);
};
