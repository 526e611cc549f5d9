// The jelly monster: a coloured piece that matches by its colour but never bursts from a
// match (its template's burst flag is off); it eats the other pieces of every run it is part
// of. After eating 11 it is full: it glows, and the player taps it to select it and then taps
// any piece. The monster jumps onto that piece's cell (1 s, no move spent) and explodes,
// bursting the cell and the 8 around it, and a new, empty monster of a random colour takes
// the target cell.
//
// States: hungry (idle frames now and then, eats) -> full (still picture, glow) -> selected
// (touch state JellyMonDrop, hint shown; a release on any full monster cancels) -> jumping
// (JellyMon_Fly) -> landed (the blast runs with the board frozen) -> replaced.
//
// Decisions of this build:
// - A drop with no monster selected (the selection was lost) does not jump: it logs the
//   fault and returns the touch to swapping, so the player is never left in a drop mode
//   that nothing can end.
// - A colour whose frame list the template leaves empty shows its body sprite; a template
//   without a sprite-frame animator gets one on its body layer, and one without a glow gets
//   the "jellymon_glow" picture behind the body.
#pragma once
#include <string>
#include <vector>

#include "pieces/Item.h"
#include "platform/core/Co.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/json/Fields.h"
#include "platform/ui/SpriteAnimation.h"

class JellyMon : public Item {
public:
    // ---- template values: per colour (1 RED .. 6 ORANGE) ----
    std::vector<std::string> List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3,
        List_IdleAnimSprite_4, List_IdleAnimSprite_5, List_IdleAnimSprite_6;
    std::vector<std::string> List_EatSprite_1, List_EatSprite_2, List_EatSprite_3, List_EatSprite_4,
        List_EatSprite_5, List_EatSprite_6;
    // One still picture per colour (entry colour - 1), shown while full.
    std::vector<std::string> List_FullEatSprite;
    std::vector<std::string> List_FlySprite_1, List_FlySprite_2, List_FlySprite_3, List_FlySprite_4,
        List_FlySprite_5, List_FlySprite_6;
    // Offset from the monster's position to which eaten pieces fly.
    engine::Vector3 EatPosition{0.0f, -0.1f, -0.1f};

    static constexpr auto JsonFields() {
        return std::make_tuple(
            ENGINE_JSON_FIELD(JellyMon, List_IdleAnimSprite_1), ENGINE_JSON_FIELD(JellyMon, List_IdleAnimSprite_2),
            ENGINE_JSON_FIELD(JellyMon, List_IdleAnimSprite_3), ENGINE_JSON_FIELD(JellyMon, List_IdleAnimSprite_4),
            ENGINE_JSON_FIELD(JellyMon, List_IdleAnimSprite_5), ENGINE_JSON_FIELD(JellyMon, List_IdleAnimSprite_6),
            ENGINE_JSON_FIELD(JellyMon, List_EatSprite_1), ENGINE_JSON_FIELD(JellyMon, List_EatSprite_2),
            ENGINE_JSON_FIELD(JellyMon, List_EatSprite_3), ENGINE_JSON_FIELD(JellyMon, List_EatSprite_4),
            ENGINE_JSON_FIELD(JellyMon, List_EatSprite_5), ENGINE_JSON_FIELD(JellyMon, List_EatSprite_6),
            ENGINE_JSON_FIELD(JellyMon, List_FullEatSprite), ENGINE_JSON_FIELD(JellyMon, List_FlySprite_1),
            ENGINE_JSON_FIELD(JellyMon, List_FlySprite_2), ENGINE_JSON_FIELD(JellyMon, List_FlySprite_3),
            ENGINE_JSON_FIELD(JellyMon, List_FlySprite_4), ENGINE_JSON_FIELD(JellyMon, List_FlySprite_5),
            ENGINE_JSON_FIELD(JellyMon, List_FlySprite_6));
    }

    // Per monster, indexed by colour - 1: idle, eating and jump frames.
    std::vector<std::vector<std::string>> List_IdleAnim;
    std::vector<std::vector<std::string>> List_EatAnim;
    std::vector<std::vector<std::string>> List_FlyAnim;

    engine::Ref<engine::SpriteAnimation> SpriteAnim;
    // The glow shown only while full.
    engine::Ref<engine::GameObject> TouchEffect;

    // The eat count at which the monster is full.
    static constexpr int MaxEatCnt = 11;
    // Pieces eaten since the monster was made or emptied.
    int m_EatCnt = 0;
    // An eating animation was started and its end is awaited.
    bool EatAnim = true;

    // The full monster the player has selected, or none.
    static inline engine::Ref<JellyMon> m_BrustJellyMon;
    // Set at class load and by the tutorial's per-stage set-up.
    static inline bool firstFullJellyMon = true;
    // A selected monster is in the air.
    static inline bool JellyMon_Fly = false;

    bool m_IsFull() const { return m_EatCnt > MaxEatCnt - 1; }

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // Starts the idle loop (when the object is active).
    void IdleAnim();
    // The idle frames once at 8 frames per second, then a pause of 3 to 5 s, again.
    engine::Co Idle_Anim();
    // The eating frames of the colour once ("jellymon_eat"); the fill is checked at their end.
    void Animation_Eat();
    void EatCount() { m_EatCnt += 1; }
    // Full: the full picture and the glow; else the idle loop again.
    void FullCheck();
    void SetFullSprite();
    // The still full picture of the colour on the body.
    void Animation_Iddle();
    void SetSprite(int index) override;
    // The jump frames of the colour, looping at 5 frames per second.
    void Animation_Fly();
    void Animation_Stop();
    // The monster a conveyer belt recreates keeps what it had eaten.
    void CopyJellyMon(int eatcnt);
    // Hands back one frame later; shows nothing.
    void Brust(Complete complete, ItemType type) override;

    // The jump of the selected monster onto bd (the release of any piece while the touch
    // state is JellyMonDrop, bd the cell where the press began).
    static void JellyMonDrop(Board* bd);

    static void ResetStatics();

protected:
    // The set-up hook: the frame lists, the animator and the glow.
    void Awake() override;
    // The end of the one-shot eating frames.
    void Update() override;
    // The selection: a release on a full monster selects it, or cancels a selection.
    void OnPointerUp(const engine::PointerEvent& e) override;

private:
    engine::Co Co_IdleAnim();
    engine::Co Co_Brust(Complete complete);
    void PlayFrames(const std::vector<std::vector<std::string>>& table, int fps, bool loopFrames);
    void ShowTouchEffect(bool show);
    // The landing on target at the end of the jump: the blast, then the new monster.
    void Land(engine::Ref<Board> target);
    engine::CoHandle m_IdleRoutine;
};
