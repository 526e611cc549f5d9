/*
 * Opens, stacks and closes the popups, and decides on the back key and the interstitials shown on
 * a return to the app. A caller sets popup_index and calls Popup_Push; the coroutine displaypop
 * puts the popup on the stack, locks input, waits, then shows and initialises it. Popup_Pop hides
 * the top one, puts the dimmer under the next and runs the follow-up of the closed one. Build must
 * have read the table before a popup is made, and RegisterTypes must run before Build so that
 * component names resolve. The flags shared with the rest of the game live on GameRoot.
 */
#include "shell/stage/Popup_Manager.h"

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "match/MatchManager.h"
#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/core/InputEvents.h"
#include "platform/json/JsonDocument.h"
#include "platform/layout/UIComponents.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "shell/stage/BackClickPop.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Loading.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/TutorialManager.h"
#include "storage/CurrentSave.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TimeManager.h"

namespace {

// The popup table: the opening kind, whether the push sets it (false: the kind of the
// previous push stays in force), whether the popup has an Init, and the sound played after it.
struct Row {
    // Chooses the wait before the popup shows: one frame for a child, ParentsDelay seconds for a
    // parent.
    PopUpType kind;
    bool setsKind;
    bool hasInit;
    const char* sound;  // "" for none
};
constexpr PopUpType P = PopUpType::parents;
constexpr PopUpType C = PopUpType::child;
// The position in the list is the popup's index, four to a line: the goal popup, 6, is the third
// entry of the second line, the pause popup, 17, the second of the fifth. An entry added or
// removed in the middle shifts all that follow.
constexpr Row kRows[Popup_Manager::PopupCount] = {
    {P, true, true, "reward"},   {P, true, true, "popup"},  {P, true, true, "popup"},   {C, true, false, ""},
    {C, true, true, "gameover"}, {C, true, true, "popup"},  {C, true, true, "popup"},   {C, true, true, "popup"},
    {C, true, true, "popup"},    {P, true, true, "reward"}, {P, true, true, "popup"},   {P, true, true, "popup"},
    {C, true, true, "reward"},   {P, true, true, "popup"},  {C, true, true, "popup"},   {C, true, true, "popup"},
    {P, true, true, ""},         {P, true, true, "popup"},  {P, true, true, ""},        {C, true, true, "popup"},
    {C, true, true, "popup"},    {P, true, true, "popup"},  {C, true, true, "popup"},   {C, true, false, ""},
    {C, true, true, "reward"},   {P, false, true, "reward"}, {P, true, true, "popup"},  {P, true, true, "reward"},
    {P, false, true, "popup"},   {P, false, true, "popup"}, {P, false, true, "popup"},  {P, false, true, "popup"},
    {P, true, true, "popup"},    {P, true, true, "popup"},  {P, true, true, "popup"},   {P, true, true, "popup"},
    {P, true, true, "popup"},    {P, false, true, "popup"}, {P, true, true, "popup"},   {P, false, true, "popup"},
    {P, false, true, "popup"},   {P, false, false, ""},     {P, false, false, ""},      {P, false, true, "popup"},
    {P, false, false, ""},
};
// Popup 29 opens without the dimmer.
constexpr int kNoDimmerPopup = 29;
constexpr int kStarChestPopup = PopupType::StarRewardPop;
constexpr int kShopPopup = 2;
constexpr int kNoAdsPopup = 7;
constexpr int kRatePopup = 8;
constexpr int kNoticePopup = 33;
// Compared with CurrentSave::MapCurrentStage(): at 9 no interstitial is shown, from 10 on they are
// possible.
constexpr int kStagesBeforeAds = 10;

// The popups made with the stack: the shop (the game keeps its timers and gold up to date
// from the start), the continue offer, the goal popup and the pause popup (the stage's).
constexpr int kBuiltAtStart[] = {kShopPopup, GameContinuePop::Index, PopupType::Mission, PopupType::Pause};

constexpr const char* kTable = "Config/Popups";
constexpr const char* kPlaceholder = "UI/Popup_Placeholder";
constexpr const char* kDimmer = "UI/Popup_Dimmer";


// The root's own panel comes first; a root without one is measured by a panel found among its
// children, and null means the popup has no depth to set.
engine::UIPanel* RootPanel(engine::GameObject* root) {
    if (root == nullptr) return nullptr;
    if (auto* panel = root->GetComponent<engine::UIPanel>()) return panel;
    return root->GetComponentInChildren<engine::UIPanel>(true);
}

// Moves every panel of the popup by the same amount, so that its root panel draws at depth.
void SetPopupDepth(engine::GameObject* root, int depth) {
    engine::UIPanel* top = RootPanel(root);
    if (top == nullptr) return;
    // Example: a root panel at 10 with an inner one at 12, asked for depth 30, gives a delta of 20
    // and depths of 30 and 32, so the order inside the popup is kept.
    const int delta = depth - top->depth();
    if (delta == 0) return;
    for (engine::UIPanel* panel : root->GetComponentsInChildren<engine::UIPanel>(true)) panel->SetDepth(panel->depth() + delta);
}

GameRoot* Game() { return GameRoot::Instance; }

}  // namespace

void PlaceholderPop::ExitClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) {
        closer->ComeBackGame();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
}

void Popup_Manager::RegisterTypes() {
    Parent_Pop::RegisterMethods();
    Child_Pop::RegisterMethods();
    Banner_Pop::RegisterMethods();
    engine::Methods::Register("ExitClick", &PlaceholderPop::ExitClick);
    engine::UIComponents::Register<Parent_Pop>("Parent_Pop");
    engine::UIComponents::Register<Child_Pop>("Child_Pop");
    engine::UIComponents::Register<Banner_Pop>("Banner_Pop");
    engine::UIComponents::Register<PlaceholderPop>("PlaceholderPop");
    engine::UIComponents::Register<MissionPop>("MissionPop");
    engine::UIComponents::Register<GameContinuePop>("GameContinuePop");
    GameContinuePop::RegisterMethods();
}

void Popup_Manager::Awake() {
    // The first manager keeps the slot; a second one does not replace it.
    if (engine::SingletonSlot<Popup_Manager>::Get() == nullptr) engine::SingletonSlot<Popup_Manager>::Set(this);
}

void Popup_Manager::OnDestroy() {
    // A stack on its way out makes no more popups.
    popup_list.m_Builder = nullptr;
    engine::SingletonSlot<Popup_Manager>::Clear(this);
}

void Popup_Manager::Start() { Init(); }

void Popup_Manager::Build(bool allAtStart) {
    if (m_Built) return;
    m_Built = true;
    popup_bg = engine::UILayout::Instantiate(kDimmer, gameObject());
    // What the table file gives, kept with the document it was read from: a sweep builds the
    // stack from the same document for every game. Its faults are told again at every build.
    struct ReadTable {
        std::shared_ptr<const nlohmann::json> doc;
        std::string source;
        std::array<TableRow, PopupCount> rows;
        std::vector<std::string> faults;
    };
    // Outlives the manager, so a later one on the same thread can skip reading the rows again.
    thread_local ReadTable kept;
    std::string error;
    std::shared_ptr<const nlohmann::json> doc = engine::json::LoadShared(kTable, m_TableSource, error);
    // Documents are compared by pointer: the same shared document from the same source means the
    // rows still hold. A failed load is never taken as known, so its error is recorded afresh.
    if (!doc || doc != kept.doc || m_TableSource != kept.source) {
        ReadTable read{doc, m_TableSource, {}, {}};
        // Stands in for a missing or malformed table, so the loop below runs over an empty list
        // and every row keeps its empty layout, which MakeRoot turns into a placeholder.
        const nlohmann::json none = nlohmann::json::object({{"popups", nlohmann::json::array()}});
        const nlohmann::json* table = doc.get();
        if (!table || !table->is_object() || !table->contains("popups") || !(*table)["popups"].is_array()) {
            read.faults.push_back(table ? m_TableSource + ": \"popups\" must be a list; every popup is a placeholder"
                                        : error);
            table = &none;
        }
        for (const nlohmann::json& row : (*table)["popups"]) {
            // The order matters: the type is tested before get reads the value, and && stops at
            // the first test that fails.
            const bool ok = row.is_object() && row.contains("index") && row["index"].is_number_integer() &&
                            row["index"].get<int>() >= 0 && row["index"].get<int>() < PopupCount;
            if (!ok) {
                read.faults.push_back(m_TableSource + ": a popup row without an index 0 to 44 is left out");
                continue;
            }
            auto text = [&row](const char* key) {
                return row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
            };
            // A key that is missing or no string gives an empty text. When two rows name the same
            // index, the later one wins.
            read.rows[static_cast<std::size_t>(row["index"].get<int>())] = {text("name"), text("layout"), text("component")};
        }
        kept = std::move(read);
    }
    for (const std::string& fault : kept.faults) engine::Log::Error(fault);
    m_Table = kept.rows;
    // The builder holds this manager's pointer, which is why OnDestroy removes it.
    popup_list.m_Builder = [this](int index) { MakeRoot(index, false); };
    for (int index : kBuiltAtStart) {
        // The goal popup is made here in both modes, the other three only when allAtStart is set.
        if (index != PopupType::Mission && !allAtStart) continue;
        popup_list.m_Made[index] = true;
        if (!popup_list.m_Roots[index]) MakeRoot(index, true);
    }
}

void Popup_Manager::MakeRoot(int index, bool atStart) {
    const TableRow& row = m_Table[index];
    // Popup 12 without a name in the table is called "Popup12".
    const std::string name = row.name.empty() ? "Popup" + std::to_string(index) : row.name;
    // The expression yields a temporary string in both cases, and the reference keeps it alive to
    // the end of the method.
    const std::string& layout = row.layout.empty() ? std::string(kPlaceholder) : row.layout;
    engine::GameObject* root = nullptr;
    if (atStart) {
        root = engine::UILayout::Instantiate(layout, gameObject());
    } else {
        // Laid out hidden: nothing of it wakes or lays out before it first shows.
        root = engine::GameObject::Create(name, gameObject());
        root->SetActive(false);
        // A root created by hand is given the manager's layer before the layout is applied to it.
        root->SetLayer(gameObject()->layer());
        engine::UILayout::Apply(layout, root);
    }
    root->SetName(name);
    if (row.layout.empty()) {
        // A placeholder still carries the popup's component when the game already has it
        // (the continue offer's stand-in).
        if (!row.component.empty() && engine::UIComponents::Create(row.component, root) == nullptr) {
            engine::Log::Error(m_TableSource + ": popup " + std::to_string(index) + " names the unknown component \"" +
                               row.component + "\"");
        }
        // The placeholder shows the popup's name, so one can tell which popup was meant.
        if (auto* title = engine::UILayout::Find<engine::UILabel>(root, "Frame/Title")) title->SetText(name);
    }
    // Needed for the roots made at the start, which were instantiated without being hidden first.
    root->SetActive(false);
    popup_list.m_Roots[index] = root;
}

void Popup_Manager::Init() {
    // A stopped displaypop no longer reaches its own decrement, so the counter and the input lock
    // are put right by hand. With no opening under way m_isTouch is left alone, as something else
    // may have locked it.
    if (m_Openings > 0) {
        // Openings under way end here; the input they locked is taken again.
        StopAllCoroutines();
        m_Openings = 0;
        if (GameRoot* game = Game()) game->m_isTouch = true;
    }
    for (std::size_t i = 0; i < popup_list.size(); ++i) {
        if (const engine::Ref<engine::GameObject>& root = popup_list.built(i)) root->SetActive(false);
    }
    // No popup counts as the last one requested, so the next push goes through whatever its index.
    beforeindex = -1;
    popup_stack.clear();
    if (popup_bg) {
        SetPopupDepth(popup_bg.get(), DimmerRestDepth);
        popup_bg->SetActive(false);
    }
}

void Popup_Manager::Popup_Push() {
    const int index = popup_index;
    if (index < 0 || index >= PopupCount) {
        engine::Log::Error("Popup_Manager: there is no popup " + std::to_string(index));
        return;
    }
    // A repeated request is dropped until a pop or Init resets beforeindex. Only the latest index
    // is remembered: 6, 6 opens one popup, while 6, 17, 6 puts three entries on the stack.
    if (index == beforeindex) return;
    beforeindex = index;
    // Popups 25 and 28 to 31, for example, keep the kind of the push before them, so their wait
    // depends on what was opened last.
    if (kRows[index].setsKind) m_popuptype = kRows[index].kind;
    engine::Recorder<Pushed>::Add({index, engine::Time::frameCount()});
    // The index is handed over by value because popup_index may already name another popup when
    // the coroutine goes on after its wait.
    StartCoroutine(displaypop(index));
}

int Popup_Manager::TopDepth() const {
    // Popups lie two depths apart: the first at PopupBaseDepth, the second at +2, the third at +4.
    // The step leaves a free depth under each one for the dimmer. An empty stack gives the base
    // depth too.
    return PopupBaseDepth + 2 * static_cast<int>(popup_stack.empty() ? 0 : popup_stack.size() - 1);
}

void Popup_Manager::PlaceDimmerUnder(int index) {
    if (!popup_bg) return;
    const engine::UIPanel* panel = RootPanel(popup_list[index].get());
    // One below the popup's root panel; for a popup without a panel, one below the depth its place
    // in the stack would have.
    SetPopupDepth(popup_bg.get(), (panel != nullptr ? panel->depth() : TopDepth()) - 1);
}

engine::Co Popup_Manager::displaypop(int index) {
    // Entered before the wait, so the popup already counts as open: a pop during the wait removes
    // it, and the check after the wait notices.
    popup_stack.push_back(index);
    engine::GameObject* root = popup_list[index].get();
    SetPopupDepth(root, TopDepth());
    PlaceDimmerUnder(index);
    // The dimmer appears at once, ahead of the popup itself.
    if (popup_bg) popup_bg->SetActive(index != kNoDimmerPopup);
    m_Openings += 1;
    // Locked for the length of the wait; BackKey tests the same flag, so the back key cannot close
    // a popup that is still opening.
    if (GameRoot* game = Game()) game->m_isTouch = false;
    if (m_popuptype == PopUpType::child) {
        co_await engine::NextFrame();
    } else {
        co_await engine::WaitForSeconds(ParentsDelay);
    }
    // Input comes back only when no other popup is still opening.
    m_Openings -= 1;
    // Example: two pushes in a row bring the counter to 2; the first wait to end leaves 1 and
    // input stays locked, the second frees it.
    if (m_Openings == 0) {
        if (GameRoot* game = Game()) game->m_isTouch = true;
    }
    // A popup closed during its opening stays closed.
    if (!IsOpen(index)) co_return;
    // Fetched again, since the root may have changed or gone during the wait.
    root = popup_list[index].get();
    if (root != nullptr) root->SetActive(true);
    engine::Log::Info("popup_index::::::::::::::::::::" + std::to_string(index));
    engine::Log::Info("popup_stack::::::::::::::::::::" + std::to_string(popup_stack.size()));
    const Row& row = kRows[index];
    // This also skips the sound; the rows without an Init name none.
    if (!row.hasInit) co_return;
    if (BackClickPop* pop = PopupComponent(index)) {
        pop->Init();
    } else {
        engine::Log::Error("Popup_Manager: popup " + std::to_string(index) + " has no popup component to start");
    }
    // Done after the popup's Init, so the pools are rebuilt around the field as it stands once the
    // result has been filled in.
    if (index == PopupType::GameResult && ObjectPool::Instance != nullptr) ObjectPool::Instance->ObjectPoolClear();
    if (row.sound[0] != '\0') SoundManager::Instance()->PlayEffect(row.sound, false, 1.0f);
}

// The immediate opening: no wait, no input lock, no Init and no sound. It leaves beforeindex and
// the popup kind alone, does not filter out repeats, and always turns the dimmer on.
void Popup_Manager::Popup_Push1() {
    const int index = popup_index;
    if (index < 0 || index >= PopupCount) return;
    popup_stack.push_back(index);
    SetPopupDepth(popup_list[index].get(), TopDepth());
    PlaceDimmerUnder(index);
    if (popup_bg) popup_bg->SetActive(true);
    if (popup_list[index]) popup_list[index]->SetActive(true);
}

void Popup_Manager::Popup_Pop() {
    // Lets the popup that just closed be opened again; otherwise Popup_Push would take the request
    // for a repeat.
    beforeindex = -1;
    if (popup_stack.empty()) {
        if (popup_bg) popup_bg->SetActive(false);
        const GameRoot* game = Game();
        // A pop with nothing open asks whether to quit, except during a match, where it only makes
        // sure that the dimmer is off.
        if (game != nullptr && game->GetGameState() != GAMESTATE::ThreeMatch) {
            popup_index = QuitPopup;
            Popup_Push();
        }
        return;
    }
    const int closed = popup_stack.back();
    // Off the stack before anything else runs, so the refresh and the follow-up may push popups of
    // their own.
    popup_stack.pop_back();
    if (popup_list[closed]) popup_list[closed]->SetActive(false);
    if (popup_stack.empty()) {
        if (popup_bg) popup_bg->SetActive(false);
    } else {
        const int top = popup_stack.back();
        PlaceDimmerUnder(top);
        // Set anew because the popup that closed and the one now on top may differ in whether they
        // have a dimmer.
        if (popup_bg) popup_bg->SetActive(top != kNoDimmerPopup);
        // The continue offer shows the gold the shop may have added.
        if (top == GameContinuePop::Index) {
            if (GameContinuePop* offer = Popup<GameContinuePop>(top)) offer->nowGoldSetting();
        }
        // Only the popup that comes back on top is refreshed, not those lying deeper.
        if (m_Refresh[top]) m_Refresh[top]();
    }
    // The follow-up of the popup that closed (not of a newer request still opening).
    FollowUp(closed);
}

void Popup_Manager::FollowUp(int index) {
    GameRoot* game = Game();
    switch (index) {
        case 0:
            // The daily steps are left out when m_adsRewardchk is set; the flag falls either way,
            // so it holds back one close.
            if (game != nullptr && !game->m_adsRewardchk) {
                MyInfoSetting();
                TimeManager::Instance()->DailySetting();
            }
            if (game != nullptr) game->m_adsRewardchk = false;
            break;
        case 1:
            // The map adds the coupon's gold (its follow-up) before the flag clears.
            if (m_FollowUps[index]) m_FollowUps[index]();
            if (game != nullptr) game->m_coupongoldechk = false;
            // Leaves at once, as the follow-up has already run and the shared call at the end
            // would run it again.
            return;
        case kShopPopup:
            shoppopchk = false;
            break;
        case kNoAdsPopup:
            addfree_popupchk = false;
            break;
        case kRatePopup:
            if (game != nullptr) game->m_ratepopchk = false;
            break;
        case kNoticePopup:
            // Takes effect on map stage 29 while the flag is still down; setting and saving the
            // flag keeps a later close from doing it again.
            if (game != nullptr && CurrentSave::MapCurrentStage() == 29 && !game->m_specialPopchk) {
                game->m_specialPopchk = true;
                SecurityPlayerPrefs::SetBool("SpecialPopchk", true);
            } else {
                return;  // the map's part below runs only with the flag just set
            }
            break;
        default:
            break;
    }
    // The follow-ups of the layers above run after the stack's own part.
    if (m_FollowUps[index]) m_FollowUps[index]();
}

void Popup_Manager::SetFollowUp(int index, std::function<void()> followUp) {
    // One follow-up per popup: a second call replaces the first, an empty function removes it, and
    // an index outside the table is ignored.
    if (index >= 0 && index < PopupCount) m_FollowUps[index] = std::move(followUp);
}

void Popup_Manager::SetRefresh(int index, std::function<void()> refresh) {
    // Runs when this popup becomes the top again after another one closed over it, while a
    // follow-up runs when the popup itself closes.
    if (index >= 0 && index < PopupCount) m_Refresh[index] = std::move(refresh);
}

BackClickPop* Popup_Manager::PopupComponent(int index) const { return Popup<BackClickPop>(index); }

// Asks the stack, so it is true from the start of the opening, before the popup can be seen.
// IsShown asks whether the root is active, which can also hold for a popup that is not on the
// stack.
bool Popup_Manager::IsOpen(int index) const {
    for (int i : popup_stack) {
        if (i == index) return true;
    }
    return false;
}

bool Popup_Manager::IsShown(int index) const {
    return index >= 0 && index < PopupCount && popup_list.built(index) && popup_list.built(index)->activeSelf();
}

void Popup_Manager::MyInfoSetting() {
    if (dailyGrant) dailyGrant();
}

// ---- the back key ----

void Popup_Manager::Update() {
    if (engine::InputEvents::backKeyDown()) BackKey();
}

void Popup_Manager::BackKey() {
    GameRoot* game = Game();
    // Ignored while input is locked, as during an opening.
    if (game == nullptr || !game->m_isTouch) return;
    const GAMESTATE screen = game->GetGameState();
    if (popup_stack.empty()) {
        switch (screen) {
            case GAMESTATE::WorldMap:
                // The star chest can be visible without a stack entry, so it is hidden directly
                // rather than by Popup_Pop, and starChestBack carries on from there.
                if (IsShown(kStarChestPopup)) {
                    popup_list[kStarChestPopup]->SetActive(false);
                    if (starChestBack) starChestBack();
                } else {
                    popup_index = QuitPopup;
                    Popup_Push();
                }
                break;
            case GAMESTATE::ThreeMatch: {
                const MatchManager* match = MatchManager::Instance;
                if (match == nullptr) break;
                if (match->m_StepType == StepType::Wait) {
                    TutorialManager* tutorial = TutorialManager::Instance;
                    if (tutorial != nullptr && tutorial->isTutorial) {
                        // During a tutorial the key ends the tutorial; a further press can then
                        // open the pause popup.
                        tutorial->Tutorial_End();
                    } else {
                        popup_index = PopupType::Pause;
                        Popup_Push();
                    }
                } else if (match->m_MatchState == MatchState::GameClear) {
                    // Once the stage is cleared the pause popup opens even when the step is not
                    // Wait. In other states of a busy board the key does nothing.
                    popup_index = PopupType::Pause;
                    Popup_Push();
                }
                break;
            }
            case GAMESTATE::CarPort:
                if (carPortBack) carPortBack();
                break;
            case GAMESTATE::Main:
                break;
        }
        return;
    }
    // With the star chest showing along with the result popup, the key is swallowed so that
    // neither closes.
    if (IsShown(PopupType::GameResult) && IsShown(kStarChestPopup)) return;
    if (screen == GAMESTATE::CarPort && (game->playstatechk || game->gameresultchk) &&
        popup_stack.back() == PopupType::GameResult) {
        // The car port's own way back takes the place of the result popup's BackButtonClick here.
        if (carPortBack) carPortBack();
        return;
    }
    if (BackClickPop* pop = PopupComponent(popup_stack.back())) pop->BackButtonClick();
}

// ---- interstitials ----

bool Popup_Manager::AdPlaying() const { return Ads.IsAdPlaying && Ads.IsAdPlaying(); }

bool Popup_Manager::LoadingShown() const {
    const Loading* overlay = Loading::Instance;
    return overlay != nullptr && overlay->m_isShow;
}

bool Popup_Manager::AdsRemoved() const {
    const GameRoot* game = Game();
    // Without a GameRoot the ads count as removed, so the checks that ask this show none.
    return game == nullptr || game->m_GameData.AdsFreeChk;
}

void Popup_Manager::ShowResumeInterstitial() {
    GameRoot* game = Game();
    // The caller must have made sure that there is a GameRoot. The count goes up even when no
    // FullAd_Show is installed, and AddFreePopSetting reads it.
    game->m_fulladdisplaycnt += 1;
    game->m_add_displaychk = false;
    game->ResumeAdsTimechk();
    if (Ads.FullAd_Show) Ads.FullAd_Show();
}

// Only a question, it changes nothing. PausePop::QuitClick asks it before calling
// adddisplaysetting.
bool Popup_Manager::addisplaychk() const {
    const GameRoot* game = Game();
    return game != nullptr && CurrentSave::MapCurrentStage() >= kStagesBeforeAds && !AdsRemoved() &&
           game->m_gameresult_add_displaychk;
}

void Popup_Manager::adddisplaysetting() {
    GameRoot* game = Game();
    if (game == nullptr || CurrentSave::MapCurrentStage() < kStagesBeforeAds || AdPlaying() || LoadingShown() ||
        AdsRemoved() || !game->m_gameresult_add_displaychk) {
        return;
    }
    // Lowered before the ad is shown, so a second call does nothing until the flag is raised
    // again.
    game->m_gameresult_add_displaychk = false;
    game->m_fulladdisplaycnt += 1;
    game->GameResultAddChk();
    if (Ads.FullAd_Show) Ads.FullAd_Show();
}

bool Popup_Manager::SkipOnce(GameRoot& game, bool& flag) {
    if (!flag) return false;
    // The skipped occasion still calls ResumeAdsTimechk, just as a shown interstitial does. A true
    // result tells the caller to stop, and the lowered flag lets the next occasion through.
    game.ResumeAdsTimechk();
    flag = false;
    return true;
}

bool Popup_Manager::ResumeAdDue(const GameRoot& game) const {
    return CurrentSave::MapCurrentStage() >= kStagesBeforeAds && !LoadingShown() && !AdPlaying() && !AdsRemoved() &&
           game.m_add_displaychk;
}

void Popup_Manager::ResumeAdsChk() {
    GameRoot* game = Game();
    // Called by PausePop::Init after a return to the app. Unlike OnResumePauseChk it does not ask
    // for an empty stack, as the pause popup itself is open at that moment.
    if (game == nullptr || SkipOnce(*game, game->freemovechk)) return;
    if (ResumeAdDue(*game)) ShowResumeInterstitial();
}

void Popup_Manager::OnResumePauseChk() {
    GameRoot* game = Game();
    // The tests stop at the first that holds: with both flags set, this return uses up freemovechk
    // and m_ratechk remains for the next one.
    if (game == nullptr || SkipOnce(*game, game->freemovechk) || SkipOnce(*game, game->m_ratechk)) return;
    if (game->GetGameState() == GAMESTATE::ThreeMatch) {
        const TutorialManager* tutorial = TutorialManager::Instance;
        const MatchManager* match = MatchManager::Instance;
        if (tutorial != nullptr && tutorial->isTutorial) return;
        // In the bonus, clear and fail states the stage is already ending, so no pause popup is
        // put over it.
        if (match != nullptr && (match->m_MatchState == MatchState::BonusTime ||
                                 match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail)) {
            return;
        }
        if (!AdPlaying() && popup_stack.empty()) {
            popup_index = PopupType::Pause;
            Popup_Push();
            // Set after the push and still in time: displaypop waits before it calls
            // PausePop::Init, which reads the flag and makes the ad check. That is why no
            // interstitial is started here during a match.
            game->OnResumechk = true;
        }
        // Done whether or not the pause popup opened, after AdPlaying was asked above.
        if (Ads.ClearAdPlaying) Ads.ClearAdPlaying();
        return;
    }
    // Outside a match the interstitial comes directly, but not over an open popup.
    if (ResumeAdDue(*game) && popup_stack.empty()) ShowResumeInterstitial();
}

void Popup_Manager::AddFreePopSetting() {
    const GameRoot* game = Game();
    if (game == nullptr) return;
    const int shown = game->m_fulladdisplaycnt;
    // Raises the offer after exactly 2 or 4 interstitials, not after 3 or 5, and only while
    // AdsFreeDisplayCnt is at most 7. Closing the popup lowers addfree_popupchk again in FollowUp.
    if (CurrentSave::MapCurrentStage() >= kStagesBeforeAds && !AdsRemoved() && game->m_addfreedisplaychk &&
        (shown == 2 || shown == 4) && game->m_GameData.AdsFreeDisplayCnt <= 7) {
        addfree_popupchk = true;
    }
}

void Popup_Manager::OnApplicationPause(bool paused) {
    // A pause or return reported while an ad plays is not taken for the player leaving the app.
    if (AdPlaying()) return;
    engine::Log::Info("PausePop Open: True");
    if (paused) {
        isPause = true;
    } else if (isPause) {
        isPause = false;
        OnResumePauseChk();
    }
}
