/*
 * Animates a cell's drop arrow with coroutines that move and fade its renderer. Play picks the
 * sprite and the end point from the cell's drop direction, and RunAnimation advances them each
 * frame and starts the next arrows through the pointer that GetBoard stores on each cell. The play
 * and the fade-out write the same alpha, so Play and Disable stop a running AnimationRoutine
 * first.
 */
#include "match/GravityDisplayer.h"

#include "match/Board.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kTravel = 0.52f;
}  // namespace

void GravityDisplayer::Awake() {
    (void)s_Reset;
    GetBoard();
}

Board* GravityDisplayer::GetBoard() {
    // Looked up again while unset; storing this on the cell is what lets a feeding cell's arrow
    // find and start this one.
    if (!m_Board) {
        m_Board = GetComponent<Board>();
        if (m_Board) m_Board->m_GravityDisplayer = this;
    }
    return m_Board.get();
}

engine::Transform* GravityDisplayer::targetTransform() {
    engine::SpriteRenderer* arrow = target.get();
    return arrow != nullptr ? arrow->transform() : nullptr;
}

void GravityDisplayer::OnDisable() { SetAlpha(0.0f); }

// The arrow travels away from the side the pieces come from: U moves it down by 0.52.
engine::Vector3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return {0.0f, -kTravel, 0.0f};
        case DROP_DIR::D: return {0.0f, kTravel, 0.0f};
        case DROP_DIR::L: return {kTravel, 0.0f, 0.0f};
        case DROP_DIR::R: return {-kTravel, 0.0f, 0.0f};
        default: return engine::Vector3::zero();
    }
}

void GravityDisplayer::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* arrow = target.get()) arrow->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
}

bool GravityDisplayer::CellFixed() {
    const Board* cell = GetBoard();
    return cell != nullptr && cell->IsPanelFixed();
}

void GravityDisplayer::Play() {
    if (AnimationRoutine.IsRunning()) StopCoroutine(AnimationRoutine);
    const Board* cell = GetBoard();
    const DROP_DIR dir = cell != nullptr ? cell->Drop_Dir() : DROP_DIR::U;
    if (dir != DROP_DIR::U) useDefaultGravity = false;
    if (engine::SpriteRenderer* arrow = target.get()) {
        const std::size_t index = static_cast<std::size_t>(dir);
        // A direction with no listed name, or a name that no atlas holds, leaves the renderer
        // without a sprite.
        const std::string& name = index < DropDirections.size() ? DropDirections[index] : std::string();
        arrow->sprite = !name.empty() && engine::SpriteAtlas::Exists(name) ? engine::SpriteAtlas::Find(name) : nullptr;
        arrow->SetEnabled(true);
    }
    AnimationRoutine = StartCoroutine(RunAnimation(0.0f, PlayTime, GetDropPosition(dir)));
}

engine::Co GravityDisplayer::RunAnimation(float to_alpha, float time, engine::Vector3 to_pos) {
    float t = 0.0f;
    bool passedOn = false;
    if (engine::Transform* arrow = targetTransform()) arrow->localPosition = offset;
    while (t < time) {
        // A fixed cell skips the drawing only; time and the hand-over below go on, so the wave
        // crosses it.
        if (!CellFixed()) {
            SetAlpha(alphaCurve.Evaluate(t / time));
            if (engine::Transform* arrow = targetTransform()) {
                arrow->localPosition = engine::Vector3::LerpUnclamped(engine::Vector3::zero(), to_pos, positionCurve.Evaluate(t / time)) + offset;
            }
        }
        // With the 0.8 s play this falls on the first frame past 0.12 s; passedOn keeps it to one
        // start per play.
        if (!passedOn && t > PassOnAt * time) {
            passedOn = true;
            if (Board* cell = GetBoard()) {
                for (Board* fed : cell->GravityReference()) {
                    if (GravityDisplayer* next = fed->m_GravityDisplayer.get()) next->Play();
                }
            }
        }
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    if (engine::SpriteRenderer* arrow = target.get()) arrow->SetEnabled(false);
    SetAlpha(to_alpha);
    AnimationRoutine = engine::CoHandle();
}

void GravityDisplayer::Disable() {
    if (AnimationRoutine.IsRunning()) StopCoroutine(AnimationRoutine);
    StartCoroutine(DisableAnimation(DisableTime));
}

engine::Co GravityDisplayer::DisableAnimation(float time) {
    engine::SpriteRenderer* arrow = target.get();
    const float from = arrow != nullptr ? arrow->color.a : 0.0f;
    float t = 0.0f;
    while (t < time) {
        // Falls linearly from the alpha found at the start: from 0.6 over 0.3 s, half-way gives
        // 0.3.
        if (!CellFixed()) SetAlpha(from + (0.0f - from) * (t / time));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    SetAlpha(0.0f);
    // Fetched again, since the renderer may be gone after the waits.
    if (engine::SpriteRenderer* shown = target.get()) shown->SetEnabled(false);
}
