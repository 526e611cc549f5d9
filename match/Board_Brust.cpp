// The cell's bursts and their completions. Every removal of a piece and every hit on a layer
// goes through here: the cell marks itself busy, lets its piece (or layer) play its own
// burst, and when that reports back adds the score, hits the top layer, breaks the
// neighbours that break from a burst next to them, reports to the goals, puts the queued
// special piece in place (or empties itself), marks itself for checking and sends the step
// machine back to Matching. One floating score per burst shows the piece's score plus that
// of the layer hit its completion caused. Jam spreading lives here too.
//
// Decision of this build: a goal report that fails inside a completion is logged and the
// completion carries on, so the cell is never left busy for good (a busy cell would keep the
// board from ever settling).
#include <exception>
#include <string>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/JamPanel.h"
#include "pieces/MysteryItem.h"
#include "pieces/Panel.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"

namespace {
// A layer hit blocks further hits on its cell this long.
constexpr float kPanelHitBlock = 0.15f;
// A burst mystery piece with nothing queued turns into its outcome after this long.
constexpr float kMysteryDelay = 0.2f;
constexpr float kJamPointTime = 0.3f;

void StepBackToMatching() {
    MatchManager* match = MatchManager::Instance;
    if (match != nullptr && match->m_StepType != StepType::Matching) match->SetStep(StepType::Matching);
}
}  // namespace

// ---- piece bursts ----

void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore, ItemType type) {
    if (rangebrust && delay > 0.0f) {
        // An area effect leaves the cell free until its turn comes. The wait belongs to the
        // cell's transform, so a new play (which kills the board's tweens) ends it.
        const engine::Ref<Board> self(this);
        engine::Sequence::Create()
            .AppendInterval(delay)
            .AppendCallback([self, sound, comboscore, type] {
                if (self) self->StartCoroutine(self->Co_Brust(0.0f, sound, comboscore, type));
            })
            .SetTarget(transform());
        return;
    }
    StartCoroutine(Co_Brust(delay, sound, comboscore, type));
}

engine::Co Board::Co_Brust(float delay, bool sound, bool comboscore, ItemType type) {
    if (!IsNowItemBrust()) {
        // Nothing to burst here: the blast hits the top layer instead.
        if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
        PanelBrust(nullptr);
        co_return;
    }
    const engine::Ref<Item> piece = m_Item;
    m_ItemBrusting = true;
    m_ItemScoreDelay = true;
    ShowSore_Init(this, piece->m_Color);
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (!piece) {
        // The piece went away while it waited (a new stage): nothing left to complete.
        m_ItemScoreDelay = false;
        m_ItemBrusting = false;
        co_return;
    }
    piece->SetBrustSound(sound);
    const engine::Ref<Board> self(this);
    piece->Brust([self, piece, comboscore] { if (self) self->ItemBrustDone(piece, comboscore, true); }, type);
}

void Board::ItemBrustDone(engine::Ref<Item> piece, bool comboscore, bool hitPanel) {
    if (piece) m_BrustScore += piece->GetDestoryScore(comboscore);
    m_ItemScoreDelay = false;
    if (hitPanel) PanelBrust(nullptr);
    StartCoroutine(Co_ItemBrustComplete());
}

void Board::CombineBrust(ItemType combinetype) { StartCoroutine(Co_CombineBrust(combinetype)); }

engine::Co Board::Co_CombineBrust(ItemType combinetype) {
    if (m_ItemBrusting || !m_Item) co_return;
    const engine::Ref<Item> piece = m_Item;
    m_ItemBrusting = true;
    m_ItemScoreDelay = true;
    ShowSore_Init(this, piece->m_Color);
    const engine::Ref<Board> self(this);
    piece->CombineBrust(combinetype, [self, piece] { if (self) self->ItemBrustDone(piece, false, true); });
}

engine::Co Board::Co_ItemBrustComplete() {
    const engine::Ref<Item> piece = m_Item;
    if (piece) {
        if (piece->m_BrustArround && !IsItemArountBrust()) AroundBrust();
        if (dynamic_cast<MysteryItem*>(piece.get()) != nullptr && m_NextItemType == ItemType::None) {
            co_await engine::WaitForSeconds(kMysteryDelay);
            MysteryChange(piece ? piece->m_Color : ColorType::None);
            m_MatchingCheck = true;
        } else {
            piece->SetVisible(false);
            co_await engine::WaitForSeconds(piece->ItemDestoryTime);
            const ColorType color = piece ? piece->m_Color : ColorType::None;
            if (piece) {
                try {
                    piece->MissionApply();
                } catch (const std::exception& e) {
                    engine::Log::Error("머지??" + std::to_string(X) + ":" + std::to_string(Y));
                    engine::Log::Error("andjt");
                    engine::Log::Error(e.what());
                }
            }
            switch (m_NextItemType) {
                case ItemType::None:
                    ItemDestroy();
                    break;
                case ItemType::Rainbow:
                    GenItem(ItemType::Rainbow, ColorType::None, 0, false, true, false);
                    break;
                default:
                    GenItem(m_NextItemType, color, 0, false, true, false);
                    m_MatchingCheck = true;
                    break;
            }
            m_NextItemType = ItemType::None;
        }
    } else {
        m_NextItemType = ItemType::None;
    }
    StepBackToMatching();
    m_ItemBrusting = false;
}

void Board::Take() {
    if (m_ItemBrusting || !m_Item) return;
    m_ItemBrusting = true;
    const engine::Ref<Item> piece = m_Item;
    const engine::Ref<Board> self(this);
    piece->Take([self, piece] { if (self) self->StartCoroutine(self->Co_TakeComplete(piece)); });
}

engine::Co Board::Co_TakeComplete(engine::Ref<Item> piece) {
    if (piece) {
        piece->SetVisible(false);
        piece->MissionApply();
        if (MatchManager* match = MatchManager::Instance) match->ScoreTextShow(piece->GetDestoryScore(false), this, piece->m_Color);
        co_await engine::WaitForSeconds(piece->ItemDestoryTime);
    }
    ItemDestroy();
    m_ItemBrusting = false;
}

void Board::AroundBrust() {
    List_Around.clear();
    for (Board* n : {Top(), Bottom(), Left(), Right()}) {
        if (n != nullptr) List_Around.push_back(n);
    }
    for (Board* n : List_Around) {
        if (n->IsNowItemBrust() && n->IsItemArountBrust()) {
            // The neighbour's piece breaks from the burst next to it; its layers are not hit.
            const engine::Ref<Item> piece = n->m_Item;
            n->m_ItemBrusting = true;
            n->m_ItemScoreDelay = true;
            n->ShowSore_Init(n, piece->m_Color);
            const engine::Ref<Board> neighbour(n);
            piece->Brust([neighbour, piece] { if (neighbour) neighbour->ItemBrustDone(piece, false, false); },
                         ItemType::None);
        } else if (n->IsPanelArountBrust()) {
            n->PanelBrust(this);
        }
    }
}

// ---- layer hits ----

void Board::PanelBrust(Board* arroundRoot) {
    if (m_PanelBrusting || m_ListPanel.empty()) return;
    Panel* candidate = nullptr;
    for (auto it = m_ListPanel.rbegin(); it != m_ListPanel.rend(); ++it) {
        Panel* layer = it->get();
        if (layer == nullptr || dynamic_cast<JamPanel*>(layer) != nullptr) continue;
        candidate = layer;
        break;
    }
    if (candidate == nullptr) return;
    const bool takesHit = candidate->PanelBrust && candidate->Defence > 0 &&
                          (arroundRoot == nullptr || candidate->ArountBrust) &&
                          (static_cast<int>(candidate->m_PanelType) <= 0 || !IsItemArountBrust());
    if (!takesHit) return;
    m_PanelBrusting = true;
    m_PanelBrusting_Ctn += 1;
    m_PanelScoreDelay = true;
    ShowSore_Init(this, ColorType::None);
    const engine::Ref<Board> self(this);
    candidate->Brust(arroundRoot, [self](bool isbrust, Panel* panel) {
        if (!self) return;
        if (isbrust && panel != nullptr) self->m_BrustScore += panel->DestoryScore;
        self->m_PanelScoreDelay = false;
        const bool destroy = panel != nullptr && panel->Defence == 0;
        self->StartCoroutine(self->Co_PanelBrustComplete(engine::Ref<Panel>(panel), isbrust, destroy));
    });
}

engine::Co Board::Co_PanelBrustComplete(engine::Ref<Panel> panel, bool isbrust, bool destroy) {
    if (!isbrust) {
        m_PanelBrusting = false;
        m_PanelBrusting_Ctn -= 1;
        co_return;
    }
    if (destroy && panel) {
        panel->SetVisible(false);
        ShowDefaultPanelUnlessCovered(panel.get());
    }
    co_await engine::WaitForSeconds(kPanelHitBlock);
    m_PanelBrusting = false;
    const float rest = panel ? panel->PanelDestoryTime - kPanelHitBlock : 0.0f;
    if (rest > 0.0f) co_await engine::WaitForSeconds(rest);
    if (panel) {
        panel->MissionApply();
        if (destroy) PanelDestroy(panel.get());
    }
    m_MatchingCheck = true;
    m_PanelBrusting_Ctn -= 1;
    StepBackToMatching();
}

void Board::ShowDefaultPanelUnlessCovered(const Panel* leaving) {
    if (!m_DefaultPanel) return;
    bool covered = false;
    for (const engine::Ref<Panel>& layer : m_ListPanel) {
        if (layer && layer.get() != leaving && HidesDefaultPanel(layer->m_PanelType)) covered = true;
    }
    m_DefaultPanel->SetVisible(!covered);
}

// ---- the floating score ----

void Board::ShowSore_Init(Board* db, ColorType Color) {
    if (!ScoreShowing) StartCoroutine(Co_ShowScore(engine::Ref<Board>(db), Color));
}

engine::Co Board::Co_ShowScore(engine::Ref<Board> db, ColorType color) {
    ScoreShowing = true;
    while (m_ItemScoreDelay || m_PanelScoreDelay) co_await engine::NextFrame();
    if (m_BrustScore > 0) {
        if (MatchManager* match = MatchManager::Instance) match->ScoreTextShow(m_BrustScore, db.get(), color);
    }
    m_BrustScore = 0;
    ScoreShowing = false;
}

// ---- jam ----

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect) {
    if (!m_IsJamBoard) StartCoroutine(Co_JamPanelCreate(delay, false, false));
}

engine::Co Board::Co_JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (!IsJamPanelPossible() || m_IsJamBoard) co_return;
    GenPanel(PanelType::Jam, -1, 0, "");
    if (!m_ListPanel.empty() && m_ListPanel.back() && m_ListPanel.back()->m_PanelType == PanelType::Jam) {
        m_ListPanel.back()->Create();
    }
}

bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    const bool possible = IsJamPanelPossible();
    if (possible) JamPanelCreate(0.0f, false, false);
    return IsPanelNeverMission() || possible;
}

void Board::PointJamPanel(float delay) {
    if (PointJamPanelRoutine.IsRunning()) StopCoroutine(PointJamPanelRoutine);
    PointJamPanelRoutine = StartCoroutine(PointJamPanelInternal(delay));
}

engine::Co Board::PointJamPanelInternal(float delay) {
    engine::Transform* t = transform();
    const engine::Vector3 scale = t->localScale;
    const engine::Vector3 position = t->localPosition;
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    const engine::Vector3 bigScale(1.2f, 1.2f, 1.2f);
    const engine::Vector3 lifted = position + engine::Vector3(0.0f, 0.0f, -2.0f);
    float elapsed = 0.0f;
    while (elapsed < kJamPointTime) {
        const float k = elapsed / kJamPointTime;
        t->localScale = engine::Vector3::Lerp(bigScale, scale, k);
        t->localPosition = engine::Vector3::Lerp(lifted, position, k);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    t->localScale = scale;
    t->localPosition = position;
    PointJamPanelRoutine = engine::CoHandle();
}
