#include "shell/stage/UI_ThreeMatch.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"
#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"

namespace {
constexpr int kMissionStageStart = 10000;
constexpr MissionKind kScoreKind = MissionKind::Score;

// Slot positions on the goal bar by the number of goals, in the bar's units (2 pixels of
// the UI root each).
constexpr float kGoalBarUnit = 2.0f;
constexpr int kPausePopup = 17;
const std::vector<std::vector<float>> kGoalSlotX = {{0.0f}, {-30.0f, 30.0f}, {-50.0f, 0.0f, 50.0f},
                                                    {-60.0f, -20.0f, 20.0f, 60.0f}};

const engine::Color kMoveColor = engine::Color::white();
const engine::Color kMoveOutline = engine::Color::FromBytes(0, 80, 180);
const engine::Color kScoreDone = engine::Color::FromBytes(150, 150, 150);

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) obj->SetActive(shown);
}
}  // namespace

void UI_ThreeMatch::Awake() {
    m_GameState = GAMESTATE::ThreeMatch;
    Instance = this;
}

void UI_ThreeMatch::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---- labels ----

void UI_ThreeMatch::PopLabel(engine::UILabel* label, float peak, float up, float down, std::string text) {
    if (label == nullptr) return;
    engine::Transform& t = *label->transform();
    engine::Ref<engine::UILabel> target(label);
    engine::Sequence pop = engine::Sequence::Create();
    pop.Append(engine::Tween::DOScale(t, peak, up))
        .Append(engine::Tween::DOScale(t, 1.0f, down))
        .OnComplete([target, text] {
            if (target) target->SetText(text);
        });
}

void UI_ThreeMatch::UI_Init() {
    engine::RecordCall("UI_ThreeMatch", "UI_Init");
    if (engine::UILabel* stage = Stage.get()) {
        const int index = MatchManager::Instance != nullptr ? MatchManager::Instance->m_StageIndex : 0;
        std::string text = std::to_string(index > kMissionStageStart ? index % 10 : index);
        if (index > kMissionStageStart) text.insert(text.begin(), 'S');
        stage->SetText(text);
    }
    CashUseCnt = {};
    m_SkipButtonShown = false;
    m_JellyMonSelectShown = false;
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    engine::RecordCall("UI_ThreeMatch", "MoveLimitSetting");
    m_ShownMoves = cnt;
    PopLabel(MoveLabel.get(), 1.5f, 0.05f, 0.05f, std::to_string(cnt));
}

void UI_ThreeMatch::MoveWarning() {
    engine::RecordCall("UI_ThreeMatch", "MoveWarning");
    if (engine::UILabel* moves = MoveLabel.get()) {
        moves->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        moves->outlineColor = engine::Color::black();
    }
    SoundManager::Instance()->PlayBGM("movehurryup", true, true, 1.0f);
}

void UI_ThreeMatch::StartUI_Animation(bool) {
    if (engine::UILabel* moves = MoveLabel.get()) {
        moves->SetColor(kMoveColor);
        moves->outlineColor = kMoveOutline;
    }
}

engine::Co UI_ThreeMatch::CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback) {
    engine::RecordCall("UI_ThreeMatch", "CO_ADMoveLimitSetting");
    engine::Ref<engine::UILabel> moves = MoveLabel;
    if (!moves) co_await engine::NextFrame();
    for (int i = 0; i < cnt && moves; ++i) {
        SoundManager::Instance()->PlayEffect("move_make", false, 1.0f);
        engine::Tween step = engine::Tween::DOScale(*moves->transform(), 1.3f, 0.3f);
        // Frame by frame rather than a predicate holding the tween: a temporary with a
        // destructor inside a co_await is destroyed twice by g++ 12 when the sequence ends
        // while it waits (the scene's teardown), which freed the tween under the tween list.
        do {
            co_await engine::NextFrame();
        } while (step.IsActive());
        if (!moves) break;
        moves->SetText(std::to_string(_prvTotalcnt + i + 1));
        moves->transform()->localScale = engine::Vector3::one();
    }
    m_ShownMoves = _prvTotalcnt + cnt;
    if (moves) moves->transform()->localScale = engine::Vector3::one();
    if (_EndCallback) _EndCallback();
}

// ---- score ----

void UI_ThreeMatch::SetGaugeFill(float fill) {
    m_GaugeFill = std::clamp(fill, 0.0f, 1.0f);
    if (engine::UISprite* gauge = ScoreGauge.get()) gauge->SetFillAmount(m_GaugeFill);
}

void UI_ThreeMatch::ScoreUIInit() {
    engine::RecordCall("UI_ThreeMatch", "ScoreUIInit");
    m_ShownScore = 0;
    StarGaugeSetting = true;
    SetShown(Star1.get(), false);
    SetShown(Star2.get(), false);
    SetShown(Star3.get(), false);
    SetGaugeFill(0.0f);
    if (ScoreLabel) ScoreLabel->SetText(std::to_string(0));
    const ::Stage* stage = MatchManager::Instance != nullptr ? MatchManager::Instance->m_CSD.get() : nullptr;
    if (stage == nullptr || stage->scoreStar3 == 0) return;
    const float span = star3_Pos_x + GaugeHalfSpan;
    auto place = [](engine::GameObject* mark, float x) {
        if (mark == nullptr) return;
        engine::Transform* t = mark->transform();
        t->localPosition = engine::Vector3(x, t->localPosition.y, 0.0f);
    };
    Start1_Score_Percent = static_cast<float>(stage->scoreStar1) / static_cast<float>(stage->scoreStar3);
    place(Score1_trm.get(), span * Start1_Score_Percent - GaugeHalfSpan + 4.0f);
    Start2_Score_Percent = static_cast<float>(stage->scoreStar2) / static_cast<float>(stage->scoreStar3);
    place(Score2_trm.get(), span * Start2_Score_Percent - GaugeHalfSpan + 4.0f);
    Start3_Gauge_Percent = span / (2.0f * GaugeHalfSpan);
    place(Score3_trm.get(), star3_Pos_x + 4.0f);
}

void UI_ThreeMatch::ScoreUpdate(int score, bool init) {
    engine::RecordCall("UI_ThreeMatch", "ScoreUpdate");
    m_ShownScore = score;
    PopLabel(ScoreLabel.get(), 1.2f, 0.07f, 0.03f, std::to_string(score));
    const ::Stage* stage = MatchManager::Instance != nullptr ? MatchManager::Instance->m_CSD.get() : nullptr;
    if (stage == nullptr || stage->scoreStar3 == 0) return;
    const float x = static_cast<float>(score) / static_cast<float>(stage->scoreStar3);
    const struct {
        engine::GameObject* star;
        bool reached;
        const char* clip;
    } stars[] = {{Star1.get(), x >= Start1_Score_Percent, "star1"},
                 {Star2.get(), x >= Start2_Score_Percent, "star2"},
                 {Star3.get(), x >= 1.0f, "star3"}};
    for (const auto& s : stars) {
        if (s.star == nullptr || !s.reached || s.star->activeSelf()) continue;
        if (!init) SoundManager::Instance()->PlayEffect(s.clip, false, 1.0f);
        s.star->SetActive(true);
    }
    SetGaugeFill(x * Start3_Gauge_Percent);
}

void UI_ThreeMatch::ScoreText(int Score, engine::Vector3 pos, ColorType type) {
    engine::RecordCall("UI_ThreeMatch", "ScoreText");
    engine::Recorder<ScoreTextCall>::Add({Score, pos, type});
}

// ---- goals ----

void UI_ThreeMatch::MissionInit(std::vector<MissionInfo> listInfo, bool isScoreMission) {
    engine::RecordCall("UI_ThreeMatch", "MissionInit");
    for (const engine::Ref<GoalItem>& slot : m_ListGoalItem) SetShown(slot ? slot->gameObject() : nullptr, false);
    if (isScoreMission) {
        if (engine::UILabel* line = m_ScoreMission.get()) {
            line->SetText(std::to_string(listInfo.empty() ? 0 : listInfo.front().count) + " Score");
            line->SetColor(engine::Color::white());
            line->gameObject()->SetActive(true);
        }
        SetShown(m_ScoreClearCheck.get(), false);
        return;
    }
    SetShown(m_ScoreMission ? m_ScoreMission->gameObject() : nullptr, false);
    SetShown(m_ScoreClearCheck.get(), false);
    const std::size_t shown = std::min(listInfo.size(), m_ListGoalItem.size());
    for (std::size_t i = 0; i < shown; ++i) {
        GoalItem* slot = m_ListGoalItem[i].get();
        if (slot == nullptr) continue;
        slot->gameObject()->SetActive(true);
        slot->SetInfo(listInfo[i], static_cast<int>(i));
    }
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
    engine::Tween::Kill(t);
    t.localScale = engine::Vector3::one();
    engine::Sequence pop = engine::Sequence::Create();
    pop.Append(engine::Tween::DOScale(t, 1.4f, 0.1f)).Append(engine::Tween::DOScale(t, 1.0f, 0.05f));
}

engine::Vector3 UI_ThreeMatch::BoardToHud(const engine::Vector3& world) const {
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
    engine::Ref<GoalItem> slot = m_ListGoalItem[static_cast<std::size_t>(index)];
    const engine::Vector3 end = slot ? slot->transform()->position() : start;
    engine::Vector3 control(0.9f, (end.y + start.y) * 0.5f, 0.0f);
    if (const GameRoot* game = GameRoot::Instance; game != nullptr && game->UICamera) {
        const engine::Vector3 cam = game->UICamera->transform()->position();
        control = control + engine::Vector3(cam.x, cam.y, 0.0f);
    }
    float t = 0.0f;
    float speed = std::max(0.0f, 0.02f - 0.003f * static_cast<float>(sequence));
    for (;;) {
        speed += engine::Time::deltaTime() * 0.01f;
        t += speed;
        if (picture) {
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
    if (picture && ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(picture.get());
    if (action) action();
}

engine::Co UI_ThreeMatch::GetMissionItemAnim(engine::Ref<engine::GameObject> target, int index, MissionKind kind,
                                             int sequence, bool scale, MissionInfo* _Mission,
                                             std::function<void()> action) {
    engine::RecordCall("UI_ThreeMatch", "GetMissionItemAnim");
    const bool slotExists = index >= 0 && index < static_cast<int>(m_ListGoalItem.size()) &&
                            m_ListGoalItem[static_cast<std::size_t>(index)];
    const GameRoot* game = GameRoot::Instance;
    const bool canFly = slotExists && PF_GetMissionItem && ObjectPool::Instance != nullptr && target &&
                        game != nullptr && game->MatchCamera && game->UICamera;
    if (!canFly) {
        co_await engine::NextFrame();
        if (action) action();
        co_return;
    }
    // While many pictures of the slot are in the air, every second further hit only lowers
    // the shown count (as long as it shows 5 or more).
    const std::size_t slot = static_cast<std::size_t>(index);
    if (MissionCount[slot] > MaxMissionFlights) {
        MissionOnOff[slot] = !MissionOnOff[slot];
        if (!MissionOnOff[slot] && _Mission != nullptr && _Mission->count >= 5) {
            _Mission->count -= 1;
            co_return;
        }
    }
    MissionCount[slot] += 1;
    engine::GameObject* picture = ObjectPool::Instance->GetObject(PF_GetMissionItem.get(), transform());
    const engine::Vector3 start = BoardToHud(target->transform()->position());
    picture->transform()->localScale = engine::Vector3::one();
    picture->transform()->localEulerAngles = engine::Vector3::zero();
    picture->transform()->SetPosition(start);
    if (auto* sprite = picture->GetComponentInChildren<engine::UISprite>()) {
        const std::string name = GoalItem::GetMissionSpriteName(kind);
        sprite->SetSpriteName(engine::SpriteAtlas::Exists(name) ? name : std::string());
    }
    engine::Ref<engine::GameObject> flying(picture);
    if (scale) {
        engine::Tween::DOScale(*picture->transform(), 1.5f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
        co_await engine::WaitForSeconds(0.2f);
    }
    co_await Co_FlyToSlot(flying, start, index, sequence, std::move(action));
}

engine::Co UI_ThreeMatch::GetMissionItemAnim_Stele(engine::Ref<engine::GameObject> target, int index,
                                                   MissionKind kind, int sequence, bool scale, int steletype,
                                                   std::function<void()> action) {
    engine::RecordCall("UI_ThreeMatch", "GetMissionItemAnim_Stele");
    co_await engine::NextFrame();
    if (action) action();
}

// ---- the rest of the HUD's contract ----

void UI_ThreeMatch::SetSkipButtonState(bool isOn) {
    engine::RecordCall("UI_ThreeMatch", "SetSkipButtonState");
    m_SkipButtonShown = isOn;
}

void UI_ThreeMatch::ShufflingText() { engine::RecordCall("UI_ThreeMatch", "ShufflingText"); }

void UI_ThreeMatch::BonusTime() { engine::RecordCall("UI_ThreeMatch", "BonusTime"); }

engine::Co UI_ThreeMatch::Co_BonusTimeEffect(engine::Ref<Board> board, bool truckbonus) {
    engine::RecordCall("UI_ThreeMatch", "Co_BonusTimeEffect");
    co_await engine::NextFrame();
}

void UI_ThreeMatch::ComboText(int combo) {}

void UI_ThreeMatch::VisibleAdRewardBox() { engine::RecordCall("UI_ThreeMatch", "VisibleAdRewardBox"); }

void UI_ThreeMatch::JellyMon_Select(bool show) {
    engine::RecordCall("UI_ThreeMatch", "JellyMon_Select");
    m_JellyMonSelectShown = show;
}

void UI_ThreeMatch::CashItemUse(Board* cell) {
    engine::RecordCall("UI_ThreeMatch", "CashItemUse");
    engine::Recorder<CashItemUsed>::Add({cell});
    AbilityManager* abilities = AbilityManager::Instance;
    const CashItem booster = SelectCashItem;
    if (cell == nullptr || abilities == nullptr || booster == CashItem::None) return;
    if (booster == CashItem::Lightning && (!cell->m_Item || cell->m_Item->m_Color == ColorType::None)) return;
    switch (booster) {
        case CashItem::Hammer: StartCoroutine(abilities->Hammer(cell, [] {})); break;
        case CashItem::Bomb: StartCoroutine(abilities->CrossBomb(cell, [] {})); break;
        case CashItem::Lightning: StartCoroutine(abilities->ColorThunder(cell, [] {})); break;
        default: return;
    }
    CashUseCnt[static_cast<std::size_t>(booster)] += 1;
    SelectCashItem = CashItem::None;
    if (MatchManager* match = MatchManager::Instance) match->SetTouchState(TouchState::Switching);
}

void UI_ThreeMatch::setCheatClearClick() { engine::RecordCall("UI_ThreeMatch", "setCheatClearClick"); }

void UI_ThreeMatch::ButtonClick(engine::GameObject* obj) {
    if (obj == nullptr) return;
    engine::RecordCall("UI_ThreeMatch", "ButtonClick");
    const MatchManager* match = MatchManager::Instance;
    const bool waiting = match != nullptr && match->m_StepType == StepType::Wait;
    if (obj->name() == "Pause") {
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        const bool cleared = match != nullptr && match->m_MatchState == MatchState::GameClear;
        if (waiting || (cleared && popups->popup_stack.empty())) {
            popups->popup_index = kPausePopup;
            popups->Popup_Push();
        }
    }
}

void UI_ThreeMatch::RegisterMethods() { engine::Methods::Register("ButtonClick", &UI_ThreeMatch::ButtonClick); }
