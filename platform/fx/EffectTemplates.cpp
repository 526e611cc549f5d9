/*
 * Builds trees of game objects from JSON templates. Instantiate takes a document from the cache or
 * loads it; InstantiateText parses one for a single use. Both then run a Builder, which walks the
 * objects, merges includes, adds components and goes on into the children. Errors are reported and
 * counted while the rest is still built, so the caller gets an object even from a bad template.
 * Parsed documents and particle blocks are shared between builds in one static state, and a static
 * reset releases them but leaves the component factories registered.
 */
#include "platform/fx/EffectTemplates.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/fx/LightningBolt.h"
#include "platform/fx/MaterialLibrary.h"
#include "platform/fx/ParticleBlock.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/json/JsonDocument.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/SpriteAnimation.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The root document counts as 0, so eight nested includes are built and a ninth is refused. This
// is also what ends a template that includes itself.
constexpr int kMaxIncludes = 8;

struct Loaded {
    // Kept so that a cached document still names its source in error messages.
    std::string source;
    std::shared_ptr<const Json> doc;
};

// The particle blocks of one document, read once (ParticleBlock) and kept with the document,
// which stays alive as long as they do, so their addresses keep standing for them.
struct Blocks {
    std::shared_ptr<const Json> doc;
    // The key is the block's address inside the document, which is why the document must be held
    // along with it.
    std::unordered_map<const Json*, std::unique_ptr<ParticleBlock>> byNode;
};

struct State {
    std::map<std::string, Loaded> cache;
    // Keyed by the document's address. The Blocks entry owns a share of that document, so no other
    // document can take the address while the entry exists.
    std::map<const Json*, Blocks> blocks;
    std::map<std::string, EffectTemplates::ComponentFactory> factories;
    // Belongs to the latest build only; each one overwrites it.
    int lastErrors = 0;
};

State& S() {
    static State s;
    return s;
}

const int kTemplatesReset = StaticResets::Register("EffectTemplates", [] { EffectTemplates::ClearCache(); });

std::shared_ptr<const Json> Load(const std::string& path, std::string& source, std::string& error) {
    auto& cache = S().cache;
    // A cached path is not read from disk again until ClearCache.
    if (auto it = cache.find(path); it != cache.end()) {
        source = it->second.source;
        return it->second.doc;
    }
    std::shared_ptr<const Json> shared = json::LoadShared(path, source, error);
    // Failures are not cached, so the next call tries the file again.
    if (!shared) return nullptr;
    cache[path] = Loaded{source, shared};
    return shared;
}

// "fx/bolt.json" gives "bolt". Only the last extension goes, so "a.b.json" gives "a.b"; a name
// that starts with its only dot is kept, and "fx/" gives "Effect".
std::string StemOf(const std::string& path) {
    std::string s = path;
    if (const std::size_t slash = s.find_last_of('/'); slash != std::string::npos) s = s.substr(slash + 1);
    if (const std::size_t dot = s.rfind('.'); dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s.empty() ? "Effect" : s;
}

const std::pair<const char*, BlendMode> kBlends[] = {{"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}};
const std::pair<const char*, LightningBoltAnimationMode> kBoltModes[] = {
    {"None", LightningBoltAnimationMode::None},
    {"Random", LightningBoltAnimationMode::Random},
    {"Loop", LightningBoltAnimationMode::Loop}};

// Takes the component the object already has, else adds one. An include and the including object
// both write to the same GameObject, so adding blindly would give it two renderers where the
// second should refine the first.
template <class T>
T* Existing(GameObject* go) {
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
}

// One builder serves a whole build, includes and children too, so its error count is the total for
// the tree.
class Builder {
public:
    int errors = 0;
    // The document being built from, when it is a shared one (its blocks are kept).
    std::shared_ptr<const Json> doc;

    void Node(const Json& j, GameObject* go, const std::string& path, const std::string& source, int includes) {
        // Each object gets its own reader, so its errors carry its own path. The root has an empty
        // path and goes by its object name.
        TemplateReader r(source, path.empty() ? go->name() : path);
        Build(j, go, path, source, includes, r);
        errors += r.errors();
    }

private:
    // The fields of an object, in the order of kObjectFields, one bit each.
    enum ObjectField {
        // These values index kObjectFields and are bit positions in a 32-bit mask, so a new field
        // goes into both lists at the same place, with at most 32 in all. The order here does not
        // set the build order; Build does.
        kName, kActive, kLayer, kPos, kRot, kScale, kInclude, kSprite, kParticle, kTrail, kLine, kLightning,
        kSpriteAnimation, kAnimator, kComponents, kChildren, kObjectFieldCount
    };
    static constexpr const char* kObjectFields[kObjectFieldCount] = {
        "name", "active", "layer", "pos", "rot", "scale", "include", "sprite", "particle", "trail", "line",
        "lightning", "spriteAnimation", "animator", "components", "children"};

    // The known fields j has (an object), and how many of its fields are known.
    static std::uint32_t FieldsOf(const Json& j, std::size_t& known) {
        std::uint32_t bits = 0;
        known = 0;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            for (int f = 0; f < kObjectFieldCount; ++f) {
                // Comparing the first letter spares most full comparisons. An empty key is fine:
                // its key[0] is the terminating zero and matches no field.
                if (key[0] == kObjectFields[f][0] && key == kObjectFields[f]) {
                    bits |= std::uint32_t{1} << f;
                    ++known;
                    break;
                }
            }
        }
        return bits;
    }

    // Applies one object in a fixed order: include, transform and layer, renderers and animation,
    // children, then components. Later steps rely on earlier ones, so the order of the keys in the
    // JSON plays no part.
    void Build(const Json& j, GameObject* go, const std::string& path, const std::string& source, int includes,
               TemplateReader& r) {
        std::size_t known = 0;
        const std::uint32_t fields = j.is_object() ? FieldsOf(j, known) : 0;
        // Only an object with a field it should not have (or no object) has errors to report.
        if (!j.is_object() || known != j.size()) {
            if (!r.Known(j, kObjectFields, "the object")) return;
        }
        const auto has = [fields](ObjectField f) { return (fields >> f) & 1u; };
        // The include comes first so the object's own fields win: an included "scale" is
        // overwritten by one given here. Included children likewise come before the object's own.
        if (has(kInclude)) Include(j, go, path, source, includes, r);

        Transform* t = go->transform();
        if (has(kPos)) r.Vec3(j, "pos", t->localPosition);
        if (has(kRot)) {
            // The has checks guard these lookups: on a const nlohmann object, operator[] requires
            // the key to exist.
            if (j["rot"].is_number()) {
                // A bare number turns around z: 90 becomes (0, 0, 90).
                t->localEulerAngles = Vector3(0.0f, 0.0f, j["rot"].get<float>());
            } else {
                r.Vec3(j, "rot", t->localEulerAngles);
            }
        }
        if (has(kScale)) r.Vec3(j, "scale", t->localScale);
        int layer = go->layer();
        if (has(kLayer) && r.Int(j, "layer", layer)) {
            // The value is the index of one of 32 layers; one out of range is reported and the
            // object stays on its present layer.
            if (layer >= 0 && layer < 32) go->SetLayer(layer);
            else r.Error("\"layer\" is outside 0 to 31");
        }

        if (has(kSprite)) SpriteOf(j["sprite"], go, r);
        if (has(kParticle)) {
            const Json& block = j["particle"];
            ParticleSystem& ps = *Existing<ParticleSystem>(go);
            // A block that was read cleanly is applied without going through the JSON again. Any
            // other is read in full at each build, so its errors are reported each time.
            if (const ParticleBlock* read = ReadBefore(block)) {
                read->Apply(ps, r);
            } else {
                EffectTemplates::ReadParticleSystem(block, ps, r);
            }
        }
        if (has(kTrail)) TrailOf(j["trail"], go, r);
        if (has(kLine)) LineOf(j["line"], go, r);
        if (has(kLightning)) BoltOf(j["lightning"], go, r);
        if (has(kSpriteAnimation)) FramesOf(j["spriteAnimation"], go, r);
        if (has(kAnimator)) AnimatorOf(j["animator"], go, r);
        if (has(kChildren)) Children(j["children"], go, path, source, includes, r);
        // Components last: they may look up the parts built above.
        if (has(kComponents)) Components(j["components"], go, r);
    }

    void Include(const Json& j, GameObject* go, const std::string& path, const std::string& source, int includes,
                 TemplateReader& r) {
        std::string inc;
        if (!r.Text(j, "include", inc)) return;
        if (includes >= kMaxIncludes) {
            return r.Error("templates include each other more than " + std::to_string(kMaxIncludes) + " deep");
        }
        std::string incSource, error;
        std::shared_ptr<const Json> included = Load(inc, incSource, error);
        if (!included) return r.Error("cannot include: " + error);
        // ReadBefore files blocks under doc, so doc must be the included document while its nodes
        // are built. The local variable holds the outer document meanwhile, and the second swap
        // puts it back. For a text template the outer one is null, yet the included file's blocks
        // are still kept.
        std::swap(doc, included);
        // The object path carries on while the source changes, so an error names the included file
        // and the place in the tree being built.
        Node(*doc, go, path, incSource, includes + 1);
        std::swap(doc, included);
    }

    // The block as read before from this document, or null when it must be read from the
    // JSON (a text that is not a shared document, or a block with errors).
    const ParticleBlock* ReadBefore(const Json& block) {
        // Without a shared owner the JSON may be gone after this build, and its addresses could
        // later stand for other blocks.
        if (!doc) return nullptr;
        Blocks& kept = S().blocks[doc.get()];
        if (!kept.doc) kept.doc = doc;
        std::unique_ptr<ParticleBlock>& read = kept.byNode[&block];
        // A block with errors is kept too, so it is not parsed into a ParticleBlock again; the
        // null answer sends the caller to the JSON.
        if (!read) read = std::make_unique<ParticleBlock>(block);
        return read->usable() ? read.get() : nullptr;
    }

    void SpriteOf(const Json& j, GameObject* go, TemplateReader& r) {
        if (!r.Known(j, {"name", "color", "blend", "order", "flipX", "flipY"}, "\"sprite\"")) return;
        auto* sr = Existing<SpriteRenderer>(go);
        std::string name;
        if (r.Text(j, "name", name)) {
            // An unknown name is reported and leaves the sprite as it was, perhaps from an
            // include.
            if (SpriteAtlas::Exists(name)) sr->sprite = SpriteAtlas::Find(name);
            else r.Error("\"sprite\": no sprite named \"" + name + "\"");
        }
        r.ColorOf(j, "color", sr->color);
        r.Enum(j, "blend", kBlends, sr->blendMode);
        r.Int(j, "order", sr->sortingOrder);
        r.Bool(j, "flipX", sr->flipX);
        r.Bool(j, "flipY", sr->flipY);
    }

    void TrailOf(const Json& j, GameObject* go, TemplateReader& r) {
        if (!r.Known(j, {"time", "startWidth", "endWidth", "widthMultiplier", "startColor", "endColor",
                         "minVertexDistance", "emitting", "material", "order"},
                     "\"trail\"")) {
            return;
        }
        auto* tr = Existing<TrailRenderer>(go);
        r.Float(j, "time", tr->time);
        r.Float(j, "startWidth", tr->startWidth);
        r.Float(j, "endWidth", tr->endWidth);
        r.Float(j, "widthMultiplier", tr->widthMultiplier);
        r.ColorOf(j, "startColor", tr->startColor);
        r.ColorOf(j, "endColor", tr->endColor);
        r.Float(j, "minVertexDistance", tr->minVertexDistance);
        r.Bool(j, "emitting", tr->emitting);
        std::string material;
        if (r.Text(j, "material", material)) {
            if (!MaterialLibrary::Has(material)) r.Error("\"trail\": no material \"" + material + "\"");
            // Unlike a missing sprite, a missing material does not stop the assignment: the trail
            // takes what Get returns for that name.
            tr->sharedMaterial.SetShared(MaterialLibrary::Get(material));
        }
        r.Int(j, "order", tr->sortingOrder);
    }

    void LineOf(const Json& j, GameObject* go, TemplateReader& r) {
        if (!r.Known(j, {"startWidth", "endWidth", "startColor", "endColor", "sprite", "blend", "order"}, "\"line\"")) {
            return;
        }
        auto* lr = Existing<LineRenderer>(go);
        r.Float(j, "startWidth", lr->startWidth);
        r.Float(j, "endWidth", lr->endWidth);
        r.ColorOf(j, "startColor", lr->startColor);
        r.ColorOf(j, "endColor", lr->endColor);
        std::string name;
        if (r.Text(j, "sprite", name)) {
            if (SpriteAtlas::Exists(name)) lr->sprite = SpriteAtlas::Find(name);
            else r.Error("\"line\": no sprite named \"" + name + "\"");
        }
        r.Enum(j, "blend", kBlends, lr->blendMode);
        r.Int(j, "order", lr->sortingOrder);
    }

    void BoltOf(const Json& j, GameObject* go, TemplateReader& r) {
        if (!r.Known(j, {"generations", "duration", "redraw", "chaos", "rows", "columns", "mode", "manual"},
                     "\"lightning\"")) {
            return;
        }
        // The bolt gets its line renderer before it is added itself. A "line" field on the same
        // object has been handled by now, so its renderer and widths are the ones used.
        if (go->GetComponent<LineRenderer>() == nullptr) go->AddComponent<LineRenderer>();
        auto* b = Existing<LightningBolt>(go);
        r.Int(j, "generations", b->Generations);
        r.Float(j, "duration", b->Duration);
        r.Float(j, "redraw", b->RedrawInterval);
        r.Float(j, "chaos", b->ChaosFactor);
        r.Int(j, "rows", b->Rows);
        r.Int(j, "columns", b->Columns);
        r.Enum(j, "mode", kBoltModes, b->AnimationMode);
        r.Bool(j, "manual", b->ManualMode);
    }

    void FramesOf(const Json& j, GameObject* go, TemplateReader& r) {
        if (!r.Known(j, {"frames", "fps", "loop", "autoPlay"}, "\"spriteAnimation\"")) return;
        // Added first, so the object has a renderer by the time the animation is added; one made
        // by "sprite" is reused.
        if (go->GetComponent<SpriteRenderer>() == nullptr) go->AddComponent<SpriteRenderer>();
        auto* a = Existing<SpriteAnimation>(go);
        if (r.Texts(j, "frames", a->frames)) {
            // Missing sprites are reported, but the list keeps all its names, so frame positions
            // do not shift.
            for (const std::string& f : a->frames) {
                if (!SpriteAtlas::Exists(f)) r.Error("\"spriteAnimation\": no sprite named \"" + f + "\"");
            }
        }
        r.Int(j, "fps", a->framesPerSecond);
        r.Bool(j, "loop", a->loop);
        // Starts as false on each reading: without "autoPlay" the component is disabled, even when
        // an include had switched it on. It then waits for code to enable it.
        bool autoPlay = false;
        r.Bool(j, "autoPlay", autoPlay);
        a->SetEnabled(autoPlay);
    }

    void AnimatorOf(const Json& j, GameObject* go, TemplateReader& r) {
        if (!r.Known(j, {"controller", "speed"}, "\"animator\"")) return;
        std::string controller;
        // Without a controller no Animator is added, and "speed" is not read.
        if (!r.Text(j, "controller", controller)) return r.Error("\"animator\" needs a \"controller\"");
        auto* a = Existing<Animator>(go);
        a->SetController(AnimLibrary::Controller(controller));
        r.Float(j, "speed", a->speed);
    }

    void Children(const Json& children, GameObject* go, const std::string& path, const std::string& source,
                  int includes, TemplateReader& r) {
        if (!children.is_array()) return r.Error("\"children\" is not a list");
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Json& c = children[i];
            std::string name;
            // find gives end() on anything but an object, so a child such as "x" is named by its
            // index, Child0 for the first, and Node then reports that it is not an object.
            if (auto named = c.find("name"); named != c.end() && named->is_string()) {
                name = named->get<std::string>();
            } else {
                name = "Child" + std::to_string(i);
                r.Error("children[" + std::to_string(i) + "] has no \"name\"");
            }
            GameObject* child = GameObject::Create(name, go);
            child->SetActive(false);  // configured whole before it wakes
            // The parent's layer is already final here, and is set before Node runs so that the
            // child's own "layer" can replace it.
            child->SetLayer(go->layer());
            // Names are joined with slashes and the root is left out: "Glow", then "Glow/Spark".
            Node(c, child, path.empty() ? name : path + "/" + name, source, includes);
            bool active = true;
            // "active" is read here and not in Build, since it may take effect only once the child
            // and everything below it are complete.
            if (auto given = c.find("active"); given != c.end() && given->is_boolean()) active = given->get<bool>();
            child->SetActive(active);
        }
    }

    void Components(const Json& list, GameObject* go, TemplateReader& r) {
        if (!list.is_array()) return r.Error("\"components\" is not a list");
        // Static, so the reference given to a factory stays valid after this call.
        static const Json kNoSettings = Json::object();
        for (const Json& c : list) {
            std::string type;
            const Json* settings = &kNoSettings;
            if (c.is_string()) {
                type = c.get<std::string>();
            } else if (c.is_object() && c.contains("type") && c["type"].is_string()) {
                type = c["type"].get<std::string>();
                // The settings are the whole entry: for {"type": "Spin", "speed": 2} the factory
                // also sees "type" among the fields.
                settings = &c;
            } else {
                r.Error("a component is a type name or {\"type\": name, ...settings}");
                continue;
            }
            auto it = S().factories.find(type);
            if (it == S().factories.end()) {
                r.Error("unknown component \"" + type + "\"");
                // A bad entry is skipped alone; the components after it are still added.
                continue;
            }
            if (it->second(go, *settings, r) == nullptr) r.Error("component \"" + type + "\" was not added");
        }
    }
};

// Makes the root and runs the builder over it. The root is returned inactive, so waking it is up
// to the caller. A null doc gives a bare object under the fallback name.
GameObject* Build(const Json* doc, const std::string& name, const std::string& source, GameObject* parent,
                  std::shared_ptr<const Json> shared = nullptr) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetActive(false);
    if (doc == nullptr) return root;
    if (doc->is_object() && doc->contains("name") && (*doc)["name"].is_string()) {
        // Renamed before Node runs, because the root's errors are reported under this name.
        root->SetName((*doc)["name"].get<std::string>());
    }
    Builder b;
    // Null for a text template, which switches off the keeping of particle blocks.
    b.doc = std::move(shared);
    b.Node(*doc, root, "", source, 0);
    S().lastErrors = b.errors;
    return root;
}

}  // namespace

GameObject* EffectTemplates::Instantiate(const std::string& path, GameObject* parent) {
    std::string source, error;
    std::shared_ptr<const Json> doc = Load(path, source, error);
    if (!doc) {
        Log::Error(error);
        // A document that could not be loaded counts as one error; this path runs no builder to
        // set the count.
        S().lastErrors = 1;
        return Build(nullptr, StemOf(path), source, parent);
    }
    return Build(doc.get(), StemOf(path), source, parent, doc);
}

GameObject* EffectTemplates::InstantiateText(const std::string& text, const std::string& source, GameObject* parent) {
    std::string error;
    std::optional<Json> doc = json::ParseDocument(text, source, error);
    if (!doc) {
        Log::Error(error);
        S().lastErrors = 1;
        return Build(nullptr, StemOf(source), source, parent);
    }
    // The document lives in this function only, so no shared owner is passed on.
    return Build(&*doc, StemOf(source), source, parent);
}

bool EffectTemplates::RegisterComponent(const std::string& type, ComponentFactory factory) {
    // A second registration under the same name replaces the first.
    S().factories[type] = std::move(factory);
    return true;
}

bool EffectTemplates::KnownComponent(const std::string& type) { return S().factories.count(type) > 0; }

int EffectTemplates::LastErrorCount() { return S().lastErrors; }

void EffectTemplates::ClearCache() {
    // The cache must let go first: its share of each document would otherwise keep the use count
    // below above 1.
    S().cache.clear();
    // Blocks of documents that the file cache has let go (a file read anew) go with them.
    for (auto it = S().blocks.begin(); it != S().blocks.end();) {
        // A count of 1 means the blocks are the document's last owner. A document still held
        // elsewhere keeps its parsed blocks, since its addresses stay valid. erase returns the
        // next entry, so the walk goes on from there.
        it = it->second.doc.use_count() == 1 ? S().blocks.erase(it) : std::next(it);
    }
}

}  // namespace engine
