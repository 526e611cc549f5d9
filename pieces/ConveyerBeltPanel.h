// A conveyer segment: one cell of a belt laid over playable cells. After every move the
// conveyer step (ConveyerBeltStep) captures the piece on every segment, then moves each one
// segment along its belt; the piece leaving the belt's End goes, and a copy of it comes onto
// the belt's Start from outside. Segments are kept only in the board's belt list, never in a
// cell's stack, so they are never hit and their flags never combine.
//
// The segment's shape follows from its sides: straight (drawn with the first sprite, turned
// by Dir_In) or a corner (the second sprite turned by Dir_In; when the belt turns the other
// way the third sprite, its mirror image, or the second one flipped when there is no third).
// Start and End segments show a mask and a glow at their open end, where pieces enter and
// leave: the mask hides a piece while it is outside the belt.
//
// Decisions of this build: an End completes its move when both its pieces have arrived (the
// one coming on and the one leaving), so the step never hands on while a piece still moves.
// A segment whose addData does not read is not placed (logged); a Start without an End of its
// number takes no piece, and a Mid or End without a segment on its in-side moves nothing
// (both logged at set-up).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "pieces/Panel.h"
#include "storage/ConveyerBeltInfo.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

class Item;

class ConveyerBeltPanel : public Panel {
public:
    using MoveComplete = std::function<void()>;

    // World units per second (one cell of 0.72 takes 0.6 s), and the ease of every move.
    static constexpr float ConveyerBeltSpeed = 1.2f;
    static constexpr engine::Ease ConveyerBeltEase = engine::Ease::InOutQuad;

    engine::Ref<engine::GameObject> m_Mask;
    engine::Ref<engine::SpriteRenderer> m_Active_1_1;
    engine::Ref<engine::SpriteRenderer> m_Active_1_2;
    engine::Ref<engine::SpriteRenderer> m_Active_2_1;
    engine::Ref<engine::GameObject> m_Particle;
    // Template values: the corner arrow's sprite, and the sprite of its mirror image (the
    // mirrored corner itself is List_Sprite's third sprite when there is one).
    std::string CornerArrowSprite;
    std::string CornerArrowMirroredSprite;
    // The segment's record; none when addData did not read.
    std::optional<ConveyerBeltInfo> m_ConveyerBeltInfo;
    // For a Start segment: the cell of its belt's End.
    engine::Ref<Board> EndBoard;
    bool isStraight = true;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;

    // The cell's piece becomes its CoveyerItem and leaves the cell; the arrows show.
    void ConveyerBeltInItSetting();
    // Moves this segment's piece; complete is called once, when the move is done.
    void ConveyerBeltMove(MoveComplete complete);
    void SetArrow(bool onoff);
    void ConveyerBeltStop();

    // One cell pitch towards a side (y grows upward on screen), and the depth a piece passing
    // that side is drawn at.
    static engine::Vector3 SideVector(ConveyerBeltDir dir);
    static float SideDepth(ConveyerBeltDir dir);
    // The neighbour of cell on that side (null off the grid).
    static Board* Neighbour(const Board* cell, ConveyerBeltDir dir);

private:
    void ConveyerBeltMove_Start(MoveComplete complete);
    void ConveyerBeltMove_Mid(MoveComplete complete);
    void ConveyerBeltMove_End(MoveComplete complete);
    // Places the open end's mask and glow (Start: Dir_In, End: Dir_Out), or hides them.
    void PlaceOpenEnd();
    // Moves piece to `to` at the belt's speed; done runs when it arrives.
    static void Move(Item* piece, engine::Vector3 to, std::function<void()> done);
    // The piece of the segment on this one's in-side, taken onto this cell.
    Item* TakeFromSource();
};
