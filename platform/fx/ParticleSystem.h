// ParticleSystem: the sparks, shards, smoke and glows of the board's effects. It emits
// particles over its duration (a rate per second and timed bursts) from a shape, moves and
// ages them, and draws each as a textured quad of its material's sprite (one cell of a
// texture sheet when the sheet animation is on), tinted by its colour. It is its own
// renderer: sorting order, render queue (its material's) and hosting by a UI widget come
// from Renderer.
//
//   auto* ps = go->AddComponent<engine::ParticleSystem>();
//   ps->main.duration = 0.5f;
//   ps->main.loop = false;
//   ps->main.startLifetime = engine::MinMaxCurve(0.4f, 0.7f);
//   ps->emission.rateOverTime = 0.0f;
//   ps->emission.bursts.push_back({0.0f, engine::MinMaxCurve(12.0f)});
//   ps->material.SetShared(engine::MaterialLibrary::Get("fx_spark"));
//   ps->Play();
//
// Rules:
// - Play starts a stopped system from the beginning of its duration (after startDelay) and
//   resumes a paused one; on a playing system it does nothing. Stop ends the emission, and
//   the live particles play out (StopEmittingAndClear removes them too). Play, Stop, Clear
//   and IsAlive act on the systems of the child objects as well unless told otherwise.
// - A looping system emits until stopped; one that does not loop stops emitting at the end
//   of its duration and stops playing when its last particle has died.
// - Simulation runs in LateUpdate, after the frame's tweens and animators have moved the
//   objects, on the scaled clock (useUnscaledTime: the unscaled one) times simulationSpeed.
//   An inactive system neither moves nor draws its particles; they wait where they are.
// - World simulation space: particles are emitted where the emitter is and stay in the
//   world when it moves (a trail under a flying piece); the particles of one frame are
//   spread along the way the emitter came. Local space: they move with the object.
// - Hierarchy scaling: the object's world scale scales the shape, speeds and sizes, so a
//   system under the UI root is authored in the UI's virtual pixels.
// - Angles: startRotation and rotationOverLifetime are in radians; Particle::rotation is
//   in degrees, as the engine's transforms.
// - Texture sheet: the frame value (frameOverTime, 0 to 1 over the sheet's frames) picks
//   frame floor(value × frames); values past the sheet show its last frame, values below 0
//   its first. A Curve over the life cycles cycleCount times.
// - The particles' random draws are the effects' own (EffectRandom.h), never the game's,
//   so what effects show never changes the board's draws.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/fx/ParticleCurves.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Point = 0, Circle = 1, Box = 2, Edge = 3, Cone = 4 };
enum class ParticleSystemStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };
enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1 };
enum class ParticleSystemAnimationType { WholeSheet = 0, SingleRow = 1 };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;  // units per second, in the simulation space
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;  // 0 or less: the particle dies
    float startSize = 1.0f;
    Color startColor = Color::white();
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees per second
    std::uint32_t randomSeed = 0;

    // 0 at birth, 1 at death.
    float normalizedAge() const {
        return startLifetime > 0.0f ? Mathf::Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f;
    }
};

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 1.0f;
        bool loop = false;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 1.0f;
        MinMaxCurve startSpeed = 1.0f;
        MinMaxCurve startSize = 0.2f;
        MinMaxCurve startRotation = 0.0f;  // radians
        MinMaxGradient startColor;
        float gravityModifier = 0.0f;  // times 9.81 units per second squared, downwards
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::World;
        float simulationSpeed = 1.0f;
        int maxParticles = 200;
        bool playOnAwake = false;
        bool useUnscaledTime = false;
    } main;

    struct Burst {
        float time = 0.0f;
        MinMaxCurve count = 10.0f;
        int cycleCount = 1;
        float repeatInterval = 0.1f;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 0.0f;  // particles per second; may change while playing
        std::vector<Burst> bursts;
    } emission;

    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Circle;
        float radius = 0.1f;
        float radiusThickness = 1.0f;  // 1: the whole disc, 0: only its edge
        float arc = 360.0f;            // degrees of the circle used, from +x
        float angle = 25.0f;           // the cone's half opening in degrees
        Vector3 position;
        Vector3 rotation;  // degrees
        Vector3 scale = Vector3::one();  // scales the shape (a Box's size)
        float randomDirectionAmount = 0.0f;
    } shape;

    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size = 1.0f;
    } sizeOverLifetime;

    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    } colorOverLifetime;

    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve z = 0.0f;  // radians per second
    } rotationOverLifetime;

    struct LimitVelocityOverLifetimeModule {
        bool enabled = false;
        float drag = 0.0f;  // share of the speed lost per second
    } limitVelocityOverLifetime;

    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
        ParticleSystemAnimationType animation = ParticleSystemAnimationType::WholeSheet;
        int rowIndex = 0;
        bool useRandomRow = false;
        MinMaxCurve frameOverTime = MinMaxCurve::Curve(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        MinMaxCurve startFrame = 0.0f;  // frames added to the frame value
        int cycleCount = 1;
    } textureSheetAnimation;

    // The renderer's part: material, and how a particle's quad is laid.
    MaterialSlot material;
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    float lengthScale = 1.0f;     // Stretch: length in particle sizes ...
    float velocityScale = 0.0f;   // ... plus this many seconds of its speed

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles at once (also when not playing).
    void Emit(int count);

    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    bool isStopped() const { return m_State == State::Stopped; }
    bool isEmitting() const { return m_State == State::Playing && m_Emitting; }
    // Playing, or with live particles (here or, with children, below).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    // Seconds into the current pass of the duration.
    float time() const { return m_Time; }

    // Copies up to buffer.size() live particles into buffer; returns how many.
    int GetParticles(std::vector<Particle>& buffer) const;
    // Replaces the live particles by the first size entries of particles (at most
    // maxParticles); entries whose remaining lifetime is 0 or less die.
    void SetParticles(const std::vector<Particle>& particles, int size);

    int renderQueue() const override;
    // Advances this system alone by seconds (tests, benchmarks); the frame uses LateUpdate.
    void Simulate(float seconds);

    // Whether particles move (position, velocity, spin) as they age; on by default. A run
    // where nothing draws (the headless player) turns it off: emission, lifetimes, counts
    // and the effects' random draws stay exactly the same, so whatever waits for an effect
    // to end sees the same frames (and a particle's seed and start size); only what is drawn
    // goes unworked: places, speeds, turns and colours. Lightning bolts then lay their lines
    // out only for a new shape, not again each frame as their ends move.
    static void SetMotion(bool on);
    static bool Motion();

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void Emit(DrawList& list, const RenderView& view) const override;

private:
    enum class State { Stopped, Playing, Paused };

    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Step(float dt);
    // Ages and moves the live particles (with motion).
    void MoveAll(float dt);
    // Emission over dt seconds, across loops of the duration.
    void EmitOver(float dt);
    void EmitBetween(float from, float to, float dt);
    void EmitOne(const Matrix4x4& toSim, float preAge);
    // Keeps the particles whose remaining lifetime is above 0, in order, from `first` on.
    void CloseUp(std::size_t first);
    void ClearParticles();
    std::vector<ParticleSystem*> WithChildren(bool withChildren) const;

    // The live particles, and beside them their remaining lifetimes, which the frame ages:
    // the ages alone are a dense run of floats, stepped several at a time. A Particle's own
    // remainingLifetime is only filled in where particles are handed out.
    std::vector<Particle> m_Particles;
    std::vector<float> m_Left;
    State m_State = State::Stopped;
    bool m_Emitting = false;
    float m_Time = 0.0f;
    float m_DelayLeft = 0.0f;
    float m_RateCarry = 0.0f;
    Vector3 m_LastEmitter;
    bool m_HasLastEmitter = false;
};

}  // namespace engine
