// Shared drawing kit of the art generator: colours, the sweets' palette and silhouettes,
// glossy fills, arrows and plates, and the writer that saves one PNG per sprite into an
// atlas folder. Every atlas family (one source file under app/tools/art/) draws with it.
#pragma once
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace art {

constexpr int kCell = 144;          // one board cell in pixels (0.72 world units)
constexpr int kPixelsPerUnit = 200;  // 144 px = 0.72 units
constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

// Takes 0xRRGGBB and ignores bits above the low 24. For example 0xFF8519 gives r = 255/255 = 1.0,
// g = 133/255 = 0.52 and b = 25/255 = 0.10, the 0 to 1 range cairo expects.
inline Rgb Hex(unsigned v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// A new shape needs a case in PathOf, which has no default and would add no path for it.
// PaintSweet gives extra detail to Leaf, Diamond and Candy only.
enum class Shape { Heart, Star, Leaf, Drop, Diamond, Candy };

// PaintGlossy uses light at the highlight, base in the middle of the gradient, and dark for the
// rim and, mixed in, for the gradient's outer edge.
struct Sweet {
    Shape shape;
    Rgb base, light, dark;
};

// ColorType order: RED 1, YELLOW 2, GREEN 3, BLUE 4, PURPLE 5, ORANGE 6.
inline const Sweet kSweets[6] = {
    {Shape::Heart, Hex(0xE8324A), Hex(0xFF8A98), Hex(0x7E0C22)},
    {Shape::Star, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200)},
    {Shape::Leaf, Hex(0x34B845), Hex(0xA6EE74), Hex(0x145C1E)},
    {Shape::Drop, Hex(0x2C87EE), Hex(0x94D4FF), Hex(0x0C3F8C)},
    {Shape::Diamond, Hex(0x9A4CDF), Hex(0xDAB0FF), Hex(0x4A1A7E)},
    {Shape::Candy, Hex(0xFF8519), Hex(0xFFC884), Hex(0x9A4200)},
};

// Replaces the context's current source, so a gradient set earlier is no longer used by later
// fills and strokes.
inline void SetRgb(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// ---- silhouettes, centred on (0, 0), about s across ----------------------------------

inline void PathHeart(cairo_t* cr, double s) {
    double h = s / 2;
    // Cairo's y axis points down, so this positive y is the bottom tip; the notch between the
    // lobes is at -h * 0.55.
    cairo_move_to(cr, 0, h * 0.92);
    cairo_curve_to(cr, -h * 0.35, h * 0.62, -h * 1.02, h * 0.22, -h * 0.98, -h * 0.30);
    cairo_curve_to(cr, -h * 0.95, -h * 0.78, -h * 0.40, -h * 1.00, 0, -h * 0.55);
    cairo_curve_to(cr, h * 0.40, -h * 1.00, h * 0.95, -h * 0.78, h * 0.98, -h * 0.30);
    cairo_curve_to(cr, h * 1.02, h * 0.22, h * 0.35, h * 0.62, 0, h * 0.92);
    cairo_close_path(cr);
}

inline void PathStar(cairo_t* cr, double s) {
    // Five points with softened tips: straight edges meeting through short curves.
    double ro = s * 0.52, ri = s * 0.25;
    // Ten corners, outer tips at even indices and inner corners at odd ones. Index 0 points
    // straight up. The shift of s * 0.04 evens out the height: for s = 100 the top tip is at y =
    // -52 + 4 = -48 and the lowest tips at about 42 + 4 = 46.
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
        // Adding 9 instead of subtracting 1 keeps the index from going negative: for i = 0 the
        // previous corner is 9.
        auto prev = pts[(i + 9) % 10], cur = pts[i], next = pts[(i + 1) % 10];
        // Share of each adjoining edge that the rounding takes: 16% at the tips, 10% at the inner
        // corners. The line stops at a, and the curve goes on to b with both control points on the
        // corner itself, which it approaches but does not reach.
        double t = (i % 2 == 0) ? 0.16 : 0.10;
        auto a = lerp(cur, prev, t), b = lerp(cur, next, t);
        if (i == 0) cairo_move_to(cr, a.first, a.second);
        else cairo_line_to(cr, a.first, a.second);
        cairo_curve_to(cr, cur.first, cur.second, cur.first, cur.second, b.first, b.second);
    }
    cairo_close_path(cr);
}

inline void PathLeaf(cairo_t* cr, double s) {
    // A leaf tilted 45 degrees: two arcs meeting in pointed ends.
    double h = s / 2;
    // Cairo transforms path points as they are added, and save/restore does not cover the path.
    // The restore below therefore undoes the rotation for the caller while the leaf stays tilted.
    // For s = 100 the tip (0, -51) lands at about (-36, -36), the upper left.
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 4);
    cairo_move_to(cr, 0, -h * 1.02);
    cairo_curve_to(cr, h * 0.78, -h * 0.55, h * 0.78, h * 0.55, 0, h * 1.02);
    cairo_curve_to(cr, -h * 0.78, h * 0.55, -h * 0.78, -h * 0.55, 0, -h * 1.02);
    cairo_close_path(cr);
    cairo_restore(cr);
}

inline void PathDrop(cairo_t* cr, double s) {
    double h = s / 2;
    cairo_move_to(cr, 0, -h * 1.0);
    cairo_curve_to(cr, h * 0.25, -h * 0.55, h * 0.82, -h * 0.10, h * 0.82, h * 0.30);
    cairo_curve_to(cr, h * 0.82, h * 0.78, h * 0.42, h * 1.0, 0, h * 1.0);
    cairo_curve_to(cr, -h * 0.42, h * 1.0, -h * 0.82, h * 0.78, -h * 0.82, h * 0.30);
    cairo_curve_to(cr, -h * 0.82, -h * 0.10, -h * 0.25, -h * 0.55, 0, -h * 1.0);
    cairo_close_path(cr);
}

inline void PathDiamond(cairo_t* cr, double s) {
    // A cut gem: flat table on top, pointed below.
    double h = s / 2;
    // PaintSweet's facet lines repeat these heights (-0.78 and -0.22 of h) and the bottom point,
    // so a change here has to be made there too.
    cairo_move_to(cr, -h * 0.50, -h * 0.78);
    cairo_line_to(cr, h * 0.50, -h * 0.78);
    cairo_line_to(cr, h * 0.98, -h * 0.22);
    cairo_line_to(cr, 0, h * 0.98);
    cairo_line_to(cr, -h * 0.98, -h * 0.22);
    cairo_close_path(cr);
}

inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path the first arc would be joined by a line to whatever point was
    // current. The straight sides come from the same joining rule, as each arc connects to the end
    // of the one before. r should be at most half the shorter side, or the corners overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

inline void PathCandy(cairo_t* cr, double s) {
    // The body takes only 80% of s, leaving room for the wrapper twists PaintSweet adds. For s =
    // 100 it is 80 wide with a corner radius of 16.8.
    double h = s / 2 * 0.80;
    RoundedRect(cr, -h, -h, 2 * h, 2 * h, h * 0.42);
}

// Starts no sub-path of its own, so call it with an empty path; otherwise a line joins the
// previous point to the circle.
inline void PathCircle(cairo_t* cr, double s) { cairo_arc(cr, 0, 0, s / 2, 0, 2 * kPi); }

// A rounded plate centred on (0, 0): a gradient from `from` (top, or top-left when
// diagonal) to `to`, and a rim.
inline void PaintPlate(cairo_t* cr, double w, double h, double radius, Rgb from, Rgb to, bool diagonal, double rimWidth,
                Rgb rim) {
    RoundedRect(cr, -w / 2, -h / 2, w, h, radius);
    cairo_pattern_t* g = diagonal ? cairo_pattern_create_linear(-w / 2, -h / 2, w / 2, h / 2)
                                  : cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(g, 1, to.r, to.g, to.b);
    cairo_set_source(cr, g);
    // Keeps the path so the stroke below can reuse it. The stroke is centred on the edge, so the
    // plate extends rimWidth / 2 beyond w and h on each side.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops only the one from
    // creation.
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, rimWidth);
    SetRgb(cr, rim);
    cairo_stroke(cr);
}

// Only adds to the current path; filling, stroking or clipping is up to the caller.
inline void PathOf(cairo_t* cr, Shape shape, double s) {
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
inline void PaintGlossy(cairo_t* cr, const std::function<void()>& path, Rgb base, Rgb light, Rgb dark, double s) {
    // Drop shadow.
    cairo_save(cr);
    cairo_translate(cr, 0, s * 0.045);
    // The callback runs three times, for shadow, body and clip. Each time it must build the whole
    // outline from an empty path and leave the transform as it found it.
    path();
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);

    // Body.
    path();
    // The gradient runs from a small circle at the upper left to a large centred one. For s = 100
    // that is radius 4 at (-16, -22) to radius 62 at (0, 0).
    cairo_pattern_t* g = cairo_pattern_create_radial(-s * 0.16, -s * 0.22, s * 0.04, 0, 0, s * 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0.0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
    // The outer stop is 72% base and 28% dark. With a base red of 1.0 and a dark red of 0.60 it
    // comes to 0.72 + 0.17 = 0.89.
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
    // The clip uses up the path and stays in force until the outer restore, so neither highlight
    // can spill over the rim's outer half or beyond.
    cairo_clip(cr);
    // The inner save confines the scale that turns a unit circle into an ellipse, 44 by 22 for s =
    // 100. It must be undone before the small dot below, whose coordinates are in unscaled units.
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

inline void PaintSweet(cairo_t* cr, const Sweet& sw, double s) {
    PaintGlossy(cr, [&] { PathOf(cr, sw.shape, s); }, sw.base, sw.light, sw.dark, s);
    if (sw.shape == Shape::Leaf) {
        // Leaf vein.
        cairo_save(cr);
        // The same tilt as PathLeaf, so the vein runs along the line between the leaf's two tips.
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
        // All facet lines go into one path and are stroked once, so the translucent colour does
        // not darken where they meet.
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
            // side mirrors the twist. For s = 100 it starts at x = ±40, the edge of the candy
            // body, and flares from 20 to 34 high at x = ±50.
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
        // Three diagonal bands rising to the right. For s = 100 each is 14 wide horizontally and
        // they are 26 apart, leaving gaps of 12. Their ends run past the body and rely on the
        // clip.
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
inline void PaintEmblem(cairo_t* cr, Shape shape, double s, Rgb rim) {
    PathOf(cr, shape, s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, rim, 0.9);
    cairo_stroke(cr);
}

// A double-headed arrow along the x axis from -len/2 to len/2.
inline void PathDoubleArrow(cairo_t* cr, double len, double shaft, double head) {
    // head is half the arrowhead's height, while shaft is the full thickness. The head's length hl
    // is 1.05 times head, so len must exceed 2 * hl (about 40 for a head of 19) or the two heads
    // run into each other.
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

// angle is in radians: 0 lies horizontal, kPi / 2 vertical. The default shaft and head are fixed
// sizes that do not follow len.
inline void PaintArrow(cairo_t* cr, double angle, Rgb rim, double len, double shaft = 15, double head = 19) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    PathDoubleArrow(cr, len, shaft, head);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, shaft * 0.5);
    SetRgb(cr, rim, 0.95);
    // The rim is stroked before the white fill, which then covers its inner half. With a shaft of
    // 15 the line is 7.5 wide and 3.75 of it shows.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

inline void PaintFuseBomb(cairo_t* cr, Rgb base, Rgb light, Rgb dark, double s) {
    // Fuse: a short curved rope from the top right with a spark.
    cairo_move_to(cr, s * 0.26, -s * 0.30);
    // The rope starts about 0.40 s from the centre, inside the body's radius of 0.42 s, so
    // painting the body afterwards hides its lower end.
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
    // Placed at the rope's end. The longest rays reach 0.61 s above the centre and 0.55 s to the
    // right, so the bomb needs a canvas larger than s.
    cairo_translate(cr, s * 0.45, -s * 0.51);
    for (int i = 0; i < 8; ++i) {
        // Rays alternate between long ones along the axes and short diagonals, 10 and 6 for s =
        // 100. Their round ends come from the line cap set for the rope, which is still in force.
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
    // Must already exist, as nothing here creates it.
    std::filesystem::path dir;
    std::vector<std::string> names;
    // Nine-slice borders (left, bottom, right, top in pixels) of sprites the UI stretches.
    std::vector<std::pair<std::string, std::array<int, 4>>> borders;
    // Turns false on the first failed sprite and is never set back, so one check after the last
    // Sprite call covers the whole run.
    bool ok = true;

    // The order is left, bottom, right, top. The name is not checked against the sprites, and a
    // repeated call adds a second entry.
    void Borders(const std::string& name, int left, int bottom, int right, int top) {
        borders.push_back({name, {left, bottom, right, top}});
    }

    void Sprite(const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw) {
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surf);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
        // Puts the origin at the canvas centre, where the silhouettes and painters expect it. The
        // new surface starts fully transparent.
        cairo_translate(cr, w / 2.0, h / 2.0);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surf);
        // The image is written under a temporary name and renamed only once complete, so a failed
        // write leaves an earlier PNG of that name untouched.
        std::filesystem::path tmp = dir / (name + ".png.tmp");
        std::filesystem::path out = dir / (name + ".png");
        if (cairo_surface_write_to_png(surf, tmp.string().c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "art_gen: cannot write %s\n", tmp.string().c_str());
            ok = false;
        } else {
            std::error_code ec;
            // The error_code form reports failure through ec instead of throwing, so the surface
            // below is still released.
            std::filesystem::rename(tmp, out, ec);
            if (ec) {
                std::fprintf(stderr, "art_gen: cannot rename %s\n", out.string().c_str());
                ok = false;
            }
        }
        cairo_surface_destroy(surf);
        // The name is recorded even when writing failed, so names is a list of what exists on disk
        // only while ok is true.
        names.push_back(name);
    }
};

// Pads to at least two digits and never cuts: 7 gives "07", 12 gives "12", 123 gives "123".
inline std::string Two(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace art
