// MaterialLibrary: the named materials of the effects (Material.h), read once from
// data/Effects/Materials.json:
//
//   {"fx_spark":   {"sprite": "fx_spark", "blend": "Additive"},
//    "fx_line_01": {"sprite": "fx_trail", "blend": "Additive", "color": "#ff6070", "queue": 3000}}
//
// "blend" is "Alpha" (the default) or "Additive"; "color" tints ("#rrggbb", "#rrggbbaa" or
// [r, g, b, a]); "queue" is the render queue (3000 unless given). Renderers that name one
// material share it.
//
// Bad input: a missing or damaged file, or a bad entry, gives one error line naming the
// file and the entry; a name the library lacks gives an error line once and a plain
// white material, so the effect still shows.
#pragma once
#include <memory>
#include <string>

#include "platform/render/Material.h"

namespace engine {

class MaterialLibrary {
public:
    // Never null.
    static std::shared_ptr<const Material> Get(const std::string& name);
    static bool Has(const std::string& name);
    // Adds or replaces a material (tests, code-made effects).
    static void Define(const Material& material);
    // Forgets what was read (tests, a reload of the data folder).
    static void Clear();
};

}  // namespace engine
