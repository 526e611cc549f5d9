/*
 * Turns a play time into a pose and runs the events of a clip. Sample clamps the time, finds the
 * object of each curve below the root, lets ValueAt mix or hold the keys around that time, and has
 * Apply write the result to the transform or a component. Events are a separate path:
 * EventsBetween collects those inside a time window and Fire calls one of them by method name. The
 * clip itself is not changed by playing, so the play time lives with the caller.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace engine {

namespace {

// The curve's value at time t: the keys around it mixed (or the earlier one held).
std::array<float, 4> ValueAt(const ClipCurve& c, float t, const std::string** text) {
    // Needs at least one key, since front and back are read at once; Sample skips curves that have
    // none.
    const auto& k = c.keys;
    if (t <= k.front().time || k.size() == 1) {
        *text = &k.front().text;
        return k.front().value;
    }
    if (t >= k.back().time) {
        *text = &k.back().text;
        return k.back().value;
    }
    // Finds the first key later than t, so keys must be sorted by time. The two returns above
    // leave t strictly between the first and last key, so both next and next - 1 exist.
    auto next = std::upper_bound(k.begin(), k.end(), t, [](float v, const ClipKey& key) { return v < key.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    *text = &a.text;
    const bool hold = c.step || c.property == ClipProperty::Sprite || c.property == ClipProperty::Active;
    if (hold || b.time <= a.time) return a.value;
    // With keys 0.6 at 0 and 1.08 at 0.25, t = 0.125 gives f = 0.5 and a value of 0.84.
    const float f = (t - a.time) / (b.time - a.time);
    std::array<float, 4> v{};
    for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i)] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return v;
}

// The first component found takes the value, so an object with both a widget and a panel fades
// through its widget. Without a match nothing happens.
void SetAlpha(GameObject* go, float a) {
    if (auto* w = go->GetComponent<UIWidget>()) {
        w->SetAlpha(a);
    } else if (auto* p = go->GetComponent<UIPanel>()) {
        p->alpha = Mathf::Clamp01(a);
    } else if (auto* sr = go->GetComponent<SpriteRenderer>()) {
        sr->color.a = a;
    } else if (auto* label = go->GetComponent<TextLabel>()) {
        label->color.a = a;
    }
}

void SetColor(GameObject* go, const Color& c) {
    if (auto* w = go->GetComponent<UIWidget>()) {
        w->SetColor(c);
    } else if (auto* sr = go->GetComponent<SpriteRenderer>()) {
        sr->color = c;
    } else if (auto* label = go->GetComponent<TextLabel>()) {
        label->color = c;
    }
}

void Apply(GameObject* go, const ClipCurve& c, const std::array<float, 4>& v, const std::string& text) {
    Transform* t = go->transform();
    switch (c.property) {
        case ClipProperty::Position:
            // Two-number keys leave z as it is, so a flat move keeps the object's depth.
            t->localPosition = Vector3(v[0], v[1], c.arity >= 3 ? v[2] : t->localPosition.z);
            break;
        case ClipProperty::PositionX: t->localPosition.x = v[0]; break;
        case ClipProperty::PositionY: t->localPosition.y = v[0]; break;
        case ClipProperty::PositionZ: t->localPosition.z = v[0]; break;
        case ClipProperty::Scale:
            if (c.arity == 1) {
                t->localScale = Vector3(v[0], v[0], t->localScale.z);
            } else {
                t->localScale = Vector3(v[0], v[1], c.arity >= 3 ? v[2] : t->localScale.z);
            }
            break;
        case ClipProperty::ScaleX: t->localScale.x = v[0]; break;
        case ClipProperty::ScaleY: t->localScale.y = v[0]; break;
        case ClipProperty::Rotation:
            t->localEulerAngles = c.arity >= 3 ? Vector3(v[0], v[1], v[2])
                                               : Vector3(t->localEulerAngles.x, t->localEulerAngles.y, v[0]);
            break;
        case ClipProperty::Alpha: SetAlpha(go, v[0]); break;
        // A three-number colour sets alpha to 1. On a sprite renderer or label this overwrites an
        // earlier alpha curve, because curves are applied in list order.
        case ClipProperty::Color: SetColor(go, Color(v[0], v[1], v[2], c.arity >= 4 ? v[3] : 1.0f)); break;
        case ClipProperty::Fill:
            if (auto* s = go->GetComponent<UISprite>()) s->SetFillAmount(v[0]);
            break;
        case ClipProperty::Sprite:
            if (auto* s = go->GetComponent<UISprite>()) {
                s->SetSpriteName(text);
            } else if (auto* sr = go->GetComponent<SpriteRenderer>()) {
                sr->SetSprite(text);
            }
            break;
        case ClipProperty::Active: {
            const bool on = v[0] != 0.0f;
            // The pose is set again every step, so SetActive is called only when the state really
            // differs.
            if (go->activeSelf() != on) go->SetActive(on);
            break;
        }
    }
}

}  // namespace

void AnimationClip::Sample(GameObject* root, float time) const {
    if (root == nullptr) return;
    const float t = Mathf::Clamp(time, 0.0f, length);
    for (const ClipCurve& c : curves) {
        if (c.keys.empty()) continue;
        GameObject* go = root;
        if (!c.path.empty()) {
            Transform* found = root->transform()->Find(c.path);
            // A path that leads nowhere drops just this curve; the others are still applied.
            if (found == nullptr) continue;
            go = found->gameObject();
        }
        const std::string* text = nullptr;
        const std::array<float, 4> v = ValueAt(c, t, &text);
        Apply(go, c, v, *text);
    }
}

void AnimationClip::EventsBetween(float from, float to, bool includeStart, std::vector<const ClipEvent*>& out) const {
    for (const ClipEvent& e : events) {
        // Leaving out the start keeps an event on a step's border from firing twice: one at 0.2
        // fires in the step 0.1 to 0.2, not again in 0.2 to 0.3. Matches are appended to out,
        // which is not cleared here.
        if ((includeStart ? e.time >= from : e.time > from) && e.time <= to) out.push_back(&e);
    }
}

bool AnimationClip::Fire(GameObject* root, const ClipEvent& e) {
    if (root == nullptr) return false;
    bool any = false;
    const auto& comps = root->components();
    // Goes by index and reads the size on each round, because a called method may add components
    // and a growing list would invalidate iterators.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (Methods::Has(c, e.method)) {
            Methods::Call(c, e.method, e.arg);
            any = true;
        }
    }
    return any;
}

}  // namespace engine
