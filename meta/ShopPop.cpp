/*
 * Init fills the shop from the tables and the save, and the other methods keep its gold label and
 * free-gold button up to date. A gold grant is added to the save first and only then counted up on
 * the label, so the animation never decides how much gold the player has. Bind looks up the
 * layout's parts once and is called at the start of many methods, because they can be called
 * before Init. TimeManager's freecoinchk decides whether the free-gold button is cooling down.
 */
#include "meta/ShopPop.h"

#include "meta/StarRewardBox.h"
#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "meta/shop/PopupParts.h"
#include "meta/shop/Restore.h"
#include "meta/shop/ShopItem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdManager.h"
#include "services/InAppPurchaser.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

using economy::SetActive;

namespace {
bool InMatch() { return GameRoot::Instance != nullptr && GameRoot::Instance->GetGameState() == GAMESTATE::ThreeMatch; }

// The table text, then the store's price unless it has none.
std::string Price(const std::string& table, ProductKind kind) {
    // A missing store price arrives as the text "null", so it is compared as text.
    const std::string store = InAppPurchaser::Instance()->LocalePrice(kind);
    return store == "null" ? table : store;
}
}  // namespace

void ShopPop::Awake() { instance = this; }

void ShopPop::OnDestroy() {
    // The test keeps a popup that goes late from clearing the reference to a newer one.
    if (instance == this) instance = nullptr;
}

void ShopPop::OnDisable() {
    // Undoes the flag set in Init. The banner comes back only during a match and only if the
    // player has not removed advertisements.
    MapFlow::Get().shoppopchk() = false;
    const GameData* save = economy::Save();
    if (InMatch() && save != nullptr && !save->AdsFreeChk) AdManager::ShowBanner(true);
}

void ShopPop::Bind() {
    if (m_Bound) return;
    // Set before the lookups, so a part that is absent is not searched for again; it stays empty
    // and is tested where it is used.
    m_Bound = true;
    _ShopItemList = economy::FindObject(*this, "Frame/List");
    if (_ShopItemList) m_grid = _ShopItemList->GetComponent<engine::UIGrid>();
    saletime = economy::Find<engine::UILabel>(*this, "Frame/SaleTime");
    titletxt = economy::Find<engine::UILabel>(*this, "Frame/Title");
    m_nowgold = economy::Find<engine::UILabel>(*this, "Frame/GoldBar/MyGold");
    buycoin = economy::FindObject(*this, "Frame/GoldBar/BuyCoin");
    freecoin = economy::Find<engine::UISprite>(*this, "Frame/FreeCoin");
    freecointime = economy::Find<engine::UILabel>(*this, "Frame/FreeCoin/Time");
    freecoineffect = economy::FindObject(*this, "Frame/FreeCoin/Sparkle");
    btn_Restore = economy::FindObject(*this, "Frame/RestoreButton");
    if (engine::GameObject* row = economy::FindObject(*this, "Frame/AdsFree")) _Shop_AdsFree = row->GetComponent<Restore>();
    if (engine::GameObject* chest = economy::FindObject(*this, "Frame/StarChest")) {
        m_StarReward = chest->GetComponent<StarRewardBox>();
    }
    if (m_nowgold) orgColor = m_nowgold->color();
}

ShopItem* ShopPop::Row(int i) {
    Bind();
    if (!_ShopItemList) return nullptr;
    const auto& children = _ShopItemList->transform()->children();
    // Table order and child order run opposite ways: row 0 is child 8 and row 8 is child 0. An i
    // of 9 gives -1 and returns null.
    const int child = RowCount - 1 - i;
    if (child < 0 || child >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(child)]->gameObject()->GetComponent<ShopItem>();
}

void ShopPop::Init() {
    Bind();
    FreeCoinSetting();
    GridSetting();
    if (m_grid) m_grid->Reposition();
    if (titletxt) titletxt->SetText(economy::Text(TitleText));
    // A running count-up owns the label, so the saved total is written only when none is active.
    if (const GameData* save = economy::Save(); save != nullptr && m_nowgold && m_Counting == 0) {
        m_nowgold->SetText(std::to_string(save->MyGold));
    }
    Popup_Manager::INSTANCE()->shoppopchk = true;
    MapFlow::Get().shoppopchk() = true;
    SetActive(btn_Restore.get(), false);
    if (m_StarReward) {
        m_StarReward->Init(false);
        m_StarReward->ReSetCallback(false);
    }
}

void ShopPop::GridSetting() {
    const TableDataManager* tables = TableDataManager::Instance();
    const auto& shop = tables->m_ShopList;
    const auto& packages = tables->m_packageitem;
    const bool sale = TimeManager::Instance()->supersaletimechk;
    // Rows 0 to 5 are gold packs and later rows are packages. Their sprites follow from the index:
    // row 0 shows gold_01, row 5 gold_06, row 6 step2 and row 8 step4.
    for (int i = 0; i < static_cast<int>(shop.size()); ++i) {
        ShopItem* row = Row(i);
        if (row == nullptr) {
            engine::Log::Error("ShopPop: no row object for shop row " + std::to_string(i) + "; the row is not shown");
            continue;
        }
        const ShopList& data = shop[static_cast<std::size_t>(i)];
        row->Init(i);
        // Gold piles grow with the pack; the package rows show their box.
        row->GoldSpriteSetting(economy::Sprite(i < 6 ? "gold_0" + std::to_string(i + 1) : "step" + std::to_string(i - 4)));
        const Packageitem* package = nullptr;
        if (i >= 6) {
            // Packages start at table entry 1 here: shop row 6 uses entry 1 and row 8 uses entry
            // 3.
            const std::size_t p = static_cast<std::size_t>(i - 5);
            if (p < packages.size()) {
                package = &packages[p];
            } else {
                engine::Log::Error("ShopPop: no package row " + std::to_string(p) + " for shop row " + std::to_string(i));
            }
        }
        // During a sale each row shows its normal and sale gold from the shop table, packages
        // included, and the package's own item and gold counts are not set.
        if (sale) {
            row->SaleGoldSetting(data.gold, data.salegold);
        } else if (i < 6) {
            row->GoldSetting(data.gold);
        } else if (package != nullptr) {
            row->ItemSetting(package->itemcnt);
            row->GoldSetting(package->glodcnt);
        }
        if (i == 5) row->displaybestvalue();
        if (i == 1) row->displaymostpopular();
        if (i < 6) {
            // The product is found by counting on from gold_1, so row 5 is the fifth kind after
            // it. The same holds for package_2 from row 6 on. The order of these enum values must
            // therefore stay in step with the rows.
            row->PaySetting(Price(data.price, static_cast<ProductKind>(static_cast<int>(ProductKind::gold_1) + i)));
        } else if (package != nullptr) {
            const auto kind = static_cast<ProductKind>(static_cast<int>(ProductKind::package_2) + i - 6);
            row->PaySetting(Price(economy::Format(economy::TextDollar, package->price), kind));
        }
    }
    if (_Shop_AdsFree) {
        _Shop_AdsFree->Init(Restore::AdFreeRow);
        // The price text of shop row 6 serves the ad-free row as its fallback, since package rows
        // take their price from the package table. A shorter table gives an empty text.
        const std::string table = shop.size() > 6 ? shop[6].price : std::string();
        _Shop_AdsFree->PaySetting(Price(table, ProductKind::free_ads));
        RestoreSetting();
    }
}

void ShopPop::RestoreSetting() {
    Bind();
    const GameData* save = economy::Save();
    if (_Shop_AdsFree && _Shop_AdsFree->m_restorebg) {
        SetActive(_Shop_AdsFree->m_restorebg.get(), save != nullptr && save->AdsFreeChk);
    }
}

// ---- gold count-up ----

int ShopPop::CountStep(int addmoney) {
    // Larger amounts take larger steps to keep the count short: 99 takes 5 frames at 20, 5000
    // takes 25 at 200, and 49999 takes 50 at 1000. Note that 5000 itself still belongs to the 200
    // step.
    if (addmoney < 100) return 20;
    if (addmoney < 500) return 50;
    if (addmoney <= 5000) return 200;
    if (addmoney < 50000) return 1000;
    if (addmoney < 500000) return 10000;
    return 50000;
}

void ShopPop::GoldSetting(int rewardmoney) {
    GameData* save = economy::Save();
    if (save == nullptr) return;
    nowMoney = save->MyGold;
    // The save changes before the animation starts, and AddMyGold relies on that order when it
    // works out the starting number.
    economy::AddGold(rewardmoney);
    addmoney = rewardmoney;
    if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
    AddMyGold();
}

void ShopPop::AddMyGold() {
    Bind();
    if (WorldMapUI* map = WorldMapUI::instance; map != nullptr && map->dailyrewardgold) {
        map->dailyrewardgold->SetActive(false);
    }
    SetActive(buycoin.get(), false);
    if (m_nowgold) {
        // The colour is remembered only when no count is running, so the one put back at the end
        // is the colour at rest.
        if (m_Counting == 0) orgColor = m_nowgold->color();
        m_nowgold->fontSize = CountFontSize;
    }
    const GameData* save = economy::Save();
    // Counts from the total before the grant: with 1500 saved after a grant of 300, the label
    // starts from 1200.
    nowMoney = (save != nullptr ? save->MyGold : 0) - addmoney;
    SoundManager::Instance()->PlayEffect("coin", false, 1.0f);
    movegab = CountStep(addmoney);
    if (!gameObject()->activeInHierarchy()) {
        // Hidden, the label is set at the next opening.
        addmoney = 0;
        return;
    }
    // A counter and not a flag, because another grant can start while the first count still runs.
    // Each Co_CountUp takes one off again.
    m_Counting += 1;
    StartCoroutine(Co_CountUp());
}

engine::Co ShopPop::Co_CountUp() {
    // The last step may overshoot: 120 in steps of 50 shows 50, 100 and then 150 above the start.
    // The saved total written after the loop corrects this.
    while (addmoney > 0) {
        nowMoney += movegab;
        addmoney -= movegab;
        if (m_nowgold) m_nowgold->SetText(std::to_string(nowMoney));
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    m_Counting -= 1;
    if (const GameData* save = economy::Save(); save != nullptr && m_nowgold) {
        m_nowgold->SetText(std::to_string(save->MyGold));
    }
    // Only the last running count puts the size and colour back.
    if (m_nowgold && m_Counting == 0) {
        m_nowgold->fontSize = RestFontSize;
        m_nowgold->SetColor(orgColor);
    }
    if (GameRoot* game = GameRoot::Instance) game->m_isTouch = true;
    FreeCoinSetting();
}

// ---- free gold ----

void ShopPop::CoolingLook(bool cooling) {
    if (freecoin) {
        if (auto* animator = freecoin->gameObject()->GetComponent<engine::Animator>()) {
            // The two animator switches are kept opposite, so exactly one of them is on.
            animator->SetBool("IDLE_STOP", cooling);
            animator->SetBool("IDLE_ANI", !cooling);
        }
        freecoin->GrayScale(cooling);
    }
    SetActive(freecoineffect.get(), !cooling);
    if (freecointime) SetActive(freecointime->gameObject(), cooling);
}

void ShopPop::FreeCoinSetting() {
    Bind();
    if (TimeManager::Instance()->freecoinchk) {
        CoolingLook(true);
    } else {
        freecoindisplay();
    }
}

void ShopPop::freecoindisplay() {
    Bind();
    CoolingLook(false);
}

void ShopPop::freecointimedisplay(const std::string& time) {
    Bind();
    if (freecointime) freecointime->SetText(time);
}

void ShopPop::saletimedisplay(const std::string& time) {
    if (saletime) saletime->SetText(time);
}

void ShopPop::freecoinclick() {
    // While the cool-down runs, a tap does nothing and no video is asked for.
    if (TimeManager::Instance()->freecoinchk) return;
    AdManager* ads = AdManager::Instance;
    if (ads == nullptr) {
        engine::Log::Info("ShopPop: no advertisements in this run");
        return;
    }
    // No completion: the world map's free-gold handler pays a finished video.
    ads->Ad_Show(nullptr, nullptr, FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::NONE, "freecoin");
}

void ShopPop::freecoinlistclick() { MapFlow::Get().Popup_Push(FreeRewardPopup); }

void ShopPop::VideoRewardResultSetting() {
    // The flag is what blocks freecoinclick and makes a later FreeCoinSetting keep the cooling
    // look.
    TimeManager::Instance()->freecoinchk = true;
    CoolingLook(true);
}

void ShopPop::AdsRewardResult() {
    const FreeReward* row = economy::CurrentFreeReward();
    if (row == nullptr) return;
    // The cool-down starts before the grant and for any kind of row, even one whose type is
    // neither booster nor gold and so grants nothing.
    const std::string t = economy::StartFreeCoinCoolDown(*row);
    freecointimedisplay(t);
    if (WorldMapUI* map = WorldMapUI::instance) {
        map->freecointimedisplay(t);
        map->VideoRewardResultSetting();
    }
    if (row->type == 1) {
        // The table numbers boosters from 1, the save from 0.
        economy::AddBooster(row->kind - 1, 1);
    } else if (row->type == 0) {
        GoldSetting(row->reward);
    }
    SecurityPlayerPrefs::SetLong("FreeCoinTime", TimeManager::Instance()->m_freecointime);
    SecurityPlayerPrefs::Save();
}

// ---- leaving ----

void ShopPop::ExitClick() {
    // The chest's popup over the shop closes first (its prizes stay kept).
    if (m_StarReward && Popup_Manager::INSTANCE()->IsShown(StarRewardBox::Popup)) {
        m_StarReward->Init(false);
        m_StarReward->ReSetCallback(false);
        return;
    }
    // Outside a match the popup moves to the bottom. In a match resumechk is set before the return
    // to the game; InMatch has already shown that GameRoot exists.
    if (!InMatch()) {
        economy::MoveToBottom(*this);
        return;
    }
    GameRoot::Instance->resumechk = true;
    economy::ComeBackGame(*this);
}

void ShopPop::RegisterMethods() {
    engine::Methods::Register("freecoinclick", &ShopPop::freecoinclick);
    engine::Methods::Register("freecoinlistclick", &ShopPop::freecoinlistclick);
    engine::Methods::Register("ExitClick", &ShopPop::ExitClick);
    // One name is registered for two component types, so a shop row and the ad-free row can both
    // use BuyCoinClick in their layouts.
    engine::Methods::Register("BuyCoinClick", &ShopItem::BuyCoinClick);
    engine::Methods::Register("BuyCoinClick", &Restore::BuyCoinClick);
}
