// The line effect of the board: the flash of a line piece across its row or column, of a
// cross along both diagonals, and the big shots of a bomb combined with a line or a cross.
// The effect service hands out pooled line-effect objects under the board object
// (EffectManager::GetLineEffect); the caller plays one or more effects on one object, which
// goes back to the pool when the longest of them is over (2 s, the big shots 2.5 s).
//
// Stand-in until the effects are drawn: each effect places the object at its position and
// depth and records its request with the effect service (operation name, position, colour;
// the line type or the bonus flag as the index), so tests can assert on what was played.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "storage/Enums.h"

// Directions of the big shots.
enum class LineType { LineX = 0, LineY = 1, CrossLT = 2, CrossRT = 3 };

class LineEffect : public engine::Component {
public:
    // Depth of the line flashes and of the big-shot animation, in front of the pieces.
    static constexpr float LineDepth = -1.5f;
    static constexpr float BigDepth = -2.5f;
    static constexpr float LineTime = 2.0f;
    static constexpr float BigTime = 2.5f;

    // A horizontal line through pos in colour (a random one of the six for None).
    void LineXEffect(engine::Vector3 pos, ColorType color);
    // The vertical twin.
    void LineYEffect(engine::Vector3 pos, ColorType color);
    // Both diagonals through pos; bonus uses the bonus cross's picture and timing.
    void LineCEffect(engine::Vector3 pos, ColorType color, bool bonus);
    // The big-line animation of bomb + line (cross false) and bomb + cross (cross true).
    void CombineBrust_Sprite1(engine::Vector3 pos, ColorType color, bool cross);
    // Big shots: LineX on both axes, CrossLT on both diagonals; LineY and CrossRT only place it.
    void LineShotBigEffect(engine::Vector3 pos, ColorType color, LineType type);

protected:
    void OnDisable() override;

private:
    void Play(const char* name, engine::Vector3 pos, float depth, ColorType color, int index, float time);
    engine::Co Co_ReturnToPool();

    float m_ReturnAt = 0.0f;
    bool m_Returning = false;
};
