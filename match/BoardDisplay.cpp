/*
 * Turns a JSON resource into a BoardDisplay value and builds scene objects from such a value. Load
 * starts from the struct's member initialisers and lets a reader overwrite single entries, so
 * whatever the resource omits keeps its default. Build hands one group of values to each builder,
 * stores the resulting border and spawn mask in the match controller, and leaves the arrow on the
 * cell template. The BoardDisplay passed in is the sole link between the two halves, so Build also
 * accepts values set in code.
 */
#include "match/BoardDisplay.h"

#include <nlohmann/json.hpp>

#include "match/Border.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/SpawnMask.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Entries that are not a pair are skipped, and the fallback is returned when no key was added. An
// empty list therefore means "keep the curve already there", not "use a flat curve".
engine::AnimationCurve CurveOf(const std::vector<std::vector<float>>& keys, const engine::AnimationCurve& fallback) {
    engine::AnimationCurve curve;
    for (const std::vector<float>& key : keys) {
        if (key.size() == 2) curve.AddKey(key[0], key[1]);
    }
    return curve.empty() ? fallback : curve;
}
}  // namespace

namespace {
// Reading the file's values: each one the file gives must be of its kind.
class BoardDisplayReader {
public:
    explicit BoardDisplayReader(const nlohmann::json& j) : m_Json(j) {}

    // An absent entry leaves out untouched, which is how defaults survive: with {"outline":
    // {"round": 12}}, round becomes 12 while lineWidth stays 14. Integers and fractions both count
    // as numbers.
    void Number(const char* group, const char* key, float& out) {
        if (const nlohmann::json* v = Find(group, key)) {
            if (v->is_number()) out = v->get<float>();
            else Fault(group, key, "a number");
        }
    }
    void Text(const char* group, const char* key, std::string& out) {
        if (const nlohmann::json* v = Find(group, key)) {
            if (v->is_string()) out = v->get<std::string>();
            else Fault(group, key, "a text");
        }
    }
    void Texts(const char* group, const char* key, std::vector<std::string>& out) {
        const nlohmann::json* v = Find(group, key);
        if (v == nullptr) return;
        if (!v->is_array()) return Fault(group, key, "a list of texts");
        // The file's list replaces the earlier content instead of extending it, and an empty list
        // is accepted as a value.
        out.clear();
        for (const auto& e : *v) {
            if (!e.is_string()) return Fault(group, key, "a list of texts");
            out.push_back(e.get<std::string>());
        }
    }
    void Keys(const char* group, const char* key, std::vector<std::vector<float>>& out) {
        const nlohmann::json* v = Find(group, key);
        if (v == nullptr) return;
        if (!v->is_array()) return Fault(group, key, "a list of [time, value] keys");
        out.clear();
        for (const auto& e : *v) {
            // The size is tested before e[0] and e[1] because indexing a const JSON array past its
            // end is undefined. [0.5, 1] passes; [0.5] and [0.5, "1"] do not.
            if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_number()) {
                return Fault(group, key, "a list of [time, value] keys");
            }
            out.push_back({e[0].get<float>(), e[1].get<float>()});
        }
    }

private:
    // A missing group, a group that is no object, a missing key and an explicit null all give
    // nullptr, and nothing is logged for them. The pointer refers into m_Json's own tree, so it
    // holds no copy.
    const nlohmann::json* Find(const char* group, const char* key) const {
        const auto g = m_Json.find(group);
        if (g == m_Json.end() || !g->is_object()) return nullptr;
        const auto v = g->find(key);
        return v == g->end() || v->is_null() ? nullptr : &*v;
    }
    void Fault(const char* group, const char* key, const char* kind) {
        engine::Log::Error(std::string("BoardDisplay: ") + group + "." + key + " is not " + kind + "; it keeps its built-in value");
    }

    // Held by reference: the parsed document must outlive the reader.
    const nlohmann::json& m_Json;
};
}  // namespace

BoardDisplay BoardDisplay::Load(const std::string& resource) {
    BoardDisplay values;
    const auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("BoardDisplay: " + resource + " is missing; the board's display takes its built-in values");
        return values;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so ends in the branch below.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Error("BoardDisplay: " + resource + " is no JSON object; the board's display takes its built-in values");
        return values;
    }
    BoardDisplayReader r(j);
    r.Number("outline", "BlockPixel", values.outline.BlockPixel);
    r.Number("outline", "round", values.outline.round);
    r.Number("outline", "lineWidth", values.outline.lineWidth);
    r.Number("outline", "lineUVScale", values.outline.lineUVScale);
    r.Text("outline", "sprite", values.outline.sprite);
    r.Number("outline", "depth", values.outline.depth);
    r.Texts("arrows", "DropDirections", values.arrows.DropDirections);
    r.Keys("arrows", "alphaCurve", values.arrows.alphaCurve);
    r.Keys("arrows", "positionCurve", values.arrows.positionCurve);
    r.Number("spawnMask", "depth", values.spawnMask.depth);
    r.Number("spawnMask", "reach", values.spawnMask.reach);
    return values;
}

Border* BoardDisplay::BuildOutline(engine::GameObject* field, const Outline& values) {
    engine::GameObject* go = engine::GameObject::Create("BoardOutline", field);
    // The depth goes into local z, so it is relative to field.
    go->transform()->localPosition = {0.0f, 0.0f, values.depth};
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // When the atlas lacks the name, the renderer keeps the sprite it was created with.
    if (engine::SpriteAtlas::Exists(values.sprite)) renderer->sprite = engine::SpriteAtlas::Find(values.sprite);
    auto* border = go->AddComponent<Border>();
    border->BlockPixel = values.BlockPixel;
    border->round = values.round;
    border->lineWidth = values.lineWidth;
    border->lineUVScale = values.lineUVScale;
    return border;
}

SpawnMask* BoardDisplay::BuildSpawnMasks(engine::GameObject* field, const Masks& values) {
    auto* masks = engine::GameObject::Create("SpawnMasks", field)->AddComponent<SpawnMask>();
    masks->depth = values.depth;
    masks->reach = values.reach;
    return masks;
}

GravityDisplayer* BoardDisplay::BuildArrow(engine::GameObject* cellTemplate, const Arrows& values) {
    auto* arrow = cellTemplate->AddComponent<GravityDisplayer>();
    arrow->DropDirections = values.DropDirections;
    // The component's own curve is the fallback. CurveOf returns by value, so the result is
    // complete before it overwrites the curve it may have been copied from.
    arrow->alphaCurve = CurveOf(values.alphaCurve, arrow->alphaCurve);
    arrow->positionCurve = CurveOf(values.positionCurve, arrow->positionCurve);
    auto* target = engine::GameObject::Create("Arrow", cellTemplate)->AddComponent<engine::SpriteRenderer>();
    // The arrow starts with zero alpha and its renderer disabled, so both must change before it
    // can be seen.
    target->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    target->SetEnabled(false);
    arrow->target = target;
    return arrow;
}

void BoardDisplay::Build(engine::GameObject* field, engine::GameObject* cellTemplate, MatchManager& match,
                         const BoardDisplay& values) {
    match.m_Border = BuildOutline(field, values.outline);
    match.m_SpawnMask = BuildSpawnMasks(field, values.spawnMask);
    // The template is optional: with null, the outline and masks are still built and the arrow is
    // left out.
    if (cellTemplate != nullptr) BuildArrow(cellTemplate, values.arrows);
}
