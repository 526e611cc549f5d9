// The goal bar of the HUD and the goal pictures that fly from the board to their slot.
#include <algorithm>

#include "effects/ParticleManager.h"
#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
// Sets up the goal bar, updates its slots and flies pictures of collected goals from the board to
// them. A hit enters through GetMissionItemAnim or its stele variant, which takes a pooled
// picture, places it with BoardToHud and passes it to Co_FlyToSlot; the caller's action runs on
// landing, or a frame later when no picture can fly. The coroutines compare m_Play with the value
// they noted to notice a new stage start, and m_Flying lists the pictures in the air. MissionCount
// and MissionOnOff hold the thinning state of each slot.
constexpr MissionKind kScoreKind = MissionKind::Score;

// Slot positions on the goal bar by the number of goals, in the bar's units (2 pixels of
// the UI root each).
constexpr float kGoalBarUnit = 2.0f;
// Row n - 1 holds the positions for n goals, centred on zero. Three goals sit at -50, 0 and 50,
// which the unit of 2 turns into local x of -100, 0 and 100.
const std::vector<std::vector<float>> kGoalSlotX = {{0.0f}, {-30.0f, 30.0f}, {-50.0f, 0.0f, 50.0f},
                                                    {-60.0f, -20.0f, 20.0f, 60.0f}};
const engine::Color kScoreDone = engine::Color::FromBytes(150, 150, 150);
// The flying picture's size, in virtual pixels.
constexpr int kPictureSize = 72;

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) obj->SetActive(shown);
}

engine::UISprite* PictureOf(engine::GameObject* picture) {
    return picture != nullptr ? picture->GetComponentInChildren<engine::UISprite>() : nullptr;
}

void ShowSprite(engine::UISprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->SetSpriteName(engine::SpriteAtlas::Exists(name) ? name : std::string());
}
}  // namespace

void UI_ThreeMatch::MissionInit(std::vector<MissionInfo> listInfo, bool isScoreMission) {
    engine::RecordCall("UI_ThreeMatch", "MissionInit");
    // Every slot is hidden first, so a stage with fewer goals than the last one leaves no old slot
    // on the bar.
    for (const engine::Ref<GoalItem>& slot : m_ListGoalItem) SetShown(slot ? slot->gameObject() : nullptr, false);
    if (isScoreMission) {
        if (engine::UILabel* line = m_ScoreMission.get()) {
            line->SetText(std::to_string(listInfo.empty() ? 0 : listInfo.front().count) + " Score");
            // MissionUpdate greys this line when the goal is met, so the colour has to be reset
            // for the next stage.
            line->SetColor(engine::Color::white());
            line->gameObject()->SetActive(true);
        }
        SetShown(m_ScoreClearCheck.get(), false);
        return;
    }
    SetShown(m_ScoreMission ? m_ScoreMission->gameObject() : nullptr, false);
    SetShown(m_ScoreClearCheck.get(), false);
    // Goals beyond the number of slots are not shown, and missing slots are skipped without moving
    // the others up, so slot i always stands for goal i.
    const std::size_t shown = std::min(listInfo.size(), m_ListGoalItem.size());
    for (std::size_t i = 0; i < shown; ++i) {
        GoalItem* slot = m_ListGoalItem[i].get();
        if (slot == nullptr) continue;
        slot->gameObject()->SetActive(true);
        slot->SetInfo(listInfo[i], static_cast<int>(i));
    }
    // Without a row for this many goals the slots stay where the layout put them; the check also
    // keeps shown - 1 from wrapping at zero.
    if (shown == 0 || shown > kGoalSlotX.size()) return;
    for (std::size_t i = 0; i < shown; ++i) {
        if (GoalItem* slot = m_ListGoalItem[i].get()) {
            slot->transform()->localPosition = engine::Vector3(kGoalSlotX[shown - 1][i] * kGoalBarUnit, 0.0f, 0.0f);
        }
    }
}

void UI_ThreeMatch::MissionUpdate(int index, MissionInfo info) {
    engine::RecordCall("UI_ThreeMatch", "MissionUpdate");
    if (info.kind == kScoreKind) {
        // For a score goal the count is what is still missing, so nothing changes on the bar until
        // it reaches zero.
        if (info.count > 0) return;
        if (m_ScoreMission) m_ScoreMission->SetColor(kScoreDone);
        SetShown(m_ScoreClearCheck.get(), true);
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_ListGoalItem.size())) return;
    GoalItem* slot = m_ListGoalItem[static_cast<std::size_t>(index)].get();
    if (slot == nullptr) return;
    slot->SetLabel(info.count, false);
    engine::Transform& t = *slot->transform();
    // Hits can come faster than the 0.15 s pop. Ending the running tween and going back to scale 1
    // makes each pop start from the same size instead of growing from a half-finished one.
    engine::Tween::Kill(t);
    t.localScale = engine::Vector3::one();
    engine::Sequence pop = engine::Sequence::Create();
    pop.Append(engine::Tween::DOScale(t, 1.4f, 0.1f)).Append(engine::Tween::DOScale(t, 1.0f, 0.05f));
    PlayMissionStartEffect(index);
}

void UI_ThreeMatch::PlayMissionStartEffect(int index) {
    // Two effects per slot, played in turn, so the first is not cut short by the second.
    const std::size_t slot = static_cast<std::size_t>(index);
    // Effects 0 to 3 are the first of each slot and 4 to 7 the second. Slot 2 plays 2, then 6,
    // then 2 again.
    const int effect = MissionStartCheck[slot] ? index + 4 : index;
    MissionStartCheck[slot] = !MissionStartCheck[slot];
    // Recorded, with the turn already switched, before the effect object is looked up, so the
    // record is the same when the template is missing.
    engine::RecordCall("UI_ThreeMatch", "MissionStartEffect" + std::to_string(effect));
    if (effect >= static_cast<int>(MissionStartEffect.size()) || !MissionStartEffect[static_cast<std::size_t>(effect)]) return;
    engine::GameObject* obj = MissionStartEffect[static_cast<std::size_t>(effect)].get();
    obj->SetActive(true);
    const engine::Vector3 at = m_ListGoalItem[slot]->transform()->position() - engine::Vector3(0.0f, 0.01f, 0.0f);
    if (auto* particles = obj->GetComponent<ParticleManager>()) particles->Play(at, 0, -2.0f);
    else obj->transform()->SetPosition(at);
}

void UI_ThreeMatch::StelePieceBurst(const engine::Vector3& at, int steletype) {
    ObjectPool* pool = ObjectPool::Instance;
    ParticleManager* burst = pool != nullptr && PF_StelePiece ? pool->GetObject<ParticleManager>(PF_StelePiece.get(), transform()) : nullptr;
    if (burst == nullptr) return;
    // The emission box by the stele's shape (2x1, 1x2, 2x2, 3x2, 2x3 cells).
    static const engine::Vector3 kBoxes[] = {{0.252f, 0.126f, 0.0f}, {0.126f, 0.252f, 0.0f}, {0.252f, 0.252f, 0.0f},
                                             {0.378f, 0.252f, 0.0f}, {0.252f, 0.378f, 0.0f}};
    // The boxes allow 0.126 per cell: type 4, three cells wide and two high, takes 0.378 by 0.252.
    // Any other type keeps the box the particles already have.
    if (steletype >= 1 && steletype <= 5) burst->SetShapeBox(kBoxes[steletype - 1]);
    burst->Play(at, 3, -2.0f);
}

// Board and HUD are drawn by different cameras, so a world position of one means nothing in the
// other; the screen point is what they share. Without both cameras the point comes back unchanged
// except for z.
engine::Vector3 UI_ThreeMatch::BoardToHud(const engine::Vector3& world) {
    const GameRoot* game = GameRoot::Instance;
    engine::Vector3 p = world;
    if (game != nullptr && game->MatchCamera && game->UICamera) {
        engine::Vector3 screen = game->MatchCamera->WorldToScreenPoint(world);
        screen.z = 0.0f;
        p = game->UICamera->ScreenToWorldPoint(screen);
    }
    p.z = 0.0f;
    return p;
}

engine::Co UI_ThreeMatch::Co_FlyToSlot(engine::Ref<engine::GameObject> picture, engine::Vector3 start, int index,
                                       int sequence, std::function<void()> action) {
    // Reads the play counter as the flight begins and indexes the slot list directly, so callers
    // must have checked the index.
    const int play = m_Play;
    engine::Ref<GoalItem> slot = m_ListGoalItem[static_cast<std::size_t>(index)];
    const engine::Vector3 end = slot ? slot->transform()->position() : start;
    // The middle point of a quadratic curve: halfway up between start and slot, and 0.9 units to
    // the right of the screen camera once its position is added, so the path bows sideways.
    engine::Vector3 control(0.9f, (end.y + start.y) * 0.5f, 0.0f);
    if (const GameRoot* game = GameRoot::Instance; game != nullptr && game->UICamera) {
        const engine::Vector3 cam = game->UICamera->transform()->position();
        control = control + engine::Vector3(cam.x, cam.y, 0.0f);
    }
    float t = 0.0f;
    // Later pictures of one batch start slower, which spreads them out: sequence 0 starts at 0.02
    // per frame, 3 at 0.011, and from 7 on the start speed is zero and only the acceleration moves
    // them. At 60 frames a second that is about 43 frames for the first and 110 for the last kind.
    float speed = std::max(0.0f, 0.02f - 0.003f * static_cast<float>(sequence));
    for (;;) {
        // A stage started meanwhile took the picture back; its landing belongs to no goal now.
        if (play != m_Play) co_return;
        speed += engine::Time::deltaTime() * 0.01f;
        t += speed;
        if (picture) {
            // Clamped for the position only, so the last step lands exactly on the slot even when
            // t overshoots 1; the spin uses t itself and makes about one full turn.
            const float u = std::min(t, 1.0f);
            const engine::Vector3 a = start + (control - start) * u;
            const engine::Vector3 b = control + (end - control) * u;
            engine::Transform* pt = picture->transform();
            pt->localEulerAngles = engine::Vector3(0.0f, 0.0f, t * 360.0f);
            pt->SetPosition(a + (b - a) * u);
        }
        if (t > 1.0f) break;
        co_await engine::NextFrame();
    }
    if (picture) {
        // Leaves the list as it goes back to the pool, so m_Flying names only pictures still in
        // the air.
        std::erase(m_Flying, picture);
        Restore(picture.get());
    }
    // Runs even if the picture was destroyed on the way, because the goal's count depends on the
    // landing and not on the drawing.
    if (action) action();
}

engine::Co UI_ThreeMatch::GetMissionItemAnim(engine::Ref<engine::GameObject> target, int index, MissionKind kind,
                                             int sequence, bool scale, MissionInfo* _Mission,
                                             std::function<void()> action) {
    engine::RecordCall("UI_ThreeMatch", "GetMissionItemAnim");
    const bool slotExists = index >= 0 && index < static_cast<int>(m_ListGoalItem.size()) &&
                            m_ListGoalItem[static_cast<std::size_t>(index)];
    const GameRoot* game = GameRoot::Instance;
    // The picture taken below is used without a null check, so the template and the pool have to
    // be part of this test.
    const bool canFly = slotExists && PF_GetMissionItem && ObjectPool::Instance != nullptr && target &&
                        game != nullptr && game->MatchCamera && game->UICamera;
    if (!canFly) {
        const int play = m_Play;
        // The action still waits one frame, so it never runs inside the caller's own call, just as
        // with a real flight.
        co_await engine::NextFrame();
        if (action && play == m_Play) action();
        co_return;
    }
    // While many pictures of the slot are in the air, every second further hit only lowers
    // the shown count (as long as it shows 5 or more).
    const std::size_t slot = static_cast<std::size_t>(index);
    // Tested before the count is raised: with 10 counted the next picture still flies, and the
    // thinning starts once 11 are counted. The flag then lets one hit fly and shortens the next.
    if (MissionCount[slot] > MaxMissionFlights) {
        MissionOnOff[slot] = !MissionOnOff[slot];
        if (!MissionOnOff[slot] && _Mission != nullptr && _Mission->count >= 5) {
            // This hit gets no flight and its action is not called; lowering the count here stands
            // in for the landing, for example from 9 to 8. Below 5 every hit flies again, so the
            // last ones are seen arriving. _Mission is read before the first wait, so the pointer
            // is not kept across frames.
            _Mission->count -= 1;
            co_return;
        }
    }
    MissionCount[slot] += 1;
    engine::GameObject* picture = FromPool(PF_GetMissionItem);
    const engine::Vector3 start = BoardToHud(target->transform()->position());
    picture->transform()->localScale = engine::Vector3::one();
    picture->transform()->localEulerAngles = engine::Vector3::zero();
    picture->transform()->SetPosition(start);
    if (engine::UISprite* sprite = PictureOf(picture)) {
        ShowSprite(sprite, GoalItem::GetMissionSpriteName(kind));
        sprite->SetDimensions(kPictureSize, kPictureSize);
    }
    engine::Ref<engine::GameObject> flying(picture);
    m_Flying.push_back(flying);
    if (scale) {
        // Up to 1.5 and back takes 0.4 s, but the wait is only 0.2 s: the picture leaves at its
        // largest and shrinks during the flight.
        engine::Tween::DOScale(*picture->transform(), 1.5f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
        co_await engine::WaitForSeconds(0.2f);
    }
    co_await Co_FlyToSlot(flying, start, index, sequence, std::move(action));
}

engine::Co UI_ThreeMatch::GetMissionItemAnim_Stele(engine::Ref<engine::GameObject> target, int index,
                                                   MissionKind kind, int sequence, bool scale, int steletype,
                                                   std::function<void()> action) {
    engine::RecordCall("UI_ThreeMatch", "GetMissionItemAnim_Stele");
    const bool slotExists = index >= 0 && index < static_cast<int>(m_ListGoalItem.size()) &&
                            m_ListGoalItem[static_cast<std::size_t>(index)];
    // Noted before the shake, so a stage start during it can be detected afterwards.
    const int play = m_Play;
    engine::GameObject* picture = slotExists && target ? FromPool(PF_GetMissionItem) : nullptr;
    if (picture == nullptr) {
        co_await engine::NextFrame();
        if (action && play == m_Play) action();
        co_return;
    }
    // Two sprites per shape: for type 3 the name ends in _03_01 while the piece is covered and in
    // _03 once it is free.
    const std::string base = GoalItem::GetMissionSpriteName(kind) + "_0" + std::to_string(steletype);
    engine::Transform& t = *picture->transform();
    const engine::Vector3 start = BoardToHud(target->transform()->position());
    t.localScale = engine::Vector3::one();
    t.localEulerAngles = engine::Vector3::zero();
    t.SetPosition(start);
    engine::UISprite* sprite = PictureOf(picture);
    ShowSprite(sprite, base + "_01");
    if (sprite != nullptr) sprite->MakePixelPerfect();
    engine::Ref<engine::GameObject> flying(picture);
    m_Flying.push_back(flying);
    if (scale) engine::Tween::DOScale(t, 1.3f, 0.2f);
    // The shake, with a swell in the middle at which the piece breaks free of its cover.
    engine::Sequence shake = engine::Sequence::Create();
    // The shake lasts 0.8 s: 0.1 to tilt to -10 degrees, six swings of 0.1 each, 0.1 back to
    // upright. Six is even, so the yoyo ends at -10 again and the last step continues from there.
    shake.Append(engine::Tween::DOLocalRotate(t, engine::Vector3(0.0f, 0.0f, -10.0f), 0.1f).SetEase(engine::Ease::Linear));
    shake.Append(engine::Tween::DOLocalRotate(t, engine::Vector3(0.0f, 0.0f, 10.0f), 0.1f)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(6, engine::LoopType::Yoyo));
    shake.Append(engine::Tween::DOLocalRotate(t, engine::Vector3::zero(), 0.1f).SetEase(engine::Ease::Linear));
    // Inserted by time, so it runs over the shake: up to 1.7 between 0.3 and 0.4 s, down to 1.3 by
    // 0.5 s. The sprite changes at 0.4 s, at the peak.
    shake.Insert(0.3f, engine::Tween::DOScale(t, 1.7f, 0.1f));
    shake.Insert(0.4f, engine::Tween::DOScale(t, 1.3f, 0.1f));
    engine::Ref<engine::UISprite> shown(sprite);
    shake.InsertCallback(0.4f, [this, shown, base, steletype] {
        // The sprite may be gone when the callback fires, so it is held by reference and tested
        // first.
        if (!shown) return;
        ShowSprite(shown.get(), base);
        // The new sprite can differ in size from the covered one, so the widget is fitted again.
        shown->MakePixelPerfect();
        StelePieceBurst(shown->transform()->position(), steletype);
    });
    do {
        co_await engine::NextFrame();
    } while (shake.IsActive() && play == m_Play);
    // A new stage began during the shake: no sound, no flight and no action for the old goal.
    if (play != m_Play) co_return;
    // Not awaited, so the picture shrinks to normal size during the first 0.2 s of its flight.
    if (scale && flying) engine::Tween::DOScale(*flying->transform(), 1.0f, 0.2f);
    SoundManager::Instance()->PlayEffect("object_down", false, 1.0f);
    co_await Co_FlyToSlot(flying, start, index, sequence, std::move(action));
}
