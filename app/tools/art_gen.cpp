// art_gen: draws the game's sprites with cairo and writes them as PNG files.
//
//   art_gen OUTPUT_DIR
//
// writes OUTPUT_DIR/<Atlas>/<sprite>.png and OUTPUT_DIR/<Atlas>/atlas.json for every atlas
// family below. The build runs it so the art always matches this source; the output is the
// same on every run (no clock, no random source). Each atlas's sprite names are listed in
// data/Art/README (the board) and data/Art/README.<Atlas> (the others).
//
// Look: glossy sweets on a soft lilac checkerboard. Every colour has its own silhouette
// (red heart, yellow star, green leaf, blue drop, purple diamond, orange square candy), so
// pieces stay apart for colour-blind players; line, cross and bomb forms keep that
// silhouette and add white arrows or a fuse.
#include "app/tools/art/ArtKit.h"

namespace art {
// One function per atlas family, each in its own source file under app/tools/art/.
void DrawBoardAtlas(Writer& w);
void DrawUiAtlas(Writer& w);
void DrawObstacleAtlas(Writer& w);
void DrawStagePieceAtlas(Writer& w);
void DrawHudAtlas(Writer& w);
void DrawEffectsAtlas(Writer& w);
void DrawMapAtlas(Writer& w);
void DrawTitleAtlas(Writer& w);
void DrawHudAtlas(Writer& w);
void DrawOptionsAtlas(Writer& w);
void DrawEconomyAtlas(Writer& w);
}  // namespace art

namespace {

struct AtlasFamily {
    const char* name;
    void (*draw)(art::Writer&);
};

const AtlasFamily kAtlases[] = {
    {"Board", art::DrawBoardAtlas},
    {"UI", art::DrawUiAtlas},
    {"Obstacles", art::DrawObstacleAtlas},
    {"StagePieces", art::DrawStagePieceAtlas},
    {"Hud", art::DrawHudAtlas},
    {"Effects", art::DrawEffectsAtlas},
    {"Map", art::DrawMapAtlas},
    {"Title", art::DrawTitleAtlas},
    {"Hud", art::DrawHudAtlas},
    {"Options", art::DrawOptionsAtlas},
    {"Economy", art::DrawEconomyAtlas},
};

bool WriteAtlas(const std::filesystem::path& root, const AtlasFamily& family) {
    art::Writer w;
    w.dir = root / family.name;
    std::error_code ec;
    std::filesystem::create_directories(w.dir, ec);
    if (ec) {
        std::fprintf(stderr, "art_gen: cannot create %s\n", w.dir.string().c_str());
        return false;
    }
    family.draw(w);
    {
        std::ofstream meta(w.dir / "atlas.json", std::ios::binary | std::ios::trunc);
        meta << "{\n  \"pixelsPerUnit\": " << art::kPixelsPerUnit << ",\n  \"sprites\": [";
        for (size_t i = 0; i < w.names.size(); ++i) {
            meta << (i ? ",\n    \"" : "\n    \"") << w.names[i] << "\"";
        }
        meta << "\n  ]";
        if (!w.borders.empty()) {
            meta << ",\n  \"borders\": {";
            for (size_t i = 0; i < w.borders.size(); ++i) {
                const auto& [name, b] = w.borders[i];
                meta << (i ? ",\n    \"" : "\n    \"") << name << "\": [" << b[0] << ", " << b[1] << ", " << b[2]
                     << ", " << b[3] << "]";
            }
            meta << "\n  }";
        }
        meta << "\n}\n";
        if (!meta) w.ok = false;
    }
    // Remove sprites an earlier version drew and this one no longer does.
    for (const auto& entry : std::filesystem::directory_iterator(w.dir, ec)) {
        const auto& p = entry.path();
        if (p.extension() != ".png") continue;
        if (std::find(w.names.begin(), w.names.end(), p.stem().string()) == w.names.end()) {
            std::filesystem::remove(p, ec);
        }
    }
    return w.ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_gen OUTPUT_DIR\n");
        return 2;
    }
    bool ok = true;
    for (const AtlasFamily& family : kAtlases) {
        ok = WriteAtlas(argv[1], family) && ok;
    }
    cairo_debug_reset_static_data();
    return ok ? 0 : 1;
}
