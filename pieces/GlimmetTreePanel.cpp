/*
 * Grows one glimmet per accepted hit and, when GlimmetMax is reached, throws new pieces onto cells
 * picked by MatchManager. Brust starts Co_GlimmetProcess, which waits for Co_ThrowPieces before it
 * clears isCo_Glimmet and completes. The flight callbacks add to okcnt, and Co_ThrowPieces waits
 * on it. Every hit completes as not counted, even one that grows a glimmet.
 */
#include "pieces/GlimmetTreePanel.h"

#include <algorithm>
#include <array>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/Item.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/ObjectPool.h"

namespace {
constexpr float kGrowTime = 0.3f;
constexpr float kGrowWait = 1.0f;
constexpr float kShowWait = 0.5f;
constexpr float kFlightHalf = 0.4f;
constexpr float kFlightTime = 0.8f;
constexpr float kEffectDrop = 0.1f;
}  // namespace

void GlimmetTreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Stopped first, so an old process cannot change the flag or the counters after they are
    // reset.
    StopAllCoroutines();
    isCo_Glimmet = false;
    okcnt = 0;
    SetSprite(Defence);
    Glimmet_Init();
}

// The count and the pictures are reset together, because GlimmetCnt is also the index of the next
// glimmet to show.
void GlimmetTreePanel::Glimmet_Init() {
    GlimmetCnt = 0;
    for (const auto& glimmet : m_ListGlimmet) {
        if (glimmet) glimmet->gameObject()->SetActive(false);
    }
}

void GlimmetTreePanel::Brust(Board* arroundRoot, Complete complete) {
    // A hit during a running process is dropped, not queued: it completes at once and grows
    // nothing.
    if (isCo_Glimmet) {
        if (complete) complete(false, this);
        return;
    }
    StartCoroutine(Co_GlimmetProcess(std::move(complete)));
}

engine::Co GlimmetTreePanel::Co_GlimmetProcess(Complete complete) {
    const MissionManager* mission = MissionManager::Instance;
    // This return comes before isCo_Glimmet is set, so there is no flag to clear.
    if (mission != nullptr && mission->CheckMissionClear()) {
        if (complete) complete(false, this);
        co_return;
    }
    isCo_Glimmet = true;
    // The first hit shows entry 0, the second entry 1. A short list or an empty entry loses only
    // the picture and its effect; the hit still counts below.
    if (GlimmetCnt >= 0 && GlimmetCnt < static_cast<int>(m_ListGlimmet.size()) && m_ListGlimmet[static_cast<std::size_t>(GlimmetCnt)]) {
        engine::SpriteRenderer* glimmet = m_ListGlimmet[static_cast<std::size_t>(GlimmetCnt)].get();
        glimmet->gameObject()->SetActive(true);
        engine::Transform* t = glimmet->transform();
        t->localScale = engine::Vector3::zero();
        engine::Tween::DOScale(*t, 1.0f, kGrowTime).SetEase(engine::Ease::Linear);
        if (EffectManager* fx = PanelKit::Effects()) fx->GlimmetTreeEffect(t->position() - engine::Vector3(0.0f, kEffectDrop, 0.0f));
    }
    PanelKit::Sound("cre_candy2");
    GlimmetCnt += 1;
    // Longer than the 0.3 s of growth, so the scales that Co_ThrowPieces reads are those of fully
    // grown glimmets.
    co_await engine::WaitForSeconds(kGrowWait);
    // Awaited while isCo_Glimmet is still set, so no hit can grow a glimmet until the throw is
    // over.
    if (GlimmetCnt >= GlimmetMax) co_await Co_ThrowPieces();
    isCo_Glimmet = false;
    if (complete) complete(false, this);
}

// Makes the pieces where the glimmets stood, flies them to their targets, and only then changes
// the target cells.
engine::Co GlimmetTreePanel::Co_ThrowPieces() {
    Board* tree = m_Board.get();
    if (tree == nullptr) co_return;
    // The glimmets' places, before they are hidden.
    std::vector<engine::Vector3> places;
    std::vector<engine::Vector3> scales;
    for (const auto& glimmet : m_ListGlimmet) {
        // A missing glimmet still adds an entry, so places[k] and scales[k] belong to the same
        // glimmet.
        places.push_back(glimmet ? glimmet->transform()->position() : tree->GetBoardPos());
        scales.push_back(glimmet ? glimmet->transform()->localScale : engine::Vector3::one());
    }
    Glimmet_Init();
    // Without m_CSD the tree throws four Line_X pieces of random colours.
    const std::array<ItemType, 4> types =
        tree->m_CSD ? tree->m_CSD->GlimmetTreeItem : std::array<ItemType, 4>{ItemType::Line_X, ItemType::Line_X,
                                                                               ItemType::Line_X, ItemType::Line_X};
    const std::array<ColorType, 4> colors =
        tree->m_CSD ? tree->m_CSD->GlimmetTreeItemColor
                    : std::array<ColorType, 4>{ColorType::Rnd, ColorType::Rnd, ColorType::Rnd, ColorType::Rnd};
    std::vector<engine::Ref<Item>> pieces;
    for (int i = 0; i < GlimmetMax; ++i) {
        Item* piece = tree->CreateItem(types[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(i)]);
        // A null piece is stored too, so that pieces, types and colors share one index.
        pieces.emplace_back(piece);
        if (piece == nullptr) continue;
        // Pieces beyond the known places start from the first: with three places, piece 3 uses
        // place 0.
        const std::size_t k = static_cast<std::size_t>(i) < places.size() ? static_cast<std::size_t>(i) : 0;
        if (!places.empty()) {
            piece->transform()->SetPosition(places[k] + engine::Vector3(0.0f, 0.0f, -1.0f));
            piece->transform()->localScale = scales[k];
        }
        if (EffectManager* fx = PanelKit::Effects()) fx->ItemChangeEffect(piece->transform()->position());
    }
    PanelKit::Sound("tm");
    co_await engine::WaitForSeconds(kShowWait);

    MatchManager* match = MatchManager::Instance;
    // There may be fewer targets than pieces. With 2 targets and 4 pieces, two fly, the wait ends
    // at 2, and the other two are only given back at the end.
    std::vector<Board*> targets = match != nullptr ? match->GetNormalItemBoards(GlimmetMax) : std::vector<Board*>{};
    PanelKit::Sound("blockchange");
    // Zeroed before any flight starts, since each landing adds 1 and the wait compares the sum
    // with the number of flights.
    okcnt = 0;
    const engine::Ref<GlimmetTreePanel> self(this);
    for (std::size_t i = 0; i < targets.size() && i < pieces.size(); ++i) {
        Board* target = targets[i];
        // Both flags stay set for the whole flight and are cleared once the new piece is in the
        // cell.
        target->m_ItemBrusting = true;
        target->m_DropAnim = true;
        Item* piece = pieces[i].get();
        if (piece == nullptr) {
            // A missing piece counts as landed; otherwise the wait below would never end.
            okcnt += 1;
            continue;
        }
        engine::Transform* t = piece->transform();
        // The piece grows to double size in the first 0.4 s and shrinks back in the next 0.4 s,
        // ending together with the 0.8 s move.
        engine::Sequence::Create()
            .Insert(0.0f, engine::Tween::DOScale(*t, 2.0f, kFlightHalf).SetEase(engine::Ease::OutCubic))
            .Insert(kFlightHalf, engine::Tween::DOScale(*t, 1.0f, kFlightHalf).SetEase(engine::Ease::InCubic))
            .Insert(0.0f, engine::Tween::DOMove(*t, target->GetBoardPos() + engine::Vector3(0.0f, 0.0f, -1.0f), kFlightTime)
                              .SetEase(engine::Ease::Linear))
            .OnComplete([self] {
                if (self) self->okcnt += 1;
            });
    }
    while (okcnt < static_cast<int>(std::min(targets.size(), pieces.size()))) co_await engine::NextFrame();

    // Runs only after the last landing, so all the cells change together.
    for (std::size_t i = 0; i < targets.size() && i < pieces.size(); ++i) {
        Board* target = targets[i];
        // The piece that flew there lands as itself (a random colour was drawn when it was made).
        const Item* flown = pieces[i].get();
        // The cell gets a piece of its own; the flown one only lends its kind and colour.
        target->GenItem(flown != nullptr ? flown->m_ItemType : types[i], flown != nullptr ? flown->m_Color : colors[i], 0,
                        false, false, false);
        if (EffectManager* fx = PanelKit::Effects()) fx->ItemChangeEffect(target->GetBoardPos());
        target->m_ItemBrusting = false;
        target->m_DropAnim = false;
        target->m_MatchingCheck = true;
    }
    PanelKit::Sound("tm");
    // Given back last, because the loop above still reads their kind and colour. Pieces that had
    // no target go back here too.
    for (const engine::Ref<Item>& piece : pieces) {
        if (piece && ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(piece->gameObject());
    }
}
