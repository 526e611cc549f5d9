/*
 * Runs the gift box as a chain in which each step starts the next: a tap asks for a video, a
 * successful answer opens the box, and a delayed call draws a piece, hands it to the match and
 * flies its icon. CanUse bars taps while an answer is awaited, Opened bars a second gift, and
 * m_Request ties an answer to the tap that asked for it. Init resets this state and has to run
 * before a new play.
 */
#include "meta/offers/UI_ADPresent.h"

#include <algorithm>
#include <cctype>

#include "match/MatchManager.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/layout/UIComponents.h"
#include "platform/layout/UILayout.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "services/AdManager.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/TableDataManager.h"

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

void UI_ADPresent::Bind() {
    // A found box marks the lookups as done; a second pass would append the glow, the lid and the
    // icons to their lists again.
    if (box) return;
    engine::GameObject* root = gameObject();
    box = engine::UILayout::FindObject(root, "Corner/Box");
    boxSprite = engine::UILayout::Find<engine::UISprite>(root, "Corner/Box");
    boxButton = engine::UILayout::Find<engine::UIButton>(root, "Corner/Box");
    _Effect = engine::UILayout::FindObject(root, "Corner/Box/Effect");
    _Effect2 = engine::UILayout::FindObject(root, "Corner/Box/Effect2");
    if (auto glow = engine::UILayout::FindObject(root, "Corner/Box/Glow")) HideObjects.push_back(glow);
    // The lid is in both lists. Init switches the first list off and then the second on, so the
    // lid ends up visible.
    if (auto lid = engine::UILayout::FindObject(root, "Corner/Box/Lid")) {
        DeactiveObjectList.push_back(lid);
        ActiveObjectList.push_back(lid);
    }
    if (engine::GameObject* items = engine::UILayout::FindObject(root, "Corner/Items")) {
        for (engine::Transform* child : items->transform()->children()) {
            auto* icon = child->gameObject()->GetComponent<engine::UISprite>();
            if (icon == nullptr) continue;
            MoveItems.emplace_back(icon);
            HideObjects.emplace_back(child->gameObject());
        }
    }
    // One target per icon, so an index valid in MoveItems is valid here too; ItemEffect and
    // RewardAnimation rely on that.
    MoveItemTargets.assign(MoveItems.size(), engine::Vector3());
}

void UI_ADPresent::Init() {
    Bind();
    CanUse = true;
    Opened = false;
    ++m_Request;  // an answer still on its way belongs to an earlier play
    for (auto& obj : DeactiveObjectList) {
        if (obj) obj->SetActive(false);
    }
    for (auto& obj : ActiveObjectList) {
        if (obj) obj->SetActive(true);
    }
    for (auto& obj : HideObjects) {
        if (obj) obj->SetActive(false);
    }
    if (boxSprite) boxSprite->SetSpriteName(CloseBoxSpriteName);
    if (boxButton) boxButton->SetIsEnabled(true);
    if (!MoveItems.empty()) MoveItems.front()->transform()->localScale = engine::Vector3(1.0f, 1.0f, 1.0f);
    // Scale zero keeps the box out of sight until AppearADRewardBox grows it. A tween still
    // running is killed first, since it would write its own scale over the zero.
    if (box) {
        engine::Tween::Kill(*box->transform());
        box->transform()->localScale = engine::Vector3(0.0f, 0.0f, 0.0f);
    }
    if (_Effect) _Effect->SetActive(false);
    if (_Effect2) _Effect2->SetActive(false);
    Visible = false;
}

void UI_ADPresent::AppearADRewardBox() {
    // Repeated calls within one play stop here, so the pop-in is not restarted; Init lowers the
    // flag again.
    if (Visible) return;
    Visible = true;
    Bind();
    gameObject()->SetActive(true);
    if (boxSprite) boxSprite->SetSpriteName(CloseBoxSpriteName);
    if (box) {
        engine::Transform& t = *box->transform();
        engine::Tween::Kill(t);
        t.localScale = engine::Vector3(0.0f, 0.0f, 0.0f);
        // OutBack runs slightly past full size before settling, which gives the box its pop.
        engine::Tween::DOScale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
}

void UI_ADPresent::OnClickBox() {
    if (!CanUse || Opened) return;
    MatchManager* match = MatchManager::Instance;
    // With a match present, a tap counts only while it is Playing and in its Wait step.
    if (match != nullptr && (match->m_StepType != StepType::Wait || match->m_MatchState != MatchState::Playing)) return;
    // The lock goes on before Ad_Show, so an answer arriving inside that call can already release
    // it. The number rises with each request and each Init: if request 3 is pending and Init makes
    // the counter 4, answer 3 is dropped.
    CanUse = false;
    const int request = ++m_Request;
    bool shown = false;
    if (AdManager* ads = AdManager::Instance) {
        shown = ads->Ad_Show(
            [self = engine::Ref<UI_ADPresent>(this), request](bool success) {
                if (!self || request != self->m_Request || self->Opened) return;
                self->EndAdCallback(success);
            },
            {}, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "rewardbox");
    }
    // No ad manager, or no video shown, gives the tap back. Opened still refuses taps if the box
    // was opened inside the call.
    if (!shown) CanUse = true;
}

void UI_ADPresent::EndAdCallback(bool success) {
    // A failure leaves m_Request unchanged, so a later success for the same request is still
    // accepted unless a new tap has raised the number.
    if (!success) {
        CanUse = true;
        return;
    }
    if (Opened) return;
    Opened = true;
    CanUse = false;
    BoxOpenAnimation();
}

void UI_ADPresent::BoxOpenAnimation() {
    for (auto& obj : HideObjects) {
        if (obj) obj->SetActive(false);
    }
    // Two yoyo loops of 0.25 s take the box up to 1.15 and back in 0.5 s, which is when the
    // delayed RewardAnimation is due.
    if (box) engine::Tween::DOScale(*box->transform(), 1.15f, OpenSeconds / 2.0f).SetLoops(2, engine::LoopType::Yoyo);
    Invoke("RewardAnimation", OpenSeconds);
}

void UI_ADPresent::RewardAnimation() {
    SoundManager::Instance()->PlayEffect("4m");
    if (boxSprite) boxSprite->SetSpriteName(OpenBoxSpriteName);
    if (_Effect) _Effect->SetActive(true);
    if (_Effect2) _Effect2->SetActive(true);
    if (boxButton) boxButton->SetIsEnabled(false);
    for (auto& obj : HideObjects) {
        if (obj) obj->SetActive(false);
    }
    // Type and colour are drawn once and used for both the icon and the board, so the two show the
    // same gift.
    const ItemType type = GetItemType();
    const ColorType color = GetAppearColorType();
    const std::string icon = Lower(GetItemString(type, color));
    // The name is empty for a type without a picture, including None when the table yields no row.
    // The box then stays open and the match gets no piece.
    if (icon.empty()) {
        engine::Log::Error("UI_ADPresent: no gift piece was drawn");
        return;
    }
    for (std::size_t i = 0; i < MoveItems.size(); ++i) MoveItems[i]->gameObject()->SetActive(i == 0);
    if (!MoveItems.empty()) {
        MoveItems.front()->SetSpriteName(icon);
        MoveItems.front()->transform()->localPosition = engine::Vector3();
    }
    // ItemEffect fills the targets through this callback. The flight below reads the first target
    // as soon as the call returns, so the positions must have arrived by then for the icon to head
    // for its new cell.
    if (MatchManager* match = MatchManager::Instance) {
        match->AD_BonusItem(
            [self = engine::Ref<UI_ADPresent>(this)](std::vector<engine::Vector3> positions) {
                if (self) self->ItemEffect(positions);
            },
            ClickAnimationSeconds, {type}, {color});
    }
    // The click animation: the icon flies to its cell and shrinks into the new piece.
    if (!MoveItems.empty()) {
        engine::Transform& t = *MoveItems.front()->transform();
        engine::Tween::DOLocalMove(t, MoveItemTargets.front(), ClickAnimationSeconds).SetEase(engine::Ease::InOutQuad);
        engine::Tween::DOScale(t, 0.6f, ClickAnimationSeconds)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self = engine::Ref<UI_ADPresent>(this)] {
                if (self) self->ClickAnimationEnd();
            });
    }
}

void UI_ADPresent::ClickAnimationEnd() {
    // Undoes the shrink to 0.6, so the next flight starts at full size.
    if (!MoveItems.empty()) MoveItems.front()->transform()->localScale = engine::Vector3(1.0f, 1.0f, 1.0f);
    for (auto& obj : HideObjects) {
        if (obj) obj->SetActive(false);
    }
}

void UI_ADPresent::ItemEffect(const std::vector<engine::Vector3>& boardPositions) {
    GameRoot* game = GameRoot::Instance;
    for (std::size_t i = 0; i < boardPositions.size(); ++i) {
        if (i >= MoveItems.size()) {
            engine::Log::Error("MoveItems Not contain  : " + std::to_string(i));
            continue;
        }
        // The board and the icons are seen by different cameras, so the point goes from the match
        // camera to the screen, through the UI camera back to a world point, and then into the
        // icon parent's local space. Without both cameras the board position is used as it is.
        engine::Vector3 world = boardPositions[i];
        if (game != nullptr && game->MatchCamera && game->UICamera) {
            world = game->UICamera->ScreenToWorldPoint(game->MatchCamera->WorldToScreenPoint(world));
        }
        engine::Transform* parent = MoveItems[i]->transform()->parent();
        engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
        local.z = 0.0f;
        MoveItemTargets[i] = local;
    }
}

void UI_ADPresent::OnClickSkip() {
    SoundManager::Instance()->PlayEffect("button_click");
    Popup_Manager::INSTANCE()->Popup_Pop();
    if (MatchManager* match = MatchManager::Instance) match->SetMatchState(MatchState::Playing);
}

// Draws a number below total_prob and lets the table pick the row for it. A total of zero asks for
// row value 0, and a missing row becomes None.
ItemType UI_ADPresent::GetItemType() {
    const int total = ADPresentData::total_prob;
    const int r = total > 0 ? engine::Random::Range(0, total) : 0;
    std::optional<ADPresentData> row = TableDataManager::Instance()->GetADPresent(r);
    return row ? row->item_type : ItemType::None;
}

ColorType UI_ADPresent::GetAppearColorType() {
    const MatchManager* match = MatchManager::Instance;
    if (match == nullptr || match->m_AppearColor.empty()) return ColorType::Rnd;
    // The list size serves as an exclusive upper bound: with 4 colours the index has to stay
    // within 0 to 3.
    return match->m_AppearColor[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(match->m_AppearColor.size())))];
}

// Line_X with colour number 2 gives "item_02_Line_X", which RewardAnimation lowers to
// "item_02_line_x". Rainbow has one picture for all colours.
std::string UI_ADPresent::GetItemString(ItemType type, ColorType color) {
    std::string pattern;
    switch (type) {
        case ItemType::Butterfly: pattern = "item_butterfly{0}_01"; break;
        case ItemType::Line_X: pattern = "item_0{0}_Line_X"; break;
        case ItemType::Line_Y: pattern = "item_0{0}_Line_Y"; break;
        case ItemType::Line_C: pattern = "item_0{0}_Line_C"; break;
        case ItemType::Bomb: pattern = "item_0{0}_Bomb"; break;
        case ItemType::Rainbow: return "item_rainbow";
        default: return {};
    }
    // Each pattern that gets here contains "{0}". One without it would make find return npos and
    // replace throw std::out_of_range.
    const std::size_t at = pattern.find("{0}");
    return pattern.replace(at, 3, std::to_string(static_cast<int>(color)));
}

void UI_ADPresent::RegisterTypes() {
    engine::UIComponents::Register<UI_ADPresent>("UI_ADPresent");
    engine::Methods::Register("OnClickBox", &UI_ADPresent::OnClickBox);
    // BoxOpenAnimation passes this same string to Invoke, so the two must change together.
    engine::Methods::Register("RewardAnimation", &UI_ADPresent::RewardAnimation);
    engine::Methods::Register("OnClickSkip", &UI_ADPresent::OnClickSkip);
}
