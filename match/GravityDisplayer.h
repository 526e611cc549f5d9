// The drop-direction arrow of a cell: for a moment it shows the way pieces fall into the
// cell. On stages above 30 the match controller plays the arrows of the drop heads at the
// first idle moment and again after every 8 s of idling; each playing arrow sets off the
// arrows of the cells it feeds 0.15 of its play later, so a wave of arrows runs down every
// drop line. The component sits on the cell's object (it registers itself with the cell);
// the arrow is the renderer `target` on a child.
//
// An arrow is idle (hidden and clear) or playing (one animation at a time; Play restarts
// it). On a cell whose layers hold no piece and never break (holes, fixed blocks) the arrow
// plays unseen. Nothing raises the piece-click event the arrow would fade out on, so the
// arrow does not listen for it; Disable fades it out for whoever asks.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticResets.h"
#include "platform/tween/AnimationCurve.h"
#include "storage/Enums.h"

class Board;
namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class GravityDisplayer : public engine::Component {
public:
    static constexpr float PlayTime = 0.8f;
    static constexpr float DisableTime = 0.3f;
    // The share of a play after which the fed cells' arrows start.
    static constexpr float PassOnAt = 0.15f;

    // While set, the idle replay is held back (nothing sets it during play).
    static inline bool useDefaultGravity = false;
    static void ResetStatics() { useDefaultGravity = false; }
    static void ClearData() { useDefaultGravity = true; }

    // One arrow sprite per DROP_DIR value U, D, L, R.
    std::vector<std::string> DropDirections;
    engine::Ref<engine::SpriteRenderer> target;
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Added to every arrow position: in front of the board.
    engine::Vector3 offset{0.0f, 0.0f, -10.0f};
    engine::CoHandle AnimationRoutine;

    // Shows and animates the arrow.
    void Play();
    // Stops a running play and fades the arrow out.
    void Disable();
    // The end of the arrow's travel for pieces coming from that side.
    static engine::Vector3 GetDropPosition(DROP_DIR dir);
    bool IsPlaying() const { return AnimationRoutine.IsRunning(); }
    Board* GetBoard();
    engine::Transform* targetTransform();

    engine::Co RunAnimation(float to_alpha, float time, engine::Vector3 to_pos);
    engine::Co DisableAnimation(float time);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);
    bool CellFixed();

    engine::Ref<Board> m_Board;
    static inline const int s_Reset = engine::StaticResets::Register("GravityDisplayer", [] { ResetStatics(); });
};
