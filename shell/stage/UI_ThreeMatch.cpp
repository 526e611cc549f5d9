/*
 * Drives the stage HUD: it fits the bars to the screen, shows moves, score, stars and boosters,
 * and turns button clicks into calls on the match and the popups. OnEnable fills the pools once
 * and saves where the third star mark was laid out. UI_Init then clears what the previous play
 * left behind, and ScoreUIInit derives the star thresholds and gauge scale that ScoreUpdate relies
 * on, so it has to run before the first score of a stage. Widgets and managers are tested before
 * use, so a missing one drops its own effect and the rest of the HUD carries on.
 */
#include "shell/stage/UI_ThreeMatch.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"
#include "pieces/NormalItem.h"
#include "pieces/RingPanel.h"
#include "effects/ParticleManager.h"
#include "platform/core/Backend.h"
#include "platform/core/Recorder.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/AdGiftBox.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/TutorialManager.h"

namespace {
constexpr int kMissionStageStart = 10000;

// MoveWarning paints the move label red with a black outline; StartUI_Animation puts these two
// colours back.
const engine::Color kMoveColor = engine::Color::white();
const engine::Color kMoveOutline = engine::Color::FromBytes(0, 80, 180);

// Screens taller than these height-to-width ratios show the top bar a little lower (past a
// notch or a rounded corner) and the bottom bar a little higher.
constexpr float kWideRatio = 2.0f;
constexpr float kUltraWideRatio = 2.15f;

// Pool sizes made in advance: flying goal pictures and floating scores.
constexpr int kFlyingPictures = 40;
constexpr int kScoreTexts = 81;

// Accepts null, so callers can pass optional layout parts without testing them first.
void SetShown(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) obj->SetActive(shown);
}
}  // namespace

void UI_ThreeMatch::Awake() {
    m_GameState = GAMESTATE::ThreeMatch;
    Instance = this;
}

void UI_ThreeMatch::OnDestroy() {
    // Cleared only while it still points here, so destroying an old HUD does not wipe the entry of
    // a newer one that is already awake.
    if (Instance == this) Instance = nullptr;
}

void UI_ThreeMatch::OnEnable() {
    // The safe area: only on screens longer than 2:1 the bars move in from the edges.
    const float ratio = static_cast<float>(engine::Screen::height()) /
                        static_cast<float>(std::max(1, engine::Screen::width()));
    // A 1080x2160 screen has ratio 2.0 and lowers the top bar by 0.02; 1080x2340 is about 2.17,
    // past the ultra limit, and lowers it by 0.08. The offsets are assigned, not added, so
    // enabling the HUD again does not push the bars further in.
    if (ratio >= kWideRatio) {
        const bool ultra = ratio >= kUltraWideRatio;
        for (engine::UIAnchor* anchor : gameObject()->GetComponentsInChildren<engine::UIAnchor>(true)) {
            if (anchor->gameObject()->name() == "Top") anchor->relativeOffset = engine::Vector2(0.0f, ultra ? -0.08f : -0.02f);
            if (anchor->gameObject()->name() == "Bottom") anchor->relativeOffset = engine::Vector2(0.0f, 0.02f);
        }
    }
    // The flag is set only once a pool was found, so an enable that comes before ObjectPool exists
    // is made up for by a later one.
    if (!m_PoolsMade) CreatePools();
}

void UI_ThreeMatch::CreatePools() {
    ObjectPool* pool = ObjectPool::Instance;
    if (pool == nullptr) return;
    m_PoolsMade = true;
    // Where the third mark sits as laid out, read before any stage moves it.
    if (Score3_trm) star3_Pos_x = Score3_trm->transform()->localPosition.x;
    // Two goal-start effects per slot, named after their slot (0-3 and 4-7).
    for (int i = 0; i < 8 && PF_GetStarEffect2; ++i) {
        engine::GameObject* effect = engine::GameObject::Instantiate(PF_GetStarEffect2.get(), gameObject());
        effect->SetName("OnlyMissionEffect" + std::to_string(i));
        effect->SetActive(false);
        MissionStartEffect.emplace_back(effect);
    }
    if (PF_GetMissionItem) pool->CreatePool(PF_GetMissionItem.get(), kFlyingPictures);
    if (PF_ScoreText) pool->CreatePool(PF_ScoreText.get(), kScoreTexts);
}

// Returns null when the template or the pool is missing, so callers must test the result. The
// object is parented to the HUD.
engine::GameObject* UI_ThreeMatch::FromPool(const engine::Ref<engine::GameObject>& templ) {
    ObjectPool* pool = ObjectPool::Instance;
    if (!templ || pool == nullptr) return nullptr;
    return pool->GetObject(templ.get(), transform());
}

void UI_ThreeMatch::Restore(engine::GameObject* obj) {
    if (obj != nullptr && ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(obj);
}

void UI_ThreeMatch::StartUI() { SetShown(ThreeMatch_Obj.get(), true); }

void UI_ThreeMatch::EndUI() { SetShown(ThreeMatch_Obj.get(), false); }

int UI_ThreeMatch::StageNumber() const {
    return MatchManager::Instance != nullptr ? MatchManager::Instance->m_StageIndex : 0;
}

// ---- labels ----

void UI_ThreeMatch::PopLabel(engine::UILabel* label, float peak, float up, float down, std::string text) {
    // The label swells to peak and shrinks back to 1, and the new text appears only when both
    // steps are done; until then the old text stays visible.
    if (label == nullptr) return;
    // Nobody sees the pop when nothing is drawn: the label takes its new text at once.
    if (!engine::RenderSystem::drawing()) {
        label->SetText(text);
        return;
    }
    engine::Transform& t = *label->transform();
    // The callback holds a Ref and tests it, because the label may be destroyed while the sequence
    // is still running.
    engine::Ref<engine::UILabel> target(label);
    engine::Sequence pop = engine::Sequence::Create();
    pop.Append(engine::Tween::DOScale(t, peak, up))
        .Append(engine::Tween::DOScale(t, 1.0f, down))
        .OnComplete([target, text] {
            if (target) target->SetText(text);
        });
}

// The reset for a new play. It also has to undo whatever a play that was broken off halfway left
// showing: flying pictures, a selected booster, the jelly monster frame, the skip button or a
// tutorial page.
void UI_ThreeMatch::UI_Init() {
    engine::RecordCall("UI_ThreeMatch", "UI_Init");
    if (auto* box = Popup_Manager::INSTANCE()->Popup<AdGiftBox>(AdGiftBox::Index)) box->Init();
    if (engine::UILabel* stage = Stage.get()) {
        const int index = StageNumber();
        // Stage numbers above 10000 show as S and their last digit: 10003 gives 3, then "S3".
        // Stage 57 stays "57".
        std::string text = std::to_string(index > kMissionStageStart ? index % 10 : index);
        if (index > kMissionStageStart) text.insert(text.begin(), 'S');
        stage->SetText(text);
    }
    // The flights of the previous play never reach this play's bar.
    ++m_Play;
    // The pictures go back to the pool before the list is cleared, since the list is what tells
    // which ones are still out.
    for (const engine::Ref<engine::GameObject>& picture : m_Flying) Restore(picture.get());
    m_Flying.clear();
    std::fill(MissionCount.begin(), MissionCount.end(), 0);

    // Boosters: locks and unlock glows by stage, the stock on each button, the first-use glows.
    const int stage = StageNumber();
    // With an unlock stage of 10, stage 9 shows the lock, stage 10 hides it and shows the glow,
    // and stage 11 shows neither. The lists may differ in length, so each index is checked against
    // its own list.
    for (std::size_t i = 0; i < List_CashItemUnLock.size(); ++i) {
        if (i < List_CashItem.size()) SetShown(List_CashItem[i].get(), stage < List_CashItemUnLock[i]);
        if (i < List_CashItemUnLockEffect.size()) {
            SetShown(List_CashItemUnLockEffect[i].get(), stage == List_CashItemUnLock[i]);
        }
    }
    for (int i = 0; i < 3; ++i) CashItemUpdate(i);
    CashUseCnt = {};
    // Runs after the loop above, which may just have switched a glow on: a booster whose first use
    // is already recorded in the game data keeps its glow off even on its unlock stage.
    if (const GameRoot* root = GameRoot::Instance) {
        const bool used[3] = {root->m_GameData.ItemTutorial1, root->m_GameData.ItemTutorial2,
                              root->m_GameData.ItemTutorial3};
        for (std::size_t i = 0; i < 3 && i < List_CashItemUnLockEffect.size(); ++i) {
            if (used[i]) SetShown(List_CashItemUnLockEffect[i].get(), false);
        }
    }
    // A selection of the previous play is cleared with its raised button and touch routing.
    if (SelectCashItem != CashItem::None) RaiseSelectedButton(false);
    SelectCashItem = CashItem::None;
    // Only the booster touch state is replaced; any other state the match is in stays as it is.
    if (MatchManager* match = MatchManager::Instance; match != nullptr && match->m_TouchState == TouchState::CashItemUse) {
        match->SetTouchState(TouchState::Switching);
    }
    m_CashScenes = 0;

    SetShown(UI_Block.get(), false);
    SetShown(UI_JellyMonText.get(), false);
    m_JellyMonSelectShown = false;
    SetSkipButtonState(false);
    // A tutorial page of the previous play goes with it.
    if (TutorialManager* tutorial = TutorialManager::Instance) tutorial->StopForRestart();
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    engine::RecordCall("UI_ThreeMatch", "MoveLimitSetting");
    // The stored count changes at once, while the label shows it only after its pop, so
    // m_ShownMoves can be briefly ahead of the screen.
    m_ShownMoves = cnt;
    PopLabel(MoveLabel.get(), 1.5f, 0.05f, 0.05f, std::to_string(cnt));
}

void UI_ThreeMatch::MoveWarning() {
    engine::RecordCall("UI_ThreeMatch", "MoveWarning");
    if (engine::GameObject* warning = FromPool(PF_MoveWarning)) {
        // Position and scale are set on each use, so the warning does not depend on what an
        // earlier use left on the pooled object.
        warning->transform()->localPosition = engine::Vector3::zero();
        warning->transform()->localScale = engine::Vector3::one();
    }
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

// Counts the bonus moves up one by one, with a sound and a swell for each. A previous total of 3
// and cnt of 5 shows 4, 5, 6, 7 and 8, then calls the callback.
engine::Co UI_ThreeMatch::CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback) {
    engine::RecordCall("UI_ThreeMatch", "CO_ADMoveLimitSetting");
    // A Ref rather than a raw pointer, because the label may vanish during any of the waits below;
    // it is tested again after each of them.
    engine::Ref<engine::UILabel> moves = MoveLabel;
    // Without a label there is nothing to animate, but one frame still passes before the callback.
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
        // Each step shows the running total: the previous total plus the moves added so far.
        m_ShownMoves = _prvTotalcnt + i + 1;
        moves->SetText(std::to_string(m_ShownMoves));
        moves->transform()->localScale = engine::Vector3::one();
    }
    // Set again after the loop, so the stored total is right even when the label was missing or
    // went away partway.
    m_ShownMoves = _prvTotalcnt + cnt;
    if (moves) moves->transform()->localScale = engine::Vector3::one();
    if (_EndCallback) _EndCallback();
}

// ---- score ----

void UI_ThreeMatch::SetGaugeFill(float fill) {
    // Scores far above the third star would push the fill past 1, so it is clamped. The value is
    // stored even when there is no gauge sprite.
    m_GaugeFill = std::clamp(fill, 0.0f, 1.0f);
    if (engine::UISprite* gauge = ScoreGauge.get()) gauge->SetFillAmount(m_GaugeFill);
}

// Hides the stars, empties the gauge and places the three marks for the stage's own star scores.
// Hiding the stars matters to ScoreUpdate, which rewards only stars that are not yet active.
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
    // The third-star score is the divisor below; without it the marks stay where they are.
    if (stage == nullptr || stage->scoreStar3 == 0) return;
    // The gauge reaches from -GaugeHalfSpan to +GaugeHalfSpan, and span is the distance from its
    // left end to the third mark. As an example, a half span of 100 and a third mark at 60 give a
    // span of 160. A first star at 1000 of 4000 points has share 0.25, so its mark lands at 40 -
    // 100 + 4 = -56.
    const float span = star3_Pos_x + GaugeHalfSpan;
    auto place = [](engine::GameObject* mark, float x) {
        if (mark == nullptr) return;
        engine::Transform* t = mark->transform();
        t->localPosition = engine::Vector3(x, t->localPosition.y, 0.0f);
    };
    // Both scores are cast first; an integer division would give 0 for any star score below the
    // third.
    Start1_Score_Percent = static_cast<float>(stage->scoreStar1) / static_cast<float>(stage->scoreStar3);
    place(Score1_trm.get(), span * Start1_Score_Percent - GaugeHalfSpan + 4.0f);
    Start2_Score_Percent = static_cast<float>(stage->scoreStar2) / static_cast<float>(stage->scoreStar3);
    place(Score2_trm.get(), span * Start2_Score_Percent - GaugeHalfSpan + 4.0f);
    // The part of the gauge that is full when the third star is reached: 160 / 200 = 0.8 in the
    // example above. The rest is room for higher scores.
    Start3_Gauge_Percent = span / (2.0f * GaugeHalfSpan);
    // Placed from the saved layout position, not from where the mark stands now, so it does not
    // creep 4 units further with each play.
    place(Score3_trm.get(), star3_Pos_x + 4.0f);
}

void UI_ThreeMatch::ScoreUpdate(int score, bool init) {
    engine::RecordCall("UI_ThreeMatch", "ScoreUpdate");
    m_ShownScore = score;
    PopLabel(ScoreLabel.get(), 1.2f, 0.07f, 0.03f, std::to_string(score));
    // Without a third-star score there is nothing to divide by: the gauge stays empty.
    const ::Stage* stage = MatchManager::Instance != nullptr ? MatchManager::Instance->m_CSD.get() : nullptr;
    if (stage == nullptr || stage->scoreStar3 == 0) {
        SetGaugeFill(0.0f);
        return;
    }
    // The share of the third-star score, on the same scale as the star thresholds. It may exceed
    // 1.
    const float x = static_cast<float>(score) / static_cast<float>(stage->scoreStar3);
    const struct {
        engine::GameObject* star;
        bool reached;
        const char* clip;
    } stars[] = {{Star1.get(), x >= Start1_Score_Percent, "star1"},
                 {Star2.get(), x >= Start2_Score_Percent, "star2"},
                 {Star3.get(), x >= 1.0f, "star3"}};
    for (const auto& s : stars) {
        // An active star was already rewarded, so its sparkle and sound come once per play. A
        // single large gain can light several stars in one call.
        if (s.star == nullptr || !s.reached || s.star->activeSelf()) continue;
        if (StarGaugeSetting) {
            if (auto* sparkle = ObjectPool::Instance != nullptr && PF_GetStarEffect
                                    ? ObjectPool::Instance->GetObject<ParticleManager>(PF_GetStarEffect.get(), transform())
                                    : nullptr) {
                sparkle->Play(s.star->transform()->position(), 0, -2.0f);
            }
        }
        // With init set the stars still light up, but without their sounds.
        if (!init) SoundManager::Instance()->PlayEffect(s.clip, false, 1.0f);
        s.star->SetActive(true);
    }
    // Scales the share so that the fill meets the marks: with a third-star share of 0.8, half of
    // the third-star score fills 0.4 of the gauge.
    SetGaugeFill(x * Start3_Gauge_Percent);
}

// ---- the rest of the HUD's contract ----

void UI_ThreeMatch::VisibleAdRewardBox() {
    engine::RecordCall("UI_ThreeMatch", "VisibleAdRewardBox");
    if (auto* box = Popup_Manager::INSTANCE()->Popup<AdGiftBox>(AdGiftBox::Index)) box->AppearADRewardBox();
}

void UI_ThreeMatch::JellyMon_Select(bool show) {
    engine::RecordCall("UI_ThreeMatch", "JellyMon_Select");
    m_JellyMonSelectShown = show;
    // Activating the blocker is what makes UIBlock::OnEnable fit its two sprites to the board, so
    // the frame is measured at the moment it is shown.
    SetShown(UI_Block.get(), show);
    SetShown(UI_JellyMonText.get(), show);
}

// Takes the first two plain pieces in board order as the swap pair and starts the cheat burst from
// the cell of the first. It does nothing unless the match is waiting for a move.
void UI_ThreeMatch::setCheatClearClick() {
    engine::RecordCall("UI_ThreeMatch", "setCheatClearClick");
    MatchManager* match = MatchManager::Instance;
    AbilityManager* abilities = AbilityManager::Instance;
    if (match == nullptr || abilities == nullptr || match->m_StepType != StepType::Wait) return;
    // The loop fills Swap_A only when it is empty, so a pair left from an earlier swap has to be
    // cleared first.
    Item::Swap_A = nullptr;
    Item::Swap_B = nullptr;
    for (Board* cell : match->m_ListBoard) {
        Item* item = cell->IsItemExist() ? cell->m_Item.get() : nullptr;
        // The cast gives null for an empty cell as well as for special pieces, so this one test
        // skips both.
        if (dynamic_cast<NormalItem*>(item) == nullptr) continue;
        if (!Item::Swap_A) {
            Item::Swap_A = item;
        } else {
            Item::Swap_B = item;
            break;
        }
    }
    // A board without two plain pieces has no pair to burst from.
    if (!Item::Swap_A || !Item::Swap_B) return;
    abilities->Ability_Cheat(Item::Swap_A->m_Board.get(), nullptr);
}

// Buttons are told apart by the name of their object, so renaming one in the layout cuts it off
// from its action here. Unknown names do nothing.
void UI_ThreeMatch::ButtonClick(engine::GameObject* obj) {
    if (obj == nullptr) return;
    engine::RecordCall("UI_ThreeMatch", "ButtonClick");
    MatchManager* match = MatchManager::Instance;
    // False when there is no match manager, which lets the branches below use match without
    // another test once waiting holds.
    const bool waiting = match != nullptr && match->m_StepType == StepType::Wait;
    const std::string& name = obj->name();
    if (name == "SkipButton") {
        SetSkipButtonState(false);
        if (match != nullptr) match->SkipBonusTime();
    } else if (name == "Pause") {
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        const bool cleared = match != nullptr && match->m_MatchState == MatchState::GameClear;
        // Pause opens while the board waits for a move. After a clear it opens only if no other
        // popup is up, so it does not stack on top of one.
        if (waiting || (cleared && popups->popup_stack.empty())) {
            // Popup_Push takes no argument, so the popup to open has to be chosen beforehand.
            popups->popup_index = PausePopup;
            popups->Popup_Push();
        }
    } else if (name == "Button_Start") {
        if (waiting) match->StartGame();
    } else if (name == "Button_End") {
        if (waiting) {
            // The reason is stored before the state changes, so that whatever reacts to GameFail
            // already finds it.
            if (MissionManager* mission = MissionManager::Instance) mission->m_FailType = FailType::Limit_Move;
            match->SetMatchState(MatchState::GameFail);
        }
    } else if (name == "C_Item1" || name == "C_Item2" || name == "C_Item3") {
        // The last character gives the booster: "C_Item1" becomes 0 and "C_Item3" becomes 2. The
        // button names must therefore follow the order of the CashItem values.
        const auto booster = static_cast<CashItem>(name.back() - '1');
        // A tap on the booster already selected puts it away again.
        if (SelectCashItem == booster) {
            CashItemSelect(CashItem::None);
        } else {
            // The pressed button is known only for the length of this call; clearing it afterwards
            // keeps later selections made from elsewhere from being tied to it.
            m_PressedButton = obj;
            CashItemSelect(booster);
            m_PressedButton = nullptr;
        }
    }
}

// Makes ButtonClick reachable by its name; the string must match the one that callers look up.
void UI_ThreeMatch::RegisterMethods() { engine::Methods::Register("ButtonClick", &UI_ThreeMatch::ButtonClick); }
