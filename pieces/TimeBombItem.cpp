/*
 * Init sets the starting count, and each SwitchingApply event lowers it through the m_TimeBombCnt
 * setter, which also refreshes the label and gives the warning. The subscription follows the
 * object's enabled state: OnEnable joins, OnDisable and ExcludeFromLiveCount leave. Brust plays
 * the effect and sound and completes through a coroutine.
 */
#include "pieces/TimeBombItem.h"

#include <string>
#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/SpecialPiece.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/tween/Tween.h"
#include "shell/stage/SoundManager.h"

namespace {
// Counts at or below this pulse and tick.
constexpr int kWarningCount = 5;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.3f;
// The label sits on the clock face, a little in front of the body.
const engine::Vector3 kLabelOffset(-0.02f, -0.05f, -0.02f);
constexpr float kLabelSize = 0.26f;
// Dark ink on the white face.
constexpr engine::Color kLabelInk(0.23f, 0.13f, 0.25f, 1.0f);
}  // namespace

// m_SwitchingApplyId is not copied and starts at 0. With a copied id the new object would skip
// joining, and on leaving would remove the other bomb's handler.
TimeBombItem::TimeBombItem(const TimeBombItem& other)
    : LiveCounted<TimeBombItem>(other), m_TextMesh(other.m_TextMesh), firstset(other.firstset) {}

void TimeBombItem::Awake() {
    LiveCounted<TimeBombItem>::Awake();
    if (m_TextMesh) return;
    m_TextMesh = GetComponentInChildren<engine::TextLabel>(true);
    if (m_TextMesh) return;
    // The label is built only when neither an existing reference nor a child supplies one. It
    // hangs on the first sprite layer when there is one, else on the piece itself.
    engine::GameObject* body =
        !m_SpriteRender.empty() && m_SpriteRender[0] ? m_SpriteRender[0]->gameObject() : gameObject();
    engine::GameObject* label = engine::GameObject::Create("Count", body);
    label->transform()->localPosition = kLabelOffset;
    auto* text = label->AddComponent<engine::TextLabel>();
    text->fontSize = kLabelSize;
    text->bold = true;
    text->color = kLabelInk;
    text->sortingOrder = !m_SpriteRender.empty() && m_SpriteRender[0] ? m_SpriteRender[0]->sortingOrder : 0;
    m_TextMesh = text;
}

void TimeBombItem::OnEnable() {
    LiveCounted<TimeBombItem>::OnEnable();
    JoinSwitchingApply();
}

void TimeBombItem::OnDisable() {
    LiveCounted<TimeBombItem>::OnDisable();
    LeaveSwitchingApply();
}

void TimeBombItem::ExcludeFromLiveCount() {
    LiveCounted<TimeBombItem>::ExcludeFromLiveCount();
    // A flying copy is no bomb on the board: it does not count down either.
    LeaveSwitchingApply();
}

void TimeBombItem::JoinSwitchingApply() {
    if (m_SwitchingApplyId != 0) return;
    // The handler tests a Ref instead of calling through a bare this, so it does nothing once the
    // bomb is gone.
    const engine::Ref<TimeBombItem> self(this);
    m_SwitchingApplyId = MatchManager::SwitchingApply.Add([self] {
        if (self) self->SwitchingApply();
    });
}

void TimeBombItem::LeaveSwitchingApply() {
    if (m_SwitchingApplyId == 0) return;
    MatchManager::SwitchingApply.Remove(m_SwitchingApplyId);
    // Back to 0, so an OnDisable after ExcludeFromLiveCount does not remove the handler twice and
    // a new enable can join again.
    m_SwitchingApplyId = 0;
}

void TimeBombItem::m_TimeBombCnt(int value) {
    m_Value = value;
    if (engine::TextLabel* label = m_TextMesh.get()) label->text = std::to_string(value);
    // Started at 4, a bomb stays quiet; the next move sets 3 and warns. Going from 7 to 6 is
    // silent, from 6 to 5 warns.
    if (value <= kWarningCount && !firstset) {
        engine::Tween::DOScale(*transform(), kPulseScale, kPulseTime).SetLoops(2, engine::LoopType::Yoyo);
        SoundManager::Instance()->PlayEffect("timebomb_ticking", false, 1.0f);
    }
    firstset = false;
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, false);
    // Set before the count is written, since an earlier use of the piece has already cleared it.
    firstset = true;
    if (copy) {
        m_TimeBombCnt(val);
        return;
    }
    const MatchManager* mm = m_MatchMgr ? m_MatchMgr.get() : MatchManager::Instance;
    m_TimeBombCnt(mm != nullptr && mm->m_CSD ? mm->m_CSD->TimeBomb_FirstCount : val);
}

void TimeBombItem::SwitchingApply() { m_TimeBombCnt(m_TimeBombCnt() - 1); }

void TimeBombItem::Brust(Complete complete, ItemType type) {
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this)));
}

engine::Co TimeBombItem::Co_Brust(Complete complete) {
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (effects != nullptr && m_Board) effects->TimeBombEffect(m_Board->GetBoardPos(), m_Color);
    SoundManager::Instance()->PlayEffect("timebomb_destroy", false, 1.0f);
    // The completion comes before the wait, so the extra frame does not hold it back.
    complete();
    co_await engine::NextFrame();
}

void TimeBombItem::MissionApply() { special_piece::Credit(*this, MissionType::OrderS, MissionKind::TimeBomb); }
