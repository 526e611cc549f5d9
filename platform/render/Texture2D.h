// Texture2D: a picture made by code rather than loaded from an atlas: a frame of the
// start-up movie, a screenshot of the screen. Pixels are bytes in rows from the top row
// down, RGBA32 (R, G, B, A) or RGB24 (R, G, B). A renderer hands a texture to the draw list
// as a shared pointer, so a frame that was drawn keeps its picture even after its owner is
// gone; the canvas uploads it again whenever Apply has counted a new version.
//
//   auto tex = std::make_shared<engine::Texture2D>(720, 1280);
//   ... write tex->pixels() ...
//   tex->Apply();
//   std::vector<std::uint8_t> png = tex->EncodeToPNG();
//
// PNG encoding and decoding use libpng. A PNG that cannot be read gives nothing and an
// error line, never a crash; sizes are bounded so a damaged header cannot ask for gigabytes.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class TextureFormat { RGBA32 = 0, RGB24 = 1 };

class Texture2D {
public:
    // The largest side accepted (a 4K portrait screen fits twice over).
    static constexpr int kMaxSide = 8192;

    // A texture of that size, every pixel transparent black (RGB24: black). A size outside
    // 1..kMaxSide becomes 1 x 1 and is logged.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    // A copy is a new picture with an id of its own.
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    Texture2D(Texture2D&&) noexcept = default;
    Texture2D& operator=(Texture2D&&) noexcept = default;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    TextureFormat format() const { return m_Format; }
    int bytesPerPixel() const { return m_Format == TextureFormat::RGBA32 ? 4 : 3; }
    int stride() const { return m_Width * bytesPerPixel(); }

    std::vector<std::uint8_t>& pixels() { return m_Pixels; }
    const std::vector<std::uint8_t>& pixels() const { return m_Pixels; }

    // The colour at (x, y), y counted from the top row; clear outside the picture.
    Color GetPixel(int x, int y) const;
    // Every pixel set to one colour.
    void Fill(const Color& color);
    // Marks the pixels as changed (the canvas uploads them again before the next draw).
    void Apply() { ++m_Version; }
    std::uint64_t version() const { return m_Version; }
    // Unique for the run; the canvas keys its uploaded copy by it.
    std::uint64_t id() const { return m_Id; }

    // PNG bytes (RGBA32 textures keep their alpha); empty on failure (logged).
    std::vector<std::uint8_t> EncodeToPNG() const;
    // A texture from PNG bytes, in the given format; nothing (logged) when they do not read.
    static std::optional<Texture2D> LoadPNG(const std::vector<std::uint8_t>& bytes,
                                            TextureFormat format = TextureFormat::RGBA32);

private:
    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    std::vector<std::uint8_t> m_Pixels;
    std::uint64_t m_Version = 0;
    std::uint64_t m_Id;
};

}  // namespace engine
