/*
 * Builds the catalogue of sprites and answers lookups by name. The first lookup scans the art
 * folders: PNG headers give the sizes, atlas.json the scale and borders, and Pack then assigns
 * pages and positions without decoding a pixel. One shared SpriteCatalog owns the atlases, which
 * own their sprites; callers receive plain pointers into it. Reload discards all of it and builds
 * it anew, so those pointers last only until then.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#ifndef GAME_GENERATED_DATA_DIR
#define GAME_GENERATED_DATA_DIR ""
#endif

namespace engine {

namespace fs = std::filesystem;

// byName holds bare pointers to sprites owned by the atlases, so the two are cleared and filled
// together.
class SpriteCatalog {
public:
    static SpriteCatalog& Get() {
        static SpriteCatalog c;
        c.EnsureLoaded();
        return c;
    }

    std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases;
    // Looked up by name for every piece, panel and effect part a game sets up.
    std::unordered_map<std::string, const Sprite*> byName;
    // Names already logged as missing; cleared by Load, so a name still missing after a reload is
    // logged again.
    std::set<std::string> reportedMissing;
    bool loaded = false;
    int generation = 0;

    void EnsureLoaded() {
        if (!loaded) Load();
    }

    void Load() {
        loaded = true;
        ++generation;
        atlases.clear();
        byName.clear();
        reportedMissing.clear();
        // Goes first so that the name "white" is taken before any folder is read; a white.png in
        // an art folder is then skipped.
        AddBuiltIn();
        for (const fs::path& folder : SpriteAtlas::SearchFolders()) {
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) continue;
            std::vector<fs::path> dirs;
            for (const auto& entry : fs::directory_iterator(folder, ec)) {
                if (entry.is_directory()) dirs.push_back(entry.path());
            }
            // Directory iteration has no fixed order. Sorting makes the winner among sprites of
            // the same name the same on every machine.
            std::sort(dirs.begin(), dirs.end());
            for (const fs::path& dir : dirs) LoadAtlasFolder(dir);
        }
        // Packed only after all folders are read, because folders of the same name in different
        // places feed one atlas.
        for (auto& [name, atlas] : atlases) atlas->Pack();
    }

    void AddBuiltIn() {
        auto atlas = std::make_unique<SpriteAtlas>();
        atlas->m_Name = "builtin";
        auto white = std::make_unique<Sprite>();
        white->name = "white";
        white->atlas = "builtin";
        white->width = white->height = 4;
        white->pixelsPerUnit = 4.0f;
        byName[white->name] = white.get();
        atlas->m_Sprites.push_back(std::move(white));
        atlases["builtin"] = std::move(atlas);
    }

    // [left, bottom, right, top] in pixels, each within the sprite; anything else is
    // reported and the sprite stretches whole.
    static void ReadBorders(const nlohmann::json& b, Sprite& sprite, const fs::path& meta) {
        bool ok = b.is_array() && b.size() == 4;
        int v[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; ok && i < 4; ++i) {
            ok = b[i].is_number_integer() && b[i].get<int>() >= 0;
            if (ok) v[i] = b[i].get<int>();
        }
        // Opposite borders may meet but not overlap: on a sprite 10 pixels wide, left 6 and right
        // 4 pass, left 6 and right 5 are refused. Nothing is written to the sprite until all four
        // values have passed.
        ok = ok && v[0] + v[2] <= sprite.width && v[1] + v[3] <= sprite.height;
        if (!ok) {
            Log::Error("SpriteAtlas: " + meta.string() + ": bad borders of \"" + sprite.name + "\"");
            return;
        }
        sprite.borderLeft = v[0];
        sprite.borderBottom = v[1];
        sprite.borderRight = v[2];
        sprite.borderTop = v[3];
    }

    void LoadAtlasFolder(const fs::path& dir) {
        std::string atlasName = dir.filename().string();
        float ppu = 100.0f;
        fs::path meta = dir / "atlas.json";
        std::error_code ec;
        // Stays a null value when the file gives no borders; contains() is then false for every
        // name.
        nlohmann::json borders;
        if (fs::exists(meta, ec)) {
            std::ifstream in(meta, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            nlohmann::json j = ParseJsonText(text);
            if (j.is_discarded() || !j.is_object()) {
                Log::Error("SpriteAtlas: damaged " + meta.string() + "; using 100 pixels per unit");
            } else {
                // Zero or less is passed over, since the world size is a division by this number.
                if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number() &&
                    j["pixelsPerUnit"].get<float>() > 0) {
                    ppu = j["pixelsPerUnit"].get<float>();
                }
                if (j.contains("borders") && j["borders"].is_object()) borders = j["borders"];
            }
        }
        // An earlier folder may have created this atlas already; its sprites are kept and new ones
        // are added. Each sprite takes the pixels per unit of its own folder, so one atlas can
        // hold different scales.
        auto& slot = atlases[atlasName];
        if (!slot) {
            slot = std::make_unique<SpriteAtlas>();
            slot->m_Name = atlasName;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            // The comparison is exact, so a file ending in ".PNG" is not picked up.
            if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::string name = file.stem().string();
            // The check covers all atlases, not just this one: a sprite name is unique in the
            // whole catalogue.
            if (byName.count(name)) continue;  // an earlier folder already has it
            int w = 0, h = 0;
            // A file that fails here does not claim its name, so a later folder can still supply
            // that sprite.
            if (!SpriteAtlas::ReadPngSize(file, w, h)) {
                Log::Error("SpriteAtlas: not a readable PNG: " + file.string());
                continue;
            }
            auto sprite = std::make_unique<Sprite>();
            sprite->name = name;
            sprite->atlas = atlasName;
            sprite->file = file;
            sprite->width = w;
            sprite->height = h;
            sprite->pixelsPerUnit = ppu;
            if (borders.contains(name)) ReadBorders(borders[name], *sprite, meta);
            // The pointer outlives the move below, which hands over ownership and leaves the
            // Sprite where it is.
            byName[name] = sprite.get();
            slot->m_Sprites.push_back(std::move(sprite));
        }
    }
};

// Example: sprites of 1000x500, 1000x400 and 100x300 take 1002x502, 1002x402 and 102x302 with
// padding. The first two go to (0, 0) and (1002, 0); the third would reach 2106, past 2048, so it
// opens a new shelf at (0, 502). The page ends up 2004 by 804.
void SpriteAtlas::Pack() {
    // Shelf packing, tallest first, onto pages of kPageSize; a sprite larger than a page
    // gets a page of its own size.
    std::vector<Sprite*> order;
    for (auto& s : m_Sprites) order.push_back(s.get());
    std::stable_sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
        return a->height != b->height ? a->height > b->height : a->name < b->name;
    });
    m_Pages.clear();
    int shelfX = 0, shelfY = 0, shelfH = 0;
    for (Sprite* s : order) {
        // Padding is added on the right and below to keep neighbours apart; the sprite's own size
        // is unchanged. It counts towards the limit, so 2046 pixels still fit a shared page and
        // 2047 do not.
        int w = s->width + kPadding, h = s->height + kPadding;
        if (w > kPageSize || h > kPageSize) {
            AtlasPage big;
            big.width = w;
            big.height = h;
            s->page = static_cast<int>(m_Pages.size());
            s->x = s->y = 0;
            big.sprites.push_back(s);
            m_Pages.push_back(big);
            shelfX = shelfY = shelfH = 0;
            // The code below fills the last page, so without this the next small sprite would land
            // on the big one's page.
            m_Pages.push_back(AtlasPage{});  // continue on a fresh page
            continue;
        }
        if (m_Pages.empty()) m_Pages.push_back(AtlasPage{});
        if (shelfX + w > kPageSize) {
            shelfY += shelfH;
            shelfX = 0;
            shelfH = 0;
        }
        // Heights only fall along the order, so a shelf is as high as its first sprite and this
        // can only trigger when a shelf is started.
        if (shelfY + h > kPageSize) {
            m_Pages.push_back(AtlasPage{});
            shelfX = shelfY = shelfH = 0;
        }
        AtlasPage& page = m_Pages.back();
        s->page = static_cast<int>(m_Pages.size()) - 1;
        s->x = shelfX;
        s->y = shelfY;
        shelfX += w;
        shelfH = std::max(shelfH, h);
        // A page grows just to the area in use, not to kPageSize; Renderer::SpriteUv divides by
        // these sizes.
        page.width = std::max(page.width, shelfX);
        page.height = std::max(page.height, shelfY + shelfH);
        page.sprites.push_back(s);
    }
    // Drop an empty page left at the end.
    while (!m_Pages.empty() && m_Pages.back().sprites.empty()) m_Pages.pop_back();
}

int SpriteAtlas::Generation() { return SpriteCatalog::Get().generation; }

const Sprite* SpriteAtlas::Find(const std::string& name) {
    auto& c = SpriteCatalog::Get();
    auto it = c.byName.find(name);
    if (it != c.byName.end()) return it->second;
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // name.
    if (c.reportedMissing.insert(name).second) Log::Error("SpriteAtlas: no sprite named \"" + name + "\"");
    return nullptr;
}

bool SpriteAtlas::Exists(const std::string& name) { return SpriteCatalog::Get().byName.count(name) > 0; }

const SpriteAtlas* SpriteAtlas::Get(const std::string& atlasName) {
    auto& c = SpriteCatalog::Get();
    auto it = c.atlases.find(atlasName);
    return it == c.atlases.end() ? nullptr : it->second.get();
}

std::vector<const SpriteAtlas*> SpriteAtlas::All() {
    std::vector<const SpriteAtlas*> out;
    for (auto& [name, atlas] : SpriteCatalog::Get().atlases) out.push_back(atlas.get());
    return out;
}

std::vector<std::string> SpriteAtlas::Names() {
    std::vector<std::string> out;
    for (auto& [name, sprite] : SpriteCatalog::Get().byName) out.push_back(name);
    // byName is unordered, hence the sort.
    std::sort(out.begin(), out.end());
    return out;
}

void SpriteAtlas::Reload() { SpriteCatalog::Get().Load(); }

namespace {
fs::path& ExtraFolder() {
    static fs::path folder;
    return folder;
}
}  // namespace

std::vector<fs::path> SpriteAtlas::SearchFolders() {
    std::vector<fs::path> out;
    if (!ExtraFolder().empty()) out.push_back(ExtraFolder());
    out.push_back(Resources::Root() / "Art");
    std::string generated = GAME_GENERATED_DATA_DIR;
    // An empty setting is left out; joined with "Art" it would name a folder relative to the
    // working directory.
    if (!generated.empty()) out.push_back(fs::path(generated) / "Art");
    return out;
}

void SpriteAtlas::SetExtraFolder(const fs::path& folder) {
    // Set before Reload, which reads it through SearchFolders.
    ExtraFolder() = folder;
    Reload();
}

// Reads the first 24 bytes only: the 8-byte signature, the length and type of the IHDR chunk, then
// width at 16 and height at 20. Damage further on goes unnoticed. On failure, width and height are
// left untouched.
bool SpriteAtlas::ReadPngSize(const fs::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(sig, sig + 8, head)) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    // PNG stores numbers with the high byte first: 00 00 01 2C is 256 + 44 = 300. The casts come
    // before the shifts so that a high byte of 0x80 or more does not overflow a signed int.
    auto be32 = [&](int at) {
        return (static_cast<unsigned>(head[at]) << 24) | (static_cast<unsigned>(head[at + 1]) << 16) |
               (static_cast<unsigned>(head[at + 2]) << 8) | static_cast<unsigned>(head[at + 3]);
    };
    unsigned w = be32(16), h = be32(20);
    // The upper limit also keeps the conversion to int and the sums in Pack within range.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace engine
