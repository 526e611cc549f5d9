// Sprite atlases: every picture the game draws is a sprite addressed by name ("item_01").
//
// An atlas is a folder Art/<Atlas>/ holding one PNG per sprite and an atlas.json with the
// atlas's pixels per unit ({"pixelsPerUnit": 200}) and, for sprites drawn stretched by the
// UI toolkit, their nine-slice borders in pixels ({"borders": {"ui_panel": [l, b, r, t]}}). Folders are searched in the packaged
// data folder (Resources::Root()) and then in the build's generated data folder, where
// the art generator writes the board's sprites; a sprite found in both comes from the
// packaged one. Sprite sizes are read from the PNG headers, so the catalogue, the
// packing of sprites onto texture pages and every size are known without a window: the
// headless backend and the SDL backend see the same numbers.
//
// The built-in sprite "white" (a plain white square of one world unit) serves for tinted
// rectangles: dimmers, flashes, untextured meshes.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Sprite {
    std::string name;
    std::string atlas;
    std::filesystem::path file;  // empty for built-in sprites
    int page = 0;                // texture page of the atlas
    int x = 0, y = 0;            // pixel rectangle on that page
    int width = 0, height = 0;
    float pixelsPerUnit = 100.0f;
    float pivotX = 0.5f, pivotY = 0.5f;  // 0..1 from the left and from the bottom
    // Nine-slice borders in pixels: the edges that keep their size when the sprite is drawn
    // larger or smaller (all 0: the sprite stretches whole).
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    // Size in world units.
    float WorldWidth() const { return width / pixelsPerUnit; }
    float WorldHeight() const { return height / pixelsPerUnit; }
};

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<const Sprite*> sprites;
};

class SpriteAtlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;

    const std::string& Name() const { return m_Name; }
    const std::vector<AtlasPage>& Pages() const { return m_Pages; }
    const std::vector<std::unique_ptr<Sprite>>& Sprites() const { return m_Sprites; }
    // Bumped whenever the catalogue is rebuilt, so texture caches know to reload.
    static int Generation();

    // The sprite of that name, or null (logged once per name) when no atlas has it.
    static const Sprite* Find(const std::string& name);
    static bool Exists(const std::string& name);
    static const SpriteAtlas* Get(const std::string& atlasName);
    static std::vector<const SpriteAtlas*> All();
    // Every sprite name, sorted.
    static std::vector<std::string> Names();

    // Scans the art folders again (tests that add files, a language switch).
    static void Reload();
    // Art folders searched, in order. Tests may add one in front.
    static std::vector<std::filesystem::path> SearchFolders();
    static void SetExtraFolder(const std::filesystem::path& folder);

    // Width and height from a PNG file's header; false when it is not a readable PNG.
    static bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);

private:
    friend class SpriteCatalog;
    std::string m_Name;
    std::vector<std::unique_ptr<Sprite>> m_Sprites;
    std::vector<AtlasPage> m_Pages;
    void Pack();
};

}  // namespace engine
