/*
 * Supplies the behaviour a layer kind has unless it overrides it: Awake finds the renderer, Init
 * resets the values of one use, and sprite changes go through that renderer and do nothing without
 * it. A press is passed on to the stage UI.
 */
#include "pieces/Panel.h"

#include "match/Board.h"
#include "match/MatchManager.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/stage/UI_ThreeMatch.h"

Panel::~Panel() = default;

void Panel::Awake() { m_SpriteRender = GetComponentInChildren<engine::SpriteRenderer>(true); }

void Panel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    // A pooled layer may come back hidden from its last use, so it is shown again here.
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
    PanelDestoryTime = 0.25f;
}

void Panel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}

void Panel::SetSprite(int def) {
    // With three sprites, def 3 shows element 2, while 0 and 4 change nothing.
    if (def > 0 && def <= static_cast<int>(List_Sprite.size())) ShowSprite(List_Sprite[static_cast<std::size_t>(def - 1)]);
}

void Panel::ShowSprite(const std::string& name) {
    engine::SpriteRenderer* renderer = m_SpriteRender.get();
    if (renderer == nullptr) return;
    renderer->sprite = engine::SpriteAtlas::Exists(name) ? engine::SpriteAtlas::Find(name) : nullptr;
}

void Panel::SetVisible(bool visible) {
    engine::SpriteRenderer* renderer = m_SpriteRender.get();
    if (renderer == nullptr) return;
    // A renderer on the layer's own object is switched alone, so the layer stays active.
    if (renderer->gameObject() == gameObject()) {
        renderer->SetEnabled(visible);
    } else {
        renderer->gameObject()->SetActive(visible);
    }
}

void Panel::OnPointerDown(const engine::PointerEvent& e) {
    MatchManager* mm = MatchManager::Instance;
    // Presses outside the Wait step or the CashItemUse touch state are ignored here.
    if (mm == nullptr || mm->m_StepType != StepType::Wait || mm->m_TouchState != TouchState::CashItemUse) return;
    if (UI_ThreeMatch::Instance != nullptr) UI_ThreeMatch::Instance->CashItemUse(m_Board.get());
}
