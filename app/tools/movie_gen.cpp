// movie_gen: draws the frames of the start-up movie with cairo and writes them, raw, to
// standard output for ffmpeg to encode (app/tools/make_movie.sh runs both).
//
//   movie_gen                 720 x 1280 BGRA frames (cairo's byte order), 30 per second
//   movie_gen --describe      prints "WIDTH HEIGHT FPS FRAMES" for the encoder
//
// The movie is two seconds on white, as long as the opening scene shows it: the six sweets
// drop in one after another and bounce into a row, the title grows in beneath them, and a
// glint runs across the title before everything settles into a still last frame. The output
// is the same on every run (no clock, no random source).
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/tools/art/ArtKit.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kFps = 30;
constexpr int kFrames = 60;  // 2 s

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Overshooting ease for the title and a bouncing ease for the falling sweets.
double OutBack(double t) {
    const double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}

double OutBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        const double u = t - 1.5 / d;
        return n * u * u + 0.75;
    }
    if (t < 2.5 / d) {
        const double u = t - 2.25 / d;
        return n * u * u + 0.9375;
    }
    const double u = t - 2.625 / d;
    return n * u * u + 0.984375;
}

void PaintSweets(cairo_t* cr, double t) {
    constexpr double kSize = 96;
    constexpr double kRowY = 520;
    for (int i = 0; i < 6; ++i) {
        const double start = 0.08 * i;
        const double p = Clamp01((t - start) / 0.7);
        if (p <= 0) continue;
        const double x = kWidth / 2.0 + (i - 2.5) * 108;
        // A soft arc: the middle sweets sit a little higher.
        const double restY = kRowY - 22 * std::cos((i - 2.5) / 2.5 * art::kPi / 2);
        const double y = -kSize + (restY + kSize) * OutBounce(p);
        // Once settled, a gentle bob, each a little later than its left neighbour.
        const double bob = t > 1.3 ? 6 * std::sin((t - 1.3 - 0.05 * i) * 2 * art::kPi / 0.7) * (2.0 - t) : 0;
        cairo_save(cr);
        cairo_translate(cr, x, y + bob);
        // Shadow on the floor under the row.
        cairo_save(cr);
        cairo_translate(cr, 0, restY - y - bob + kSize * 0.55);
        cairo_scale(cr, 1, 0.25);
        cairo_arc(cr, 0, 0, kSize * 0.42 * p, 0, 2 * art::kPi);
        cairo_set_source_rgba(cr, 0.35, 0.2, 0.45, 0.12 * p);
        cairo_fill(cr);
        cairo_restore(cr);
        art::PaintSweet(cr, art::kSweets[i], kSize);
        cairo_restore(cr);
    }
}

void TitlePath(cairo_t* cr, const char* text, double size) {
    cairo_select_font_face(cr, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text);
}

void PaintTitle(cairo_t* cr, double t) {
    const double p = Clamp01((t - 0.55) / 0.6);
    if (p <= 0) return;
    const double scale = 0.4 + 0.6 * OutBack(p);
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2.0, 700);
    cairo_scale(cr, scale, scale);
    const art::Rgb pink = art::Hex(0xF2477A), deep = art::Hex(0x7E0C3A), light = art::Hex(0xFFB3CB);
    TitlePath(cr, "Sweet Match", 92);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 16);
    art::SetRgb(cr, deep, p);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -50, 0, 50);
    cairo_pattern_add_color_stop_rgba(fill, 0, light.r, light.g, light.b, p);
    cairo_pattern_add_color_stop_rgba(fill, 1, pink.r, pink.g, pink.b, p);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // The glint: a bright slanted band moving left to right, clipped to the letters.
    const double g = Clamp01((t - 1.15) / 0.5);
    if (g > 0 && g < 1) {
        cairo_clip(cr);
        const double gx = -360 + 720 * g;
        cairo_pattern_t* band = cairo_pattern_create_linear(gx - 60, -40, gx + 60, 40);
        cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
        cairo_set_source(cr, band);
        cairo_paint(cr);
        cairo_pattern_destroy(band);
    } else {
        cairo_new_path(cr);
    }
    cairo_restore(cr);

    // A small line under the title.
    const double q = Clamp01((t - 0.9) / 0.4);
    if (q > 0) {
        cairo_save(cr);
        cairo_translate(cr, kWidth / 2.0, 790);
        TitlePath(cr, "a puzzle of sweets", 40);
        art::SetRgb(cr, art::Hex(0x8A5AA8), q);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void PaintFrame(cairo_t* cr, int frame) {
    const double t = static_cast<double>(frame) / kFps;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    PaintSweets(cr, t);
    PaintTitle(cr, t);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--describe") == 0) {
        std::printf("%d %d %d %d\n", kWidth, kHeight, kFps, kFrames);
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: movie_gen [--describe]\n");
        return 2;
    }
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    const int stride = cairo_image_surface_get_stride(surf);
    int status = 0;
    for (int f = 0; f < kFrames && status == 0; ++f) {
        cairo_t* cr = cairo_create(surf);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
        PaintFrame(cr, f);
        cairo_destroy(cr);
        cairo_surface_flush(surf);
        const unsigned char* data = cairo_image_surface_get_data(surf);
        for (int y = 0; y < kHeight; ++y) {
            if (std::fwrite(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride), 4, kWidth, stdout) !=
                static_cast<std::size_t>(kWidth)) {
                std::fprintf(stderr, "movie_gen: cannot write frame %d\n", f);
                status = 1;
                break;
            }
        }
    }
    cairo_surface_destroy(surf);
    if (std::fflush(stdout) != 0) status = 1;
    return status;
}
