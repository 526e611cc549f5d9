// AnimLibrary: animator controllers and clips read from data files under data/Anim, by
// resource path ("Anim/Popup_Parent" is data/Anim/Popup_Parent.json), read once and kept.
//
// A clip file (or a clip written inline where a controller names one):
//   {"length": 0.4, "loop": false,
//    "curves": [{"path": "Body", "property": "scale", "keys": [[0, 0.6], [0.25, 1.08], [0.4, 1]]},
//               {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]], "step": false},
//               {"path": "Star", "property": "sprite", "keys": [[0, "star_off"], [0.3, "star_on"]]},
//               {"path": "Glow", "property": "active", "keys": [[0, false], [0.3, true]]},
//               {"path": "Title", "property": "color", "keys": [[0, "#ffffff"], [0.2, [1, 0.8, 0.2, 1]]]}],
//    "events": [{"time": 0.4, "method": "Popup_pop"}, {"time": 0.1, "method": "PlayStar", "int": 2}]}
// "length" defaults to the last key's or event's time; properties are listed in
// AnimationClip.h; an event's argument is "int", "float" or "string". A clip is named after
// its file ("popup_open" for Anim/Clips/popup_open.json).
//
// A controller file:
//   {"parameters": {"TO_BOTTOM": false, "COMEBACK_GAME": false},
//    "default": "Open",
//    "states": [
//      {"name": "Open", "clip": "Anim/Clips/popup_open", "transitions": [{"to": "Idle", "exitTime": 1}]},
//      {"name": "Idle", "clip": {...inline...}, "loop": true, "speed": 1,
//       "transitions": [{"to": "ToBottom", "when": {"TO_BOTTOM": true}}]},
//      {"name": "ToBottom", "clip": "Anim/Clips/popup_to_bottom"}],
//    "any": [{"to": "Open", "when": {"RESTART": true}}]}
// "default" is the first state unless named; "loop" defaults to the clip's own.
//
// Bad input: a file that is missing, does not parse or is nested too deeply gives one error
// line naming the file (and line and column) and an empty controller or clip; a bad part
// (an unknown property, a key of the wrong kind, a transition to no state) gives an error
// line naming the file and the part, and is left out while the rest is kept.
#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

class AnimLibrary {
public:
    // Never null: an empty controller or clip when the file is unusable.
    static std::shared_ptr<const AnimatorController> Controller(const std::string& path);
    static std::shared_ptr<const AnimationClip> Clip(const std::string& path);

    // The same from a text; source names it in errors.
    static std::shared_ptr<const AnimatorController> ParseController(const std::string& text, const std::string& source);
    static std::shared_ptr<const AnimationClip> ParseClip(const std::string& text, const std::string& source);

    // Forgets what was read (tests, a reload of the data folder).
    static void Clear();
};

}  // namespace engine
