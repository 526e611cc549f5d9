// The lightning bolt of the colour strikes (the rainbow's colour burst, the lightning
// booster): a jagged bolt from the striking piece to a struck piece, a marker on the struck
// piece, and a short swell of that piece; then the piece is put back as it was and the bolt
// returns to the pool. The effect service hands out pooled bolts under the board object
// (EffectManager::GetLightningEffect); the caller calls SetInfo once per struck piece.
//
// The struck piece is usually bursting meanwhile: once it has gone back to the pool (or been
// handed out again) the bolt leaves it alone, so it never shows a pooled piece again or
// moves a piece that now serves another cell.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class Board;
namespace engine {
class LightningBolt;
class LineRenderer;
}

class RainbowEffect : public engine::Component {
public:
    engine::Color DefaultColor = engine::Color::white();
    float m_Width = 0.3f;
    engine::Ref<engine::GameObject> m_Point;
    engine::Ref<engine::LightningBolt> m_LightningBolt;
    float VibrationTime = 0.9f;

    engine::Ref<engine::GameObject> m_Start;
    engine::Ref<engine::GameObject> m_End;
    engine::Vector3 targetPosition;
    engine::Vector3 targetScale = engine::Vector3::one();
    bool vibration = false;
    bool on = true;

    // One bolt from start to end for time seconds, both ends at start's depth + z; dis (the
    // cells' distance) picks the sheet's columns.
    void SetInfo(engine::GameObject* start, engine::GameObject* end, float dis, float time, float z);
    void OnVibration();
    void RePosition();
    void ReStore();
    void TargetAnim(engine::Vector3 startVec, engine::Vector3 TargetVec, float Delay, int _Count, int _MaxCount);
    // Widens the bolt from nothing to m_Width over time seconds.
    engine::Co WidthAnimation(float time);
    engine::LineRenderer* LightningBoltRenderer();

    // Sheet columns of a bolt over a distance.
    static int ColumnsFor(float dis);

    static void RegisterTemplateType();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // The struck piece while it still serves the cell it was struck on.
    engine::GameObject* EndInUse() const;

    engine::Ref<engine::LineRenderer> m_LightningBoltRenderer;
    engine::Ref<Board> m_EndCell;
    engine::Tween m_Swell;
};
