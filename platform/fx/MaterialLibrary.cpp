/*
 * Keeps a table of shared materials by name, filled from a JSON file on first use. Get, Has and
 * Define each reload it first if it was cleared or the sprite catalogue's generation has moved on,
 * since the materials hold sprites taken from that catalogue. A reload reuses the last clean read
 * when document and generation both match, and otherwise parses every entry again.
 */
#include "platform/fx/MaterialLibrary.h"

#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/json/JsonDocument.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {

namespace {

constexpr const char* kFile = "Effects/Materials";

// The materials read from the file, with the parsed document and sprite catalogue they were
// read from: a teardown forgets the library, and the next read takes these again while the
// file still parses to the same shared document, the catalogue is the same and the file read
// cleanly (a faulty file is read and reported again).
struct FromFile {
    // Holding the document keeps it alive, so the pointer comparison in Load cannot match a
    // different document placed at a reused address.
    std::shared_ptr<const nlohmann::json> doc;
    int generation = -1;
    std::map<std::string, std::shared_ptr<const Material>> materials;
};

struct Library {
    bool loaded = false;
    int generation = -1;  // of the sprite catalogue the sprites were taken from
    std::map<std::string, std::shared_ptr<const Material>> materials;
    std::set<std::string> missing;
    FromFile read;
};

Library& Lib() {
    // Built on the first call, so code that runs during static initialisation can already use the
    // library.
    static Library lib;
    return lib;
}

const int kMaterialReset = StaticResets::Register("MaterialLibrary", [] { MaterialLibrary::Clear(); });

// The materials of a document; false when some entry was faulty (each fault is logged).
bool Read(const nlohmann::json& doc, const std::string& source,
          std::map<std::string, std::shared_ptr<const Material>>& out) {
    if (!doc.is_object()) {
        Log::Error(source + ": expected an object of materials");
        return false;
    }
    bool clean = true;
    auto fault = [&](const std::string& text) {
        Log::Error(text);
        clean = false;
    };
    for (const auto& [name, spec] : doc.items()) {
        if (!spec.is_object()) {
            fault(source + ": material \"" + name + "\" is not an object");
            continue;
        }
        Material m;
        m.name = name;
        if (auto it = spec.find("sprite"); it != spec.end()) {
            if (!it->is_string()) {
                fault(source + ": material \"" + name + "\": \"sprite\" is not a text");
            } else {
                m.sprite = SpriteAtlas::Find(it->get<std::string>());
            }
        }
        if (auto it = spec.find("blend"); it != spec.end()) {
            if (*it == "Additive") m.blend = BlendMode::Additive;
            else if (*it != "Alpha") fault(source + ": material \"" + name + "\": unknown blend " + it->dump());
        }
        if (auto it = spec.find("color"); it != spec.end() && !json::ReadColor(*it, m.color)) {
            fault(source + ": material \"" + name + "\": bad colour " + it->dump());
        }
        if (auto it = spec.find("queue"); it != spec.end()) {
            if (it->is_number_integer()) m.renderQueue = it->get<int>();
            else fault(source + ": material \"" + name + "\": \"queue\" is not a whole number");
        }
        // An entry with a faulty field is still stored, with the default left in that field; only
        // an entry that is not an object is left out.
        out[name] = std::make_shared<const Material>(m);
    }
    return clean;
}

void Load(Library& lib) {
    // Set before the file is read, so a missing file is reported once and not tried again on every
    // lookup until Clear or a new catalogue generation.
    lib.loaded = true;
    lib.generation = SpriteAtlas::Generation();
    lib.materials.clear();
    lib.missing.clear();
    std::string source, error;
    std::shared_ptr<const nlohmann::json> doc = json::LoadShared(kFile, source, error);
    if (!doc) {
        Log::Error(error);
        lib.read = FromFile{};
        return;
    }
    if (doc == lib.read.doc && lib.generation == lib.read.generation) {
        // A copy, so materials later added by Define or by a failed Get never enter the kept read.
        lib.materials = lib.read.materials;
        return;
    }
    // Emptied first: after a faulty read the kept document stays null, which no loaded document
    // equals, so the next Load reads the file again.
    lib.read = FromFile{};
    if (Read(*doc, source, lib.materials)) lib.read = FromFile{doc, lib.generation, lib.materials};
}

}  // namespace

std::shared_ptr<const Material> MaterialLibrary::Get(const std::string& name) {
    Library& lib = Lib();
    if (!lib.loaded || lib.generation != SpriteAtlas::Generation()) Load(lib);
    if (auto it = lib.materials.find(name); it != lib.materials.end()) return it->second;
    if (lib.missing.insert(name).second) Log::Error(std::string(kFile) + ": no material \"" + name + "\"");
    auto plain = std::make_shared<Material>();
    plain->name = name;
    // Stored so that later calls find it in the table and log nothing more; the name stays in
    // missing, which is how Has still answers false.
    lib.materials[name] = plain;
    return plain;
}

bool MaterialLibrary::Has(const std::string& name) {
    Library& lib = Lib();
    if (!lib.loaded || lib.generation != SpriteAtlas::Generation()) Load(lib);
    return lib.materials.count(name) > 0 && lib.missing.count(name) == 0;
}

// Loads first because a later Load would clear the table and drop the new material, as a change of
// catalogue generation still does. Whoever holds the replaced material keeps the old one through
// its shared pointer.
void MaterialLibrary::Define(const Material& material) {
    Library& lib = Lib();
    if (!lib.loaded || lib.generation != SpriteAtlas::Generation()) Load(lib);
    lib.missing.erase(material.name);
    lib.materials[material.name] = std::make_shared<const Material>(material);
}

// Leaves lib.read in place, so the next Load can take those materials again without parsing their
// entries.
void MaterialLibrary::Clear() {
    Library& lib = Lib();
    lib.loaded = false;
    lib.materials.clear();
    lib.missing.clear();
}

}  // namespace engine
