// The line effect of the board: the beam of a line piece across its row or column, the
// diagonals of a cross, the four small shots with trails and sparks that fly out to the
// board's edges, and the big shots and big-line figure of a bomb combined with a line or a
// cross. Every part is built into the pooled object (data/Effects/PF_LineEffect.json) and
// switched on and off. The effect service hands the object out under the board object
// (EffectManager::GetLineEffect); the caller plays one or more shots on it, and it returns
// to the pool 2 s after a shot (2.5 s after a big shot).
//
// Back in the pool, the object drops everything its last use left running (the shots'
// flights outlast the object's return), hides its parts, clears its trails and takes its
// own scale back to 1 (the bomb combinations grow it), so the next use starts clean.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "storage/Enums.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}

// Shot directions, also used by the abilities.
enum class LineType { LineX = 0, LineY = 1, CrossLT = 2, CrossRT = 3 };

class LineEffect : public engine::Component {
public:
    static constexpr float LineDepth = -1.5f;
    static constexpr float BigDepth = -2.5f;
    static constexpr float LineTime = 2.0f;
    static constexpr float BigTime = 2.5f;
    // Colour index of the bonus cross's beam in m_ListLineSpr.
    static constexpr int BonusBeam = 6;

    // Beam and shot sprites by colour index (red, yellow, green, blue, purple, orange), then
    // the bonus-cross beam; trail and spark materials by colour index.
    std::vector<std::string> m_ListLineSpr;
    std::vector<std::string> m_ListLineMaterial;
    std::vector<std::string> m_ListLineMaterial2;
    std::string LineBigSpr1;
    std::string LineBigSpr2;

    engine::Ref<engine::SpriteRenderer> LineX, LineY, LineCL, LineCR;
    // LineShot1..4 with their trails and sparks.
    std::array<engine::Ref<engine::SpriteRenderer>, 4> LineShot;
    std::array<engine::Ref<engine::TrailRenderer>, 4> LineShotTrail;
    std::array<engine::Ref<engine::ParticleSystem>, 4> LineParticle;
    engine::Ref<engine::SpriteRenderer> LineBig_Sprite1, LineBig_Sprite2;
    // LineShotBig1..4 (1 and 2 are used).
    std::array<engine::Ref<engine::SpriteRenderer>, 4> LineShotBig;
    engine::Ref<engine::Animator> BigAnim;

    float scale_y = 40.0f;
    float scale_time = 0.8f;
    float scale_y_bonus = 7.0f;
    float scale_time_bonus = 0.6f;
    float shotmove = 10.0f;
    float shottime = 2.0f;
    float Big_shottime = 0.8f;
    float shotmove_small = 1.4f;
    float shottime_small = 0.4f;
    float ShotTimeCAddDuration = 1.4f;
    float shotBig_gap = 0.0f;
    float Distance = 0.9f;

    // Moves the object to pos (world).
    void Reset(engine::Vector3 pos);
    // A horizontal line through pos in colour (a random one of the six for None).
    void LineXEffect(engine::Vector3 pos, ColorType color);
    // The vertical twin.
    void LineYEffect(engine::Vector3 pos, ColorType color);
    // Both diagonals through pos; bonus shows the bonus beams and no shots.
    void LineCEffect(engine::Vector3 pos, ColorType color, bool bonus);
    // The four small shots of a direction.
    void LineShotEffect(ColorType color, LineType line, bool bonus);
    // The big-line figure of bomb + line and bomb + cross.
    void CombineBrust_Sprite1(engine::Vector3 pos, ColorType color, bool cross);
    void CombineBrust_Sprite2(engine::Vector3 pos, ColorType color, bool cross);
    // Big shots: LineX on both axes, CrossLT on both diagonals; LineY and CrossRT only place it.
    void LineShotBigEffect(engine::Vector3 pos, ColorType color, LineType line);
    void Restore();

    static void RegisterTemplateType();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FindParts();
    void Straight(const char* name, engine::Vector3 pos, ColorType color, engine::SpriteRenderer* beam, LineType line);
    void Keep(engine::Tween tween);
    void ClearLeftovers();

    std::vector<engine::Tween> m_Running;
};
