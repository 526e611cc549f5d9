// LightningBolt: a jagged, flickering bolt between two objects (a rainbow striking the
// pieces of its colour), drawn by the LineRenderer on its own object. Each bolt is a line
// from the start object's position + StartPosition to the end object's position +
// EndPosition (without an object the offset is the world position itself), broken into
// 2^Generations segments by midpoint displacement of up to ChaosFactor × its length. The
// line follows the two objects while they move.
//
// The line's sprite is a sheet of Rows × Columns cells; every new shape shows one cell
// (AnimationMode Random: a random cell; Loop: the next cell). In ManualMode a bolt shows
// only when Trigger is called, for Duration seconds, re-shaped every RedrawInterval
// seconds (0: once); otherwise a new shape replaces the last every Duration seconds.
//
//   auto* bolt = go->AddComponent<engine::LightningBolt>();  // beside a LineRenderer
//   bolt->StartObject = rainbow;  bolt->EndObject = piece;
//   bolt->StartPosition = {0, 0, -2};  bolt->EndPosition = {0, 0, -2};
//   bolt->Columns = 3;  bolt->AnimationMode = engine::LightningBoltAnimationMode::Random;
//   bolt->Trigger();
//
// The shapes' random draws are the effects' own (ParticleSystem.h), never the game's.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"

namespace engine {


enum class LightningBoltAnimationMode { None = 0, Random = 1, Loop = 2 };

class LightningBolt : public Component {
public:
    Ref<GameObject> StartObject;
    Vector3 StartPosition;
    Ref<GameObject> EndObject;
    Vector3 EndPosition;
    int Generations = 5;
    float Duration = 0.5f;
    float RedrawInterval = 0.0f;
    float ChaosFactor = 0.12f;
    int Rows = 1;
    int Columns = 1;
    LightningBoltAnimationMode AnimationMode = LightningBoltAnimationMode::Random;
    bool ManualMode = true;

    // Starts a bolt now (in ManualMode the only way one shows).
    void Trigger();
    // A bolt is showing.
    bool isShowing() const { return m_Left > 0.0f; }
    // The sheet cell shown (column, row from the top).
    int cellColumn() const { return m_Column; }
    int cellRow() const { return m_Row; }
    LineRenderer* lineRenderer() const { return m_Line.get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Reshape();
    void Place();
    void Hide();

    Ref<LineRenderer> m_Line;
    // Each point of the shape: share of the way from start to end, and its offset across
    // the line as a share of the line's length.
    std::vector<Vector2> m_Shape;
    float m_Left = 0.0f;     // seconds the bolt still shows
    float m_Redraw = 0.0f;   // seconds to the next shape
    int m_Column = 0;
    int m_Row = 0;
    int m_Cell = 0;
};

}  // namespace engine
