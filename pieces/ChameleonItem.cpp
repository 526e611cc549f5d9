/*
 * Runs the two animations of a chameleon on one animator: the looping idle frames and the one-shot
 * colour change. Awake builds the frame lists per colour and finds or adds the animator. IdleAnim
 * starts the loop and a watcher coroutine that brings it back after the animator has stopped.
 * Animation_Change keeps its end callback in m_ChangeEnd, which is run either by the animator's
 * onFinished or by OnDisable, whichever comes first.
 */
#include "pieces/ChameleonItem.h"

#include <cstdlib>
#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/FrameTables.h"
#include "pieces/SpecialPiece.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/stage/SoundManager.h"

void ChameleonItem::Awake() {
    LiveCounted<ChameleonItem>::Awake();
    // The coloured layer's sprite stands in for missing frames.
    const auto body = frame_tables::BodySprite(List_KindSprite, m_SpriteRender.size() > 1 ? 1 : 0);
    frame_tables::Fill(List_ChangeAnim,
                       {&List_ChangeSprite_1, &List_ChangeSprite_2, &List_ChangeSprite_3, &List_ChangeSprite_4,
                        &List_ChangeSprite_5, &List_ChangeSprite_6},
                       body);
    frame_tables::Fill(List_IdleAnim,
                       {&List_IdleSprite_1, &List_IdleSprite_2, &List_IdleSprite_3, &List_IdleSprite_4,
                        &List_IdleSprite_5, &List_IdleSprite_6},
                       body);
    SpriteAnim = GetComponentInChildren<engine::SpriteAnimation>(true);
    if (!SpriteAnim) {
        // The animator drives the coloured layer (layer 1; the body when there is only one).
        engine::GameObject* layer = nullptr;
        if (m_SpriteRender.size() > 1 && m_SpriteRender[1]) layer = m_SpriteRender[1]->gameObject();
        if (layer == nullptr && !m_SpriteRender.empty() && m_SpriteRender[0]) layer = m_SpriteRender[0]->gameObject();
        SpriteAnim = (layer != nullptr ? layer : gameObject())->AddComponent<engine::SpriteAnimation>();
    }
    SpriteAnim->framesPerSecond = FramesPerSecond;
}

void ChameleonItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    // A callback still held is dropped here without being run; OnDisable has already run the one
    // of a piece that was switched off during its change.
    m_ChangeEnd = nullptr;
    IdleAnim();
}

void ChameleonItem::PlayIdleFrames() {
    engine::SpriteAnimation* anim = SpriteAnim.get();
    if (anim == nullptr) return;
    // The coloured layer is the animator's: shown whenever the idle loop runs.
    anim->gameObject()->SetActive(true);
    // The animator may have switched itself off after a one-shot play, so it is enabled again
    // before the frames are set.
    anim->SetEnabled(true);
    const int k = static_cast<int>(m_Color) - 1;
    if (k >= 0 && k < static_cast<int>(List_IdleAnim.size())) anim->frames = List_IdleAnim[static_cast<std::size_t>(k)];
    // Idle frames run forwards, so a rate of -8 becomes 8.
    anim->framesPerSecond = std::abs(anim->framesPerSecond);
    anim->loop = true;
    anim->ResetToBeginning();
    anim->Play();
}

void ChameleonItem::IdleAnim() {
    PlayIdleFrames();
    if (!gameObject()->activeInHierarchy()) return;
    // Ends the earlier watcher, so repeated calls do not leave several of them restarting the same
    // animator.
    StopCoroutine(m_IdleWatch);
    m_IdleWatch = StartCoroutine(Idle_Anim());
}

// Restarts the idle frames one time and then ends; watching for a further stop takes another
// IdleAnim call. The colour is read at the restart, so a colour changed in the meantime shows its
// own frames.
engine::Co ChameleonItem::Idle_Anim() {
    while (SpriteAnim && SpriteAnim->enabled() && gameObject()->activeInHierarchy()) co_await engine::NextFrame();
    PlayIdleFrames();
}

void ChameleonItem::Animation_Change(std::function<void()> endcallback, int skipframe) {
    engine::SpriteAnimation* anim = SpriteAnim.get();
    const int k = static_cast<int>(m_Color) - 1;
    SoundManager::Instance()->PlayEffect("magicbook_color_change", false, 1.0f);
    std::vector<std::string> frames;
    if (k >= 0 && k < static_cast<int>(List_ChangeAnim.size())) frames = List_ChangeAnim[static_cast<std::size_t>(k)];
    // Starting skipframe frames in: those frames are left out of the play.
    const std::size_t skip = skipframe > 0 ? static_cast<std::size_t>(skipframe) : 0;
    // Covers all plays that could not end by themselves: no animator, a rate of 0, or nothing left
    // after the skip. Ten frames with skipframe 3 play the last seven; with skipframe 10 the
    // callback runs at once. The sound has been played in either case.
    if (anim == nullptr || frames.size() <= skip || anim->framesPerSecond == 0) {
        if (endcallback) endcallback();
        return;
    }
    // Held in a member and not in the lambda, so that OnDisable can reach it when the play is cut
    // short.
    m_ChangeEnd = std::move(endcallback);
    anim->onFinished = [this] {
        // The member is emptied before the call, so the callback runs once and may itself start a
        // new change that stores its own end.
        std::function<void()> end = std::exchange(m_ChangeEnd, nullptr);
        if (end) end();
    };
    anim->frames.assign(frames.begin() + static_cast<std::ptrdiff_t>(skip), frames.end());
    anim->framesPerSecond = std::abs(anim->framesPerSecond);
    anim->loop = false;
    anim->ResetToBeginning();
    anim->Play();
}

void ChameleonItem::OnDisable() {
    LiveCounted<ChameleonItem>::OnDisable();
    // Detached before the pending end runs, so the animator cannot report this play again later.
    if (engine::SpriteAnimation* anim = SpriteAnim.get()) anim->onFinished = nullptr;
    std::function<void()> end = std::exchange(m_ChangeEnd, nullptr);
    if (end) end();
}

void ChameleonItem::Brust(Complete complete, ItemType type) {
    // Co_Brust calls its completion without testing it, so it is handed the wrapped one and not
    // the caller's own.
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this), type));
}

engine::Co ChameleonItem::Co_Brust(Complete complete, ItemType type) {
    // The piece's own effect manager goes first; the shared instance is used when none is set.
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (m_BrustEffect && effects != nullptr) {
        effects->ChameleonEffect(transform()->position());
        if (type != ItemType::None && m_Board) effects->LineBombEffect(m_Board->GetBoardPos(), ColorType::None);
    }
    complete();
    co_await engine::NextFrame();
}
