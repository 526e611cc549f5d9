/*
 * Drives the wing-beat frames of a butterfly piece and hands its bursts over to AbilityManager.
 * Awake fills three static tables with one row per colour, and PlayFrames picks the row of m_Color
 * for the idle, take-off or travel animation. Init stops whatever the piece was doing, then starts
 * a chain of coroutines that repeats the idle beat until Animation_Stop. Both flight methods stop
 * that chain before they play. A burst or a pair reports its completion without waiting for the
 * flight.
 */
#include "pieces/ButterFlyItem.h"

#include <array>
#include <utility>

#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"

namespace {
const int kButterflyReset = engine::StaticResets::Register("ButterFlyItem", [] { ButterFlyItem::ResetStatics(); });

constexpr int kColors = 6;
constexpr float kAnimationInitDelay = 0.1f;
constexpr float kIdleWaitMin = 3.0f;
constexpr float kIdleWaitMax = 5.0f;
constexpr int kInitFps = 7;
constexpr int kIdleFps = 8;
constexpr int kFlyFps = 20;
}  // namespace

// Empties the tables so that the next Awake fills them again; a table that still has rows is left
// alone by fill and would keep the frames of an earlier template.
void ButterFlyItem::ResetStatics() {
    List_IdleFrameInfo.clear();
    List_FlyFrameInfo.clear();
    List_FlySpriteInfo.clear();
}

void ButterFlyItem::Awake() {
    (void)kButterflyReset;
    // A colour without frames of its own shows its piece sprite.
    auto orBody = [this](const std::vector<std::string>& frames, int colorIndex) {
        if (!frames.empty()) return frames;
        std::vector<std::string> body;
        if (colorIndex < static_cast<int>(List_KindSprite.size())) {
            const auto& sprites = List_KindSprite[static_cast<std::size_t>(colorIndex)]._Sprites;
            if (!sprites.empty()) body.push_back(sprites.front());
        }
        return body;
    };
    auto fill = [&](std::vector<std::vector<std::string>>& table,
                    const std::array<const std::vector<std::string>*, kColors>& lists) {
        if (!table.empty()) return;
        // Row k belongs to colour k + 1, so a row is pushed even when it has no frames. Leaving
        // out colour 3 would shift the rest, and colour 4 would read the frames of colour 5.
        for (int k = 0; k < kColors; ++k) table.push_back(orBody(*lists[static_cast<std::size_t>(k)], k));
    };
    fill(List_IdleFrameInfo, {&List_IdleAnimSprite_1, &List_IdleAnimSprite_2, &List_IdleAnimSprite_3,
                              &List_IdleAnimSprite_4, &List_IdleAnimSprite_5, &List_IdleAnimSprite_6});
    fill(List_FlyFrameInfo, {&List_FlyAnimSprite_1, &List_FlyAnimSprite_2, &List_FlyAnimSprite_3,
                             &List_FlyAnimSprite_4, &List_FlyAnimSprite_5, &List_FlyAnimSprite_6});
    fill(List_FlySpriteInfo, {&List_FlySprite_1, &List_FlySprite_2, &List_FlySprite_3, &List_FlySprite_4,
                              &List_FlySprite_5, &List_FlySprite_6});
    SpriteAnim = GetComponentInChildren<engine::SpriteAnimation>(true);
    if (!SpriteAnim) {
        engine::GameObject* body =
            !m_SpriteRender.empty() && m_SpriteRender[0] ? m_SpriteRender[0]->gameObject() : gameObject();
        SpriteAnim = body->AddComponent<engine::SpriteAnimation>();
    }
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, false);
    // Comes before the coroutine below is started, because it stops all coroutines of the piece,
    // including an idle loop left from an earlier use.
    Animation_Stop();
    transform()->localEulerAngles = engine::Vector3::zero();
    transform()->localScale = engine::Vector3::one();
    PlayFrames(List_IdleFrameInfo, kInitFps, false);
    // A piece set up while inactive gets its idle frames once but no idle loop; AnimationInit can
    // start the loop later.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_AnimationInit());
}

engine::Co ButterFlyItem::Co_AnimationInit() {
    co_await engine::WaitForSeconds(kAnimationInitDelay);
    AnimationInit();
}

void ButterFlyItem::AnimationInit() { StartCoroutine(Animation_Idle()); }

engine::Co ButterFlyItem::Animation_Idle() {
    for (;;) {
        // The wait comes first, so after Init the second beat follows 3.1 to 5.1 s later: the 0.1
        // s delay plus the random wait.
        co_await engine::WaitForSeconds(engine::Random::Range(kIdleWaitMin, kIdleWaitMax));
        PlayFrames(List_IdleFrameInfo, kIdleFps, false);
    }
}

void ButterFlyItem::Animation_Stop() {
    if (SpriteAnim) SpriteAnim->Pause();
    StopAllCoroutines();
}

void ButterFlyItem::Animation_Fly() {
    // The idle loop has to end here, or its next beat would replace the flight frames within 5 s.
    Animation_Stop();
    PlayFrames(List_FlyFrameInfo, kFlyFps, true);
}

void ButterFlyItem::Animation_Fly2() {
    Animation_Stop();
    PlayFrames(List_FlySpriteInfo, kFlyFps, true);
}

// Swaps the animator's frame list along with the sprite, so a recoloured butterfly does not go on
// beating in its old colour. Speed, looping and play state stay as they are.
void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    const int c = static_cast<int>(m_Color) - 1;
    if (SpriteAnim && c >= 0 && c < static_cast<int>(List_IdleFrameInfo.size())) {
        SpriteAnim->frames = List_IdleFrameInfo[static_cast<std::size_t>(c)];
    }
}

void ButterFlyItem::PlayFrames(const std::vector<std::vector<std::string>>& table, int fps, bool loopFrames) {
    const int c = static_cast<int>(m_Color) - 1;
    // A colour value of 0 gives row -1 and leaves the animator untouched, as does a table that has
    // not been filled.
    if (!SpriteAnim || c < 0 || c >= static_cast<int>(table.size())) return;
    SpriteAnim->frames = table[static_cast<std::size_t>(c)];
    SpriteAnim->framesPerSecond = fps;
    SpriteAnim->loop = loopFrames;
    SpriteAnim->ResetToBeginning();
    SpriteAnim->Play();
}

void ButterFlyItem::Brust(Complete complete, ItemType type) { StartCoroutine(Co_Brust(std::move(complete))); }

engine::Co ButterFlyItem::Co_Brust(Complete complete) {
    if (AbilityManager* ability = AbilityManager::Instance) ability->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    // Runs right after the launch, and also when there is no AbilityManager, so whoever waits for
    // the burst is not held up.
    if (complete) complete();
    co_await engine::NextFrame();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Complete complete) {
    // The base gets no completion, because the coroutine below reports it; passing it to both
    // could report the same burst twice.
    Item::CombineBrust(combinetype, nullptr);
    StartCoroutine(Co_CombineBrust(combinetype, std::move(complete)));
}

engine::Co ButterFlyItem::Co_CombineBrust(ItemType combinetype, Complete complete) {
    if (combinetype == ItemType::Butterfly) {
        if (AbilityManager* ability = AbilityManager::Instance) ability->Ability_ButterflyButterfly(m_Board, m_Color);
    }
    if (complete) complete();
    co_await engine::NextFrame();
}
