/*
 * Runs one lightning strike from SetInfo to the return to the pool. SetInfo stores the struck
 * piece with its cell, position and scale, fires the bolt and queues three delayed calls by name:
 * OnVibration swells the piece, RePosition straightens it, and ReStore puts back the stored state
 * and returns the effect. Each of these asks EndInUse first, because the piece may have left its
 * cell in the meantime. OnDisable drops whatever is still pending, so a pooled bolt starts its
 * next strike without leftovers.
 */
#include "effects/RainbowEffect.h"

#include <cmath>

#include "effects/EffectManager.h"
#include "effects/PooledEffect.h"
#include "match/Board.h"
#include "pieces/Item.h"
#include "platform/core/Methods.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/LightningBolt.h"
#include "platform/render/LineRenderer.h"

using engine::Vector3;

namespace {
// SetInfo and TargetAnim schedule these methods by string, so a renamed method needs the same new
// name here and in those calls.
const bool kRainbowEffectMethods = engine::Methods::Register("OnVibration", &RainbowEffect::OnVibration) &&
                                   engine::Methods::Register("RePosition", &RainbowEffect::RePosition) &&
                                   engine::Methods::Register("ReStore", &RainbowEffect::ReStore);

// Looks at direct children only and returns the first match, or null; a deeper object of that name
// is not found.
engine::GameObject* ChildNamed(engine::GameObject* root, const char* name) {
    for (engine::Transform* child : root->transform()->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
    }
    return nullptr;
}
}  // namespace

void RainbowEffect::RegisterTemplateType() {
    // The static local is initialised once, so calling this function again does not register the
    // type twice.
    static const bool registered = engine::EffectTemplates::RegisterComponent(
        "RainbowEffect", [](engine::GameObject* go, const nlohmann::json& j, engine::TemplateReader& r) -> engine::Component* {
            auto* fx = go->AddComponent<RainbowEffect>();
            r.Known(j, {"type", "DefaultColor", "m_Width", "VibrationTime"}, "RainbowEffect");
            r.ColorOf(j, "DefaultColor", fx->DefaultColor);
            r.Float(j, "m_Width", fx->m_Width);
            r.Float(j, "VibrationTime", fx->VibrationTime);
            if (engine::GameObject* bolt = ChildNamed(go, "Bolt")) fx->m_LightningBolt = bolt->GetComponent<engine::LightningBolt>();
            fx->m_Point = ChildNamed(go, "Point");
            return fx;
        });
    (void)registered;
}

void RainbowEffect::Awake() {
    if (!m_LightningBolt) m_LightningBolt = GetComponentInChildren<engine::LightningBolt>(true);
}

int RainbowEffect::ColumnsFor(float dis) {
    if (dis < 2.0f) return 4;
    if (dis < 4.0f) return 3;
    if (dis < 6.0f) return 2;
    return 1;
}

// Looks the renderer up on first use and keeps it; while there is no bolt or no renderer it
// returns null and tries again on the next call.
engine::LineRenderer* RainbowEffect::LightningBoltRenderer() {
    if (!m_LightningBoltRenderer && m_LightningBolt) {
        m_LightningBoltRenderer = m_LightningBolt->GetComponent<engine::LineRenderer>();
    }
    return m_LightningBoltRenderer.get();
}

engine::GameObject* RainbowEffect::EndInUse() const {
    engine::GameObject* end = m_End.get();
    if (end == nullptr || !end->activeSelf()) return nullptr;
    // The cell is compared only when the end has an Item and a cell was stored at the strike;
    // otherwise the active flag alone decides.
    if (const Item* piece = end->GetComponent<Item>(); piece != nullptr && m_EndCell && piece->m_Board.get() != m_EndCell.get()) {
        return nullptr;
    }
    return end;
}

void RainbowEffect::SetInfo(engine::GameObject* start, engine::GameObject* end, float dis, float time, float z) {
    const Vector3 at = end != nullptr ? end->transform()->position() : transform()->position();
    // The distance is recorded as a whole number of hundredths, so 2.5 becomes 250.
    EffectManager::Record("SetInfo", at, ColorType::None, static_cast<int>(std::lround(dis * 100.0f)));
    if (end == nullptr) {
        ReturnPooledEffect(gameObject());
        return;
    }
    m_Start = start;
    m_End = end;
    const Item* piece = end->GetComponent<Item>();
    // Remembers the cell at the moment of the strike; EndInUse compares against it later to notice
    // that the piece has been handed out again.
    m_EndCell = piece != nullptr ? piece->m_Board.get() : nullptr;
    if (engine::LightningBolt* bolt = m_LightningBolt.get()) {
        // Without a striking piece the bolt starts where the effect stands.
        engine::GameObject* from = start != nullptr ? start : gameObject();
        if (start == nullptr) transform()->SetPosition(at);
        bolt->StartObject = from;
        bolt->EndObject = end;
        bolt->StartPosition = {0.0f, 0.0f, z};
        // The depth difference cancels the end's own depth. With the start at z -1, the end at 0
        // and z = -2, this gives -3, and 0 - 3 equals the start's -1 - 2.
        bolt->EndPosition = {0.0f, 0.0f, from->transform()->position().z - end->transform()->position().z + z};
        bolt->Columns = ColumnsFor(dis);
        bolt->AnimationMode = engine::LightningBoltAnimationMode::Random;
        bolt->Trigger();
    }
    targetPosition = at;
    // Taken before the swell begins, so that ReStore has the unswollen scale to put back.
    targetScale = end->transform()->localScale;
    if (m_Point) m_Point->transform()->SetPosition(at + Vector3(0.0f, 0.0f, -2.0f));
    // For a time of 2 s and a VibrationTime of 0.9, the swell starts at 0.9 s and ends at 1.8 s,
    // RePosition follows at 2.0 s and ReStore at 2.1 s.
    Invoke("ReStore", time + 0.1f);
    Invoke("RePosition", time);
    if (time < VibrationTime) VibrationTime = time;
    Invoke("OnVibration", VibrationTime);
}

void RainbowEffect::OnVibration() {
    engine::GameObject* end = EndInUse();
    if (end == nullptr) return;
    engine::Transform* t = end->transform();
    // The target comes from the x scale alone: a piece at scale 1 grows to 1.2.
    m_Swell = engine::Tween::DOScale(*t, 1.2f * t->localScale.x, VibrationTime);
    vibration = true;
}

void RainbowEffect::RePosition() {
    engine::GameObject* end = EndInUse();
    if (end == nullptr) return;
    engine::Transform* t = end->transform();
    const Vector3 p = t->position();
    // Only x is put back here, leaving y and z as they are now; ReStore sets the whole position
    // 0.1 s later.
    t->SetPosition({targetPosition.x, p.y, p.z});
    t->localScale = Vector3::one();
    end->SetActive(true);
}

void RainbowEffect::ReStore() {
    // The swell is stopped before the scale is written, or a running tween could overwrite the
    // restored value.
    m_Swell.Kill();
    if (engine::GameObject* end = EndInUse()) {
        end->transform()->SetPosition(targetPosition);
        end->transform()->localScale = targetScale;
    }
    vibration = false;
    m_Start = nullptr;
    m_End = nullptr;
    m_EndCell = nullptr;
    ReturnPooledEffect(gameObject());
}

void RainbowEffect::TargetAnim(Vector3 startVec, Vector3 TargetVec, float Delay, int _Count, int _MaxCount) {
    // Ten steps of 0.1 s return the effect after 3 s.
    Invoke("ReStore", static_cast<float>(_MaxCount) * Delay + 2.0f);
}

engine::Co RainbowEffect::WidthAnimation(float time) {
    float t = 0.0f;
    // With a time of zero or less the loop is skipped, so nothing is divided by zero and the width
    // stays as it was. With m_Width 0.3 and a time of 1 s, the width at 0.5 s is 0.15.
    while (t < time) {
        if (engine::LineRenderer* line = LightningBoltRenderer()) line->widthMultiplier = m_Width * t / time;
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void RainbowEffect::OnDisable() {
    // An object still active in itself was not handed back, for example when only a parent was
    // hidden, so its strike keeps its ends and pending calls.
    if (gameObject()->activeSelf()) return;
    // Back in the pool: a step still pending belonged to the bolt that ended.
    CancelInvoke();
    m_Swell.Kill();
    m_Start = nullptr;
    m_End = nullptr;
    m_EndCell = nullptr;
}
