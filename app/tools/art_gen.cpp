// art_gen: draws the board's sprites with cairo and writes them as PNG files.
//
//   art_gen OUTPUT_DIR
//
// writes OUTPUT_DIR/Board/<sprite>.png and OUTPUT_DIR/Board/atlas.json. The build runs it
// so the art always matches this source; the output is the same on every run (no clock,
// no random source). The sprite names are listed in data/Art/README.
//
// Look: glossy sweets on a soft lilac checkerboard. Every colour has its own silhouette
// (red heart, yellow star, green leaf, blue drop, purple diamond, orange square candy), so
// pieces stay apart for colour-blind players; line, cross and bomb forms keep that
// silhouette and add white arrows or a fuse.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 144;          // one board cell in pixels (0.72 world units)
constexpr int kPixelsPerUnit = 200;  // 144 px = 0.72 units
constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb Hex(unsigned v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

enum class Shape { Heart, Star, Leaf, Drop, Diamond, Candy };

struct Sweet {
    Shape shape;
    Rgb base, light, dark;
};

// ColorType order: RED 1, YELLOW 2, GREEN 3, BLUE 4, PURPLE 5, ORANGE 6.
const Sweet kSweets[6] = {
    {Shape::Heart, Hex(0xE8324A), Hex(0xFF8A98), Hex(0x7E0C22)},
    {Shape::Star, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200)},
    {Shape::Leaf, Hex(0x34B845), Hex(0xA6EE74), Hex(0x145C1E)},
    {Shape::Drop, Hex(0x2C87EE), Hex(0x94D4FF), Hex(0x0C3F8C)},
    {Shape::Diamond, Hex(0x9A4CDF), Hex(0xDAB0FF), Hex(0x4A1A7E)},
    {Shape::Candy, Hex(0xFF8519), Hex(0xFFC884), Hex(0x9A4200)},
};

void SetRgb(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// ---- silhouettes, centred on (0, 0), about s across ----------------------------------

void PathHeart(cairo_t* cr, double s) {
    double h = s / 2;
    cairo_move_to(cr, 0, h * 0.92);
    cairo_curve_to(cr, -h * 0.35, h * 0.62, -h * 1.02, h * 0.22, -h * 0.98, -h * 0.30);
    cairo_curve_to(cr, -h * 0.95, -h * 0.78, -h * 0.40, -h * 1.00, 0, -h * 0.55);
    cairo_curve_to(cr, h * 0.40, -h * 1.00, h * 0.95, -h * 0.78, h * 0.98, -h * 0.30);
    cairo_curve_to(cr, h * 1.02, h * 0.22, h * 0.35, h * 0.62, 0, h * 0.92);
    cairo_close_path(cr);
}

void PathStar(cairo_t* cr, double s) {
    // Five points with softened tips: straight edges meeting through short curves.
    double ro = s * 0.52, ri = s * 0.25;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5;
        double r = (i % 2 == 0) ? ro : ri;
        pts.push_back({r * std::cos(a), r * std::sin(a) + s * 0.04});
    }
    auto lerp = [](std::pair<double, double> a, std::pair<double, double> b, double t) {
        return std::pair<double, double>{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
    };
    for (int i = 0; i < 10; ++i) {
        auto prev = pts[(i + 9) % 10], cur = pts[i], next = pts[(i + 1) % 10];
        double t = (i % 2 == 0) ? 0.16 : 0.10;
        auto a = lerp(cur, prev, t), b = lerp(cur, next, t);
        if (i == 0) cairo_move_to(cr, a.first, a.second);
        else cairo_line_to(cr, a.first, a.second);
        cairo_curve_to(cr, cur.first, cur.second, cur.first, cur.second, b.first, b.second);
    }
    cairo_close_path(cr);
}

void PathLeaf(cairo_t* cr, double s) {
    // A leaf tilted 45 degrees: two arcs meeting in pointed ends.
    double h = s / 2;
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 4);
    cairo_move_to(cr, 0, -h * 1.02);
    cairo_curve_to(cr, h * 0.78, -h * 0.55, h * 0.78, h * 0.55, 0, h * 1.02);
    cairo_curve_to(cr, -h * 0.78, h * 0.55, -h * 0.78, -h * 0.55, 0, -h * 1.02);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void PathDrop(cairo_t* cr, double s) {
    double h = s / 2;
    cairo_move_to(cr, 0, -h * 1.0);
    cairo_curve_to(cr, h * 0.25, -h * 0.55, h * 0.82, -h * 0.10, h * 0.82, h * 0.30);
    cairo_curve_to(cr, h * 0.82, h * 0.78, h * 0.42, h * 1.0, 0, h * 1.0);
    cairo_curve_to(cr, -h * 0.42, h * 1.0, -h * 0.82, h * 0.78, -h * 0.82, h * 0.30);
    cairo_curve_to(cr, -h * 0.82, -h * 0.10, -h * 0.25, -h * 0.55, 0, -h * 1.0);
    cairo_close_path(cr);
}

void PathDiamond(cairo_t* cr, double s) {
    // A cut gem: flat table on top, pointed below.
    double h = s / 2;
    cairo_move_to(cr, -h * 0.50, -h * 0.78);
    cairo_line_to(cr, h * 0.50, -h * 0.78);
    cairo_line_to(cr, h * 0.98, -h * 0.22);
    cairo_line_to(cr, 0, h * 0.98);
    cairo_line_to(cr, -h * 0.98, -h * 0.22);
    cairo_close_path(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void PathCandy(cairo_t* cr, double s) {
    double h = s / 2 * 0.80;
    RoundedRect(cr, -h, -h, 2 * h, 2 * h, h * 0.42);
}

void PathCircle(cairo_t* cr, double s) { cairo_arc(cr, 0, 0, s / 2, 0, 2 * kPi); }

// A rounded plate centred on (0, 0): a gradient from `from` (top, or top-left when
// diagonal) to `to`, and a rim.
void PaintPlate(cairo_t* cr, double w, double h, double radius, Rgb from, Rgb to, bool diagonal, double rimWidth,
                Rgb rim) {
    RoundedRect(cr, -w / 2, -h / 2, w, h, radius);
    cairo_pattern_t* g = diagonal ? cairo_pattern_create_linear(-w / 2, -h / 2, w / 2, h / 2)
                                  : cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(g, 1, to.r, to.g, to.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, rimWidth);
    SetRgb(cr, rim);
    cairo_stroke(cr);
}

void PathOf(cairo_t* cr, Shape shape, double s) {
    switch (shape) {
        case Shape::Heart: PathHeart(cr, s); break;
        case Shape::Star: PathStar(cr, s); break;
        case Shape::Leaf: PathLeaf(cr, s); break;
        case Shape::Drop: PathDrop(cr, s); break;
        case Shape::Diamond: PathDiamond(cr, s); break;
        case Shape::Candy: PathCandy(cr, s); break;
    }
}

// ---- painting helpers -------------------------------------------------------------------

// A glossy body: soft shadow, gradient fill, dark rim, and a white shine on the upper left.
void PaintGlossy(cairo_t* cr, const std::function<void()>& path, Rgb base, Rgb light, Rgb dark, double s) {
    // Drop shadow.
    cairo_save(cr);
    cairo_translate(cr, 0, s * 0.045);
    path();
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);

    // Body.
    path();
    cairo_pattern_t* g = cairo_pattern_create_radial(-s * 0.16, -s * 0.22, s * 0.04, 0, 0, s * 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0.0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, base.r * 0.72 + dark.r * 0.28, base.g * 0.72 + dark.g * 0.28,
                                     base.b * 0.72 + dark.b * 0.28);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.05);
    SetRgb(cr, dark);
    cairo_stroke(cr);

    // Shine, clipped to the body.
    cairo_save(cr);
    path();
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, -s * 0.17, -s * 0.24);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, s * 0.22, s * 0.11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.62);
    cairo_fill(cr);
    cairo_arc(cr, s * 0.05, -s * 0.30, s * 0.035, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintSweet(cairo_t* cr, const Sweet& sw, double s) {
    PaintGlossy(cr, [&] { PathOf(cr, sw.shape, s); }, sw.base, sw.light, sw.dark, s);
    if (sw.shape == Shape::Leaf) {
        // Leaf vein.
        cairo_save(cr);
        cairo_rotate(cr, -kPi / 4);
        cairo_move_to(cr, 0, -s * 0.36);
        cairo_curve_to(cr, s * 0.05, -s * 0.1, s * 0.05, s * 0.15, 0, s * 0.40);
        cairo_set_line_width(cr, s * 0.035);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetRgb(cr, sw.dark, 0.55);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else if (sw.shape == Shape::Diamond) {
        // Facet lines.
        double h = s / 2;
        cairo_move_to(cr, -h * 0.98, -h * 0.22);
        cairo_line_to(cr, h * 0.98, -h * 0.22);
        cairo_move_to(cr, -h * 0.25, -h * 0.78);
        cairo_line_to(cr, -h * 0.40, -h * 0.22);
        cairo_line_to(cr, 0, h * 0.98);
        cairo_line_to(cr, h * 0.40, -h * 0.22);
        cairo_line_to(cr, h * 0.25, -h * 0.78);
        cairo_set_line_width(cr, s * 0.022);
        SetRgb(cr, sw.dark, 0.45);
        cairo_stroke(cr);
    } else if (sw.shape == Shape::Candy) {
        // Wrapper twists on the left and right so the square reads as a sweet.
        for (int side = -1; side <= 1; side += 2) {
            double x0 = side * s * 0.40;
            cairo_move_to(cr, x0, -s * 0.10);
            cairo_line_to(cr, x0 + side * s * 0.10, -s * 0.17);
            cairo_line_to(cr, x0 + side * s * 0.10, s * 0.17);
            cairo_line_to(cr, x0, s * 0.10);
            cairo_close_path(cr);
            SetRgb(cr, sw.light);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, s * 0.03);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            SetRgb(cr, sw.dark);
            cairo_stroke(cr);
        }
        // A swirl stripe across the candy.
        cairo_save(cr);
        PathCandy(cr, s);
        cairo_clip(cr);
        for (int i = -1; i <= 1; ++i) {
            double o = i * s * 0.26;
            cairo_move_to(cr, o - s * 0.5, s * 0.5);
            cairo_line_to(cr, o - s * 0.36, s * 0.5);
            cairo_line_to(cr, o + s * 0.5, -s * 0.36);
            cairo_line_to(cr, o + s * 0.5, -s * 0.5);
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A flat white silhouette with a dark rim, used as an emblem on bombs and butterflies.
void PaintEmblem(cairo_t* cr, Shape shape, double s, Rgb rim) {
    PathOf(cr, shape, s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, rim, 0.9);
    cairo_stroke(cr);
}

// A double-headed arrow along the x axis from -len/2 to len/2.
void PathDoubleArrow(cairo_t* cr, double len, double shaft, double head) {
    double hx = len / 2, hl = head * 1.05;
    cairo_move_to(cr, -hx, 0);
    cairo_line_to(cr, -hx + hl, -head);
    cairo_line_to(cr, -hx + hl, -shaft / 2);
    cairo_line_to(cr, hx - hl, -shaft / 2);
    cairo_line_to(cr, hx - hl, -head);
    cairo_line_to(cr, hx, 0);
    cairo_line_to(cr, hx - hl, head);
    cairo_line_to(cr, hx - hl, shaft / 2);
    cairo_line_to(cr, -hx + hl, shaft / 2);
    cairo_line_to(cr, -hx + hl, head);
    cairo_close_path(cr);
}

void PaintArrow(cairo_t* cr, double angle, Rgb rim, double len, double shaft = 15, double head = 19) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    PathDoubleArrow(cr, len, shaft, head);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, shaft * 0.5);
    SetRgb(cr, rim, 0.95);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintFuseBomb(cairo_t* cr, Rgb base, Rgb light, Rgb dark, double s) {
    // Fuse: a short curved rope from the top right with a spark.
    cairo_move_to(cr, s * 0.26, -s * 0.30);
    cairo_curve_to(cr, s * 0.34, -s * 0.44, s * 0.40, -s * 0.40, s * 0.44, -s * 0.50);
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.42, 0.27, 0.14);
    cairo_stroke(cr);
    // Cap where the fuse enters.
    cairo_save(cr);
    cairo_translate(cr, s * 0.24, -s * 0.28);
    cairo_rotate(cr, kPi / 4);
    RoundedRect(cr, -s * 0.09, -s * 0.06, s * 0.18, s * 0.12, s * 0.03);
    SetRgb(cr, dark);
    cairo_fill(cr);
    cairo_restore(cr);
    // Body.
    PaintGlossy(cr, [&] { PathCircle(cr, s * 0.84); }, base, light, dark, s * 0.84);
    // Spark: a small star burst.
    cairo_save(cr);
    cairo_translate(cr, s * 0.45, -s * 0.51);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4, r = (i % 2 == 0) ? s * 0.10 : s * 0.06;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_set_line_width(cr, s * 0.025);
    cairo_set_source_rgb(cr, 1.0, 0.62, 0.1);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, s * 0.04, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1.0, 0.95, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- output -----------------------------------------------------------------------------

struct Writer {
    std::filesystem::path dir;
    std::vector<std::string> names;
    bool ok = true;

    void Sprite(const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw) {
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surf);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
        cairo_translate(cr, w / 2.0, h / 2.0);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surf);
        std::filesystem::path tmp = dir / (name + ".png.tmp");
        std::filesystem::path out = dir / (name + ".png");
        if (cairo_surface_write_to_png(surf, tmp.string().c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "art_gen: cannot write %s\n", tmp.string().c_str());
            ok = false;
        } else {
            std::error_code ec;
            std::filesystem::rename(tmp, out, ec);
            if (ec) {
                std::fprintf(stderr, "art_gen: cannot rename %s\n", out.string().c_str());
                ok = false;
            }
        }
        cairo_surface_destroy(surf);
        names.push_back(name);
    }
};

std::string Two(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

void DrawPieces(Writer& w) {
    const double s = 112;  // body size inside the 144 px cell
    for (int c = 0; c < 6; ++c) {
        const Sweet& sw = kSweets[c];
        std::string n = Two(c + 1);
        w.Sprite("item_" + n, kCell, kCell, [&](cairo_t* cr) { PaintSweet(cr, sw, s); });
        // Line pieces: the sweet with a white double arrow across the row or down the column.
        w.Sprite("linex_" + n, kCell, kCell, [&](cairo_t* cr) {
            PaintSweet(cr, sw, s * 0.96);
            PaintArrow(cr, 0, sw.dark, 134);
        });
        w.Sprite("liney_" + n, kCell, kCell, [&](cairo_t* cr) {
            PaintSweet(cr, sw, s * 0.96);
            PaintArrow(cr, kPi / 2, sw.dark, 134);
        });
        // Cross piece (both diagonals): two crossing arrows.
        w.Sprite("cross_" + n, kCell, kCell, [&](cairo_t* cr) {
            PaintSweet(cr, sw, s * 0.96);
            PaintArrow(cr, kPi / 4, sw.dark, 140, 8, 15);
            PaintArrow(cr, -kPi / 4, sw.dark, 140, 8, 15);
        });
        // Bomb: a round bomb of the colour, the colour's silhouette as a white emblem.
        w.Sprite("bomb_" + n, kCell, kCell, [&](cairo_t* cr) {
            cairo_translate(cr, -4, 6);
            PaintFuseBomb(cr, sw.base, sw.light, sw.dark, 118);
            PaintEmblem(cr, sw.shape, 46, sw.dark);
        });
    }
}

void PaintButterfly(cairo_t* cr, const Sweet& sw, double open) {
    // open: 1 for wings spread, smaller while the wings beat.
    cairo_save(cr);
    cairo_scale(cr, open, 1);
    for (int side = -1; side <= 1; side += 2) {
        auto upper = [&] {
            cairo_move_to(cr, side * 4, -6);
            cairo_curve_to(cr, side * 20, -62, side * 70, -64, side * 64, -22);
            cairo_curve_to(cr, side * 60, 2, side * 26, 6, side * 4, 2);
            cairo_close_path(cr);
        };
        auto lower = [&] {
            cairo_move_to(cr, side * 4, 4);
            cairo_curve_to(cr, side * 34, 2, side * 56, 18, side * 46, 42);
            cairo_curve_to(cr, side * 36, 62, side * 10, 46, side * 4, 14);
            cairo_close_path(cr);
        };
        PaintGlossy(cr, lower, sw.base, sw.light, sw.dark, 90);
        PaintGlossy(cr, upper, sw.base, sw.light, sw.dark, 110);
        // Emblem on each upper wing.
        cairo_save(cr);
        cairo_translate(cr, side * 36, -28);
        PaintEmblem(cr, sw.shape, 30, sw.dark);
        cairo_restore(cr);
        // Spot on each lower wing.
        cairo_arc(cr, side * 30, 30, 7, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Body and antennae stay the same width.
    cairo_save(cr);
    cairo_scale(cr, 7, 34);
    cairo_arc(cr, 0, 0.1, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.33, 0.20, 0.14);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 2, -28);
        cairo_curve_to(cr, side * 6, -44, side * 14, -52, side * 20, -56);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, side * 20, -56, 5, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void DrawButterflies(Writer& w) {
    for (int c = 0; c < 6; ++c) {
        std::string n = Two(c + 1);
        w.Sprite("butterfly_" + n, kCell, kCell, [&](cairo_t* cr) { PaintButterfly(cr, kSweets[c], 1.0); });
        w.Sprite("butterfly_" + n + "_fly", kCell, kCell,
                 [&](cairo_t* cr) { PaintButterfly(cr, kSweets[c], 0.45); });
    }
}

void PaintRainbowRing(cairo_t* cr) {
    const double ro = 62, ri = 38;
    // Shadow.
    cairo_arc(cr, 0, 3, ro, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.28);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        double a0 = -kPi / 2 + i * kPi / 3, a1 = a0 + kPi / 3;
        cairo_arc(cr, 0, 0, ro, a0, a1);
        cairo_arc_negative(cr, 0, 0, ri, a1, a0);
        cairo_close_path(cr);
        Rgb c = kSweets[i].base;
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, ri, 0, 0, ro);
        cairo_pattern_add_color_stop_rgb(g, 0, kSweets[i].light.r, kSweets[i].light.g, kSweets[i].light.b);
        cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Sprinkles on the ring, one per segment, so the spin shows.
    for (int i = 0; i < 6; ++i) {
        double a = -kPi / 2 + i * kPi / 3 + kPi / 6;
        cairo_save(cr);
        cairo_translate(cr, 50 * std::cos(a), 50 * std::sin(a));
        cairo_rotate(cr, a);
        RoundedRect(cr, -8, -3, 16, 6, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, ro, 0, 2 * kPi);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.30, 0.16, 0.40);
    cairo_stroke(cr);
}

void PaintRainbowCore(cairo_t* cr) {
    const double r = 38;
    cairo_pattern_t* g = cairo_pattern_create_radial(-10, -12, 2, 0, 0, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.93, 0.90, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.72, 0.95);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.30, 0.16, 0.40);
    cairo_stroke(cr);
    // A sparkle: a four-pointed star.
    cairo_move_to(cr, 0, -24);
    cairo_curve_to(cr, 3, -5, 5, -3, 24, 0);
    cairo_curve_to(cr, 5, 3, 3, 5, 0, 24);
    cairo_curve_to(cr, -3, 5, -5, 3, -24, 0);
    cairo_curve_to(cr, -5, -3, -3, -5, 0, -24);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.80, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 0.60, 0.35, 0.05);
    cairo_stroke(cr);
}

void DrawSpecials(Writer& w) {
    w.Sprite("rainbow", kCell, kCell, [](cairo_t* cr) {
        PaintRainbowRing(cr);
        PaintRainbowCore(cr);
    });
    w.Sprite("rainbow_ring", kCell, kCell, [](cairo_t* cr) { PaintRainbowRing(cr); });
    w.Sprite("rainbow_in", kCell, kCell, [](cairo_t* cr) { PaintRainbowCore(cr); });
    const Rgb gold = Hex(0xF5B400), goldLight = Hex(0xFFF1A8), goldDark = Hex(0x8A5A00);
    w.Sprite("bonus_bomb", kCell, kCell, [&](cairo_t* cr) {
        cairo_translate(cr, -4, 6);
        PaintFuseBomb(cr, gold, goldLight, goldDark, 118);
        PaintEmblem(cr, Shape::Star, 44, goldDark);
    });
    w.Sprite("bonus_cross", kCell, kCell, [&](cairo_t* cr) {
        PaintGlossy(cr, [&] { PathCircle(cr, 100); }, gold, goldLight, goldDark, 100);
        PaintArrow(cr, kPi / 4, goldDark, 140, 8, 15);
        PaintArrow(cr, -kPi / 4, goldDark, 140, 8, 15);
    });
}

void DrawBoard(Writer& w) {
    // Checkerboard backgrounds: edge to edge so neighbouring cells join.
    const Rgb bg[2] = {Hex(0xF4F0FF), Hex(0xDCD3F5)};
    for (int i = 0; i < 2; ++i) {
        w.Sprite("cell_bg_" + std::to_string(i), kCell, kCell, [&](cairo_t* cr) {
            cairo_rectangle(cr, -kCell / 2.0, -kCell / 2.0, kCell, kCell);
            SetRgb(cr, bg[i], 0.94);
            cairo_fill(cr);
        });
    }
    // Board outline band: the texture of the outline strip, the same all along it (u) and
    // symmetric across it (v): a white core with soft lilac edges fading out.
    w.Sprite("board_line", 16, 32, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -16, 0, 16);
        cairo_pattern_add_color_stop_rgba(g, 0.00, 0.55, 0.42, 0.85, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.18, 0.62, 0.50, 0.90, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 0.32, 1.00, 1.00, 1.00, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.68, 1.00, 1.00, 1.00, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.82, 0.62, 0.50, 0.90, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1.00, 0.55, 0.42, 0.85, 0.0);
        cairo_rectangle(cr, -8, -16, 16, 32);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // Hole: a soft dark pit, for editors and previews; the board leaves holes undrawn.
    w.Sprite("hole", kCell, kCell, [](cairo_t* cr) {
        RoundedRect(cr, -64, -64, 128, 128, 18);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 20, 0, 0, 90);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.12, 0.08, 0.20, 0.10);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.12, 0.08, 0.20, 0.45);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // Fixed block, frame 1: a stone block with bricks.
    w.Sprite("fixed_block_1", kCell, kCell, [](cairo_t* cr) {
        PaintPlate(cr, 136, 136, 14, {0.72, 0.72, 0.78}, {0.46, 0.46, 0.54}, false, 5, {0.25, 0.25, 0.32});
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgba(cr, 0.25, 0.25, 0.32, 0.8);
        for (int row = 0; row < 3; ++row) {
            double y = -68 + 136.0 * (row + 1) / 3;
            if (row < 2) {
                cairo_move_to(cr, -64, y);
                cairo_line_to(cr, 64, y);
            }
            double y0 = -68 + 136.0 * row / 3;
            double off = (row % 2 == 0) ? 0 : 34;
            for (double x = -34 + off; x < 64; x += 68) {
                if (x <= -60) continue;
                cairo_move_to(cr, x, y0 + 3);
                cairo_line_to(cr, x, y0 + 136.0 / 3 - 3);
            }
        }
        cairo_stroke(cr);
        // Top highlight.
        RoundedRect(cr, -60, -62, 120, 10, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    });
    // Fixed block, frame 2: a riveted metal plate.
    w.Sprite("fixed_block_2", kCell, kCell, [](cairo_t* cr) {
        PaintPlate(cr, 136, 136, 14, {0.80, 0.84, 0.90}, {0.42, 0.48, 0.58}, true, 5, {0.20, 0.24, 0.32});
        for (int i = 0; i < 4; ++i) {
            double x = (i % 2 == 0) ? -46 : 46, y = (i < 2) ? -46 : 46;
            cairo_arc(cr, x, y, 8, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 0.30, 0.34, 0.42);
            cairo_fill(cr);
            cairo_arc(cr, x - 2, y - 2, 3, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            cairo_fill(cr);
        }
        cairo_move_to(cr, -30, -30);
        cairo_line_to(cr, 30, 30);
        cairo_move_to(cr, 30, -30);
        cairo_line_to(cr, -30, 30);
        cairo_set_line_width(cr, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 0.20, 0.24, 0.32, 0.55);
        cairo_stroke(cr);
    });
    // Warp ends: flat portals at a cell's edge, chevrons along the drop direction (down).
    // The entrance is a dark magenta pit, the exit a bright cyan ring.
    auto portal = [](cairo_t* cr, Rgb rim, Rgb inner, Rgb centre, bool chevronsBelow) {
        cairo_save(cr);
        cairo_scale(cr, 64, 17);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 2, 0, 0, 66);
        cairo_pattern_add_color_stop_rgb(g, 0, centre.r, centre.g, centre.b);
        cairo_pattern_add_color_stop_rgb(g, 0.6, inner.r, inner.g, inner.b);
        cairo_pattern_add_color_stop_rgb(g, 1, rim.r, rim.g, rim.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 4);
        SetRgb(cr, rim);
        cairo_stroke(cr);
        double y = chevronsBelow ? 25 : -25;
        for (int i = -1; i <= 1; ++i) {
            double x = i * 32;
            cairo_move_to(cr, x - 9, y - 4);
            cairo_line_to(cr, x, y + 4);
            cairo_line_to(cr, x + 9, y - 4);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 8);
        SetRgb(cr, rim);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    };
    w.Sprite("warp_in_1", kCell, 72, [&](cairo_t* cr) {
        portal(cr, Hex(0xB01E8C), Hex(0x5A0E6E), Hex(0x1A0424), false);
    });
    w.Sprite("warp_out_1", kCell, 72, [&](cairo_t* cr) {
        portal(cr, Hex(0x0E8FB0), Hex(0x5EE0F5), Hex(0xF0FFFF), true);
    });
    // Food exit: a green band with downward arrows.
    w.Sprite("food_exit_1", kCell, 48, [](cairo_t* cr) {
        PaintPlate(cr, 136, 36, 12, {0.55, 0.90, 0.45}, {0.18, 0.62, 0.22}, false, 4, {0.08, 0.36, 0.12});
        for (int i = -1; i <= 1; ++i) {
            double x = i * 40;
            cairo_move_to(cr, x - 11, -8);
            cairo_line_to(cr, x + 11, -8);
            cairo_line_to(cr, x, 9);
            cairo_close_path(cr);
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_gen OUTPUT_DIR\n");
        return 2;
    }
    Writer w;
    w.dir = std::filesystem::path(argv[1]) / "Board";
    std::error_code ec;
    std::filesystem::create_directories(w.dir, ec);
    if (ec) {
        std::fprintf(stderr, "art_gen: cannot create %s\n", w.dir.string().c_str());
        return 1;
    }
    DrawPieces(w);
    DrawButterflies(w);
    DrawSpecials(w);
    DrawBoard(w);
    {
        std::ofstream meta(w.dir / "atlas.json", std::ios::binary | std::ios::trunc);
        meta << "{\n  \"pixelsPerUnit\": " << kPixelsPerUnit << ",\n  \"sprites\": [";
        for (size_t i = 0; i < w.names.size(); ++i) {
            meta << (i ? ",\n    \"" : "\n    \"") << w.names[i] << "\"";
        }
        meta << "\n  ]\n}\n";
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
    cairo_debug_reset_static_data();
    return w.ok ? 0 : 1;
}
