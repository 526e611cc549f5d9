/*
 * Turns JSON files into animator controllers and clips and keeps the results by path. Controller
 * and Clip go through Cached, which returns a kept value or loads the document and runs
 * ReadController or ReadClip on it. A controller fetches its named clips through Clip, which notes
 * them as its dependencies. Clear only marks entries stale, and the next request checks each
 * against its file. Faulty parts are logged and left out, so callers get an object that may be
 * empty, not null. The cache, its fault counter and the dependency list are shared without a lock.
 */
#include "platform/anim/AnimLibrary.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/json/JsonDocument.h"

namespace engine {

namespace {

using JsonValue = nlohmann::json;

// What was derived from one file, with what it was derived from: the parsed document, and
// for a controller the clips it names. A teardown marks every entry stale; a stale entry is
// used again only when the file still parses to the same shared document and each named clip
// is still the one it holds, and only when reading it logged nothing (a faulty file is read
// and reported again, as before).
template <class T>
struct Entry {
    // Shared with the callers, so whoever holds it keeps it alive after the entry has been
    // replaced.
    std::shared_ptr<const T> value;
    // Kept although the value is already built: while it is held its address can't be reused,
    // which makes the pointer comparison in StillHolds reliable.
    std::shared_ptr<const JsonValue> doc;
    // Filled for controllers only: the path as the controller names it, and the clip it got for
    // that path.
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips;
    // True when the fault counter did not move during the read, nested clip reads included.
    bool clean = false;
    // True from a read or a passed check until the next Clear; while it is set the file is not
    // looked at.
    bool fresh = false;
};

struct Cache {
    std::map<std::string, Entry<AnimatorController>> controllers;
    std::map<std::string, Entry<AnimationClip>> clips;
    // Error lines written so far by the reading below.
    long faults = 0;
    // The clips named by the controller being read, when one is.
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>>* named = nullptr;
};

// Built on first use and never freed, so it is ready whatever the order of static initialisation
// and still there during exit.
Cache& C() {
    static auto* c = new Cache();
    return *c;
}

// Errors found while reading must go through here: Cached compares the counter before and after,
// and a line logged directly would let a faulty entry count as clean.
void Fault(const std::string& text) {
    ++C().faults;
    Log::Error(text);
}

// Files are checked again after a scene teardown, so an edited or fixed file is picked up.
const int kAnimLibraryReset = StaticResets::Register("AnimLibrary", [] { AnimLibrary::Clear(); });

// A clip's name: its file's name without folder and extension.
std::string StemOf(const std::string& path) {
    std::string s = path;
    if (const std::size_t slash = s.find_last_of('/'); slash != std::string::npos) s = s.substr(slash + 1);
    // "anim/Pop.json" gives "Pop" and "a.b.json" gives "a.b"; a name that begins with its only
    // dot, such as ".json", stays whole.
    if (const std::size_t dot = s.rfind('.'); dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s;
}

// Returns null after logging when the file can't be read; source is filled by the loader and opens
// the later fault lines.
std::shared_ptr<const JsonValue> LoadDocument(const std::string& path, std::string& source) {
    std::string error;
    std::shared_ptr<const JsonValue> doc = engine::json::LoadShared(path, source, error);
    if (!doc) Fault(error);
    return doc;
}

// A stale entry that may be used again as it is.
template <class T>
bool StillHolds(const Entry<T>& e, const std::string& path) {
    // A file that failed to load has no document, so it is tried again after each Clear.
    if (!e.clean || !e.doc) return false;
    std::string source, error;
    // Compares pointers, not contents. The error text is dropped because the read that follows a
    // false result reports it.
    if (engine::json::LoadShared(path, source, error) != e.doc) return false;
    for (const auto& [clipPath, clip] : e.clips) {
        // Clip rechecks a stale clip itself and returns a new object if it had to read it again.
        // The controller then fails the check, so it doesn't go on playing the old clip.
        if (AnimLibrary::Clip(clipPath) != clip) return false;
    }
    return true;
}

std::optional<ClipProperty> PropertyOf(const std::string& name) {
    static const std::map<std::string, ClipProperty> kNames = {
        {"position", ClipProperty::Position}, {"position.x", ClipProperty::PositionX},
        {"position.y", ClipProperty::PositionY}, {"position.z", ClipProperty::PositionZ},
        {"scale", ClipProperty::Scale}, {"scale.x", ClipProperty::ScaleX}, {"scale.y", ClipProperty::ScaleY},
        {"rotation", ClipProperty::Rotation}, {"alpha", ClipProperty::Alpha}, {"color", ClipProperty::Color},
        {"fill", ClipProperty::Fill}, {"sprite", ClipProperty::Sprite}, {"active", ClipProperty::Active},
    };
    auto it = kNames.find(name);
    // Names must match exactly, case included; with no match ReadCurve gives up the curve.
    if (it == kNames.end()) return std::nullopt;
    return it->second;
}

// One key's value; false (with what) when it is of the wrong kind for the property.
bool ReadKeyValue(const JsonValue& j, ClipProperty p, ClipKey& key, int& arity, std::string& what) {
    // The property decides before the value's type does: a sprite key takes only text, and its
    // value numbers stay untouched. The failing returns use the comma operator, setting what and
    // then returning false.
    if (p == ClipProperty::Sprite) {
        if (!j.is_string()) return what = "a sprite key needs a name", false;
        key.text = j.get<std::string>();
        arity = 1;
        return true;
    }
    if (j.is_boolean()) {
        // Lets an on/off property such as "active" use true and false, stored as 1 and 0.
        key.value[0] = j.get<bool>() ? 1.0f : 0.0f;
        arity = 1;
        return true;
    }
    if (j.is_number()) {
        key.value[0] = j.get<float>();
        arity = 1;
        return true;
    }
    if (p == ClipProperty::Color && j.is_string()) {
        Color c;
        if (!engine::json::ReadColor(j, c)) return what = "a colour is \"#rrggbb\" or \"#rrggbbaa\"", false;
        // A colour text fills all four channels, so its arity is 4 even when it names no alpha.
        key.value = {c.r, c.g, c.b, c.a};
        arity = 4;
        return true;
    }
    if (j.is_array() && !j.empty() && j.size() <= 4) {
        // The list's length becomes the arity: [1, 2] sets value[0] and value[1], gives 2, and
        // leaves the other slots at ClipKey's defaults.
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return what = "a key's values are numbers", false;
            key.value[i] = j[i].get<float>();
        }
        arity = static_cast<int>(j.size());
        return true;
    }
    what = "a key's value is a number, a list of 2 to 4 numbers, true or false";
    return false;
}

// All or nothing: one bad key fails the whole curve. c may be half filled by then, so the caller
// must discard it on false.
bool ReadCurve(const JsonValue& j, ClipCurve& c, std::string& what) {
    if (!j.is_object()) return what = "a curve is an object", false;
    if (j.contains("path")) {
        if (!j["path"].is_string()) return what = "\"path\" is a text", false;
        c.path = j["path"].get<std::string>();
    }
    if (!j.contains("property") || !j["property"].is_string()) return what = "no \"property\"", false;
    const std::string name = j["property"].get<std::string>();
    std::optional<ClipProperty> p = PropertyOf(name);
    if (!p) return what = "unknown property \"" + name + "\"", false;
    c.property = *p;
    if (j.contains("step")) c.step = j["step"].is_boolean() && j["step"].get<bool>();
    // An empty list is refused too, which lets ReadClip call keys.back() on each curve it accepts.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) return what = "no \"keys\"", false;
    int arity = 0;
    for (std::size_t i = 0; i < j["keys"].size(); ++i) {
        const JsonValue& k = j["keys"][i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
            return what = "keys[" + std::to_string(i) + "] is not [time, value]", false;
        }
        ClipKey key;
        key.time = k[0].get<float>();
        int a = 1;
        std::string why;
        if (!ReadKeyValue(k[1], c.property, key, a, why)) return what = "keys[" + std::to_string(i) + "]: " + why, false;
        // A colour list without alpha is opaque: [1, 0, 0] becomes (1, 0, 0, 1).
        if (c.property == ClipProperty::Color && a == 3) key.value[3] = 1.0f;
        // The widest key sets the curve's arity: keys with 1 and 3 numbers give 3.
        arity = std::max(arity, a);
        c.keys.push_back(key);
    }
    if (c.property == ClipProperty::Color) arity = 4;
    c.arity = arity;
    // Keys may stand in the file in any order; those with equal times keep their file order.
    // ReadClip relies on the last key being the latest.
    std::stable_sort(c.keys.begin(), c.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    return true;
}

// Returns a clip in each case, empty when j is no object. where only opens the fault lines, and
// the caller sets the clip's name.
std::shared_ptr<AnimationClip> ReadClip(const JsonValue& j, const std::string& where) {
    auto clip = std::make_shared<AnimationClip>();
    if (!j.is_object()) {
        Fault(where + ": a clip is an object");
        return clip;
    }
    float last = 0.0f;
    if (j.contains("curves") && j["curves"].is_array()) {
        for (std::size_t i = 0; i < j["curves"].size(); ++i) {
            ClipCurve c;
            std::string what;
            if (!ReadCurve(j["curves"][i], c, what)) {
                Fault(where + ": curves[" + std::to_string(i) + "]: " + what + "; the curve is left out");
                continue;
            }
            // last gathers the latest time over curves and events, starting at 0; a curve left out
            // doesn't count.
            last = std::max(last, c.keys.back().time);
            clip->curves.push_back(std::move(c));
        }
    }
    if (j.contains("events") && j["events"].is_array()) {
        for (std::size_t i = 0; i < j["events"].size(); ++i) {
            const JsonValue& e = j["events"][i];
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("method") ||
                !e["method"].is_string()) {
                Fault(where + ": events[" + std::to_string(i) + "] needs a \"time\" and a \"method\"; left out");
                continue;
            }
            ClipEvent ev;
            ev.time = e["time"].get<float>();
            ev.method = e["method"].get<std::string>();
            // The first fitting key wins, in the order int, float, string, so an event with both
            // "int" and "string" carries the int. A whole number under "float" is taken as a
            // float, and with no fitting key ev.arg keeps its default.
            if (e.contains("int") && e["int"].is_number_integer()) ev.arg = e["int"].get<int>();
            else if (e.contains("float") && e["float"].is_number()) ev.arg = e["float"].get<float>();
            else if (e.contains("string") && e["string"].is_string()) ev.arg = e["string"].get<std::string>();
            last = std::max(last, ev.time);
            clip->events.push_back(std::move(ev));
        }
        // Events with the same time keep their file order.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    clip->length = last;
    if (j.contains("length") && j["length"].is_number() && j["length"].get<float>() >= 0.0f) {
        // An explicit length wins even when it is shorter: with keys to 0.5 and an event at 0.8
        // the clip lasts 0.8, but "length": 0.6 makes it 0.6. A negative one is ignored.
        clip->length = j["length"].get<float>();
    }
    if (j.contains("loop") && j["loop"].is_boolean()) clip->loop = j["loop"].get<bool>();
    return clip;
}

// Only "to" is required; a wrong "exitTime" or condition fails the whole transition, so it can't
// be kept with a condition missing. The names are stored as text, and ReadController turns them
// into indices later.
bool ReadTransition(const JsonValue& j, AnimatorTransition& t, std::string& what) {
    if (!j.is_object() || !j.contains("to") || !j["to"].is_string()) return what = "needs \"to\"", false;
    t.to = j["to"].get<std::string>();
    if (j.contains("exitTime")) {
        if (!j["exitTime"].is_number()) return what = "\"exitTime\" is a number", false;
        t.exitTime = j["exitTime"].get<float>();
    }
    if (j.contains("when")) {
        if (!j["when"].is_object()) return what = "\"when\" maps parameters to true or false", false;
        for (const auto& [param, value] : j["when"].items()) {
            if (!value.is_boolean()) return what = "condition \"" + param + "\" is not true or false", false;
            t.conditions.push_back({param, value.get<bool>()});
        }
    }
    return true;
}

// Reads parameters, then states, then the "any" list, and only then links names to indices,
// because a transition may name a state that stands further down the file. As with clips, a
// document that is no object gives an empty result.
std::shared_ptr<AnimatorController> ReadController(const JsonValue& j, const std::string& source) {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->name = source;
    if (!j.is_object()) {
        Fault(source + ": a controller is an object");
        return ctrl;
    }
    if (j.contains("parameters") && j["parameters"].is_object()) {
        for (const auto& [name, value] : j["parameters"].items()) {
            if (!value.is_boolean()) {
                Fault(source + ": parameter \"" + name + "\" is not true or false; left out");
                continue;
            }
            // nlohmann::json keeps object members sorted by name, so indices follow the alphabet
            // and not the file: "run" written before "idle" still comes after it.
            ctrl->parameters.emplace_back(name, value.get<bool>());
        }
    }
    if (j.contains("states") && j["states"].is_array()) {
        for (std::size_t i = 0; i < j["states"].size(); ++i) {
            const JsonValue& s = j["states"][i];
            const std::string where = source + ": states[" + std::to_string(i) + "]";
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                Fault(where + ": a state needs a \"name\"; left out");
                continue;
            }
            AnimatorState st;
            st.name = s["name"].get<std::string>();
            if (s.contains("clip")) {
                if (s["clip"].is_string()) {
                    // A text names a clip file: it comes from the shared cache and is noted as a
                    // dependency. Anything else is read in place as a clip that belongs to this
                    // state alone and gets no name.
                    st.clip = AnimLibrary::Clip(s["clip"].get<std::string>());
                } else {
                    st.clip = ReadClip(s["clip"], where + " (" + st.name + ")");
                }
            }
            // The clip's own setting is the default, false without a clip; a "loop" on the state
            // overrides it, so two states can play one clip differently.
            st.loop = st.clip && st.clip->loop;
            if (s.contains("loop") && s["loop"].is_boolean()) st.loop = s["loop"].get<bool>();
            if (s.contains("speed") && s["speed"].is_number()) st.speed = s["speed"].get<float>();
            if (s.contains("transitions") && s["transitions"].is_array()) {
                for (std::size_t k = 0; k < s["transitions"].size(); ++k) {
                    AnimatorTransition t;
                    std::string what;
                    if (!ReadTransition(s["transitions"][k], t, what)) {
                        Fault(where + ".transitions[" + std::to_string(k) + "]: " + what + "; left out");
                        continue;
                    }
                    st.transitions.push_back(std::move(t));
                }
            }
            // Skipped states take no slot, so an index here can be lower than the one in the fault
            // lines, which count the file's entries.
            ctrl->states.push_back(std::move(st));
        }
    }
    if (j.contains("any") && j["any"].is_array()) {
        for (std::size_t k = 0; k < j["any"].size(); ++k) {
            AnimatorTransition t;
            std::string what;
            if (!ReadTransition(j["any"][k], t, what)) {
                Fault(source + ": any[" + std::to_string(k) + "]: " + what + "; left out");
                continue;
            }
            ctrl->anyState.push_back(std::move(t));
        }
    }
    // Targets and parameters by index; a transition to no state is dropped.
    auto resolve = [&](std::vector<AnimatorTransition>& list, const std::string& from) {
        for (auto it = list.begin(); it != list.end();) {
            for (AnimatorCondition& c : it->conditions) c.index = ctrl->FindParameter(c.parameter);
            // The target is an index into ctrl->states, so the list must not be reordered or
            // shortened after this step.
            it->target = ctrl->FindState(it->to);
            if (it->target < 0) {
                Fault(source + ": " + from + ": transition to no state \"" + it->to + "\"; left out");
                // erase returns the element after the removed one, so the iterator must not be
                // advanced as well.
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    };
    for (AnimatorState& st : ctrl->states) resolve(st.transitions, "state \"" + st.name + "\"");
    resolve(ctrl->anyState, "any");
    if (j.contains("default") && j["default"].is_string()) {
        const int d = ctrl->FindState(j["default"].get<std::string>());
        // An unknown name leaves defaultState at the value the controller was made with.
        if (d < 0) {
            Fault(source + ": no default state \"" + j["default"].get<std::string>() + "\"; the first is used");
        } else {
            ctrl->defaultState = d;
        }
    }
    return ctrl;
}

// The value for path, kept or read again: read(doc, source) makes it from the file's
// document (null when the file could not be read). With collect, the clips named while it is
// read are kept with the entry.
template <class T, class Read>
std::shared_ptr<const T> Cached(std::map<std::string, Entry<T>>& entries, const std::string& path, bool collect,
                                Read read) {
    // A fresh entry is returned without touching the file. A stale one that passes the check
    // becomes fresh again, so the check runs once per Clear and callers get the same object as
    // before.
    if (auto it = entries.find(path); it != entries.end() && (it->second.fresh || StillHolds(it->second, path))) {
        it->second.fresh = true;
        return it->second.value;
    }
    Cache& c = C();
    Entry<T> e;
    const long faults = c.faults;
    // A clip read inside a controller read sets named to null for its own duration, and the
    // controller's list is put back afterwards. Without the saved pointer, the controller's later
    // clips would not be noted.
    auto* outer = std::exchange(c.named, collect ? &e.clips : nullptr);
    std::string source;
    e.doc = LoadDocument(path, source);
    // Runs even when loading failed; read gets null then and must supply an empty value, which is
    // kept until the next Clear.
    e.value = read(e.doc.get(), source);
    // Must happen before e is moved or goes out of scope, because named may point to e.clips.
    c.named = outer;
    // With 3 faults before and 4 after, the entry is not clean and will be read again after a
    // Clear.
    e.clean = c.faults == faults;
    e.fresh = true;
    // Copied out first, since the move on the next line empties e.
    std::shared_ptr<const T> value = e.value;
    entries[path] = std::move(e);
    return value;
}

}  // namespace

// Passes collect as true, so the clips requested during the read are kept with the entry. An
// unreadable file gives an empty controller.
std::shared_ptr<const AnimatorController> AnimLibrary::Controller(const std::string& path) {
    return Cached(C().controllers, path, true, [](const JsonValue* doc, const std::string& source) {
        return doc ? std::shared_ptr<const AnimatorController>(ReadController(*doc, source))
                   : std::make_shared<const AnimatorController>();
    });
}

// The name is set while the clip can still be changed; after that it is shared as const.
std::shared_ptr<const AnimationClip> AnimLibrary::Clip(const std::string& path) {
    std::shared_ptr<const AnimationClip> clip =
        Cached(C().clips, path, false, [&path](const JsonValue* doc, const std::string& source) {
            std::shared_ptr<AnimationClip> read = doc ? ReadClip(*doc, source) : std::make_shared<AnimationClip>();
            read->name = StemOf(path);
            return std::shared_ptr<const AnimationClip>(read);
        });
    // Stands outside Cached so that a clip served from the cache is noted as well; otherwise a
    // controller would miss changes in clips that were read before it.
    if (C().named) C().named->emplace_back(path, clip);
    return clip;
}

// Parses text straight from memory and keeps no entry for the controller, so each call builds a
// new one. Clip files that the text names still come from the cache.
std::shared_ptr<const AnimatorController> AnimLibrary::ParseController(const std::string& text,
                                                                       const std::string& source) {
    std::string error;
    std::optional<JsonValue> doc = engine::json::ParseDocument(text, source, error);
    if (!doc) {
        Fault(error);
        return std::make_shared<const AnimatorController>();
    }
    return ReadController(*doc, source);
}

std::shared_ptr<const AnimationClip> AnimLibrary::ParseClip(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<JsonValue> doc = engine::json::ParseDocument(text, source, error);
    if (!doc) {
        Fault(error);
        return std::make_shared<const AnimationClip>();
    }
    std::shared_ptr<AnimationClip> clip = ReadClip(*doc, source);
    // The name comes from source as if it were a path, so "test/Hop.json" gives "Hop".
    clip->name = StemOf(source);
    return clip;
}

// Keeps values and documents, since StillHolds needs them to compare; nothing is freed and objects
// already handed out stay valid.
void AnimLibrary::Clear() {
    for (auto& [path, e] : C().controllers) e.fresh = false;
    for (auto& [path, e] : C().clips) e.fresh = false;
}

}  // namespace engine
