// The HUD's three boosters: the buttons with their stock, locks and glows, the selection
// with its blocker, and the booster's scene over the touched cell before its ability.
#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"
#include "platform/anim/Animation.h"
#include "platform/core/Recorder.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITree.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {
// Lets the player pick a booster, spends it on a touched cell and plays a short scene there before
// its effect starts. CashItemSelect shows the blocker and puts the board's touch into booster
// mode; the touched cell then reaches CashItemUse, which starts the scene coroutine and spends the
// stock in the same call. m_CashScenes ties the steps together: it goes up at the touch and down
// at the strike, and while it is above zero no booster can be selected or used. Stock is read from
// the live save and written to both the save and the preferences.
void SetShown(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) obj->SetActive(shown);
}

GameData* Save() { return GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr; }

// A missing save or an index outside the list reads as zero stock, so callers treat that booster
// as sold out instead of checking for it.
int Stock(int index) {
    const GameData* save = Save();
    if (save == nullptr || index < 0 || index >= static_cast<int>(save->MyItemCnt.size())) return 0;
    return save->MyItemCnt[static_cast<std::size_t>(index)];
}

// False without a match manager as well, so code that has passed this test may use
// MatchManager::Instance unchecked, as CashItemSelect does.
bool BoardWaits() {
    const MatchManager* match = MatchManager::Instance;
    return match != nullptr && match->m_StepType == StepType::Wait;
}

// The scene's strike: the ability starts on the HUD's object with a completion that does nothing.
engine::Co AbilityOf(CashItem c_item, engine::Ref<Board> board) {
    // Without a manager or a cell the result is an empty coroutine; the caller has to test valid()
    // before starting it.
    AbilityManager* abilities = AbilityManager::Instance;
    if (abilities == nullptr || !board) return {};
    switch (c_item) {
        case CashItem::Hammer: return abilities->Hammer(board, [] {});
        case CashItem::Bomb: return abilities->CrossBomb(board, [] {});
        case CashItem::Lightning: return abilities->ColorThunder(board, [] {});
        default: return {};
    }
}
}  // namespace

// The lock cover itself is the state: a booster is locked while its cover is switched on.
// activeSelf ignores the parents, so hiding the whole HUD does not change the answer.
bool UI_ThreeMatch::BoosterLocked(int index) const {
    return index >= 0 && index < static_cast<int>(List_CashItem.size()) && List_CashItem[static_cast<std::size_t>(index)] &&
           List_CashItem[static_cast<std::size_t>(index)]->activeSelf();
}

void UI_ThreeMatch::CashItemUpdate(int index) {
    if (index < 0 || index > 2) return;
    const std::size_t i = static_cast<std::size_t>(index);
    engine::UILabel* label = i < List_CashItemLabel.size() ? List_CashItemLabel[i].get() : nullptr;
    engine::GameObject* plus = i < List_CashItemPlus.size() ? List_CashItemPlus[i].get() : nullptr;
    // Number and plus badge are both hidden first, so a locked booster, which returns next, shows
    // neither and the two never appear together.
    SetShown(label != nullptr ? label->gameObject() : nullptr, false);
    SetShown(plus, false);
    if (BoosterLocked(index)) return;
    const int stock = Stock(index);
    if (stock <= 0) {
        SetShown(plus, true);
        return;
    }
    if (label == nullptr) return;
    label->gameObject()->SetActive(true);
    // The text is set before the pop because PopLabel writes its text only at the end; a label
    // that is not visible in the hierarchy skips the pop and still has the right number.
    label->SetText(std::to_string(stock));
    if (label->gameObject()->activeInHierarchy()) PopLabel(label, 1.5f, 0.2f, 0.1f, std::to_string(stock));
}

// The 1000 limit tells raised widgets from normal ones, so a repeated call does not shift them
// twice. A widget at depth 5 goes to 1006, a second raise skips it, and lowering brings it back to
// 5. This relies on the layout's own depths staying within 0 to 1000.
void UI_ThreeMatch::RaiseSelectedButton(bool raise) {
    engine::GameObject* button = SelectCashItemObject.get();
    if (button == nullptr) return;
    for (engine::UIWidget* w : button->GetComponentsInChildren<engine::UIWidget>(true)) {
        if (raise && w->depth() <= 1000) w->SetDepth(w->depth() + SelectedDepthRaise);
        if (!raise && w->depth() > 1000) w->SetDepth(w->depth() - SelectedDepthRaise);
    }
}

void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
    engine::RecordCall("UI_ThreeMatch", "CashItemSelect");
    // Choosing the booster that is already selected does nothing; it does not toggle it off.
    // Deselecting is also ignored unless the board waits, so it has to happen before the strike
    // sets the board moving.
    if (!BoardWaits() || c_item == SelectCashItem) return;
    MatchManager* match = MatchManager::Instance;
    if (c_item == CashItem::None) {
        SelectCashItem = CashItem::None;
        SetShown(UI_Block.get(), false);
        match->SetTouchState(TouchState::Switching);
        RaiseSelectedButton(false);
        return;
    }
    // No booster is picked while another one's scene is on its way to its strike.
    const int index = static_cast<int>(c_item);
    if (index < 0 || index > 2 || BoosterLocked(index) || CashItemScenePlaying()) return;
    if (Stock(index) <= 0) {
        // None left: the purchase popup for this booster; the selection stays as it was.
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        ItemBuyKind = c_item;
        popups->popup_index = ItemBuyPopup;
        popups->Popup_Push();
        return;
    }
    // Switching to another booster clears the one selected first (its button goes back down).
    if (SelectCashItem != CashItem::None) CashItemSelect(CashItem::None);
    // Must follow the deselection above: that call lowers the button still held in
    // SelectCashItemObject, and replacing the object first would leave the old button raised over
    // the blocker.
    if (m_PressedButton) SelectCashItemObject = m_PressedButton;
    SelectCashItem = c_item;
    const std::size_t i = static_cast<std::size_t>(index);
    if (i < List_CashItemUnLock.size() && StageNumber() < List_CashItemUnLock[i]) return;
    static const char* const kFirstUse[] = {"ItemTutorial1", "ItemTutorial2", "ItemTutorial3"};
    // The first-use mark goes into the live save and, below, into the preferences under the
    // matching name, so both agree; index 1 sets ItemTutorial2 in each.
    if (GameData* save = Save()) {
        bool* used[] = {&save->ItemTutorial1, &save->ItemTutorial2, &save->ItemTutorial3};
        *used[i] = true;
    }
    SecurityPlayerPrefs::SetBool(kFirstUse[i], true);
    if (i < List_CashItemUnLockEffect.size()) SetShown(List_CashItemUnLockEffect[i].get(), false);
    SetShown(UI_Block.get(), true);
    match->SetTouchState(TouchState::CashItemUse);
    RaiseSelectedButton(true);
}

void UI_ThreeMatch::CashItemUse(Board* cell) {
    engine::RecordCall("UI_ThreeMatch", "CashItemUse");
    engine::Recorder<CashItemUsed>::Add({cell});
    // Copied because CashItemUseApply clears SelectCashItem, while the scene still needs to know
    // which booster was used.
    const CashItem booster = SelectCashItem;
    if (cell == nullptr || booster == CashItem::None || CashItemScenePlaying()) return;
    // Returning here leaves the selection, the blocker and the stock untouched, so the player can
    // touch another cell.
    if (booster == CashItem::Lightning && (!cell->m_Item || cell->m_Item->m_Color == ColorType::None)) return;
    // The scene holds the board from the touch until its strike.
    ++m_CashScenes;
    StartCoroutine(C0_CashItemUse(cell, booster));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    const int index = static_cast<int>(SelectCashItem);
    if (index >= 0 && index <= 2) {
        const int left = std::max(0, Stock(index) - 1);
        if (GameData* save = Save(); save != nullptr && static_cast<std::size_t>(index) < save->MyItemCnt.size()) {
            // Written before CashItemUpdate, which reads the stock back from the save to choose
            // between number and plus badge. With 1 left, 0 is stored and the badge appears.
            save->MyItemCnt[static_cast<std::size_t>(index)] = left;
        }
        SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(index), left);
        CashItemUpdate(index);
    }
    // Comes last, since the index above is taken from the selection this call clears.
    CashItemSelect(CashItem::None);
}

engine::Co UI_ThreeMatch::C0_CashItemUse(engine::Ref<Board> board, CashItem c_item) {
    // Each scene has to call this exactly once, at its strike: it gives up the hold taken in
    // CashItemUse and then starts the effect as a coroutine of its own, so the scene can play on
    // without waiting for it.
    auto ability = [this, board, c_item] {
        if (m_CashScenes > 0) --m_CashScenes;
        engine::Co strike = AbilityOf(c_item, board);
        if (strike.valid()) StartCoroutine(std::move(strike));
    };
    switch (c_item) {
        case CashItem::Hammer: co_await Co_Hammer_Scene(board, ability); break;
        case CashItem::Bomb: co_await Co_Bomb_Scene(board, ability); break;
        case CashItem::Lightning: co_await Co_Thunder_Scene(board, ability); break;
        default: co_return;
    }
    // Counted only when the whole scene has ended, which for the hammer includes the rest of its
    // clip after the strike.
    CashUseCnt[static_cast<std::size_t>(c_item)] += 1;
}

engine::GameObject* UI_ThreeMatch::SceneOver(const engine::Ref<engine::GameObject>& templ, Board* cell,
                                            const engine::Vector3& offset) {
    engine::GameObject* obj = FromPool(templ);
    if (obj == nullptr) return nullptr;
    engine::Transform& t = *obj->transform();
    // A pooled object keeps what its last use left, so the scale is reset here.
    t.localScale = engine::Vector3::one();
    if (cell != nullptr) t.SetPosition(BoardToHud(cell->transform()->position()));
    // The offset is in the parent's local units and has to come after SetPosition, which would
    // overwrite it.
    t.localPosition = t.localPosition + offset;
    return obj;
}

engine::Co UI_ThreeMatch::Co_WaitClip(engine::Ref<engine::GameObject> obj, float fallback) {
    engine::Animation* clip = obj ? obj->GetComponentInChildren<engine::Animation>() : nullptr;
    if (clip == nullptr) {
        co_await engine::WaitForSeconds(fallback);
        co_return;
    }
    engine::Ref<engine::Animation> playing(clip);
    // Waits at least one frame before asking the clip. It also ends when the object is destroyed
    // or hidden, so a scene cannot hang on a clip that no longer runs.
    do {
        co_await engine::NextFrame();
    } while (playing && playing->isPlaying() && obj && obj->activeInHierarchy());
}

engine::Co UI_ThreeMatch::Co_Hammer_Scene(engine::Ref<Board> board, std::function<void()> ability) {
    engine::Ref<engine::GameObject> scene(SceneOver(PF_Cash_Hammer, board.get(), engine::Vector3(300.0f, -150.0f, 0.0f)));
    if (scene) {
        if (auto* clip = scene->GetComponentInChildren<engine::Animation>()) clip->Play();
    }
    // The strike falls at a fixed time, whatever the clip's length and even when there is no scene
    // object; the rest of the clip plays out after the ability has started.
    co_await engine::WaitForSeconds(HammerStrike);
    if (EffectManager* fx = EffectManager::Instance; fx != nullptr && board) fx->HammerEffect(board->GetBoardPos());
    ability();
    if (scene) co_await Co_WaitClip(scene, 0.0f);
    Restore(scene.get());
}

engine::Co UI_ThreeMatch::Co_Bomb_Scene(engine::Ref<Board> board, std::function<void()> ability) {
    engine::Ref<engine::GameObject> scene(SceneOver(PF_Cash_Bomb, board.get(), engine::Vector3(0.0f, -65.0f, 0.0f)));
    SoundManager::Instance()->PlayEffect("bomb_in", false, 1.0f);
    if (scene) {
        if (auto* clip = scene->GetComponentInChildren<engine::Animation>()) clip->Play();
    }
    co_await engine::WaitForSeconds(1.1f);
    SoundManager::Instance()->PlayEffect("bomb_on", false, 1.0f);
    // The two waits add up to BombStrike: 1.1 s to the sound, then 0.1 s to the strike. Changing
    // BombStrike moves the strike but not the sound, and it must stay above 1.1.
    co_await engine::WaitForSeconds(BombStrike - 1.1f);
    if (EffectManager* fx = EffectManager::Instance; fx != nullptr && board) fx->HammerEffect(board->GetBoardPos());
    ability();
    Restore(scene.get());
}

engine::Co UI_ThreeMatch::Co_Thunder_Scene(engine::Ref<Board> board, std::function<void()> ability) {
    engine::Ref<engine::GameObject> scene(SceneOver(PF_Cash_Thunder, board.get(), engine::Vector3(0.0f, 15.0f, 0.0f)));
    if (scene) {
        if (auto* clip = scene->GetComponentInChildren<engine::Animation>()) clip->Play();
    }
    SoundManager::Instance()->PlayEffect("popup", false, 1.0f);
    // Here the clip sets the time: the strike comes when it stops, and ThunderStrike (0.8 s)
    // counts only when there is no object or no clip.
    co_await Co_WaitClip(scene, ThunderStrike);
    SoundManager::Instance()->PlayEffect("tm", false, 1.0f);
    ability();
    Restore(scene.get());
}
