/*
 * Steps a list of particles and turns them into quads. LateUpdate and Simulate call Step, which
 * first ages and moves the live particles and then lets EmitOver, EmitBetween and EmitOne add new
 * ones; drawing is separate and changes no particle. Two arrays run side by side: m_Left[i] is the
 * lifetime left to m_Particles[i] and is the up-to-date one, so whatever adds or removes a
 * particle must do so in both. With motion off, a switch shared by all systems, stepping only ages
 * the particles, while births still make their random draws.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/fx/EffectRandom.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

// One switch for every system, read anew at each step and each birth.
bool g_Motion = true;

float Random01() { return EffectRandom::value(); }
float RandomRange(float a, float b) { return EffectRandom::Range(a, b); }

// A fixed fraction in [0, 1) per particle and purpose.
float Hash01(std::uint32_t seed, std::uint32_t salt) {
    // The salt gives one seed a separate fraction for each purpose. Nothing is taken from the
    // random stream, and a particle gets the same fraction in each frame, so a size between two
    // constants does not flicker.
    std::uint32_t h = seed ^ (salt * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Two purposes with the same number would share their fraction, and large particles would then
// also be the ones on late frames.
enum Salt : std::uint32_t { kSaltSize = 1, kSaltFrame = 2, kSaltSpin = 3, kSaltStartFrame = 4, kSaltRow = 5 };

// 0 at birth, 1 at death (Particle::normalizedAge for a lifetime kept apart).
float AgeOf(float startLifetime, float left) {
    // A lifetime of 2 with 0.5 left gives 0.75. A start of 0 or less counts as fully aged, which
    // also avoids dividing by 0.
    return startLifetime > 0.0f ? Mathf::Clamp01(1.0f - left / startLifetime) : 1.0f;
}

// Takes dt off every remaining lifetime; true when one of them is over (0 or less, or not a
// number). Four at a time where the compiler has vector types: the same subtraction, so
// the same values.
bool AgeAll(float* left, std::size_t n, float dt) {
    std::size_t i = 0;
    bool over = false;
#if defined(__GNUC__)
    typedef float Float4 __attribute__((vector_size(16)));
    typedef int Int4 __attribute__((vector_size(16)));
    if (n >= 4) {
        // A vector comparison yields -1, all bits set, or 0 in each lane. A lane therefore stays
        // -1 while its lifetimes are above 0, and one death leaves it at 0 for good.
        Int4 alive = {-1, -1, -1, -1};
        for (; i + 4 <= n; i += 4) {
            Float4 v;
            // Copied with memcpy because the floats need not start on the 16-byte boundary that
            // Float4 assumes.
            std::memcpy(&v, left + i, sizeof v);
            v -= dt;
            std::memcpy(left + i, &v, sizeof v);
            alive &= v > 0.0f;
        }
        over = (alive[0] & alive[1] & alive[2] & alive[3]) == 0;
    }
#endif
    // Takes what the groups of four left over: of 10 lifetimes, 8 are done above and 2 here.
    // Without vector types it does them all.
    for (; i < n; ++i) {
        left[i] -= dt;
        if (!(left[i] > 0.0f)) over = true;
    }
    return over;
}

}  // namespace

int ParticleSystem::renderQueue() const {
    const Material* m = material.Get();
    return m != nullptr ? m->renderQueue : Material::kDefaultRenderQueue;
}

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> all = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    auto self = std::find(all.begin(), all.end(), this);
    // This system is always in the result, even when the search does not return it.
    if (self == all.end()) all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

// Without the children each call acts on this system alone, with no list made.
void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) return PlaySelf();
    for (ParticleSystem* ps : WithChildren(withChildren)) ps->PlaySelf();
}

void ParticleSystem::Pause(bool withChildren) {
    if (!withChildren) {
        // Only a playing system can be paused. A stopped one stays stopped, so a later Play starts
        // it afresh instead of resuming.
        if (m_State == State::Playing) m_State = State::Paused;
        return;
    }
    for (ParticleSystem* ps : WithChildren(withChildren)) {
        if (ps->m_State == State::Playing) ps->m_State = State::Paused;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    if (!withChildren) return StopSelf(behavior);
    for (ParticleSystem* ps : WithChildren(withChildren)) ps->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) return ClearParticles();
    for (ParticleSystem* ps : WithChildren(withChildren)) ps->ClearParticles();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return m_State != State::Stopped || !m_Particles.empty();
    for (const ParticleSystem* ps : WithChildren(withChildren)) {
        if (ps->m_State != State::Stopped || !ps->m_Particles.empty()) return true;
    }
    return false;
}

void ParticleSystem::PlaySelf() {
    // A system whose emission has ended still counts as playing until its last particle is gone,
    // and a Play in that time changes nothing.
    if (m_State == State::Playing) return;
    SetLateUpdateIdle(false);
    // Resuming keeps the time, the rate carry and the remaining delay as the pause left them.
    if (m_State == State::Paused) {
        m_State = State::Playing;
        return;
    }
    m_State = State::Playing;
    m_Emitting = true;
    m_Time = 0.0f;
    m_RateCarry = 0.0f;
    // Drawn once per start, with a random number used up even for a constant delay. A negative
    // delay counts as 0.
    m_DelayLeft = std::max(0.0f, main.startDelay.Evaluate(0.0f, Random01()));
    m_HasLastEmitter = false;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_Emitting = false;
    m_State = State::Stopped;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearParticles();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The object may have moved while it was disabled. Forgetting the old place keeps the first
    // births from being strung out along that jump.
    m_HasLastEmitter = false;
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::LateUpdate() {
    // Paused, or stopped with nothing left (most pooled effects, most frames): nothing to
    // step, so not even the clock is read, and the frame passes this system over until a
    // play or a new particle wakes it.
    if (m_State == State::Paused || (m_State == State::Stopped && m_Particles.empty())) {
        SetLateUpdateIdle(true);
        return;
    }
    const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main.simulationSpeed;
    Step(dt);
}

void ParticleSystem::SetMotion(bool on) { g_Motion = on; }
bool ParticleSystem::Motion() { return g_Motion; }

// One single step, however long the time is. On a paused system the particles age and move, but
// none are born by the rate or the bursts.
void ParticleSystem::Simulate(float seconds) { Step(seconds * main.simulationSpeed); }

// Works in any state and ignores emission.enabled; maxParticles still limits it.
void ParticleSystem::Emit(int count) {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (int i = 0; i < count; ++i) EmitOne(m, 0.0f);
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    const std::size_t n = std::min(buffer.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), n, buffer.begin());
    // With motion off only m_Left is aged, so the lifetime inside the particle can be out of date
    // and is overwritten in the copy.
    for (std::size_t i = 0; i < n; ++i) buffer[i].remainingLifetime = m_Left[i];
    return static_cast<int>(n);
}

void ParticleSystem::ClearParticles() {
    m_Particles.clear();
    m_Left.clear();
}

// Removes the dead from index first on and keeps the order of the rest. It finds the first run of
// deaths, then looks for a later one to decide between a single erase and a move one by one.
void ParticleSystem::CloseUp(std::size_t first) {
    const std::size_t n = m_Left.size();
    while (first < n && m_Left[first] > 0.0f) ++first;
    std::size_t end = first;
    while (end < n && !(m_Left[end] > 0.0f)) ++end;
    std::size_t next = end;
    while (next < n && m_Left[next] > 0.0f) ++next;
    if (next == n) {
        // One run of deaths (the oldest particles, mostly): the rest moves down in one go.
        const auto from = static_cast<std::ptrdiff_t>(first), to = static_cast<std::ptrdiff_t>(end);
        m_Left.erase(m_Left.begin() + from, m_Left.begin() + to);
        m_Particles.erase(m_Particles.begin() + from, m_Particles.begin() + to);
        return;
    }
    // Deaths in several places: lifetimes 3, -1, 2, -1, 5 become 3, 2, 5. out stays behind i, so
    // nothing is overwritten before it has been read.
    std::size_t out = first;
    for (std::size_t i = end; i < n; ++i) {
        if (!(m_Left[i] > 0.0f)) continue;
        m_Left[out] = m_Left[i];
        m_Particles[out] = m_Particles[i];
        ++out;
    }
    m_Left.resize(out);
    m_Particles.resize(out);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    // Negative limits are raised to 0 before the cast, which would otherwise make them huge. Dead
    // entries count towards n but are not stored, so fewer than n may remain.
    const std::size_t n = std::min({particles.size(), static_cast<std::size_t>(std::max(size, 0)),
                                    static_cast<std::size_t>(std::max(main.maxParticles, 0))});
    ClearParticles();
    for (std::size_t i = 0; i < n; ++i) {
        if (!(particles[i].remainingLifetime > 0.0f)) continue;
        SetLateUpdateIdle(false);
        m_Particles.push_back(particles[i]);
        m_Left.push_back(particles[i].remainingLifetime);
    }
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    // Stopped with nothing left to move (most pooled effects, most frames): nothing to do.
    // The emitter's last position is read only while emitting, and playing again starts
    // its path afresh.
    if (m_State == State::Stopped && m_Particles.empty()) return;
    // Age and move the live particles.
    if (!g_Motion) {
        // Without motion only the ages count; the lists are closed up from the first death.
        if (AgeAll(m_Left.data(), m_Left.size(), dt)) CloseUp(0);
    } else {
        MoveAll(dt);
    }
    // Births come after the ageing, because EmitOne already gives a newborn its share of this
    // step; the other way round it would be aged twice.
    if (m_State == State::Playing && m_Emitting) EmitOver(dt);
    // A system that does not loop ends here by itself, once emission is over and the last particle
    // is gone.
    if (m_State == State::Playing && !m_Emitting && m_Particles.empty()) m_State = State::Stopped;
    if (m_State != State::Stopped && g_Motion) {
        // Stored last, since the births above need the place from the step before.
        m_LastEmitter = transform()->position();
        m_HasLastEmitter = true;
    }
}

void ParticleSystem::MoveAll(float dt) {
    const float fall = -kGravity * main.gravityModifier * dt;
    // Drag takes away a share of the velocity: a drag of 2 over 0.1 s keeps 0.8 of it. The floor
    // of 0 stops a strong drag or a long step from turning particles round.
    const float keep =
        limitVelocityOverLifetime.enabled ? std::max(0.0f, 1.0f - limitVelocityOverLifetime.drag * dt) : 1.0f;
    // Survivors are written back over the dead in the same pass, in their old order; out never
    // gets ahead of i.
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        Particle p = m_Particles[i];
        p.remainingLifetime = m_Left[i] - dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity.y += fall;
        if (keep != 1.0f) p.velocity *= keep;
        p.position += p.velocity * dt;
        float spin = p.angularVelocity;
        if (rotationOverLifetime.enabled) {
            // The curve is in radians per second, while rotation and angularVelocity are in
            // degrees: a value of 1 adds about 57.3.
            spin += rotationOverLifetime.z.Evaluate(p.normalizedAge(), Hash01(p.randomSeed, kSaltSpin)) *
                    Mathf::Rad2Deg;
        }
        p.rotation += spin * dt;
        m_Left[out] = p.remainingLifetime;
        m_Particles[out++] = p;
    }
    m_Particles.resize(out);
    m_Left.resize(out);
}

void ParticleSystem::EmitOver(float dt) {
    float left = dt;
    if (m_DelayLeft > 0.0f) {
        m_DelayLeft -= left;
        // Time beyond the delay is emitted over at once: with 0.05 of delay left, a step of 0.2
        // leaves 0.15.
        left = m_DelayLeft > 0.0f ? 0.0f : -m_DelayLeft;
        if (m_DelayLeft < 0.0f) m_DelayLeft = 0.0f;
    }
    // A duration of 0 would make every pass 0 long, and a looping system would get nowhere.
    const float duration = std::max(main.duration, 0.0001f);
    // Splits the step at the end of the duration: at 0.9 of 1 with 0.3 to go, a loop emits over
    // [0.9, 1), restarts at 0 and emits over [0, 0.2). After 64 passes the remaining time is
    // dropped, which bounds the work when a long frame meets a very short loop.
    for (int passes = 0; left > 0.0f && m_Emitting && passes < 64; ++passes) {
        const float step = std::min(left, duration - m_Time);
        EmitBetween(m_Time, m_Time + step, dt);
        m_Time += step;
        left -= step;
        if (m_Time >= duration) {
            if (main.loop) {
                m_Time = 0.0f;
            } else {
                m_Time = duration;
                m_Emitting = false;
            }
        }
    }
}

void ParticleSystem::EmitBetween(float from, float to, float dt) {
    if (!emission.enabled) return;
    // Without motion the emitter's place is not worked out either (the particles' places
    // are never read); the draws per particle are the same wherever it stands.
    const Matrix4x4 m = g_Motion ? transform()->localToWorldMatrix() : Matrix4x4::identity();
    // Bursts due in [from, to).
    for (const Burst& b : emission.bursts) {
        // A cycle count of 0 or less still gives one burst. A burst at 0.2 with 3 cycles and an
        // interval of 0.1 is due at 0.2, 0.3 and 0.4.
        for (int k = 0; k < std::max(b.cycleCount, 1); ++k) {
            const float at = b.time + static_cast<float>(k) * b.repeatInterval;
            // Leaving out the end means that a burst on the border between two steps fires once,
            // in the later one.
            if (at < from || at >= to) continue;
            const int n = static_cast<int>(std::lround(b.count.Evaluate(0.0f, Random01())));
            for (int i = 0; i < n; ++i) EmitOne(m, 0.0f);
        }
    }
    // The rate, spread along the way the emitter came this frame.
    const float duration = std::max(main.duration, 0.0001f);
    const float rate = std::max(0.0f, emission.rateOverTime.Evaluate(from / duration, Random01()));
    // Fractions wait for later steps: a rate of 30 over steps of 1/60 s adds 0.5 each time, so a
    // particle comes every second step instead of never.
    m_RateCarry += rate * (to - from);
    // The carry is never below 0 (the rate is not), so dropping the fraction is the floor.
    const int n = m_RateCarry >= 0.0f ? static_cast<int>(m_RateCarry) : static_cast<int>(std::floor(m_RateCarry));
    if (n <= 0) return;
    m_RateCarry -= static_cast<float>(n);
    const Vector3 now = Vector3(m.m[0][3], m.m[1][3], m.m[2][3]);
    const Vector3 was = m_HasLastEmitter && g_Motion ? m_LastEmitter : now;
    for (int i = 0; i < n; ++i) {
        // Spaces the births evenly: 4 in a frame of 0.04 s stand at 1/4, 2/4, 3/4 and the whole of
        // the way, and are 0.03, 0.02, 0.01 and 0 s old.
        const float f = static_cast<float>(i + 1) / static_cast<float>(n);
        if (!g_Motion) {
            EmitOne(m, (1.0f - f) * dt);
            continue;
        }
        Matrix4x4 at = m;
        const Vector3 p = Vector3::LerpUnclamped(was, now, f);
        at.m[0][3] = p.x;
        at.m[1][3] = p.y;
        at.m[2][3] = p.z;
        EmitOne(at, (1.0f - f) * dt);
    }
}

void ParticleSystem::EmitOne(const Matrix4x4& emitter, float preAge) {
    // At the limit the birth is dropped before anything is drawn from the random stream.
    if (static_cast<int>(m_Particles.size()) >= main.maxParticles) return;
    // A point and a direction in the shape's own frame.
    Vector3 pos, dir(0.0f, 1.0f, 0.0f);
    if (shape.enabled && !g_Motion) {
        // Without motion the place is never read: only the shape's draws are made, the
        // same ones in the same order, so the particles after this one draw the same.
        int draws = 0;
        // These counts mirror the RandomRange calls of the shapes below. A shape that changes its
        // draws must change here too, or the random stream would differ between motion on and off.
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Point: break;
            case ParticleSystemShapeType::Circle: draws = 2; break;
            case ParticleSystemShapeType::Box: draws = 2; break;
            case ParticleSystemShapeType::Edge: draws = 1; break;
            case ParticleSystemShapeType::Cone: draws = 1; break;
        }
        if (shape.randomDirectionAmount > 0.0f) ++draws;
        for (int i = 0; i < draws; ++i) (void)Random01();
    } else if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Point: break;
            case ParticleSystemShapeType::Circle: {
                const float a = RandomRange(0.0f, shape.arc) * Mathf::Deg2Rad;
                const float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
                // The square root spreads the points evenly over the area instead of crowding them
                // at the centre. A thickness of 0.5 draws from 0.25 to 1, so distances run from
                // half the radius to all of it; a thickness of 0 leaves only the rim.
                const float r = shape.radius * std::sqrt(RandomRange(inner * inner, 1.0f));
                dir = Vector3(std::cos(a), std::sin(a), 0.0f);
                pos = dir * r;
                break;
            }
            case ParticleSystemShapeType::Box:
                // A square of side 1, which gets its real size from shape.scale below.
                pos = Vector3(RandomRange(-0.5f, 0.5f), RandomRange(-0.5f, 0.5f), 0.0f);
                break;
            case ParticleSystemShapeType::Edge: pos = Vector3(RandomRange(-shape.radius, shape.radius), 0.0f, 0.0f); break;
            case ParticleSystemShapeType::Cone: {
                // One draw sets both place and lean, so the particles fan out: with an angle of 25
                // the right end leans 25 degrees to the right and the middle goes straight up.
                const float x = RandomRange(-1.0f, 1.0f);
                pos = Vector3(x * shape.radius, 0.0f, 0.0f);
                const float a = x * shape.angle * Mathf::Deg2Rad;
                dir = Vector3(std::sin(a), std::cos(a), 0.0f);
                break;
            }
        }
        if (shape.randomDirectionAmount > 0.0f) {
            const float a = RandomRange(0.0f, 2.0f * Mathf::PI);
            dir = Vector3::LerpUnclamped(dir, Vector3(std::cos(a), std::sin(a), 0.0f),
                                         Mathf::Clamp01(shape.randomDirectionAmount))
                      .normalized();
            // Two opposite directions blended half and half cancel out; the random one is then
            // used alone.
            if (dir.sqrMagnitude() == 0.0f) dir = Vector3(std::cos(a), std::sin(a), 0.0f);
        }
        const Matrix4x4 s = Matrix4x4::TRS(shape.position, shape.rotation, shape.scale);
        pos = s.MultiplyPoint(pos);
        // Normalised again so that the shape's scale moves the birth place but does not change the
        // speed.
        dir = s.MultiplyVector(dir).normalized();
    }
    Particle p;
    p.randomSeed = static_cast<std::uint32_t>(EffectRandom::NextU64() >> 32);
    p.startLifetime = std::max(0.0001f, main.startLifetime.Evaluate(0.0f, Random01()));
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Evaluate(0.0f, Random01());
    if (!g_Motion) {
        // Without motion a particle is placed nowhere, moves nowhere and is never drawn: its
        // colour, turn and speed are drawn (the stream stays the same) but not worked out.
        for (int i = 0; i < 3; ++i) (void)Random01();
    } else {
        p.startColor = main.startColor.Evaluate(Random01());
        p.rotation = main.startRotation.Evaluate(0.0f, Random01()) * Mathf::Rad2Deg;
        const float speed = main.startSpeed.Evaluate(0.0f, Random01());
        // A world particle takes on the emitter's matrix once, at birth, and is left behind when
        // the emitter moves. A local one stays in the emitter's frame and is transformed at each
        // drawing.
        if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
            p.position = emitter.MultiplyPoint(pos);
            p.velocity = emitter.MultiplyVector(dir) * speed;
        } else {
            p.position = pos;
            p.velocity = dir * speed;
        }
    }
    if (preAge > 0.0f) {
        p.position += p.velocity * preAge;
        p.remainingLifetime -= preAge;
        // Its life was shorter than the part of the frame it has to catch up on, so it is not
        // stored, though its draws have been made.
        if (p.remainingLifetime <= 0.0f) return;
    }
    SetLateUpdateIdle(false);
    m_Particles.push_back(p);
    m_Left.push_back(p.remainingLifetime);
}

void ParticleSystem::Emit(DrawList& list, const RenderView& view) const {
    if (m_Particles.empty()) return;
    const Material* mat = material.Get();
    const Sprite* sprite = mat != nullptr ? mat->sprite : nullptr;
    const Color tint = mat != nullptr ? mat->color : Color::white();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    // The sign is dropped because a mirrored object would otherwise give negative sizes, which are
    // skipped below.
    const float scale = std::fabs(transform()->lossyScale().x);

    const TextureSheetAnimationModule& sheet = textureSheetAnimation;
    const bool tiled = sheet.enabled && sheet.numTilesX > 0 && sheet.numTilesY > 0;
    const int tilesX = tiled ? sheet.numTilesX : 1, tilesY = tiled ? sheet.numTilesY : 1;
    const int frames = !tiled ? 1 : sheet.animation == ParticleSystemAnimationType::WholeSheet ? tilesX * tilesY : tilesX;
    float aspect = 1.0f;
    if (sprite != nullptr && sprite->height > 0) {
        // Width to height of one cell, not of the whole sheet: 256 by 64 pixels in 4 by 1 tiles
        // gives 1.
        aspect = (static_cast<float>(sprite->width) / static_cast<float>(tilesX)) /
                 (static_cast<float>(sprite->height) / static_cast<float>(tilesY));
    }

    // The pop_back at the end counts on this item still being the last one, so the loop must not
    // begin another.
    DrawItem& item = BeginItem(list, DrawKind::Sprite, view, sprite, tint);
    if (mat != nullptr) item.blend = mat->blend;
    for (std::size_t index = 0; index < m_Particles.size(); ++index) {
        const Particle& p = m_Particles[index];
        const float age = AgeOf(p.startLifetime, m_Left[index]);
        float size = p.startSize * scale;
        if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(age, Hash01(p.randomSeed, kSaltSize));
        if (size <= 0.0f) continue;
        Color c = p.startColor * tint;
        if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(age);
        if (c.a <= 0.0f) continue;

        // The sheet cell.
        float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
        if (tiled) {
            float value = sheet.frameOverTime.Evaluate(age, Hash01(p.randomSeed, kSaltFrame));
            if (sheet.frameOverTime.mode == ParticleSystemCurveMode::Curve && sheet.cycleCount > 1) {
                // Plays the curve's frames several times over a life: with 2 cycles a value of
                // 0.75 becomes 1.5, and its fraction 0.5 picks the frame.
                value = value * static_cast<float>(sheet.cycleCount);
                value -= std::floor(value);
            }
            const float start = sheet.startFrame.Evaluate(0.0f, Hash01(p.randomSeed, kSaltStartFrame));
            // value is a fraction of the frames, while start is added in whole frames. The small
            // extra keeps 6/18 of 18 frames from rounding down to 5.
            int frame = static_cast<int>(std::floor(value * static_cast<float>(frames) + 1e-4f + start));
            // A value of 1 would land one past the end: with 16 frames, 16 becomes 15. Frames
            // beyond the last hold it and do not wrap.
            frame = std::clamp(frame, 0, frames - 1);
            int col = frame % tilesX, row = frame / tilesX;
            if (sheet.animation == ParticleSystemAnimationType::SingleRow) {
                col = frame;
                // The row comes from the particle's seed, so it stays the same for its whole life.
                row = sheet.useRandomRow ? std::min(tilesY - 1, static_cast<int>(Hash01(p.randomSeed, kSaltRow) * tilesY))
                                         : std::clamp(sheet.rowIndex, 0, tilesY - 1);
            }
            u0 = static_cast<float>(col) / static_cast<float>(tilesX);
            u1 = static_cast<float>(col + 1) / static_cast<float>(tilesX);
            // Row 0 is at the top of the sheet while v grows upwards: with 4 rows, row 1 spans v
            // from 0.5 to 0.75.
            v1 = 1.0f - static_cast<float>(row) / static_cast<float>(tilesY);
            v0 = 1.0f - static_cast<float>(row + 1) / static_cast<float>(tilesY);
        }

        const Vector3 centre = local ? m.MultiplyPoint(p.position) : p.position;
        Vector2 ax, ay;  // half extents along the quad's x and y, in world units
        if (renderMode == ParticleSystemRenderMode::Stretch) {
            const Vector3 v = local ? m.MultiplyVector(p.velocity) : p.velocity;
            Vector2 d = Vector2(v).normalized();
            // A particle at rest has no direction to stretch along, so it lies along x.
            if (d.sqrMagnitude() == 0.0f) d = Vector2(1.0f, 0.0f);
            // A size of 0.2, a lengthScale of 2, a speed of 5 and a velocityScale of 0.1 give 0.4
            // + 0.5 = 0.9. The quad stays centred on the particle, and p.rotation plays no part.
            const float length = size * lengthScale + Vector2(v).magnitude() * velocityScale;
            ax = d * (length * 0.5f);
            ay = Vector2(-d.y, d.x) * (size * 0.5f);
        } else {
            const float a = p.rotation * Mathf::Deg2Rad;
            const Vector2 d(std::cos(a), std::sin(a));
            ax = d * (size * aspect * 0.5f);
            ay = Vector2(-d.y, d.x) * (size * 0.5f);
        }
        const Vector2 c2(centre);
        const Vector2 corner[4] = {c2 - ax + ay, c2 + ax + ay, c2 + ax - ay, c2 - ax - ay};  // TL, TR, BR, BL
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {v1, v1, v0, v0};
        const int base = item.vertexCount;
        for (int k = 0; k < 4; ++k) {
            list.AddVertex(view.ToScreen(Vector3(corner[k].x, corner[k].y, centre.z)), c, SpriteUv(sprite, us[k], vs[k]));
        }
        // Two triangles that share the diagonal from top left to bottom right.
        for (int i : {0, 1, 2, 0, 2, 3}) list.AddIndex(base + i);
    }
    // Each particle may have been skipped for its size or alpha; the item is then taken back so
    // that no empty one stays in the list.
    if (item.vertexCount == 0) {
        list.items.pop_back();
    }
}

}  // namespace engine
