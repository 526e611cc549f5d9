/*
 * Runs a reward chest that draws two random prizes, shows them in a popup and pays them out,
 * either against collected stars or in an ad mode that charges no stars. Init resets the state and
 * hides the popup, OnClickReward shows it, OnClickOpenBox loads or draws the prizes, and GetReward
 * or GetADReward pays and calls Init again. Two flags guard this order: _isEnd blocks a second
 * opening until the next Init, and m_Drawn allows doubling and collecting only while prizes are
 * drawn and unpaid. Drawn prizes are stored at once under a key for the mode, so an uncollected
 * chest gives the same prizes when reopened.
 */
#include "meta/StarRewardBox.h"

#include <sstream>

#include "meta/UI_StarRewardPopup.h"
#include "meta/WorldMapUI.h"
#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/ui/UILabel.h"
#include "services/AdManager.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

using Kind = StarRewardBox::RandomItemType;

namespace {
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Gold: return "Gold";
        case Kind::Hammer: return "Hammer";
        case Kind::Bomb: return "Bomb";
        case Kind::Rainbow: return "Rainbow";
        case Kind::Max: break;
    }
    return "Max";
}

// The undoubled count of a prize. Both the range check in LoadPrizes and the doubling cap in
// EndAdCallback are measured from it.
int BaseCount(Kind kind) { return kind == Kind::Gold ? StarRewardBox::GoldPrize : 1; }

engine::GameObject* PopupRoot() {
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    return popups->popup_list[StarRewardBox::Popup].get();
}
}  // namespace

std::string StarRewardBox::SpriteName(Kind kind) {
    switch (kind) {
        case Kind::Gold: return economy::Sprite("gold_02");
        case Kind::Hammer: return economy::Sprite("hammer");
        case Kind::Bomb: return economy::Sprite("bomb");
        case Kind::Rainbow: return economy::Sprite("thunder");
        case Kind::Max: break;
    }
    return {};
}

void StarRewardBox::Awake() {}

// Finds the popup component on the first child of the popup root and caches it, so the child order
// there matters. The result can be null, and callers have to test it.
UI_StarRewardPopup* StarRewardBox::PopupComponent() {
    if (_StarRewardPopup) return _StarRewardPopup.get();
    engine::GameObject* root = PopupRoot();
    if (root == nullptr || root->transform()->children().empty()) {
        engine::Log::Error("StarRewardBox: popup 44 has no chest popup");
        return nullptr;
    }
    _StarRewardPopup = root->transform()->children()[0]->gameObject()->GetComponent<UI_StarRewardPopup>();
    if (!_StarRewardPopup) engine::Log::Error("StarRewardBox: the first child of popup 44 is not the chest popup");
    return _StarRewardPopup.get();
}

int StarRewardBox::Requirement() const {
    const auto& rows = TableDataManager::Instance()->m_StarRewardlist;
    if (rows.empty()) return 0;
    // Clamps the index into the table: with 3 rows, -1 reads row 0 and 5 reads row 2.
    const int row = _CurIndex < 0 ? 0 : (_CurIndex >= static_cast<int>(rows.size()) ? static_cast<int>(rows.size()) - 1 : _CurIndex);
    return rows[static_cast<std::size_t>(row)].value;
}

// Also runs after each payout, as the step that makes the chest ready to open again. It leaves the
// stored prizes alone, so a draw that was not collected is found by the next LoadPrizes.
void StarRewardBox::Init(bool _isADReward) {
    _AdReward = _isADReward;
    _CurIndex = SecurityPlayerPrefs::GetInt("RewardIndexKey", 0);
    UI_StarRewardPopup* popup = PopupComponent();
    economy::SetActive(PopupRoot(), false);
    if (popup != nullptr) popup->Init();
    _RewardItemCount = 1;
    _RewardItemCount_2 = 1;
    _Str_RandomItem.clear();
    _Str_RandomItem_2.clear();
    m_Drawn = false;
    _isEnd = true;
    const GameData* save = economy::Save();
    _CurStartCount = std::to_string(save != nullptr ? save->MyRewardStar : 0);
    _RequestStartCount = std::to_string(Requirement());
    if (!_AdReward) SetStarCountLabel(_CurStartCount);
}

// Wires the popup's buttons to this box; the mode decides whether collecting goes through
// GetADReward or GetReward. Each callback tests its Ref first, so a tap does nothing once the Ref
// is empty.
void StarRewardBox::ReSetCallback(bool _isADReward) {
    UI_StarRewardPopup* popup = PopupComponent();
    if (popup == nullptr) return;
    engine::Ref<StarRewardBox> self(this);
    auto call = [self](void (StarRewardBox::*fn)()) {
        return [self, fn] {
            if (self) (self.get()->*fn)();
        };
    };
    popup->SetCallback(call(&StarRewardBox::OnClickOpenBox),
                       call(_isADReward ? &StarRewardBox::GetADReward : &StarRewardBox::GetReward),
                       call(&StarRewardBox::OnClickADReward));
}

// Reads the requirement again before writing the label, so 12 stars against a row value of 20
// shows "12/20". GetReward later charges the number kept here in _RequestStartCount.
void StarRewardBox::SetStarCountLabel(const std::string& _CurCount) {
    _RequestStartCount = std::to_string(Requirement());
    if (!_StartCountLabel) _StartCountLabel = economy::Find<engine::UILabel>(*this, "Count");
    if (_StartCountLabel) _StartCountLabel->SetText(_CurCount + "/" + _RequestStartCount);
}

bool StarRewardBox::isRewardReady() const {
    const GameData* save = economy::Save();
    // Without a star-reward table there is no chest to open.
    return save != nullptr && !TableDataManager::Instance()->m_StarRewardlist.empty() && save->MyRewardStar >= Requirement();
}

void StarRewardBox::OnClickReward(bool _isAD) {
    const GameData* save = economy::Save();
    _CurStartCount = std::to_string(save != nullptr ? save->MyRewardStar : 0);
    // The ad route skips the star check but still has to pass the _isEnd guard below.
    if (!_isAD && !isRewardReady()) return;
    if (!_isEnd) return;
    _isEnd = false;
    ReSetCallback(_AdReward);
    economy::SetActive(PopupRoot(), true);
}

void StarRewardBox::OnClickOpenBox() { StartCoroutine(Co_OpenBox()); }

engine::Co StarRewardBox::Co_OpenBox() {
    co_await engine::NextFrame();
    economy::SetActive(PopupRoot(), true);
    // Kept prizes win over a new draw, so closing the game and reopening the chest cannot change
    // the result. A new draw is stored before the popup shows it.
    if (!LoadPrizes()) {
        RandomItem();
        StorePrizes();
    }
    m_Drawn = true;
    if (UI_StarRewardPopup* popup = PopupComponent()) {
        popup->OpenBox(_Str_RandomItem, _Str_RandomItem_2, _RewardItemCount, _RewardItemCount_2);
    }
}

void StarRewardBox::RandomItem() {
    _RandomItem = static_cast<Kind>(engine::Random::Range(0, 4));
    _RandomItem_2 = static_cast<Kind>(engine::Random::Range(0, 4));
    engine::Log::Info(std::string("RandomItem: ") + KindName(_RandomItem));
    engine::Log::Info(std::string("_RandomItem_2: ") + KindName(_RandomItem_2));
    _RewardItemCount = BaseCount(_RandomItem);
    _RewardItemCount_2 = BaseCount(_RandomItem_2);
    _Str_RandomItem = SpriteName(_RandomItem);
    _Str_RandomItem_2 = SpriteName(_RandomItem_2);
}

// ---- the drawn prizes, kept until collected ----

const char* StarRewardBox::PrizeKey() const { return _AdReward ? "StarChestPrizeAD" : "StarChestPrize"; }

// Writes both kinds, then both counts, separated by spaces. LoadPrizes reads them in this same
// order, so the two must change together.
void StarRewardBox::StorePrizes() const {
    std::ostringstream out;
    out << static_cast<int>(_RandomItem) << ' ' << static_cast<int>(_RandomItem_2) << ' ' << _RewardItemCount << ' '
        << _RewardItemCount_2;
    SecurityPlayerPrefs::SetString(PrizeKey(), out.str());
}

void StarRewardBox::ForgetPrizes() const { SecurityPlayerPrefs::DeleteKey(PrizeKey()); }

// Restores a stored draw, or returns false so that Co_OpenBox makes a new one. The text "1 2 1 2"
// gives kinds 1 and 2 with counts 1 and 2. The fields are set only after both prizes pass the
// check, so damaged text changes nothing here.
bool StarRewardBox::LoadPrizes() {
    const std::string text = SecurityPlayerPrefs::GetString(PrizeKey(), "");
    if (text.empty()) return false;
    std::istringstream in(text);
    int a = -1;
    int b = -1;
    int ca = 0;
    int cb = 0;
    const bool read = static_cast<bool>(in >> a >> b >> ca >> cb);
    // A count may lie between the base and its double, as an ad can have doubled it before it was
    // stored. For a booster that means 1 or 2; a 3 is rejected.
    auto valid = [](int kind, int count) {
        return kind >= 0 && kind < static_cast<int>(Kind::Max) && count >= BaseCount(static_cast<Kind>(kind)) &&
               count <= 2 * BaseCount(static_cast<Kind>(kind));
    };
    if (!read || !valid(a, ca) || !valid(b, cb)) {
        engine::Log::Error(std::string("StarRewardBox: the kept prizes \"") + text + "\" are damaged; new ones are drawn");
        return false;
    }
    _RandomItem = static_cast<Kind>(a);
    _RandomItem_2 = static_cast<Kind>(b);
    _RewardItemCount = ca;
    _RewardItemCount_2 = cb;
    _Str_RandomItem = SpriteName(_RandomItem);
    _Str_RandomItem_2 = SpriteName(_RandomItem_2);
    return true;
}

// ---- doubling ----

void StarRewardBox::OnClickADReward() {
    AdManager* ads = AdManager::Instance;
    if (ads == nullptr || !m_Drawn) return;
    // The video ends later, so the callback holds a Ref and tests it before touching the box.
    engine::Ref<StarRewardBox> self(this);
    ads->Ad_Show(
        [self](bool success) {
            if (self) self->EndAdCallback(success);
        },
        nullptr, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "RewardBoxAD");
}

void StarRewardBox::EndAdCallback(bool _isSuccess) {
    if (!_isSuccess || !m_Drawn) return;
    // Doubled once: a second report of the same video pays no more.
    if (_RewardItemCount >= 2 * BaseCount(_RandomItem) && _RewardItemCount_2 >= 2 * BaseCount(_RandomItem_2)) return;
    _RewardItemCount *= 2;
    _RewardItemCount_2 *= 2;
    // Storing again right after doubling keeps the higher counts if the game closes before the
    // prizes are collected.
    StorePrizes();
    if (UI_StarRewardPopup* popup = PopupComponent()) popup->SetAdResult(_RewardItemCount, _RewardItemCount_2);
    Analytics::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "RewardBoxAD", -1);
}

// ---- collecting ----

void StarRewardBox::Pay(Kind kind, int count, bool sound) {
    if (kind == Kind::Gold) {
        economy::AddGold(count);
        if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
        if (sound) SoundManager::Instance()->PlayEffect("coin", false, 1.0f);
    } else if (kind != Kind::Max) {
        // Booster indices are one lower than the prize kind's value, so the order of
        // RandomItemType must stay in step with them.
        economy::AddBooster(static_cast<int>(kind) - 1, count);
        if (sound) SoundManager::Instance()->PlayEffect("4m", false, 1.0f);
    }
}

void StarRewardBox::GetReward() {
    GameData* save = economy::Save();
    if (!m_Drawn || save == nullptr) return;
    // Cleared before anything is paid, so a second tap on collect returns at the check above.
    m_Drawn = false;
    int need = 0;
    try {
        // std::stoi throws on text that is not a number or does not fit an int; the table row is
        // then used instead.
        need = std::stoi(_RequestStartCount);
    } catch (const std::exception&) {
        need = Requirement();
    }
    // Stars above the requirement carry over: 25 stars with a need of 20 leave 5.
    save->MyRewardStar = GameData::AddClamped(save->MyRewardStar, -static_cast<std::int64_t>(need), "MyRewardStar");
    if (save->MyRewardStar < 0) save->MyRewardStar = 0;
    // The stars are stored spent before the prizes are paid: a run ended in between keeps the
    // drawn prizes for the next chest instead of paying them twice.
    SecurityPlayerPrefs::SetInt("MyRewardStar", save->MyRewardStar);
    Pay(_RandomItem, _RewardItemCount, false);
    Pay(_RandomItem_2, _RewardItemCount_2, false);
    const int rows = static_cast<int>(TableDataManager::Instance()->m_StarRewardlist.size());
    _CurIndex += 1;
    // After the last row the index stays there, so with 3 rows it runs 0, 1, 2, 2 and the last
    // requirement repeats.
    if (_CurIndex >= rows) _CurIndex = rows > 0 ? rows - 1 : 0;
    SecurityPlayerPrefs::SetInt("RewardIndexKey", _CurIndex);
    // Without this the next opening would load the prizes just paid. The index is likewise stored
    // before Init below, which reads it back from its key.
    ForgetPrizes();
    SecurityPlayerPrefs::Save();
    Init(_AdReward);
    if (_EndRewardCallback) {
        // The callback is moved out and the member cleared before the call, so it runs once and
        // may set a new callback for the next chest.
        std::function<void()> done = std::move(_EndRewardCallback);
        _EndRewardCallback = nullptr;
        done();
    }
}

// Pays the ad chest with sounds. Unlike GetReward it spends no stars and does not advance the
// reward index.
void StarRewardBox::GetADReward() {
    if (!m_Drawn) return;
    m_Drawn = false;
    Pay(_RandomItem, _RewardItemCount, true);
    Pay(_RandomItem_2, _RewardItemCount_2, true);
    ForgetPrizes();
    Init(_AdReward);
    if (_EndADRewardCallback) {
        std::function<void()> done = std::move(_EndADRewardCallback);
        _EndADRewardCallback = nullptr;
        done();
    }
}

// The name is a plain string, so renaming the method in code does not change the name it is
// registered under.
void StarRewardBox::RegisterMethods() {
    engine::Methods::Register("OnClickRewardStar", &StarRewardBox::OnClickRewardStar);
}
