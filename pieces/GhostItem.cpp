/*
 * Runs the piece's idle loop and attack pictures, and starts its attack. Awake makes sure the
 * animator and pictures exist, and Init puts them at rest and starts the idle loop. Brust and
 * CombineBrust both pass their completion on to Ability_Ghost, or call it themselves when the
 * attack cannot run.
 */
#include "pieces/GhostItem.h"

#include <utility>

#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/RainbowItem.h"
#include "pieces/SpecialPiece.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "shell/stage/SoundManager.h"

namespace {
constexpr int kIdleFps = 8;
constexpr float kStrikeAt = 1.0f;
constexpr float kBladeTime = 0.5f;
constexpr float kBladeScale = 2.0f;

// A child picture of the owl, in front of its body, hidden.
engine::GameObject* MakePicture(engine::GameObject* owner, const char* name, const char* sprite, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name, owner);
    go->transform()->localPosition = {0.0f, 0.0f, -0.02f};
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    // An unknown name leaves the renderer without a sprite.
    if (engine::SpriteAtlas::Exists(sprite)) renderer->sprite = engine::SpriteAtlas::Find(sprite);
    renderer->sortingOrder = sortingOrder;
    go->SetActive(false);
    return go;
}
}  // namespace

// Null when there is no layer 0, so callers test the result.
engine::GameObject* GhostItem::Body() const {
    return !m_SpriteRender.empty() && m_SpriteRender[0] ? m_SpriteRender[0]->gameObject() : nullptr;
}

// Each part is made only when the template brought none, so the template's own parts win.
void GhostItem::Awake() {
    Item::Awake();
    engine::GameObject* body = Body();
    const int order = !m_SpriteRender.empty() && m_SpriteRender[0] ? m_SpriteRender[0]->sortingOrder : 0;
    SpriteAnim = GetComponentInChildren<engine::SpriteAnimation>(true);
    if (!SpriteAnim) SpriteAnim = (body != nullptr ? body : gameObject())->AddComponent<engine::SpriteAnimation>();
    if (!Set1) Set1 = MakePicture(gameObject(), "Set1", "owl_set1", order);
    if (!Set2) Set2 = MakePicture(gameObject(), "Set2", "owl_set2", order);
    if (!BladeEffect) {
        engine::GameObject* blade = MakePicture(gameObject(), "BladeEffect", "owl_blade", order);
        // Nearer than the -0.02 of Set1 and Set2, so the flash lies in front of them.
        blade->transform()->localPosition = {0.0f, 0.0f, -0.03f};
        // The blade stays active and is hidden by its clear colour, because Animation_atk sets its
        // colour but does not activate it.
        blade->SetActive(true);
        BladeEffect = blade->GetComponent<engine::SpriteRenderer>();
        BladeEffect->color = engine::Color::clear();
    }
}

void GhostItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, false);
    // Animation_atk hides the body and does not show it again, so a reused piece needs this.
    if (engine::GameObject* body = Body()) body->SetActive(true);
    if (Set1) Set1->SetActive(false);
    if (Set2) Set2->SetActive(false);
    if (BladeEffect) {
        engine::Tween::Kill(*BladeEffect->transform());
        BladeEffect->color = engine::Color::clear();
        BladeEffect->transform()->localScale = engine::Vector3::one();
    }
    InitSprite();
}

void GhostItem::InitSprite() {
    // The old loop must stop before SetSprite, or its next frame would replace the picture; the
    // idle loop then starts afresh.
    Animation_Stop();
    SetSprite(0);
    Animation_Idle();
}

// This ends every coroutine of the piece, not only those of an animation.
void GhostItem::Animation_Stop() {
    if (SpriteAnim) SpriteAnim->Pause();
    StopAllCoroutines();
}

void GhostItem::Animation_Idle() {
    if (!SpriteAnim) SpriteAnim = GetComponentInChildren<engine::SpriteAnimation>(true);
    engine::SpriteAnimation* anim = SpriteAnim.get();
    // Without idle frames the still picture from SetSprite stays.
    if (anim == nullptr || IdleAnimSprite.empty()) return;
    anim->frames = IdleAnimSprite;
    anim->framesPerSecond = kIdleFps;
    anim->loop = true;
    anim->ResetToBeginning();
    anim->Play();
}

void GhostItem::SetBrustSprite() {
    // The attacking look is a still picture: the idle frames would paint over it.
    if (SpriteAnim) SpriteAnim->Pause();
    SetSprite(1);
}

// The body gives way to Set1 at once. At 1.0 s Set2 replaces Set1 and the blade flashes, growing
// to double size while it fades, until 1.5 s.
void GhostItem::Animation_atk() {
    if (engine::GameObject* body = Body()) body->SetActive(false);
    // The callback runs a second later, so it holds these Refs and tests each one instead of
    // reaching through the piece.
    const engine::Ref<engine::GameObject> set1 = Set1;
    const engine::Ref<engine::GameObject> set2 = Set2;
    const engine::Ref<engine::SpriteRenderer> blade = BladeEffect;
    if (set1) set1->SetActive(true);
    engine::Sequence seq = engine::Sequence::Create();
    seq.InsertCallback(kStrikeAt, [set1, set2, blade] {
        SoundManager::Instance()->PlayEffect("owl1", false, 1.0f);
        if (set1) set1->SetActive(false);
        if (set2) set2->SetActive(true);
        if (blade) {
            // The last flash ended clear and at double size, so both are put back before the
            // tweens start.
            blade->color = engine::Color::white();
            blade->transform()->localScale = engine::Vector3::one();
            engine::Tween::DOScale(*blade->transform(), kBladeScale, kBladeTime);
            engine::Tween::DOFade(*blade, 0.0f, kBladeTime);
        }
    });
    // Links the sequence to the piece's object, so it does not outlive it.
    seq.SetLink(*gameObject());
}

bool GhostItem::CheckCombine(ItemType combinetype) { return RainbowItem::CombinesWith(combinetype); }

void GhostItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, complete);
    complete = special_piece::Once(std::move(complete), *this);
    AbilityManager* abilities = special_piece::Abilities(*this);
    // An unaccepted kind and a missing manager end alike: no attack, but the completion still
    // runs, so a caller waiting for it can go on.
    if (!CheckCombine(combinetype) || abilities == nullptr) {
        complete();
        return;
    }
    // The last argument is true for a swap and false for a plain burst; the two calls differ in
    // nothing else.
    abilities->Ability_Ghost(m_Board.get(), std::move(complete), true);
}

// The hit's type is not used: every burst starts the same attack.
void GhostItem::Brust(Complete complete, ItemType type) {
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this)));
}

engine::Co GhostItem::Co_Brust(Complete complete) {
    if (AbilityManager* abilities = special_piece::Abilities(*this)) {
        // The completion is handed over here and called directly in the other branch, so each path
        // passes it on once.
        abilities->Ability_Ghost(m_Board.get(), std::move(complete), false);
    } else {
        complete();
    }
    // The work is already done; this wait is what makes the function a coroutine.
    co_await engine::NextFrame();
}
