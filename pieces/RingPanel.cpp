/*
 * Init prepares the ring's picture and idle frames, and Brust starts Co_Conversion, which works
 * over several frames while Brust itself returns at once. The conversion holds the cell's
 * m_ItemBrusting true while it drops the piece, waits for the drop to end and makes the line
 * piece; the ring is removed last. References are tested again after the wait because ring or cell
 * can be gone by then.
 */
#include "pieces/RingPanel.h"

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Random.h"
#include "platform/ui/SpriteAnimation.h"

void RingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    (void)s_Reset;
    Panel::Init(board, type, def, val, addInfo);
    _ok = false;
    m_Color = PanelKit::ColourOf(def, "RingPanel");
    // Colours count from 1 and the lists from 0, so colour 3 reads entry 2. A colour outside the
    // lists leaves the sprite alone and gets empty idle frames.
    const int index = static_cast<int>(m_Color) - 1;
    if (index >= 0 && index < static_cast<int>(List_Sprite.size())) ShowSprite(List_Sprite[static_cast<std::size_t>(index)]);
    if (List_IdleFrameInfo.empty()) {
        List_IdleFrameInfo = {List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3,
                              List_IdleAnimSprite_4, List_IdleAnimSprite_5, List_IdleAnimSprite_6};
    }
    for (engine::SpriteAnimation* anim : {SpriteAnim1.get(), SpriteAnim2.get(), SpriteAnim3.get()}) {
        if (anim == nullptr) continue;
        anim->frames = index >= 0 && index < static_cast<int>(List_IdleFrameInfo.size())
                           ? List_IdleFrameInfo[static_cast<std::size_t>(index)]
                           : std::vector<std::string>{};
        anim->framesPerSecond = IdleFramesPerSecond;
        anim->loop = true;
        anim->ResetToBeginning();
        anim->Play();
    }
}

void RingPanel::Brust(Board* arroundRoot, Complete complete) {
    Board* cell = m_Board.get();
    if (cell != nullptr && arroundRoot != nullptr) {
        cell->StartCoroutine(Co_Conversion(engine::Ref<RingPanel>(this), engine::Ref<Board>(cell),
                                           engine::Ref<Board>(arroundRoot)));
    }
    if (complete) complete(true, this);
}

engine::Co RingPanel::Co_Conversion(engine::Ref<RingPanel> ring, engine::Ref<Board> cell, engine::Ref<Board> root) {
    if (!ring || !cell) co_return;
    // Copied before the wait, so the new piece and the score keep the colour even if the ring is
    // gone.
    const ColorType color = ring->m_Color;
    cell->m_ItemBrusting = true;
    cell->ItemDrop(root.get(), false);
    while (cell && cell->m_DropAnim) co_await engine::NextFrame();
    if (!cell) co_return;
    if (EffectManager* fx = PanelKit::Effects()) fx->ItemChangeEffect(cell->GetBoardPos());
    PanelKit::Sound("tm");
    const ItemType line = engine::Random::Range(0, 2) == 1 ? ItemType::Line_Y : ItemType::Line_X;
    cell->GenItem(line, color, 0, false, false, false);
    // The score is read from the ring here, so PanelDestroy has to come after it; a ring already
    // gone scores 0.
    if (MatchManager* match = MatchManager::Instance) match->ScoreTextShow(ring ? ring->DestoryScore : 0, cell.get(), color);
    cell->m_MatchingCheck = true;
    cell->m_ItemBrusting = false;
    if (ring) cell->PanelDestroy(ring.get());
}
