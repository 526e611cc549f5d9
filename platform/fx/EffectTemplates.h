// EffectTemplates: the board's effect objects described as data. A template file under
// data/Effects (resource path "Effects/PF_DefaultPiece" is data/Effects/PF_DefaultPiece.json)
// holds an object tree: names and places, sprites, particle systems, trails, lines,
// lightning bolts, sprite-frame and animator animations, and the game components that
// drive them, with their settings. The format is written down in data/Effects/README.
//
//   GameObject* templ = engine::EffectTemplates::Instantiate("Effects/PF_DefaultPiece", parent);
//   // an inactive tree; the object pool clones it by name
//
// Game components are registered by type name, each with a function that adds it to an
// object and reads its settings from the template's entry:
//
//   static const bool kParticleManagerType = engine::EffectTemplates::RegisterComponent(
//       "ParticleManager", [](engine::GameObject* go, const nlohmann::json& j, engine::TemplateReader& r)
//           -> engine::Component* { ... });
//
// Bad input: the files are outside input. One that is missing, does not parse or is nested
// too deeply gives one error line naming the file and an empty object named after it; a bad
// part (an unknown field or component, a value of the wrong kind, a sprite or material the
// game lacks) gives an error line naming the file, the object's path and the field, and
// is left out while the rest is built.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/fx/TemplateReader.h"

namespace engine {

class ParticleSystem;

class EffectTemplates {
public:
    using ComponentFactory = std::function<Component*(GameObject*, const nlohmann::json&, TemplateReader&)>;

    // A new tree under parent, its root inactive; never null.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // The same from a text (tests, tools); source names it in errors.
    static GameObject* InstantiateText(const std::string& text, const std::string& source,
                                       GameObject* parent = nullptr);

    // Reads a "particle" block onto a system (also for particle systems of UI layouts).
    static void ReadParticleSystem(const nlohmann::json& j, ParticleSystem& ps, TemplateReader& reader);

    static bool RegisterComponent(const std::string& type, ComponentFactory factory);
    static bool KnownComponent(const std::string& type);

    // Errors written by the last Instantiate (0: clean).
    static int LastErrorCount();
    // Forgets the files read (they are parsed once and kept).
    static void ClearCache();
};

}  // namespace engine
