// The jelly bear: a coloured stage piece that matches like a plain piece of its colour.
// Bursting it collects one bear for the stage's bear goal. After every move the bear steps
// make each bear climb one cell toward the cell it takes its pieces from, against the fall,
// and let new bears appear on the bear-start cells; a bear at the start of its line turns
// into a plain piece, uncollected. The piece itself faces its feeding cell and plays its idle
// frames once a second.
//
// Kind JellyBear. m_Count: how many are on the board (read by the bear steps).
//
// Decision of this build: a colour whose idle frames the template leaves empty shows its
// body sprite as its only frame; a template without a sprite-frame animator gets one on its
// body layer.
#pragma once
#include <string>
#include <vector>

#include "pieces/LiveCounted.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"
#include "platform/json/Fields.h"
#include "platform/ui/SpriteAnimation.h"

class JellyBearItem : public LiveCounted<JellyBearItem> {
public:
    // ---- template values: the idle frames of each colour (1 RED .. 6 ORANGE) ----
    std::vector<std::string> List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3,
        List_IdleAnimSprite_4, List_IdleAnimSprite_5, List_IdleAnimSprite_6;
    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(JellyBearItem, List_IdleAnimSprite_1),
                               ENGINE_JSON_FIELD(JellyBearItem, List_IdleAnimSprite_2),
                               ENGINE_JSON_FIELD(JellyBearItem, List_IdleAnimSprite_3),
                               ENGINE_JSON_FIELD(JellyBearItem, List_IdleAnimSprite_4),
                               ENGINE_JSON_FIELD(JellyBearItem, List_IdleAnimSprite_5),
                               ENGINE_JSON_FIELD(JellyBearItem, List_IdleAnimSprite_6));
    }

    // Shared by every bear, indexed by colour - 1; filled from the first bear made.
    static inline std::vector<std::vector<std::string>> List_IdleFrameInfo;

    engine::Ref<engine::SpriteAnimation> SpriteAnim;

    // Faces the feeding cell and starts the idle loop.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // The idle frames at 3 frames per second, replayed once a second, until stopped.
    engine::Co Animation_Idle();
    void SetSprite(int index) override;
    // The burst effect, "bear_destroy", the completion.
    void Brust(Complete complete, ItemType type) override;
    // One bear for the bear goal.
    void MissionApply() override;

    // The angle (degrees) that turns a picture drawn upright to look from `from` toward `to`.
    static float FacingAngle(engine::Vector3 from, engine::Vector3 to);

    static void ResetStatics();

protected:
    // The set-up hook: the shared frame table and the animator.
    void Awake() override;

private:
    // The idle frames of the current colour on the animator (none for a colourless bear).
    void SetIdleFrames();
    engine::Co Co_Brust(Complete complete);
};
