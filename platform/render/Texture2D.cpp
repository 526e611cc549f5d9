/*
 * Holds raw pixel rows and converts them to and from PNG through libpng. Every constructed or
 * copied texture draws a fresh id from one shared counter, while a move carries the id along with
 * the pixels. Encoding uses libpng's write calls with callbacks that append to a vector and report
 * errors by a long jump; decoding uses its simplified image API, which reports errors by return
 * value. The side limit is checked both on construction and on a PNG's header.
 */
#include "platform/render/Texture2D.h"

#include <png.h>

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Starts at 1, so no texture gets id 0; atomic, so textures made on different threads cannot share
// an id.
std::atomic<std::uint64_t> g_NextId{1};

// Clamps before scaling, so an out-of-range channel cannot wrap in the byte: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

png_uint_32 PngFormat(TextureFormat f) { return f == TextureFormat::RGBA32 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB; }

// Takes long long so that both an int and libpng's unsigned 32-bit sizes arrive unchanged; a huge
// width cannot turn negative on the way in.
bool SideOk(long long side) { return side >= 1 && side <= Texture2D::kMaxSide; }

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : m_Width(width), m_Height(height), m_Format(format), m_Id(g_NextId++) {
    if (!SideOk(width) || !SideOk(height)) {
        Log::Error("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                   " is out of range; using 1 x 1");
        m_Width = 1;
        m_Height = 1;
    }
    // Sized from the members, not the parameters, because the check above may have replaced them
    // with 1 x 1.
    m_Pixels.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) *
                        static_cast<std::size_t>(bytesPerPixel()),
                    0);
}

Texture2D::Texture2D(const Texture2D& other)
    : m_Width(other.m_Width),
      m_Height(other.m_Height),
      m_Format(other.m_Format),
      m_Pixels(other.m_Pixels),
      m_Id(g_NextId++) {}

// The target takes a new id because its picture is now a different one, and its version restarts
// at 0 with it. Assigning a texture to itself returns early and keeps both.
Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_Format = other.m_Format;
    m_Pixels = other.m_Pixels;
    m_Id = g_NextId++;
    m_Version = 0;
    return *this;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Color::clear();
    const std::uint8_t* p = m_Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride()) +
                            static_cast<std::size_t>(x) * static_cast<std::size_t>(bytesPerPixel());
    return Color::FromBytes(p[0], p[1], p[2], m_Format == TextureFormat::RGBA32 ? p[3] : 255);
}

void Texture2D::Fill(const Color& color) {
    const std::uint8_t px[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const std::size_t n = static_cast<std::size_t>(bytesPerPixel());
    // Copies 3 or 4 bytes per pixel by format, so RGB24 drops the alpha byte.
    for (std::size_t i = 0; i + n <= m_Pixels.size(); i += n) std::memcpy(&m_Pixels[i], px, n);
}

namespace {

// Passed to libpng twice, as the write pointer and as the error pointer, so it must outlive the
// whole WritePng call.
struct PngSink {
    std::vector<std::uint8_t>* out;
    char error[200];
};

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->out->insert(sink->out->end(), data, data + length);
}

void PngFlush(png_structp) {}

// libpng requires that an error handler never returns. The message is copied first, cut to fit the
// buffer, because the jump abandons the call that supplied it.
void PngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->error, sizeof sink->error, "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Plain C-style so that the jump back from libpng's error handler skips no destructor.
bool WritePng(PngSink* sink, const std::uint8_t* pixels, int width, int height, int stride, bool alpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 when first passed and 1 when PngError jumps back, so any later libpng error
    // lands in this cleanup. The info test comes first, so a failed allocation leaves without
    // arming the jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, sink, PngWrite, PngFlush);
    // Screenshots are written while the game waits: fast compression, one cheap filter.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    // The header fields and compression settings must be in place before png_write_info, which
    // puts the header out; the rows follow from the top down.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride)));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    // A starting guess of a quarter of the raw size; the vector grows if the picture compresses
    // less well.
    out.reserve(m_Pixels.size() / 4);
    PngSink sink{&out, {}};
    if (!WritePng(&sink, m_Pixels.data(), m_Width, m_Height, stride(), m_Format == TextureFormat::RGBA32)) {
        Log::Error(std::string("Texture2D: PNG encoding failed: ") + sink.error);
        return {};
    }
    return out;
}

std::optional<Texture2D> Texture2D::LoadPNG(const std::vector<std::uint8_t>& bytes, TextureFormat format) {
    png_image image;
    // The simplified API needs a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Error(std::string("Texture2D: not a readable PNG") + (bytes.empty() ? "" : std::string(": ") + image.message));
        png_image_free(&image);
        return std::nullopt;
    }
    // Only the header has been read so far, so an oversized picture is refused before its pixel
    // memory is allocated.
    if (!SideOk(image.width) || !SideOk(image.height)) {
        Log::Error("Texture2D: PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                   " is too large");
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PngFormat(format);
    Texture2D tex(static_cast<int>(image.width), static_cast<int>(image.height), format);
    // With no background colour given, libpng blends a transparent PNG onto the buffer when the
    // target is RGB24; the buffer starts zeroed, so transparent parts come out black.
    if (!png_image_finish_read(&image, nullptr, tex.m_Pixels.data(), tex.stride(), nullptr)) {
        Log::Error(std::string("Texture2D: PNG decoding failed: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return tex;
}

}  // namespace engine
