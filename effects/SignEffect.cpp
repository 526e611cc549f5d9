/*
 * Flashes a copy of a sprite by tweening its colour back and forth. Play lays the copy on the
 * piece, starts the fast tween and a coroutine that counts the time and then calls Restore; Init
 * starts a slow tween where the effect already stands, with no coroutine to end it. Both call Stop
 * first, so one flash replaces another, and OnDisable calls it too.
 */
#include "effects/SignEffect.h"

#include "effects/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/render/SpriteRenderer.h"

namespace {
const bool kSignEffectMethods = engine::Methods::Register("Restore", &SignEffect::Restore);
}  // namespace

void SignEffect::RegisterTemplateType() {
    static const bool registered = engine::EffectTemplates::RegisterComponent(
        "SignEffect", [](engine::GameObject* go, const nlohmann::json&, engine::TemplateReader&) -> engine::Component* {
            return go->AddComponent<SignEffect>();
        });
    (void)registered;
}

void SignEffect::Awake() {
    if (!m_Sr) m_Sr = GetComponent<engine::SpriteRenderer>();
}

// The flash tweens loop without end, so they have to be killed here or they would go on writing
// the colour under the next flash.
void SignEffect::Stop() {
    m_Flash.Kill();
    if (m_Sr) engine::Tween::Kill(*m_Sr);
    StopCoroutine(m_Sequence);
    m_Sequence = {};
}

void SignEffect::OnDisable() {
    Stop();
    if (gameObject()->activeSelf()) {
        // The piece it rides on went away first: the flash is over, and it goes back to the
        // pool (next delayed-call phase, outside the piece's own switch-off) rather than stay
        // behind on the piece and show up again when the piece is next used.
        Invoke("Restore", 0.0f);
    } else {
        // The object itself was switched off, so a Restore queued by an earlier parent switch-off
        // must not run during its next use.
        CancelInvoke();
    }
}

void SignEffect::SetSprite(const engine::Sprite* sprite) {
    if (m_Sr) m_Sr->sprite = sprite;
}

void SignEffect::Lay(engine::SpriteRenderer* render) {
    engine::Transform* t = transform();
    t->SetParent(render->transform(), true);
    t->SetPosition(render->transform()->position() + engine::Vector3(0.0f, 0.0f, -0.01f));
    // Set after the parenting, a local scale of one and local angles of zero make the copy take on
    // the piece's own scale and turn.
    t->localScale = engine::Vector3::one();
    t->localEulerAngles = engine::Vector3::zero();
    SetSprite(render->sprite);
    if (m_Sr) {
        m_Sr->flipX = render->flipX;
        m_Sr->flipY = render->flipY;
        // One order above the piece: a piece at 5 gets its flash at 6.
        m_Sr->sortingOrder = render->sortingOrder + 1;
    }
}

void SignEffect::Play(engine::SpriteRenderer* render, float brightness, float time) {
    Stop();
    if (render == nullptr || !m_Sr) return;
    Lay(render);
    // Has to be set before the coroutine starts, because Co_Flash reads its limit from this field.
    m_Time = time;
    m_Sr->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // Each direction takes 0.1 s, so a full blink from black and back lasts 0.2 s, and a time of
    // 0.6 s shows three.
    m_Flash = engine::Tween::DOColor(*m_Sr, engine::Color(brightness, brightness, brightness, 1.0f), 0.1f)
                  .SetLoops(-1, engine::LoopType::Yoyo);
    m_Sequence = StartCoroutine(Co_Flash());
}

void SignEffect::Init(engine::SpriteRenderer* render, float brightness) {
    Stop();
    if (render == nullptr || !m_Sr) return;
    transform()->localScale = engine::Vector3::one();
    transform()->localEulerAngles = engine::Vector3::zero();
    SetSprite(render->sprite);
    m_Sr->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // One second each way makes a two-second cycle, which runs until Stop is called by OnDisable
    // or by another Play or Init.
    m_Flash = engine::Tween::DOColor(*m_Sr, engine::Color(brightness, brightness, brightness, 1.0f), 1.0f)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(engine::Ease::OutSine);
}

engine::Co SignEffect::Co_Flash() {
    float elapsed = 0.0f;
    while (elapsed < m_Time) {
        // Waiting before adding keeps the frame in which the flash began out of the count. A time
        // of zero skips the loop and returns the effect at once.
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    m_Flash.Kill();
    Restore();
}

void SignEffect::Restore() { ReturnPooledEffect(gameObject()); }
