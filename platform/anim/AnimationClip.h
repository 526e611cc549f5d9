// AnimationClip: key-framed values over time for an object and the objects below it, with
// events at key frames. The animators (Animator.h, Animation.h) play clips; clips come
// from data files under data/Anim (AnimLibrary.h has the format).
//
// A curve drives one property of the object at `path` below the animated one ("" for
// itself, "Body/Star" further down): position (local, x y [z]), position.x/.y/.z, scale
// (one number for x and y, or x y [z]), scale.x/.y, rotation (degrees about z, or x y z),
// alpha, color (r g b [a], 0..1), fill (a filled sprite's amount), sprite (a name) and
// active (shown or hidden). Numbers run straight from key to key (or hold until the next
// key with step); sprite and active always hold. Alpha, colour and sprite act on the UI
// widget of the object, else on its sprite renderer or text label.
//
// An event calls a method by name on the components of the animated object when the play
// time passes its time, with an int, float or text argument when it has one.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Methods.h"

namespace engine {

class GameObject;

enum class ClipProperty {
    Position, PositionX, PositionY, PositionZ, Scale, ScaleX, ScaleY, Rotation, Alpha, Color, Fill, Sprite, Active
};

struct ClipKey {
    float time = 0.0f;
    std::array<float, 4> value{};
    std::string text;  // sprite names
};

struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    int arity = 1;  // numbers per key
    bool step = false;
    std::vector<ClipKey> keys;  // by time
};

struct ClipEvent {
    float time = 0.0f;
    std::string method;
    MethodArg arg;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  // by time

    // Puts every curve's value at `time` (clamped to the clip) onto the objects.
    void Sample(GameObject* root, float time) const;
    // The events within (from, to], or [from, to] with includeStart; times inside one pass.
    void EventsBetween(float from, float to, bool includeStart, std::vector<const ClipEvent*>& out) const;
    // Calls one event's method on the object's components; false when none has it.
    static bool Fire(GameObject* root, const ClipEvent& e);
};

}  // namespace engine
