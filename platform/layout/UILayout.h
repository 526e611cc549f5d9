// UILayout: screens, popups and scene objects described as data. A layout file under
// data/UI (resource path "UI/UI_ThreeMatch" is data/UI/UI_ThreeMatch.json) holds a widget
// tree: names, places, anchors, panels, sprites, labels with text ids, buttons with their
// handlers by method name, toggles, grids, widget tweens and animators. Game code
// instantiates it by name, finds children by path and binds handlers by name. The format
// is written down in data/UI/README.
//
//   GameObject* pop = engine::UILayout::Instantiate("UI/PausePop", popupRoot);
//   auto* title = engine::UILayout::Find<engine::UILabel>(pop, "Frame/Title");
//   engine::UILayout::Bind(pop, "Frame/Resume", pausePop, "OnClickResume");
//
//   engine::UILayout::Apply("UI/UI_ThreeMatch", hudRoot);  // onto an object the game made,
//                                                          // keeping its name and components
//
// Handlers named in the file run on the layout's root unless they name a "target" path;
// they are checked once the whole tree and its components exist.
//
// Bad input: the file is outside input. One that is missing, does not parse or is nested
// too deeply gives one error line naming the file (with line and column) and an empty
// object. A bad part (a missing sprite, an unknown handler or component, a field of the
// wrong kind) gives an error line naming the file and the widget's path and is left out;
// the rest of the screen still shows.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

class UILayout {
public:
    // A new object tree under parent; never null (an empty object named after the file when
    // the file is unusable).
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // The layout's content onto an existing object; false when the file is unusable.
    static bool Apply(const std::string& path, GameObject* root);
    // The same from a text (tests, tools); source names it in errors.
    static GameObject* InstantiateText(const std::string& text, const std::string& source, GameObject* parent = nullptr);
    static bool ApplyText(const std::string& text, const std::string& source, GameObject* root);

    // The object at a path below root ("Top/Pause"); null, with an error naming the root,
    // when there is none.
    static GameObject* FindObject(GameObject* root, const std::string& path);
    template <class T>
    static T* Find(GameObject* root, const std::string& path);
    // Adds a click handler (method of receiver, given the pressed object) to the button at
    // path; false, logged, when there is no button there or the receiver lacks the method.
    static bool Bind(GameObject* root, const std::string& path, Component* receiver, const std::string& method);

    // Errors written by the last Instantiate or Apply (0: clean).
    static int LastErrorCount();
    // Forgets the files read (they are parsed once and kept).
    static void ClearCache();
};

template <class T>
T* UILayout::Find(GameObject* root, const std::string& path) {
    GameObject* go = FindObject(root, path);
    if (go == nullptr) return nullptr;
    T* c = go->GetComponent<T>();
    if (c == nullptr) Log::Error("layout " + root->name() + ": \"" + path + "\" lacks the component looked for");
    return c;
}

}  // namespace engine
