/*
 * Builds trees of UI objects from JSON layouts, either as a new object or onto one that exists. A
 * layout is loaded through a cache by path or parsed from a text, then Build runs a Builder over
 * it in two passes: Node creates objects and components from the top down, and Resolve connects
 * handlers and references once all paths can be found. Errors in a layout are logged and counted,
 * and the build goes on with what it could read. The cache, the key index, the nesting count and
 * the last error count are shared by all builds without a lock, so the code expects to run on one
 * thread.
 */
#include "platform/layout/UILayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/StaticResets.h"
#include "platform/input/Collider2D.h"
#include "platform/json/JsonDocument.h"
#include "platform/layout/UIComponents.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIBlocker.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventTrigger.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIMask.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISpringPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITextList.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UITweens.h"
#include "platform/ui/UIWrapContent.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Depth limit that ends include cycles. The top document is built with a count of 0 and each
// include adds one, so eight nested includes are built and the ninth is reported.
constexpr int kMaxIncludes = 8;
// Upper bounds for sizes given in a layout. Values beyond them are logged and clamped, not
// dropped, so the widget or label still gets a usable size.
constexpr int kMaxWidgetSize = 100000;
constexpr int kMaxFontSize = 1000;

// Error count of the build that finished last, or 1 after a document that could not be loaded or
// parsed. A nested build writes it too, but the outer build then puts its own count in its place.
int g_LastErrors = 0;

// A parsed file together with the source name that its error messages carry, so that a cache hit
// can report errors just as the first load did.
struct Loaded {
    std::string source;
    std::shared_ptr<const Json> doc;
};

// Allocated on first use and never freed, so it can be used during static initialisation and at
// exit, whatever order the program's statics are made or destroyed in.
std::map<std::string, Loaded>& Cache() {
    static auto* c = new std::map<std::string, Loaded>();
    return *c;
}

// Gives the cached document of a path, or reads it and caches it. A hit does not look at the file
// again, so an edited file is seen only after ClearCache. A failure returns null with the reason
// in error and is not cached, so the next call tries once more.
std::shared_ptr<const Json> Load(const std::string& path, std::string& source, std::string& error) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) {
        source = it->second.source;
        return it->second.doc;
    }
    std::shared_ptr<const Json> shared = json::LoadShared(path, source, error);
    if (!shared) return nullptr;
    cache[path] = Loaded{source, shared};
    return shared;
}

// Exists for the side effect of its initialiser, which registers the cache to be emptied by the
// static resets. The value itself is not read.
const int kLayoutReset = StaticResets::Register("UILayout", [] { UILayout::ClearCache(); });

// Gives a root its name when the layout has none: "ui/Pause.json" becomes "Pause". A dot in first
// place is kept, so ".json" stays whole, and a path that ends in a slash gives "Layout".
std::string StemOf(const std::string& path) {
    std::string s = path;
    if (const std::size_t slash = s.find_last_of('/'); slash != std::string::npos) s = s.substr(slash + 1);
    if (const std::size_t dot = s.rfind('.'); dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s.empty() ? "Layout" : s;
}

// Exact, case-sensitive look-up in a name table. When no name matches, out keeps its value, which
// lets the readers leave a component's default in place after an unknown name.
template <class E, std::size_t N>
bool EnumOf(const std::string& name, const std::pair<const char*, E> (&table)[N], E& out) {
    for (const auto& [n, v] : table) {
        if (name == n) {
            out = v;
            return true;
        }
    }
    return false;
}

// These tables define the spellings a layout file may use. Renaming an entry breaks the files that
// use it; the order of entries has no effect, since EnumOf compares names one by one.
const std::pair<const char*, UIPivot> kPivots[] = {
    {"TopLeft", UIPivot::TopLeft}, {"Top", UIPivot::Top}, {"TopRight", UIPivot::TopRight},
    {"Left", UIPivot::Left}, {"Center", UIPivot::Center}, {"Right", UIPivot::Right},
    {"BottomLeft", UIPivot::BottomLeft}, {"Bottom", UIPivot::Bottom}, {"BottomRight", UIPivot::BottomRight},
};
const std::pair<const char*, UIAnchorSide> kSides[] = {
    {"BottomLeft", UIAnchorSide::BottomLeft}, {"Left", UIAnchorSide::Left}, {"TopLeft", UIAnchorSide::TopLeft},
    {"Top", UIAnchorSide::Top}, {"TopRight", UIAnchorSide::TopRight}, {"Right", UIAnchorSide::Right},
    {"BottomRight", UIAnchorSide::BottomRight}, {"Bottom", UIAnchorSide::Bottom}, {"Center", UIAnchorSide::Center},
};
const std::pair<const char*, UISpriteType> kSpriteTypes[] = {
    {"Simple", UISpriteType::Simple}, {"Sliced", UISpriteType::Sliced}, {"Filled", UISpriteType::Filled}};
const std::pair<const char*, UIFillDirection> kFills[] = {
    {"Horizontal", UIFillDirection::Horizontal}, {"Vertical", UIFillDirection::Vertical}};
const std::pair<const char*, TextAlign> kAligns[] = {
    {"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
const std::pair<const char*, UILabelOverflow> kOverflows[] = {
    {"ResizeFreely", UILabelOverflow::ResizeFreely}, {"ResizeHeight", UILabelOverflow::ResizeHeight},
    {"ShrinkContent", UILabelOverflow::ShrinkContent}, {"ClampContent", UILabelOverflow::ClampContent}};
const std::pair<const char*, UIGridArrangement> kArrangements[] = {
    {"Horizontal", UIGridArrangement::Horizontal}, {"Vertical", UIGridArrangement::Vertical}};
const std::pair<const char*, UIScrollMovement> kMovements[] = {
    {"Horizontal", UIScrollMovement::Horizontal}, {"Vertical", UIScrollMovement::Vertical},
    {"Unrestricted", UIScrollMovement::Unrestricted}};
const std::pair<const char*, UIDragEffect> kDragEffects[] = {
    {"None", UIDragEffect::None}, {"Momentum", UIDragEffect::Momentum},
    {"MomentumAndSpring", UIDragEffect::MomentumAndSpring}};
const std::pair<const char*, UITextListStyle> kTextListStyles[] = {
    {"Text", UITextListStyle::Text}, {"Chat", UITextListStyle::Chat}};
const std::pair<const char*, UITweenStyle> kStyles[] = {
    {"Once", UITweenStyle::Once}, {"Loop", UITweenStyle::Loop}, {"PingPong", UITweenStyle::PingPong}};

// A handler list waiting for the whole tree: the receiver is looked up by path at the end.
struct PendingHandler {
    // Points at the list inside the component that will get the handler, so that component must
    // still exist, at the same address, when Resolve runs.
    std::vector<EventDelegate>* list;
    std::string widget;
    std::string source;
    // Path from the root of the whole build; empty stands for the root itself.
    std::string receiver;
    std::string method;
    bool sender = true;
    MethodArg arg;
};

// A reference to another object, looked up in Resolve because its target may be built later than
// the node that names it. Each entry is pushed with one of the four component references set, and
// that one decides what Resolve does with the object found at path, which is already written from
// the root.
struct PendingRef {
    Ref<UIToggle> toggle;
    Ref<UITweener> tween;
    Ref<UITextList> textList;
    Ref<UIInput> input;
    std::string widget;
    std::string source;
    std::string path;
};

// Every key the builder reads. A read names its key by its place in this list, worked out when
// this file is compiled (a name missing here does not compile), so a look-up is a bit test.
constexpr std::string_view kKeyNames[] = {
    "active", "activeSprite", "adaptiveSize", "align", "alpha", "anchor", "animation", "animator", "arg",
    "arrangement", "autoResizeCollider", "blocker", "bold", "bright", "built", "button", "callWhenFinished",
    "cellHeight", "cellWidth", "characterLimit", "children", "clickArea", "clip", "clips", "collider",
    "color", "components", "controller", "curve", "dampenStrength", "default", "defaultText", "delay",
    "depth", "disableDragIfFits", "dragEffect", "duration", "ease", "enabled", "eventReceiver", "events",
    "fill", "fillDirection", "fitHeightAspects", "font", "fontSize", "from", "gray", "grid", "group",
    "hideInactive", "ignoreTimeScale", "include", "input", "invert", "itemSize", "label", "layer",
    "linesPerNotch", "manualHeight", "manualWidth", "mask", "maskWindow", "maxIndex", "maxPerLine", "method",
    "minIndex", "momentumAmount", "movement", "name", "onChange", "onClick", "onDrop", "onEnter", "onExit",
    "onFinished", "onPress", "onRelease", "onSubmit", "optionCanBeNone", "outline", "outlineWidth",
    "overflow", "panel", "paragraphHistory", "pivot", "pixelOffset", "pixelPerfect", "playAutomatically",
    "playOnEnable", "pos", "relativeOffset", "restrictWithinPanel", "root", "rot", "runOnlyOnce", "scale",
    "scrollView", "scrollWheelFactor", "sender", "side", "size", "softness", "sorted", "spacingY", "speed",
    "springPanel", "springStrength", "sprite", "strength", "style", "target", "text", "textId", "textList",
    "to", "toggle", "tweens", "type", "value", "wheelSpeed", "widget", "worldSpace", "wrapContent",
};
constexpr int kKeyCount = static_cast<int>(std::size(kKeyNames));

// Runs at compile time only. Reaching the throw is not allowed in a constant expression, so a
// misspelt key in a reader stops the compilation instead of silently reading nothing.
consteval int KeyPlace(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i) {
        if (kKeyNames[i] == name) return i;
    }
    throw "a key the builder reads is missing from kKeyNames";
}

// A key as the readers take it: its place in kKeyNames and its name for messages.
struct Key {
    int id;
    const char* name;
    // Deliberately not explicit: a call such as keys.get("pos") turns its literal into a Key at
    // compile time, so no text is compared at run time.
    consteval Key(const char* n) : id(KeyPlace(n)), name(n) {}  // NOLINT: literals convert
};

// An object's keys that the builder reads: a bit for each key present, with its value. Keys
// the builder never asks for are left out. Empty for anything but an object.
class ObjectKeys {
public:
    explicit ObjectKeys(const Json& j) {
        if (!j.is_object()) return;
        // Built once and never freed. Its string_view keys refer to the literals in kKeyNames,
        // which live as long as the program.
        static const auto* ids = [] {
            auto* m = new std::unordered_map<std::string_view, int>();
            for (int i = 0; i < kKeyCount; ++i) m->emplace(kKeyNames[i], i);
            return m;
        }();
        for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
            const auto it = ids->find(key);
            if (it == ids->end()) continue;
            // Place 69, "name", sets bit 5 of the second word: 69 >> 6 is 1 and 69 & 63 is 5. The
            // 64-bit one matters, as an int could not be shifted that far.
            m_Present[static_cast<std::size_t>(it->second >> 6)] |= std::uint64_t{1} << (it->second & 63);
            // Stores the address of the value, not a copy, so these keys may be used only while
            // their document is alive and unchanged.
            m_Values.emplace_back(it->second, &value);
        }
    }
    // The bit test answers the common case, a key that is absent, without touching the list. Only
    // a key known to be present is searched for, among the few that this object has.
    const Json* get(Key key) const {
        if (((m_Present[static_cast<std::size_t>(key.id >> 6)] >> (key.id & 63)) & 1u) == 0) return nullptr;
        for (const auto& [id, value] : m_Values) {
            if (id == key.id) return value;
        }
        return nullptr;
    }
    bool has(Key key) const { return get(key) != nullptr; }

private:
    // One bit per known key, rounded up to whole words: the 124 names take two. The size follows
    // kKeyNames by itself when a key is added.
    std::array<std::uint64_t, (kKeyCount + 63) / 64> m_Present{};
    std::vector<std::pair<int, const Json*>> m_Values;
};

// The keys of every object of the documents read, made on an object's first build and kept
// with the documents, which are held so that no object's address can be taken by another: a
// sweep instantiates the same layouts for every game. A document parsed from a text gets an
// index of its own for its one build.
class KeyIndex {
public:
    // Finds an object's keys by its address and makes them on the first request. An unordered_map
    // does not move its elements when it grows, so the returned reference stays good while deeper
    // nodes are added, until Clear.
    const ObjectKeys& Of(const Json& j) {
        auto it = m_Objects.find(&j);
        if (it == m_Objects.end()) it = m_Objects.emplace(&j, ObjectKeys(j)).first;
        return it->second;
    }
    // Keeps a document alive for as long as its addresses serve as keys. It has to be called
    // before a shared document's nodes are built; holding the same document twice changes nothing.
    void Hold(const std::shared_ptr<const Json>& doc) { m_Held.insert(doc); }
    std::size_t held() const { return m_Held.size(); }
    // Empties both together. Entries that outlived their documents could be found again for a new
    // object at the same address and would hand out values of the old one. References from Of end
    // here.
    void Clear() {
        m_Objects.clear();
        m_Held.clear();
    }

private:
    std::unordered_map<const Json*, ObjectKeys> m_Objects;
    std::set<std::shared_ptr<const Json>> m_Held;
};

// The index of the files' documents. It is dropped, when it holds more than kMaxHeld of them
// (files edited again and again), only between builds: a build reads the keys it found.
constexpr std::size_t kMaxHeld = 256;
// Number of builds now running, one inside another. Above zero, some Builder still uses references
// into the shared index, so the index must not be cleared.
int g_Building = 0;

KeyIndex& FileKeys() {
    static auto* index = new KeyIndex();
    return *index;
}

// State of one build: the root, the errors so far, the place messages refer to and the links left
// for the end. Set root first, then call Node for the whole document and Resolve once after it;
// Error reads root's name, so it cannot be called before root is set.
class Builder {
public:
    explicit Builder(KeyIndex& index) : m_Index(index) {}

    GameObject* root = nullptr;
    int errors = 0;

    // Logs one fault and counts it. An empty widget path means the root, which is shown by its
    // name. Nothing is thrown, so the caller decides whether to skip the part or go on.
    void Error(const std::string& source, const std::string& widget, const std::string& what) {
        Log::Error(source + ": widget \"" + (widget.empty() ? root->name() : widget) + "\": " + what);
        ++errors;
    }

    // One node onto an object made for it (or the root). `path` is the object's path below
    // the root ("" for the root itself).
    void Node(const Json& j, GameObject* go, const std::string& path, const std::string& source, int includes) {
        if (!j.is_object()) {
            Error(source, path, "a widget is written as an object");
            return;
        }
        // This reference is used through the whole method, across the recursive calls for includes
        // and children. That works because the index keeps its elements in place and is not
        // cleared during a build.
        const ObjectKeys& keys = Keys(j);
        m_Source = source;
        m_Path = path;
        // The included layout is built onto this same object before any of the node's own keys are
        // read. The node's keys then find the components already there and change them, so a node
        // overrides what it includes.
        if (const Json* include = keys.get("include")) {
            const Json& inc = *include;
            if (!inc.is_string()) {
                Error(source, path, "\"include\" names a layout");
            } else if (includes >= kMaxIncludes) {
                Error(source, path, "layouts include each other more than " + std::to_string(kMaxIncludes) + " deep");
            } else {
                std::string incSource, error;
                std::shared_ptr<const Json> doc = Load(inc.get<std::string>(), incSource, error);
                if (!doc) {
                    Error(source, path, "cannot include: " + error);
                } else {
                    // Held before its nodes are built, since Node is about to use their addresses
                    // as keys. In a build from a text this keeps the file in that build's own
                    // index.
                    m_Index.Hold(doc);
                    Node(*doc, go, path, incSource, includes + 1);
                }
                // The included build moved the source and path to its own file and nodes. They are
                // put back so that errors in the keys below are reported against this node.
                m_Source = source;
                m_Path = path;
            }
        }

        // Comes before the parts because a spring panel and a position tween take the object's
        // local position as their default.
        Place(j, go);
        if (keys.has("layer")) {
            int layer = 0;
            // Layers run from 0 to 31; a whole number outside that range is ignored without a
            // message. It is set before the children are made, as they start with their parent's
            // layer.
            if (Int(j, "layer", layer) && layer >= 0 && layer < 32) go->SetLayer(layer);
        }
        if (const Json* v = keys.get("root")) Root(*v, go);
        if (const Json* v = keys.get("panel")) Panel(*v, go);
        if (const Json* v = keys.get("anchor")) Anchor(*v, go);

        int kinds = 0;
        for (const Key k : {Key("widget"), Key("sprite"), Key("label"), Key("mask")}) kinds += keys.has(k) ? 1 : 0;
        if (kinds > 1) Error(source, path, "a widget is one of widget, sprite, label or mask; the first is used");
        UIWidget* widget = nullptr;
        // With several kinds present, sprite wins over label, label over mask and mask over
        // widget, whatever their order in the file.
        if (const Json* v = keys.get("sprite")) {
            widget = Sprite(*v, go);
        } else if (const Json* l = keys.get("label")) {
            widget = Label(*l, go);
        } else if (const Json* m = keys.get("mask")) {
            auto* mask = Existing<UIMaskOverlay>(go);
            WidgetCommon(*m, mask);
            widget = mask;
        } else if (const Json* w = keys.get("widget")) {
            auto* plain = Existing<UIWidget>(go);
            WidgetCommon(*w, plain);
            widget = plain;
        }
        if (const Json* v = keys.get("maskWindow")) MaskWindow(*v, go);

        bool wantsCollider = false;
        if (keys.has("collider")) Bool(j, "collider", wantsCollider);
        // These parts get a collider even when the file does not ask for one, and "collider":
        // false does not prevent it, since the flags are joined with or.
        for (const Key k : {Key("button"), Key("toggle"), Key("events"), Key("input"), Key("textList")}) {
            wantsCollider = wantsCollider || keys.has(k);
        }
        if (keys.has("blocker")) {
            bool blocker = false;
            if (Bool(j, "blocker", blocker) && blocker) {
                Existing<UIBlocker>(go);
                wantsCollider = true;
            }
        }
        if (wantsCollider) {
            Existing<BoxCollider2D>(go);
            // Done after the widget part so that the collider is fitted to the final size and
            // pivot. It applies only to a widget set by this node's own keys; one that came from
            // an include leaves widget null here.
            if (widget != nullptr) widget->ResizeCollider();
        }
        if (const Json* v = keys.get("button")) Button(*v, go);
        if (const Json* v = keys.get("toggle")) Toggle(*v, go);
        if (const Json* v = keys.get("events")) Events(*v, go);
        if (const Json* v = keys.get("grid")) Grid(*v, go);
        // Relies on "panel" having been handled above, because ScrollView checks the object's
        // clipping.
        if (const Json* v = keys.get("scrollView")) ScrollView(*v, go);
        if (const Json* v = keys.get("springPanel")) SpringPanel(*v, go);
        if (const Json* v = keys.get("wrapContent")) WrapContent(*v, go);
        if (const Json* v = keys.get("textList")) TextList(*v, go);
        if (const Json* v = keys.get("input")) Input(*v, go);
        if (const Json* v = keys.get("tweens")) Tweens(*v, go);
        if (const Json* v = keys.get("animator")) AnimatorOf(*v, go);
        if (const Json* v = keys.get("animation")) AnimationOf(*v, go);
        if (const Json* v = keys.get("components")) Components(*v, go);

        if (const Json* list = keys.get("children")) {
            const Json& children = *list;
            if (!children.is_array()) {
                Error(source, path, "\"children\" is a list");
            } else {
                for (std::size_t i = 0; i < children.size(); ++i) {
                    const Json& c = children[i];
                    std::string name;
                    // A child that is not an object has no keys, so it is named "Child" with its
                    // index, refused by Node and left as an empty object. The index counts from 0,
                    // the same as in the message.
                    if (const Json* n = Keys(c).get("name"); n != nullptr && n->is_string()) {
                        name = n->get_ref<const std::string&>();
                    } else {
                        name = "Child" + std::to_string(i);
                        Error(source, path, "children[" + std::to_string(i) + "] has no \"name\"");
                    }
                    GameObject* child = GameObject::Create(name, go);
                    child->SetActive(false);  // configured whole before it wakes
                    child->SetLayer(go->layer());
                    // Paths are joined with "/" below the root and leave out the root's own name:
                    // button "Ok" in "Window" is "Window/Ok".
                    const std::string childPath = path.empty() ? name : path + "/" + name;
                    Node(c, child, childPath, source, includes);
                    // Put back after the recursion, as for an include. An "active" of the wrong
                    // kind is therefore reported against the parent.
                    m_Source = source;
                    m_Path = path;
                    // Read from the child's own entry in this list; an "active" at the top of a
                    // layout it includes has no effect. Under an active root the child wakes at
                    // this point, before Resolve has filled its handler lists.
                    bool active = true;
                    Bool(c, "active", active);
                    child->SetActive(active);
                }
            }
        }
    }

    // Handlers, toggle marks and tween receivers, once the tree and its components exist.
    void Resolve() {
        // Runs through handlers in the order they were read, so those of an included layout come
        // before those of the node that includes it.
        for (PendingHandler& h : m_Handlers) {
            GameObject* receiver = ObjectAt(h.receiver);
            if (receiver == nullptr) {
                Error(h.source, h.widget, "no receiver \"" + h.receiver + "\" for handler \"" + h.method + "\"");
                continue;
            }
            EventDelegate d(receiver, h.method, h.sender);
            d.arg = h.arg;
            // The method is checked now, so a misspelt name shows up when the layout is built and
            // not at the first click. An invalid delegate is not added.
            if (!d.IsValid()) {
                Error(h.source, h.widget, "unknown handler \"" + h.method + "\" (no component of \"" + receiver->name() +
                                              "\" has it)");
                continue;
            }
            // Adds to what the list already holds. Applying a layout twice to the same root
            // therefore calls its handlers twice.
            h.list->push_back(std::move(d));
        }
        for (PendingRef& r : m_Refs) {
            GameObject* at = ObjectAt(r.path);
            if (at == nullptr) {
                Error(r.source, r.widget, "no object \"" + r.path + "\"");
                continue;
            }
            if (r.textList || r.input) {
                // A text list or an input can show its text only through a label, so any other
                // object at that path is an error and the reference stays as it was.
                auto* l = at->GetComponent<UILabel>();
                if (l == nullptr) {
                    Error(r.source, r.widget, "\"" + r.path + "\" is not a label");
                    continue;
                }
                if (r.textList) {
                    r.textList->textLabel = l;
                } else {
                    r.input->label = l;
                }
            } else if (r.toggle) {
                auto* w = at->GetComponent<UIWidget>();
                if (w == nullptr) {
                    Error(r.source, r.widget, "\"" + r.path + "\" is not a widget");
                    continue;
                }
                r.toggle->activeSprite = w;
                // The toggle got its value before it knew its mark, so the mark's alpha is brought
                // into line here: 1 when on, 0 when off.
                w->SetAlpha(r.toggle->value() ? 1.0f : 0.0f);
            } else if (r.tween) {
                // Any object will do as a receiver; no particular component is asked for.
                r.tween->eventReceiver = at;
            }
        }
    }

private:
    KeyIndex& m_Index;
    // The object whose keys were read last: a part reads a dozen keys of one object in a row.
    const Json* m_Last = nullptr;
    // Stays valid while other objects are added to the index, as long as the index is not cleared.
    // It must change together with m_Last.
    const ObjectKeys* m_LastKeys = nullptr;
    // Where the builder is now, used by Bad for messages and copied into pending links. Code that
    // calls Node has to set both back afterwards.
    std::string m_Source;
    std::string m_Path;
    std::vector<PendingHandler> m_Handlers;
    std::vector<PendingRef> m_Refs;

    void Bad(const std::string& what) { Error(m_Source, m_Path, what); }
    // The root-based path of an object named relative to the node being built.
    std::string Below(const std::string& relative) const { return m_Path.empty() ? relative : m_Path + "/" + relative; }

    // Both "" and "." mean the root; anything else is searched from the root's transform. Null
    // when there is no such object, which the callers report.
    GameObject* ObjectAt(const std::string& p) const {
        if (p.empty() || p == ".") return root;
        Transform* t = root->transform()->Find(p);
        return t ? t->gameObject() : nullptr;
    }

    // Remembers a single object. Reading several keys in a row costs one address comparison each,
    // and switching to another object costs a hash look-up.
    const ObjectKeys& Keys(const Json& j) {
        if (&j != m_Last) {
            m_LastKeys = &m_Index.Of(j);
            m_Last = &j;
        }
        return *m_LastKeys;
    }

    // Takes the component the object already has, or adds one. This is what lets an include, or a
    // layout applied to a live object, be changed by later keys without a second component of the
    // type.
    template <class T>
    T* Existing(GameObject* go) {
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }

    // ---- field readers: false (logged) when present and of the wrong kind ----

    bool Number(const Json& j, Key key, float& out) {
        const Json* v = Keys(j).get(key);
        if (v == nullptr) return false;
        if (!v->is_number() || !std::isfinite(v->get<float>())) {
            // Bad returns nothing, so the comma operator logs first and then makes false the
            // result. The other readers use the same form.
            return Bad(std::string("\"") + key.name + "\" is a number"), false;
        }
        out = v->get<float>();
        return true;
    }
    // Takes only numbers written as integers: 3 is read, 3.0 is refused. The value is read into 64
    // bits and compared with the limits first, so 3000000000 is reported and not wrapped by the
    // cast to int.
    bool Int(const Json& j, Key key, int& out) {
        const Json* field = Keys(j).get(key);
        if (field == nullptr) return false;
        if (!field->is_number_integer()) return Bad(std::string("\"") + key.name + "\" is a whole number"), false;
        const auto v = field->get<std::int64_t>();
        if (v < -1000000000 || v > 1000000000) return Bad(std::string("\"") + key.name + "\" is out of range"), false;
        out = static_cast<int>(v);
        return true;
    }
    bool Bool(const Json& j, Key key, bool& out) {
        const Json* v = Keys(j).get(key);
        if (v == nullptr) return false;
        if (!v->is_boolean()) return Bad(std::string("\"") + key.name + "\" is true or false"), false;
        out = v->get<bool>();
        return true;
    }
    bool Text(const Json& j, Key key, std::string& out) {
        const Json* v = Keys(j).get(key);
        if (v == nullptr) return false;
        if (!v->is_string()) return Bad(std::string("\"") + key.name + "\" is a text"), false;
        out = v->get<std::string>();
        return true;
    }
    // [x, y] or [x, y, z]; a single number for every axis when `uniform`.
    bool Vec(const Json& j, Key key, Vector3& out, bool uniform = false) {
        const Json* field = Keys(j).get(key);
        if (field == nullptr) return false;
        const Json& v = *field;
        auto finite = [](const Json& x) { return x.is_number() && std::isfinite(x.get<float>()); };
        if (uniform && finite(v)) {
            const float s = v.get<float>();
            // A single number sets x and y, while depth stays unscaled: 0.5 onto (1, 1, 1) gives
            // (0.5, 0.5, 1).
            out = Vector3(s, s, out.z == 0.0f ? 1.0f : out.z);
            if (out.z != s) out.z = 1.0f;
            return true;
        }
        if (!v.is_array() || v.size() < 2 || v.size() > 3 || !finite(v[0]) || !finite(v[1]) ||
            (v.size() == 3 && !finite(v[2]))) {
            return Bad(std::string("\"") + key.name + "\" is [x, y] or [x, y, z]"), false;
        }
        out.x = v[0].get<float>();
        out.y = v[1].get<float>();
        if (v.size() == 3) out.z = v[2].get<float>();
        return true;
    }
    // Goes through Vec and so accepts a third number, which is checked and then dropped.
    bool Vec2(const Json& j, Key key, Vector2& out) {
        Vector3 v(out.x, out.y, 0.0f);
        if (!Vec(j, key, v)) return false;
        out = Vector2(v.x, v.y);
        return true;
    }
    bool ColorOf(const Json& j, Key key, Color& out) {
        const Json* v = Keys(j).get(key);
        if (v == nullptr) return false;
        if (!json::ReadColor(*v, out)) {
            return Bad(std::string("\"") + key.name + "\" is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]"), false;
        }
        return true;
    }
    template <class E, std::size_t N>
    bool Enum(const Json& j, Key key, const std::pair<const char*, E> (&table)[N], E& out) {
        const Json* v = Keys(j).get(key);
        if (v == nullptr) return false;
        if (!v->is_string()) return Bad(std::string("\"") + key.name + "\" is a text"), false;
        const std::string& name = v->get_ref<const std::string&>();
        if (!EnumOf(name, table, out)) return Bad(std::string("unknown ") + key.name + " \"" + name + "\""), false;
        return true;
    }

    // ---- parts ----

    void Place(const Json& j, GameObject* go) {
        Transform* t = go->transform();
        Vec(j, "pos", t->localPosition);
        Vector3 scale = t->localScale;
        // Only the scale allows the single-number form. It is read into a copy, and the transform
        // is written only when the key was good.
        if (Vec(j, "scale", scale, true)) t->localScale = scale;
        float rot = 0.0f;
        // Sets the whole rotation: the angle goes to z, and x and y become 0 even if they were set
        // before.
        if (Number(j, "rot", rot)) t->localEulerAngles = Vector3(0.0f, 0.0f, rot);
    }

    void Root(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"root\" is an object");
        auto* r = Existing<UIRoot>(go);
        Int(j, "manualWidth", r->manualWidth);
        Int(j, "manualHeight", r->manualHeight);
        Number(j, "adaptiveSize", r->adaptiveSize);
        if (const Json* found = Keys(j).get("fitHeightAspects")) {
            const Json& a = *found;
            bool ok = a.is_array();
            std::vector<float> list;
            // The numbers are gathered in a list of their own, and the first bad one ends the
            // loop. The component's list is replaced only when all entries were good; an empty
            // list in the file clears it.
            for (std::size_t i = 0; ok && i < a.size(); ++i) {
                ok = a[i].is_number();
                if (ok) list.push_back(a[i].get<float>());
            }
            if (ok) {
                r->fitHeightAspects = list;
            } else {
                Bad("\"fitHeightAspects\" is a list of numbers");
            }
        }
        // Comes after the settings so that the scale is worked out from the new sizes.
        r->UpdateScale();
    }

    void Panel(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"panel\" is an object");
        auto* p = Existing<UIPanel>(go);
        int depth = p->depth();
        if (Int(j, "depth", depth)) p->SetDepth(depth);
        Number(j, "alpha", p->alpha);
        if (const Json* found = Keys(j).get("clip")) {
            const Json& c = *found;
            if (c.is_array() && c.size() == 4 && c[0].is_number() && c[1].is_number() && c[2].is_number() &&
                c[3].is_number()) {
                // Giving a region also switches clipping on, which a scroll view on the same
                // object needs. A bad "clip" changes neither.
                p->clipping = UIClipping::SoftClip;
                p->SetClipRegion({c[0].get<float>(), c[1].get<float>()}, {c[2].get<float>(), c[3].get<float>()});
            } else {
                Bad("\"clip\" is [centre x, centre y, width, height]");
            }
        }
        Vec2(j, "softness", p->clipSoftness);
    }

    void Anchor(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"anchor\" is an object");
        auto* a = Existing<UIAnchor>(go);
        Enum(j, "side", kSides, a->side);
        Vec2(j, "relativeOffset", a->relativeOffset);
        Vec2(j, "pixelOffset", a->pixelOffset);
        Bool(j, "runOnlyOnce", a->runOnlyOnce);
    }

    void WidgetCommon(const Json& j, UIWidget* w) {
        if (!j.is_object()) return Bad("a widget's settings are an object");
        // Starts from the present size, so that the setter gets a full pair. SetDimensions is
        // called only when the file gives "size".
        Vector2 size(static_cast<float>(w->width()), static_cast<float>(w->height()));
        if (Vec2(j, "size", size)) {
            const float most = static_cast<float>(kMaxWidgetSize);
            if (size.x < 0.0f || size.y < 0.0f || size.x > most || size.y > most) {
                Bad("\"size\" is 0 to " + std::to_string(kMaxWidgetSize) + " pixels");
                // The size is clamped and still applied: [-5, 200000] becomes 0 by 100000. This
                // also keeps the casts below within the range of int; fractions are cut off, so
                // 10.7 becomes 10.
                size = Vector2(Mathf::Clamp(size.x, 0.0f, most), Mathf::Clamp(size.y, 0.0f, most));
            }
            w->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        }
        UIPivot pivot = w->pivot();
        if (Enum(j, "pivot", kPivots, pivot)) w->SetPivot(pivot);
        int depth = w->depth();
        if (Int(j, "depth", depth)) w->SetDepth(depth);
        Color c = w->color();
        if (ColorOf(j, "color", c)) w->SetColor(c);
        float alpha = w->alpha();
        if (Number(j, "alpha", alpha)) w->SetAlpha(alpha);
        Bool(j, "autoResizeCollider", w->autoResizeBoxCollider);
    }

    // Returns the sprite even when its settings are not an object, so that Node still has a widget
    // to fit a collider to.
    UIWidget* Sprite(const Json& j, GameObject* go) {
        auto* s = Existing<UISprite>(go);
        if (!j.is_object()) {
            Bad("\"sprite\" is an object");
            return s;
        }
        std::string name;
        if (Text(j, "name", name)) {
            // A name missing from the atlases is reported and not set, so the sprite keeps the
            // name it had.
            if (SpriteAtlas::Exists(name)) {
                s->SetSpriteName(name);
            } else {
                Bad("no sprite \"" + name + "\" in the atlases");
            }
        }
        Enum(j, "type", kSpriteTypes, s->type);
        Enum(j, "fillDirection", kFills, s->fillDirection);
        Bool(j, "invert", s->invert);
        float fill = s->fillAmount();
        if (Number(j, "fill", fill)) s->SetFillAmount(fill);
        Bool(j, "gray", s->isGray);
        Bool(j, "bright", s->isBright);
        // Without "size" the sprite is made pixel perfect unless the file says false. This also
        // happens when a node changes an included sprite and gives no size of its own.
        bool pixelPerfect = !Keys(j).has("size");
        Bool(j, "pixelPerfect", pixelPerfect);
        if (pixelPerfect) s->MakePixelPerfect();
        // Follows MakePixelPerfect so that a "size" in the file has the last word, even next to
        // "pixelPerfect": true.
        WidgetCommon(j, s);
        return s;
    }

    UIWidget* Label(const Json& j, GameObject* go) {
        auto* l = Existing<UILabel>(go);
        if (!j.is_object()) {
            Bad("\"label\" is an object");
            return l;
        }
        // Int writes the field directly, so the value is already stored when it is checked and has
        // to be pulled back: -4 becomes 0 and 5000 becomes 1000.
        if (Int(j, "fontSize", l->fontSize) && (l->fontSize < 0 || l->fontSize > kMaxFontSize)) {
            Bad("\"fontSize\" is 0 to " + std::to_string(kMaxFontSize));
            l->fontSize = std::clamp(l->fontSize, 0, kMaxFontSize);
        }
        Text(j, "font", l->font);
        // An outline colour alone gets a width of 2. With "outlineWidth" present the default is
        // skipped and the next line reads the given width, so a width of 0 is respected.
        if (ColorOf(j, "outline", l->outlineColor) && !Keys(j).has("outlineWidth")) l->outlineWidth = 2.0f;
        Number(j, "outlineWidth", l->outlineWidth);
        Bool(j, "bold", l->bold);
        Int(j, "spacingY", l->spacingY);
        Enum(j, "overflow", kOverflows, l->overflow);
        WidgetCommon(j, l);
        // Text follows the pivot's side unless the file says otherwise.
        const Vector2 p = l->pivotOffset();
        // Needs the pivot that WidgetCommon has just set: an x offset of 0.5 gives Center. It is
        // worked out afresh for each "label" read, so a node that changes an included label must
        // repeat "align" to keep another alignment.
        l->alignment = p.x < 0.25f ? TextAlign::Left : p.x > 0.75f ? TextAlign::Right : TextAlign::Center;
        Enum(j, "align", kAligns, l->alignment);
        std::string text;
        if (Text(j, "text", text)) l->SetText(text);
        int id = -1;
        // Applied after "text", so with both keys given the id is set last.
        if (Int(j, "textId", id)) l->SetTextId(id);
        return l;
    }

    void MaskWindow(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"maskWindow\" is an object");
        auto* w = Existing<UIMaskWindow>(go);
        Vec2(j, "size", w->size);
        // The window is built unless the file says "built": false, and only after its size is set.
        bool built = true;
        Bool(j, "built", built);
        if (built) w->Build();
    }

    // A handler list: "Method", {"method": ..., "target": path, "sender": bool, "arg": value}, or a list of them.
    void Handlers(const Json& j, Key key, std::vector<EventDelegate>& list) {
        const Json* found = Keys(j).get(key);
        if (found == nullptr) return;
        const Json& h = *found;
        std::vector<const Json*> items;
        if (h.is_array()) {
            for (const Json& e : h) items.push_back(&e);
        } else {
            items.push_back(&h);
        }
        for (const Json* e : items) {
            // Starts as a handler on the root that is passed the sender. A plain method name
            // changes only the method.
            PendingHandler p{&list, m_Path, m_Source, "", "", true, {}};
            if (e->is_string()) {
                p.method = e->get<std::string>();
            } else if (const Json* method = Keys(*e).get("method"); method != nullptr && method->is_string()) {
                const ObjectKeys& keys = Keys(*e);
                p.method = method->get<std::string>();
                // Taken as written, from the root of the build. This differs from names such as
                // "activeSprite" and "label", which start at the node itself.
                if (const Json* t = keys.get("target"); t != nullptr && t->is_string()) p.receiver = t->get<std::string>();
                if (const Json* b = keys.get("sender"); b != nullptr && b->is_boolean()) p.sender = b->get<bool>();
                if (const Json* given = keys.get("arg")) {
                    const Json& a = *given;
                    // An argument takes the sender's place, so "arg" wins over "sender": true.
                    p.sender = false;
                    // The integer test has to come first, because is_number is true for integers
                    // as well: 5 is passed as an int, 5.0 as a float. Null, a list or an object
                    // leaves the argument unset.
                    if (a.is_number_integer()) p.arg = a.get<int>();
                    else if (a.is_number()) p.arg = a.get<float>();
                    else if (a.is_boolean()) p.arg = a.get<bool>();
                    else if (a.is_string()) p.arg = a.get<std::string>();
                }
            } else {
                Bad(std::string("a \"") + key.name + "\" handler is a method name or {\"method\": ...}");
                continue;
            }
            m_Handlers.push_back(std::move(p));
        }
    }

    void Button(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"button\" is an object");
        auto* b = Existing<UIButton>(go);
        Handlers(j, "onClick", b->onClick);
        Handlers(j, "onPress", b->onPress);
        Handlers(j, "onRelease", b->onRelease);
        bool enabled = true;
        // Enabled state and click area are set only when the file gives them, so the component's
        // own defaults, or an include's choice, remain otherwise.
        if (Bool(j, "enabled", enabled)) b->SetIsEnabled(enabled);
        bool area = true;
        if (Bool(j, "clickArea", area)) b->SetClickArea(area);
    }

    void Toggle(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"toggle\" is an object");
        auto* t = Existing<UIToggle>(go);
        Int(j, "group", t->group);
        Bool(j, "optionCanBeNone", t->optionCanBeNone);
        bool value = false;
        // The file's handlers are still pending at this point, so setting the first value cannot
        // call them.
        if (Bool(j, "value", value)) t->Set(value, false);
        Handlers(j, "onChange", t->onChange);
        std::string mark;
        if (Text(j, "activeSprite", mark)) {
            m_Refs.push_back({t, nullptr, nullptr, nullptr, m_Path, m_Source, Below(mark)});
        }
    }

    void Events(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"events\" is an object");
        auto* e = Existing<UIEventTrigger>(go);
        Handlers(j, "onPress", e->onPress);
        Handlers(j, "onRelease", e->onRelease);
        Handlers(j, "onClick", e->onClick);
        Handlers(j, "onDrop", e->onDrop);
        Handlers(j, "onEnter", e->onEnter);
        Handlers(j, "onExit", e->onExit);
    }

    void ScrollView(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"scrollView\" is an object");
        auto* v = Existing<UIScrollView>(go);
        Enum(j, "movement", kMovements, v->movement);
        Enum(j, "dragEffect", kDragEffects, v->dragEffect);
        Bool(j, "restrictWithinPanel", v->restrictWithinPanel);
        Bool(j, "disableDragIfFits", v->disableDragIfFits);
        Number(j, "momentumAmount", v->momentumAmount);
        Number(j, "dampenStrength", v->dampenStrength);
        Number(j, "scrollWheelFactor", v->scrollWheelFactor);
        Number(j, "wheelSpeed", v->wheelSpeed);
        Number(j, "springStrength", v->springStrength);
        const UIPanel* p = go->GetComponent<UIPanel>();
        // Panel and clip must be on this very object, from this node, its include or an earlier
        // build. The fault is only reported; the scroll view stays with its settings.
        if (p == nullptr || p->clipping == UIClipping::None) Bad("a scroll view needs a \"panel\" with a \"clip\"");
    }

    void SpringPanel(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"springPanel\" is an object");
        auto* s = Existing<UISpringPanel>(go);
        // By default the target is where the object already stands, so without "target" there is
        // nowhere to move. Vec keeps this z when the file gives two numbers.
        s->target = go->transform()->localPosition;
        Vec(j, "target", s->target);
        Number(j, "strength", s->strength);
        // Off unless the file turns it on, unlike the other parts with an "enabled" key.
        bool enabled = false;
        Bool(j, "enabled", enabled);
        s->SetEnabled(enabled);
    }

    void WrapContent(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"wrapContent\" is an object");
        auto* w = Existing<UIWrapContent>(go);
        if (Number(j, "itemSize", w->itemSize) && w->itemSize <= 0.0f) {
            Bad("\"itemSize\" is above 0");
            // A size of 0 or less is replaced by 100, so the items keep a positive spacing.
            w->itemSize = 100.0f;
        }
        Int(j, "minIndex", w->minIndex);
        Int(j, "maxIndex", w->maxIndex);
        // Compared after both reads, so one given index is also checked against the component's
        // value for the other. 5 and -3 are swapped to -3 and 5.
        if (w->minIndex > w->maxIndex) {
            Bad("\"minIndex\" is at most \"maxIndex\"");
            std::swap(w->minIndex, w->maxIndex);
        }
        Bool(j, "hideInactive", w->hideInactive);
    }

    void TextList(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"textList\" is an object");
        auto* t = Existing<UITextList>(go);
        Enum(j, "style", kTextListStyles, t->style);
        Int(j, "paragraphHistory", t->paragraphHistory);
        Number(j, "linesPerNotch", t->linesPerNotch);
        std::string label;
        // The component and the settings read so far stay; only the link to a label is left out.
        if (!Text(j, "label", label)) return Bad("a text list needs a \"label\"");
        m_Refs.push_back({nullptr, nullptr, t, nullptr, m_Path, m_Source, Below(label)});
    }

    void Input(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"input\" is an object");
        auto* in = Existing<UIInput>(go);
        Text(j, "defaultText", in->defaultText);
        if (Int(j, "characterLimit", in->characterLimit) && in->characterLimit < 0) {
            Bad("\"characterLimit\" is 0 or more");
            // A negative limit is already in the field when it is checked, so it is set to 0 here.
            in->characterLimit = 0;
        }
        Handlers(j, "onSubmit", in->onSubmit);
        Handlers(j, "onChange", in->onChange);
        std::string label;
        if (!Text(j, "label", label)) return Bad("an input needs a \"label\"");
        m_Refs.push_back({nullptr, nullptr, nullptr, in, m_Path, m_Source, Below(label)});
    }

    void Grid(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"grid\" is an object");
        auto* g = Existing<UIGrid>(go);
        Enum(j, "arrangement", kArrangements, g->arrangement);
        Number(j, "cellWidth", g->cellWidth);
        Number(j, "cellHeight", g->cellHeight);
        Int(j, "maxPerLine", g->maxPerLine);
        Bool(j, "hideInactive", g->hideInactive);
        Bool(j, "sorted", g->sorted);
        Enum(j, "pivot", kPivots, g->pivot);
        // Asks the grid to arrange its cells later; the children do not exist yet when this runs.
        g->repositionNow = true;
    }

    void Tweens(const Json& list, GameObject* go) {
        if (!list.is_array()) return Bad("\"tweens\" is a list");
        for (const Json& j : list) {
            std::string type;
            if (!j.is_object() || !Text(j, "type", type)) {
                Bad("a tween needs a \"type\": Position, Scale, Rotation or Alpha");
                continue;
            }
            UITweener* t = nullptr;
            if (type == "Position") {
                // Tweens are added new each time and not looked up, because an object may carry
                // several of one type. A layout applied twice gives it two sets.
                auto* p = go->AddComponent<TweenPosition>();
                // Both ends start at the node's own position, so a file may give just one: with
                // "pos" [0, 50] and "to" [0, 0] the tween runs from 50 to 0 in y.
                p->from = p->to = go->transform()->localPosition;
                Vec(j, "from", p->from);
                Vec(j, "to", p->to);
                Bool(j, "worldSpace", p->worldSpace);
                t = p;
            } else if (type == "Scale") {
                auto* s = go->AddComponent<TweenScale>();
                Vec(j, "from", s->from, true);
                Vec(j, "to", s->to, true);
                t = s;
            } else if (type == "Rotation") {
                auto* r = go->AddComponent<TweenRotation>();
                float from = 0.0f, to = 0.0f;
                // A single number is an angle about z: 90 becomes (0, 0, 90). It is handled apart
                // because Vec, without its single-number form, would report it as an error.
                if (const Json* given = Keys(j).get("from"); given != nullptr && given->is_number()) {
                    Number(j, "from", from);
                    r->from = Vector3(0.0f, 0.0f, from);
                } else {
                    Vec(j, "from", r->from);
                }
                if (const Json* given = Keys(j).get("to"); given != nullptr && given->is_number()) {
                    Number(j, "to", to);
                    r->to = Vector3(0.0f, 0.0f, to);
                } else {
                    Vec(j, "to", r->to);
                }
                t = r;
            } else if (type == "Alpha") {
                auto* a = go->AddComponent<TweenAlpha>();
                Number(j, "from", a->from);
                Number(j, "to", a->to);
                t = a;
            } else {
                Bad("unknown tween type \"" + type + "\"");
                continue;
            }
            Number(j, "duration", t->duration);
            Number(j, "delay", t->delay);
            Enum(j, "style", kStyles, t->style);
            std::string ease;
            if (Text(j, "ease", ease)) {
                // An unknown name is reported and the tween keeps the ease it had.
                if (std::optional<Ease> e = ParseEase(ease)) {
                    t->ease = *e;
                } else {
                    Bad("unknown ease \"" + ease + "\"");
                }
            }
            if (const Json* found = Keys(j).get("curve")) {
                const Json& c = *found;
                bool ok = c.is_array() && c.size() >= 2;
                for (std::size_t i = 0; ok && i < c.size(); ++i) {
                    ok = c[i].is_array() && c[i].size() == 2 && c[i][0].is_number() && c[i][1].is_number();
                    // Keys go straight into the tween's curve as they are read. If a later pair is
                    // bad, the curve is replaced by an empty one below, so no half-read curve
                    // remains.
                    if (ok) t->curve.AddKey(c[i][0].get<float>(), c[i][1].get<float>());
                }
                if (!ok) {
                    t->curve = AnimationCurve();
                    Bad("\"curve\" is a list of [time, value]");
                }
            }
            Int(j, "group", t->tweenGroup);
            Bool(j, "ignoreTimeScale", t->ignoreTimeScale);
            Handlers(j, "onFinished", t->onFinished);
            Text(j, "callWhenFinished", t->callWhenFinished);
            std::string receiver;
            // The receiver's path starts at the root of the build. A method without a receiver
            // gets "", which Resolve takes as the root; with neither key there is nothing to link.
            if (Text(j, "eventReceiver", receiver)) m_Refs.push_back({nullptr, t, nullptr, nullptr, m_Path, m_Source, receiver});
            else if (!t->callWhenFinished.empty()) m_Refs.push_back({nullptr, t, nullptr, nullptr, m_Path, m_Source, ""});
            bool playOnEnable = true;
            Bool(j, "playOnEnable", playOnEnable);
            // Comes after the ends, times, style and curve so that the tween starts from its final
            // settings, and before it is enabled so that it does not run from an older state.
            t->ResetToBeginning();
            t->SetEnabled(playOnEnable);
        }
    }

    void AnimatorOf(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"animator\" is an object");
        std::string controller;
        // Checked before the component is added, so an entry without a controller leaves the
        // object without a new Animator.
        if (!Text(j, "controller", controller)) return Bad("an animator needs a \"controller\"");
        auto* a = Existing<Animator>(go);
        a->SetController(AnimLibrary::Controller(controller));
        Number(j, "speed", a->speed);
        bool enabled = true;
        if (Bool(j, "enabled", enabled)) a->SetEnabled(enabled);
    }

    void AnimationOf(const Json& j, GameObject* go) {
        if (!j.is_object()) return Bad("\"animation\" is an object");
        auto* a = Existing<Animation>(go);
        if (const Json* clips = Keys(j).get("clips")) {
            if (!clips->is_array()) {
                Bad("\"clips\" is a list of clip files");
            } else {
                for (const Json& c : *clips) {
                    if (c.is_string()) {
                        a->AddClip(AnimLibrary::Clip(c.get<std::string>()));
                    } else {
                        // Each bad entry is reported by itself, and the good clips around it are
                        // still added.
                        Bad("\"clips\" is a list of clip files");
                    }
                }
            }
        }
        Text(j, "default", a->clip);
        Bool(j, "playAutomatically", a->playAutomatically);
    }

    void Components(const Json& j, GameObject* go) {
        if (!j.is_array()) return Bad("\"components\" is a list of type names");
        for (const Json& c : j) {
            if (!c.is_string()) {
                Bad("\"components\" is a list of type names");
                continue;
            }
            // Every entry adds a component, so a name listed twice gives two. Names are known only
            // if their type was registered beforehand.
            if (UIComponents::Create(c.get<std::string>(), go) == nullptr) {
                Bad("unknown component \"" + c.get<std::string>() + "\"");
            }
        }
    }
};

// A file's document (held) or one parsed from a text (file null).
bool Build(const Json& doc, const std::shared_ptr<const Json>& file, const std::string& source, GameObject* root) {
    // Documents parsed from a text use this index, which ends with the build. Their objects are
    // freed soon after, so their addresses must not stay in the shared index.
    KeyIndex own;
    KeyIndex& index = file ? FileKeys() : own;
    if (file) {
        // Once 256 documents are held, the next outermost build empties the index before it holds
        // its own file. Nested builds skip this, so the number may go higher while one runs.
        if (g_Building == 0 && index.held() >= kMaxHeld) index.Clear();
        index.Hold(file);
    }
    // Objects woken while the tree is built may build layouts of their own.
    struct Building {
        // Counting in a constructor and destructor lowers the count on every way out of the block,
        // an exception included.
        Building() { ++g_Building; }
        ~Building() { --g_Building; }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
    };
    Builder b(index);
    b.root = root;
    {
        const Building building;
        b.Node(doc, root, "", source, 0);
        b.Resolve();
    }
    // Written after Resolve, so the count covers both passes and replaces those of builds nested
    // in this one.
    g_LastErrors = b.errors;
    // Matters for a layout applied to an active object. A root made by Instantiate is still
    // inactive here and is laid out after Activate.
    if (root->activeInHierarchy()) UISystem::LayoutNow();
    // True means that the build ran to its end, not that it had no errors; LastErrorCount tells
    // that.
    return true;
}

// Makes the root inactive so that its components do not wake half configured. doc may be null,
// which gives the fallback name. The parent's layer is taken over first, and a "layer" in the
// document can still change it.
GameObject* MakeRoot(const Json* doc, const std::string& fallbackName, GameObject* parent) {
    std::string name = fallbackName;
    if (doc != nullptr && doc->is_object() && doc->contains("name") && (*doc)["name"].is_string()) {
        name = (*doc)["name"].get<std::string>();
    }
    GameObject* root = GameObject::Create(name, parent);
    if (parent != nullptr) root->SetLayer(parent->layer());
    root->SetActive(false);
    return root;
}

// Wakes the finished root unless the document says "active": false. Node does not read this key
// for the root, and a value that is not a boolean counts as true without a message.
void Activate(const Json& doc, GameObject* root) {
    bool active = true;
    if (doc.is_object() && doc.contains("active") && doc["active"].is_boolean()) active = doc["active"].get<bool>();
    root->SetActive(active);
}

}  // namespace

GameObject* UILayout::Instantiate(const std::string& path, GameObject* parent) {
    std::string source, error;
    std::shared_ptr<const Json> doc = Load(path, source, error);
    if (!doc) {
        Log::Error(error);
        g_LastErrors = 1;
        // A failed load still gives the caller an object, empty, active and named after the file,
        // so the failure shows in the log and in LastErrorCount, not as null.
        GameObject* empty = MakeRoot(nullptr, StemOf(path), parent);
        empty->SetActive(true);
        return empty;
    }
    GameObject* root = MakeRoot(doc.get(), StemOf(path), parent);
    Build(*doc, doc, source, root);
    Activate(*doc, root);
    // Objects that wake in Activate may have built layouts of their own, so the layout is settled
    // once more when all of them are in place.
    if (root->activeInHierarchy()) UISystem::LayoutNow();
    return root;
}

// Builds onto an object that exists and may be active. The document's own "name" and "active" are
// not used here. False means a null root or a document that could not be loaded; errors inside the
// layout still give true.
bool UILayout::Apply(const std::string& path, GameObject* root) {
    if (root == nullptr) return false;
    std::string source, error;
    std::shared_ptr<const Json> doc = Load(path, source, error);
    if (!doc) {
        Log::Error(error);
        g_LastErrors = 1;
        return false;
    }
    return Build(*doc, doc, source, root);
}

GameObject* UILayout::InstantiateText(const std::string& text, const std::string& source, GameObject* parent) {
    std::string error;
    std::optional<Json> doc = json::ParseDocument(text, source, error);
    if (!doc) {
        Log::Error(error);
        g_LastErrors = 1;
        GameObject* empty = MakeRoot(nullptr, StemOf(source), parent);
        empty->SetActive(true);
        return empty;
    }
    GameObject* root = MakeRoot(&*doc, StemOf(source), parent);
    // The null file tells Build to use an index of its own, since this document is freed when the
    // method returns.
    Build(*doc, nullptr, source, root);
    Activate(*doc, root);
    if (root->activeInHierarchy()) UISystem::LayoutNow();
    return root;
}

// Same rules as Apply. source serves the error messages and is not used to read a file.
bool UILayout::ApplyText(const std::string& text, const std::string& source, GameObject* root) {
    if (root == nullptr) return false;
    std::string error;
    std::optional<Json> doc = json::ParseDocument(text, source, error);
    if (!doc) {
        Log::Error(error);
        g_LastErrors = 1;
        return false;
    }
    return Build(*doc, nullptr, source, root);
}

// Looks up a path below root for code that uses a built layout. An empty path gives the root; a
// missing object is logged, while a null root returns null silently.
GameObject* UILayout::FindObject(GameObject* root, const std::string& path) {
    if (root == nullptr) return nullptr;
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    if (t == nullptr) {
        Log::Error("layout " + root->name() + ": no object \"" + path + "\"");
        return nullptr;
    }
    return t->gameObject();
}

bool UILayout::Bind(GameObject* root, const std::string& path, Component* receiver, const std::string& method) {
    GameObject* go = FindObject(root, path);
    // FindObject has already logged a missing object, so nothing more is reported here.
    if (go == nullptr) return false;
    auto* button = go->GetComponent<UIButton>();
    if (button == nullptr) {
        Log::Error("layout " + root->name() + ": \"" + path + "\" is not a button");
        return false;
    }
    EventDelegate d(receiver, method, true);
    if (!d.IsValid()) {
        Log::Error("layout " + root->name() + ": unknown handler \"" + method + "\" for \"" + path + "\"");
        return false;
    }
    // Added behind the handlers from the layout file, which keep working. Binding the same method
    // twice makes a click call it twice.
    button->onClick.push_back(std::move(d));
    return true;
}

int UILayout::LastErrorCount() { return g_LastErrors; }

// Forgets the documents by path, so the next load reads the files again. Those held by the key
// index stay alive, which keeps running builds and stored addresses valid.
void UILayout::ClearCache() { Cache().clear(); }

}  // namespace engine
