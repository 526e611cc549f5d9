/*
 * Runs the life of a jelly monster, from idle frames and eating to the full state, the player's
 * selection and the jump that replaces it. Animation_Eat starts one-shot frames, Update notices
 * their end, and FullCheck picks the still full picture or the idle loop. A release on a full
 * monster stores it in the static m_BrustJellyMon; JellyMonDrop then flies that monster to a cell,
 * and Land starts the blast and generates the successor there. The selection and the JellyMon_Fly
 * flag are shared by all monsters, so each exit from the jump has to leave both cleared.
 */
#include "pieces/JellyMon.h"

#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/FrameTables.h"
#include "pieces/SpecialPiece.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
const int kJellyMonReset = engine::StaticResets::Register("JellyMon", [] { JellyMon::ResetStatics(); });

constexpr int kIdleFps = 8;
constexpr int kEatFps = 8;
constexpr int kFlyFps = 5;
constexpr float kIdleDelay = 0.1f;
constexpr float kIdleWaitMin = 3.0f;
constexpr float kIdleWaitMax = 5.0f;
constexpr float kJumpTime = 1.0f;
// Must stay half of kJumpTime: the shrink starts at 0.5 s and lasts 0.5 s, so the scale is back to
// 1 just as the 1 s move ends.
constexpr float kJumpHalf = 0.5f;
constexpr float kJumpScale = 2.0f;
const engine::Vector3 kInFront(0.0f, 0.0f, -1.0f);
const char* const kGlowSprite = "jellymon_glow";

UI_ThreeMatch* Hud() { return UI_ThreeMatch::Instance; }
}  // namespace

void JellyMon::ResetStatics() {
    (void)kJellyMonReset;
    // Static state outlives a single play, so a leftover selection or flight flag would otherwise
    // block or misdirect the next one.
    m_BrustJellyMon = nullptr;
    firstFullJellyMon = true;
    JellyMon_Fly = false;
}

void JellyMon::Awake() {
    Item::Awake();
    const auto body = frame_tables::BodySprite(List_KindSprite, 0);
    frame_tables::Fill(List_IdleAnim,
                       {&List_IdleAnimSprite_1, &List_IdleAnimSprite_2, &List_IdleAnimSprite_3, &List_IdleAnimSprite_4,
                        &List_IdleAnimSprite_5, &List_IdleAnimSprite_6},
                       body);
    frame_tables::Fill(List_EatAnim,
                       {&List_EatSprite_1, &List_EatSprite_2, &List_EatSprite_3, &List_EatSprite_4, &List_EatSprite_5,
                        &List_EatSprite_6},
                       body);
    frame_tables::Fill(List_FlyAnim,
                       {&List_FlySprite_1, &List_FlySprite_2, &List_FlySprite_3, &List_FlySprite_4, &List_FlySprite_5,
                        &List_FlySprite_6},
                       body);
    // The animator goes on the object that carries the body sprite; without a body renderer the
    // monster's own object takes it.
    engine::GameObject* bodyObject =
        !m_SpriteRender.empty() && m_SpriteRender[0] ? m_SpriteRender[0]->gameObject() : gameObject();
    SpriteAnim = GetComponentInChildren<engine::SpriteAnimation>(true);
    if (!SpriteAnim) SpriteAnim = bodyObject->AddComponent<engine::SpriteAnimation>();
    if (!TouchEffect) {
        engine::GameObject* glow = engine::GameObject::Create("TouchEffect", gameObject());
        // The small z offset keeps the glow behind the body, because both share one sorting order
        // when a body renderer exists.
        glow->transform()->localPosition = {0.0f, 0.0f, 0.01f};
        auto* renderer = glow->AddComponent<engine::SpriteRenderer>();
        if (engine::SpriteAtlas::Exists(kGlowSprite)) renderer->sprite = engine::SpriteAtlas::Find(kGlowSprite);
        if (!m_SpriteRender.empty() && m_SpriteRender[0]) renderer->sortingOrder = m_SpriteRender[0]->sortingOrder;
        glow->SetActive(false);
        TouchEffect = glow;
    }
}

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    // Cleared before the base set-up, so that a SetSprite call made from there takes the plain
    // path and not the full picture.
    m_EatCnt = 0;
    Item::Init(board, type, color, val, false);
    StartCoroutine(Co_IdleAnim());
    // A new monster anywhere ends a pending selection.
    m_BrustJellyMon = nullptr;
    ShowTouchEffect(false);
}

engine::Co JellyMon::Co_IdleAnim() {
    co_await engine::WaitForSeconds(kIdleDelay);
    IdleAnim();
}

// Stops the previous loop before starting another, so repeated calls never leave two loops
// restarting the frames against each other.
void JellyMon::IdleAnim() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(m_IdleRoutine);
    m_IdleRoutine = StartCoroutine(Idle_Anim());
}

engine::Co JellyMon::Idle_Anim() {
    while (true) {
        PlayFrames(List_IdleAnim, kIdleFps, false);
        // An inactive monster ends its loop here; a later IdleAnim call has to start it again.
        if (!gameObject()->activeInHierarchy()) co_return;
        co_await engine::WaitForSeconds(engine::Random::Range(kIdleWaitMin, kIdleWaitMax));
    }
}

// Loads one colour's frames into the animator and restarts it. Colour values start at 1 and the
// table at 0, so colour 3 reads entry 2; a colour with no entry leaves the animator as it was.
void JellyMon::PlayFrames(const std::vector<std::vector<std::string>>& table, int fps, bool loopFrames) {
    engine::SpriteAnimation* anim = SpriteAnim.get();
    const int k = static_cast<int>(m_Color) - 1;
    if (anim == nullptr || k < 0 || k >= static_cast<int>(table.size())) return;
    anim->frames = table[static_cast<std::size_t>(k)];
    anim->loop = loopFrames;
    anim->framesPerSecond = fps;
    anim->ResetToBeginning();
    anim->Play();
}

void JellyMon::Animation_Eat() {
    // Ends the idle loop and also a start still waiting in Co_IdleAnim; either one would replace
    // the eating frames midway.
    StopAllCoroutines();
    EatAnim = true;
    PlayFrames(List_EatAnim, kEatFps, false);
    SoundManager::Instance()->PlayEffect("jellymon_eat", false, 1.0f);
}

// Polls for the end of the eating frames: the animator no longer being enabled is taken as
// finished. EatAnim is cleared first, so FullCheck runs once per started animation and not every
// frame.
void JellyMon::Update() {
    const engine::SpriteAnimation* anim = SpriteAnim.get();
    if (!EatAnim || anim == nullptr || anim->enabled()) return;
    EatAnim = false;
    FullCheck();
}

void JellyMon::FullCheck() {
    // With MaxEatCnt at 11 the test is m_EatCnt > 10: ten eaten pieces lead back to idling, the
    // eleventh to the full picture.
    if (m_IsFull()) {
        SetFullSprite();
    } else {
        IdleAnim();
    }
}

void JellyMon::SetFullSprite() {
    if (m_Color != ColorType::None) SetSprite(static_cast<int>(m_Color) - 1);
    ShowTouchEffect(true);
    Animation_Iddle();
}

void JellyMon::Animation_Iddle() {
    // The animator is paused before the sprite is assigned, since a running one would draw its
    // next frame over the still picture.
    if (engine::SpriteAnimation* anim = SpriteAnim.get()) {
        anim->loop = false;
        anim->ResetToBeginning();
        anim->Pause();
    }
    const int k = static_cast<int>(m_Color) - 1;
    if (k < 0 || k >= static_cast<int>(List_FullEatSprite.size()) || m_SpriteRender.empty() || !m_SpriteRender[0]) return;
    const std::string& name = List_FullEatSprite[static_cast<std::size_t>(k)];
    // A name the atlas lacks clears the body sprite, while a colour outside the list returns above
    // and keeps the current picture.
    m_SpriteRender[0]->sprite = engine::SpriteAtlas::Exists(name) ? engine::SpriteAtlas::Find(name) : nullptr;
}

// While full, the index is ignored and the full picture of the current colour is shown, so outside
// sprite changes cannot undo the full look.
void JellyMon::SetSprite(int index) {
    if (m_IsFull()) {
        Animation_Iddle();
    } else {
        Item::SetSprite(index);
    }
}

void JellyMon::Animation_Fly() {
    StopAllCoroutines();
    PlayFrames(List_FlyAnim, kFlyFps, true);
}

void JellyMon::Animation_Stop() {
    if (engine::SpriteAnimation* anim = SpriteAnim.get()) anim->Pause();
}

// Has to come after Init, which sets the count back to zero; FullCheck then restores the look that
// fits the copied count.
void JellyMon::CopyJellyMon(int eatcnt) {
    m_EatCnt = eatcnt;
    FullCheck();
}

void JellyMon::ShowTouchEffect(bool show) {
    if (engine::GameObject* glow = TouchEffect.get()) glow->SetActive(show);
}

void JellyMon::Brust(Complete complete, ItemType type) {
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this)));
}

engine::Co JellyMon::Co_Brust(Complete complete) {
    co_await engine::NextFrame();
    complete();
}

// ---- selection and the jump ----

void JellyMon::OnPointerUp(const engine::PointerEvent& e) {
    MatchManager* mm = MatchManager::Instance;
    if (mm == nullptr || mm->m_MatchState != MatchState::Playing || mm->m_StepType != StepType::Wait) return;
    Item::OnPointerUp(e);
    // Tested after the base handler, so a jump begun during that call already counts as a flight
    // and the same release cannot select again.
    if (SwitchingTouch || !m_IsFull() || JellyMon_Fly) return;
    if (!m_BrustJellyMon) {
        if (UI_ThreeMatch* hud = Hud()) hud->JellyMon_Select(true);
        mm->SetTouchState(TouchState::JellyMonDrop);
        m_BrustJellyMon = this;
        if (TutorialManager* tutorial = TutorialManager::Instance; tutorial != nullptr && tutorial->isTutorial) {
            tutorial->Tutorial_End();
        }
        return;
    }
    // Reached when a selection exists, whichever full monster was released: a second tap on
    // another full monster cancels and does not move the selection.
    if (UI_ThreeMatch* hud = Hud()) hud->JellyMon_Select(false);
    mm->SetTouchState(TouchState::Switching);
    m_BrustJellyMon = nullptr;
}

void JellyMon::JellyMonDrop(Board* bd) {
    if (bd == nullptr || SwitchingTouch || JellyMon_Fly) return;
    // Another monster is no valid target, and the selection stays pending. An empty cell passes,
    // because a dynamic_cast of null gives null.
    if (dynamic_cast<const JellyMon*>(bd->m_Item.get()) != nullptr) return;
    JellyMon* monster = m_BrustJellyMon.get();
    MatchManager* mm = MatchManager::Instance;
    if (monster == nullptr || !monster->m_Board) {
        engine::Log::Error("JellyMon.JellyMonDrop: no jelly monster is selected; the drop is ignored");
        if (UI_ThreeMatch* hud = Hud()) hud->JellyMon_Select(false);
        if (mm != nullptr) mm->SetTouchState(TouchState::Switching);
        m_BrustJellyMon = nullptr;
        return;
    }
    // Raised before the tweens start, so further releases can neither select nor launch a second
    // jump while this one runs.
    JellyMon_Fly = true;
    monster->Animation_Fly();
    monster->ShowTouchEffect(false);
    SoundManager::Instance()->PlayEffect("jellymon_jump", false, 1.0f);
    if (UI_ThreeMatch* hud = Hud()) hud->JellyMon_Select(false);
    engine::Transform& t = *monster->transform();
    // Start and destination get the same forward offset, which keeps the monster in front of the
    // pieces it passes over.
    t.SetPosition(t.position() + kInFront);

    // The callback runs a second later, when either object may be gone, so it holds Refs that can
    // be tested instead of raw pointers.
    const engine::Ref<JellyMon> self(monster);
    const engine::Ref<Board> target(bd);
    engine::Sequence::Create()
        .Insert(0.0f, engine::Tween::DOScale(t, kJumpScale, kJumpHalf).SetEase(engine::Ease::OutCubic))
        .Insert(kJumpHalf, engine::Tween::DOScale(t, 1.0f, kJumpHalf).SetEase(engine::Ease::InCubic))
        .Insert(0.0f, engine::Tween::DOMove(t, bd->GetBoardPos() + kInFront, kJumpTime).SetEase(engine::Ease::Linear))
        .OnComplete([self, target] {
            if (self) {
                self->Land(target);
                return;
            }
            // The monster went away in the air (a new play): nothing lands.
            JellyMon_Fly = false;
        });
}

void JellyMon::Land(engine::Ref<Board> target) {
    // The flag and the touch state are restored before any early return, so a lost cell cannot
    // leave the player stuck in drop mode.
    JellyMon_Fly = false;
    MatchManager* mm = m_MatchMgr ? m_MatchMgr.get() : MatchManager::Instance;
    if (mm != nullptr) mm->SetTouchState(TouchState::Switching);
    Board* own = m_Board.get();
    if (!target || own == nullptr) {
        m_BrustJellyMon = nullptr;
        return;
    }
    // Jam under the monster's own cell is carried to the target before the blast.
    if (own->m_IsJamBoard) target->JamPanelCreate(0.0f, false, false);
    Animation_Stop();
    const ColorType color = GetColorRandom(false);
    // Emptied before the colour changes, because SetSprite keeps showing the full picture as long
    // as the count is 11 or more.
    m_EatCnt = 0;
    SetColor(color);
    const engine::Ref<Board> ownCell(own);
    // Captures cells and the colour but not the monster, since destroying the own cell's item
    // removes this very piece. The old cell is emptied first, then the target receives a monster
    // in the colour chosen above.
    auto done = [ownCell, target, color] {
        if (ownCell) ownCell->ItemDestroy();
        m_BrustJellyMon = nullptr;
        if (target) target->GenItem(ItemType::JellyMon, color, 0, false, false, false);
    };
    AbilityManager* abilities = special_piece::Abilities(*this);
    // Without an ability manager there is no blast, yet the replacement still takes place at once.
    if (abilities == nullptr) {
        done();
        return;
    }
    abilities->Ability_JellyMon(target.get(), 1, std::move(done));
}
