/*
 * Carries the behaviour that pieces share: Init clears what the previous use left, OnDisable stops
 * what is still running, and the colour methods pick a colour and hand its index to SetSprite. The
 * side-drop watch counts sideways falls in m_ItemDrop.consecutively, which the fall movement turns
 * into a starting speed. The touch handlers pass one gesture along through static fields, so a
 * press on one piece and an enter on another together ask MatchManager for a swap.
 */
#include "pieces/Item.h"

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/ChameleonItem.h"
#include "pieces/JellyMon.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
const int kItemReset = engine::StaticResets::Register("Item", [] { Item::ResetStatics(); });
}

Item::~Item() = default;

void Item::ResetStatics() {
    (void)kItemReset;
    // The gesture belongs to no single piece, so Init of a piece leaves it alone and it is cleared
    // here.
    SwitchStart = false;
    SwitchingTouch = false;
    Swap_A = nullptr;
    Swap_B = nullptr;
}

void Item::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    m_MatchMgr = MatchManager::Instance;
    m_UIMgr = UI_ThreeMatch::Instance;
    m_EffectMgr = EffectManager::Instance;
    m_AbilityMgr = AbilityManager::Instance;
    SetVisible(true);
    m_Value = val;
    m_Conbinetype = ItemType::None;
    m_CombineType = ItemType::None;
    m_Board = board;
    m_ItemType = type;
    m_BrustEffect = true;
    m_BrustScore = true;
    m_BrustArround = true;
    m_BrustSound = true;
    m_WarpPassCount = 0;
    ItemDestoryTime = 0.25f;
    m_ItemDrop.Init();
    // Scale, turn and the body layer's offset may still hold the end state of an earlier
    // animation; layers above the body keep their positions.
    transform()->localScale = engine::Vector3::one();
    if (!m_SpriteRender.empty() && m_SpriteRender[0]) m_SpriteRender[0]->transform()->localPosition = engine::Vector3::zero();
    transform()->localEulerAngles = engine::Vector3::zero();
    StopAllCoroutines();
    if (color == ColorType::Rnd) {
        SetColorRandom();
    } else {
        m_Color = color;
        // Colour value 3 shows sprite set 2. None has no set, so the layers keep the sprites they
        // have.
        if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
    }
    // A skip requested through BonusSkip must not carry over into the next use of the pooled
    // object.
    m_SkipBust = false;
}

void Item::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    if (combinetype != ItemType::None) m_CombineType = combinetype;
}

void Item::Destroy() {
    if (ObjectPool::Instance != nullptr) {
        ObjectPool::Instance->Restore(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

void Item::SetSprite(int index) {
    // A bad index is logged and leaves the current sprites in place.
    if (index < 0 || index >= static_cast<int>(List_KindSprite.size())) {
        engine::Log::Error("이미지 갯수를 넘어가는 세팅 : " + std::string(engine::EnumName(m_ItemType)));
        return;
    }
    const std::vector<std::string>& sprites = List_KindSprite[static_cast<std::size_t>(index)]._Sprites;
    for (std::size_t i = 0; i < m_SpriteRender.size(); ++i) {
        engine::SpriteRenderer* renderer = m_SpriteRender[i].get();
        if (renderer == nullptr) continue;
        // A layer without a name in this set gets a null sprite, so no picture of the previous
        // colour stays on it.
        const std::string name = i < sprites.size() ? sprites[i] : std::string();
        renderer->sprite = !name.empty() && engine::SpriteAtlas::Exists(name) ? engine::SpriteAtlas::Find(name) : nullptr;
    }
}

// ---- colours ----

ColorType Item::GetColorRandom(bool includecrazycolor) const {
    MatchManager* mm = m_MatchMgr ? m_MatchMgr.get() : MatchManager::Instance;
    if (mm == nullptr || mm->m_AppearColor.empty()) {
        engine::Log::Error("Item.GetColorRandom: no colour in play; using RED");
        return ColorType::RED;
    }
    const std::vector<ColorType>& colors = mm->m_AppearColor;
    const int count = static_cast<int>(colors.size());
    // From 1 up, the last colour in m_AppearColor becomes rare. With five colours and a value of
    // 3, rolls 0 to 2 draw from all five and the other seven from the first four, so the last
    // comes up in 3/10 x 1/5 = 6% of draws.
    const int p = mm->m_CrazyColorProb;
    if (p < 1) return colors[static_cast<std::size_t>(engine::Random::Range(0, count))];
    if (includecrazycolor && engine::Random::Range(0, 10) < p) {
        return colors[static_cast<std::size_t>(engine::Random::Range(0, count))];
    }
    // The restricted colour (the last) is left out; with one colour there is nothing else.
    if (count < 2) return colors[0];
    return colors[static_cast<std::size_t>(engine::Random::Range(0, count - 1))];
}

bool Item::OtherColorDrawable(bool includecrazycolor) const {
    const MatchManager* mm = m_MatchMgr ? m_MatchMgr.get() : MatchManager::Instance;
    if (mm == nullptr) return false;
    const std::vector<ColorType>& colors = mm->m_AppearColor;
    std::size_t drawable = colors.size();
    // Without the crazy colour's branch the last colour cannot come.
    if (mm->m_CrazyColorProb >= 1 && !includecrazycolor && drawable >= 2) --drawable;
    for (std::size_t i = 0; i < drawable; ++i) {
        if (colors[i] != m_Color) return true;
    }
    return false;
}

ColorType Item::GetColorRandomOther(bool includecrazycolor) const {
    // Guards the loop below, which ends only if a different colour can come out. With two colours,
    // a restricted last one and includecrazycolor false, a piece of the first colour keeps it.
    if (!OtherColorDrawable(includecrazycolor)) return m_Color;
    ColorType c = GetColorRandom(includecrazycolor);
    while (c == m_Color) c = GetColorRandom(includecrazycolor);
    return c;
}

void Item::SetColorRandom() { SetColor(GetColorRandom(true)); }

void Item::SetColor(ColorType color) {
    m_Color = color;
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
}

void Item::SetColorRandomOther() { SetColor(GetColorRandomOther(true)); }

// ---- layers ----

void Item::SetVisible(bool visible) {
    for (std::size_t i = 0; i < m_SpriteRender.size(); ++i) {
        engine::SpriteRenderer* renderer = m_SpriteRender[i].get();
        if (renderer == nullptr) continue;
        // Showing a chameleon stops at layer 1 and leaves the later layers alone too; hiding
        // switches off every layer.
        if (visible && i == 1) {
            // A chameleon's colour layers show and hide by its own animation.
            engine::GameObject* parent = renderer->gameObject()->parent();
            if (parent != nullptr && parent->GetComponent<ChameleonItem>() != nullptr) break;
        }
        renderer->gameObject()->SetActive(visible);
    }
}

bool Item::CheackNeighbor(const Item* item) const {
    const Board* cell = m_Board.get();
    if (cell == nullptr || item == nullptr) return false;
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        const Board* nb = (*cell)[dir];
        // The null test matters at the board's edge: without it a missing neighbour would equal
        // the cell of an item that has none.
        if (nb != nullptr && nb == item->m_Board.get()) return true;
    }
    return false;
}

// ---- the side-drop watch ----

bool Item::StartDropAnimCheck() {
    // Counted before the movement starts, which sets its speed to this count plus 2.4: a third
    // side drop in a row begins from 5.4.
    m_ItemDrop.consecutively += 1;
    permissibleFrame = 2;
    // A running watch just gets its frames back; a second one would use them up twice as fast.
    if (IsDropAnimCheck) return false;
    StartCoroutine(DropAnimCheck());
    return true;
}

engine::Co Item::DropAnimCheck() {
    IsDropAnimCheck = true;
    while (true) {
        co_await engine::WaitForEndOfFrame();
        const Board* cell = m_Board.get();
        if (cell != nullptr && cell->m_DropAnim) continue;
        // Only frames in which the cell is not falling count: 2 goes to 1, 0 and -1, so the third
        // one ends the watch and the row of side drops. A falling frame pauses the count without
        // refilling it.
        permissibleFrame -= 1;
        if (permissibleFrame < 0) break;
    }
    IsDropAnimCheck = false;
    m_ItemDrop.consecutively = 0;
}

void Item::StopDropAnimCheck() {
    if (!IsDropAnimCheck) return;
    // This stops every sequence on the piece, a running fall included, so a new movement must be
    // started after this call, as StartMovement does.
    StopAllCoroutines();
    IsDropAnimCheck = false;
    m_ItemDrop.consecutively = 0;
}

void Item::OnDisable() {
    PieceLeaves::Note();
    StopDropAnimCheck();
    // Back in the pool: a tween of this life (a pop, a pulse, a rainbow's growth and shrink)
    // must not move, scale or turn the piece in its next one; the creation pop is over.
    engine::Tween::Kill(*transform());
    for (const engine::Ref<engine::SpriteRenderer>& layer : m_SpriteRender) {
        if (layer) engine::Tween::Kill(*layer->transform());
    }
    // A fall order waits as long as this is set, so a leftover true could hold up the first fall
    // of the next use.
    m_CreateAnim = false;
}

// ---- touch ----

bool Item::TouchAllowed() {
    const MatchManager* mm = MatchManager::Instance;
    // A booster's scene on its way to its strike holds the board: no swap starts under it.
    const UI_ThreeMatch* hud = UI_ThreeMatch::Instance;
    if (hud != nullptr && hud->CashItemScenePlaying()) return false;
    // False without a manager, which is why the handlers can use MatchManager::Instance unchecked
    // once this has passed.
    return mm != nullptr && mm->m_MatchState == MatchState::Playing && mm->m_StepType == StepType::Wait;
}

void Item::OnPointerDown(const engine::PointerEvent& e) {
    // While a swap gesture is open, a second press cannot replace Swap_A.
    if (!TouchAllowed() || SwitchStart) return;
    switch (MatchManager::Instance->m_TouchState) {
        case TouchState::Switching:
            Swap_A = this;
            SwitchStart = true;
            SwitchingTouch = false;
            break;
        case TouchState::CashItemUse:
            if (UI_ThreeMatch::Instance != nullptr) UI_ThreeMatch::Instance->CashItemUse(m_Board.get());
            break;
        // SwitchStart stays false here, so dragging over other pieces starts no swap.
        case TouchState::JellyMonDrop:
            Swap_A = this;
            SwitchingTouch = false;
            break;
    }
}

void Item::OnPointerEnter(const engine::PointerEvent& e) {
    if (!TouchAllowed() || !SwitchStart) return;
    if (MatchManager::Instance->m_TouchState != TouchState::Switching) return;
    Item* a = Swap_A.get();
    // A piece that is no neighbour leaves the gesture open, so the drag can still reach a valid
    // one.
    if (a == nullptr || a == this || !a->CheackNeighbor(this)) return;
    Swap_B = this;
    // Closed before the swap is requested, so one press yields at most one swap however many
    // pieces the pointer enters afterwards.
    SwitchStart = false;
    SwitchingTouch = true;
    MatchManager::Instance->Switching(a, this);
}

void Item::OnPointerUp(const engine::PointerEvent& e) {
    if (!TouchAllowed()) return;
    switch (MatchManager::Instance->m_TouchState) {
        case TouchState::JellyMonDrop:
            JellyMon::JellyMonDrop(m_Board.get());
            break;
        case TouchState::Switching:
            // Ends a press that reached no neighbour. SwitchingTouch keeps its value until a later
            // press clears it.
            SwitchStart = false;
            break;
        case TouchState::CashItemUse:
            break;
    }
}
