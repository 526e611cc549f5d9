/*
 * Gives the bear piece its facing, its idle animation and its burst. Awake fills a frame table
 * shared by all bears and makes sure there is an animation component; Init turns the body and
 * starts the idle loop. That loop runs on its own, while SetIdleFrames swaps the frames under it
 * when the sprite is set again.
 */
#include "pieces/JellyBearItem.h"

#include <cmath>
#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/FrameTables.h"
#include "pieces/SpecialPiece.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/stage/SoundManager.h"

namespace {
// Registered during static initialisation, so the shared frame table can be cleared without any
// bear existing.
const int kBearReset = engine::StaticResets::Register("JellyBearItem", [] { JellyBearItem::ResetStatics(); });
constexpr int kIdleFps = 3;
constexpr float kIdlePause = 1.0f;
}  // namespace

void JellyBearItem::ResetStatics() { List_IdleFrameInfo.clear(); }

void JellyBearItem::Awake() {
    (void)kBearReset;
    LiveCounted<JellyBearItem>::Awake();
    frame_tables::Fill(List_IdleFrameInfo,
                       {&List_IdleAnimSprite_1, &List_IdleAnimSprite_2, &List_IdleAnimSprite_3, &List_IdleAnimSprite_4,
                        &List_IdleAnimSprite_5, &List_IdleAnimSprite_6},
                       frame_tables::BodySprite(List_KindSprite, 0));
    SpriteAnim = GetComponentInChildren<engine::SpriteAnimation>(true);
    // Falls back to the body layer, or to the piece itself when it has no layers, so the idle code
    // has a component to drive.
    if (!SpriteAnim) {
        engine::GameObject* body =
            !m_SpriteRender.empty() && m_SpriteRender[0] ? m_SpriteRender[0]->gameObject() : gameObject();
        SpriteAnim = body->AddComponent<engine::SpriteAnimation>();
    }
}

float JellyBearItem::FacingAngle(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    // Converts to degrees and subtracts 90 so that straight up is 0. A target to the right gives 0
    // - 90 = -90, which becomes 270; one straight below gives -180, which becomes 180.
    float angle = std::atan2(d.y, d.x) * 57.29578f - 90.0f;
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

void JellyBearItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, false);
    if (!m_SpriteRender.empty() && m_SpriteRender[0]) {
        const Board* feeding = board != nullptr ? board->GetDropBoard() : nullptr;
        // With no cell from GetDropBoard the bear stands upright, at angle 0.
        const float angle = feeding != nullptr ? FacingAngle(board->GetBoardPos(), feeding->GetBoardPos()) : 0.0f;
        m_SpriteRender[0]->transform()->localEulerAngles = {0.0f, 0.0f, angle};
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(Animation_Idle());
}

void JellyBearItem::SetIdleFrames() {
    engine::SpriteAnimation* anim = SpriteAnim.get();
    // Colour values start at 1 for the table, so colour 1 reads entry 0. A value outside the table
    // leaves the current frames in place.
    const int k = static_cast<int>(m_Color) - 1;
    if (anim == nullptr || k < 0 || k >= static_cast<int>(List_IdleFrameInfo.size())) return;
    anim->frames = List_IdleFrameInfo[static_cast<std::size_t>(k)];
}

engine::Co JellyBearItem::Animation_Idle() {
    SetIdleFrames();
    if (engine::SpriteAnimation* anim = SpriteAnim.get()) {
        anim->framesPerSecond = kIdleFps;
        anim->loop = false;
    }
    while (true) {
        // Fetched again on each pass, because the component may have gone during the wait.
        if (engine::SpriteAnimation* anim = SpriteAnim.get()) {
            anim->ResetToBeginning();
            anim->Play();
        }
        co_await engine::WaitForSeconds(kIdlePause);
    }
}

void JellyBearItem::SetSprite(int index) {
    Item::SetSprite(index);
    // The frames depend on m_Color, so they are chosen again here to keep the idle animation in
    // step with the new sprite.
    SetIdleFrames();
}

void JellyBearItem::Brust(Complete complete, ItemType type) {
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this)));
}

engine::Co JellyBearItem::Co_Brust(Complete complete) {
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (effects != nullptr && m_Board) effects->BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    SoundManager::Instance()->PlayEffect("bear_destroy", false, 1.0f);
    // Called without a null test, unlike in the plain burst, so this coroutine must be given the
    // function that Once returns.
    complete();
    co_await engine::NextFrame();
}

void JellyBearItem::MissionApply() { special_piece::Credit(*this, MissionType::Bear, MissionKind::Bear); }
