// The world map's sprites (atlas "Map"): the row boards with their stretch of the candy road,
// the stage buttons (open and locked), the newest stage's glow and marker, goal icons, star
// slots, the start area, the board past the last stage, gates, gold boxes, clouds, scenery
// and the map's HUD icons. Same look as the board: glossy candy colours, soft lilac and
// purple, round corners and white shines.
//
// The road: a row holds four buttons at x = -230, -77, 77, 230 (UI pixels, row centre 0).
// Boards 1 and 3 run left to right and turn down at the right end into the next row; boards
// 2 and 4 run right to left and turn down at the left end. Each board holds the quarter arc
// that enters it from the row above, the straight stretch, and the quarter arc that leaves
// it, so consecutive boards 1, 2, 3, 4, 1, ... join into one winding road.
#include "app/tools/art/ArtKit.h"

namespace art {

namespace {

constexpr int kRowW = 720;
constexpr int kRowH = 200;
constexpr double kRoadEnd = 230;   // x of the first and last button
constexpr double kTurn = 100;      // radius of the turns between rows
constexpr double kRoadWidth = 46;

const Rgb kInk = Hex(0x2E1C54);
const Rgb kCream = Hex(0xFFF4DC);

struct Ground {
    Rgb top, bottom, speck;
};

// One ground per board: mint meadow, lemon fields, strawberry hills, lilac jelly.
const Ground kGrounds[4] = {
    {Hex(0xB8EBA8), Hex(0x96D98A), Hex(0x74BE6C)},
    {Hex(0xFFE9A6), Hex(0xF6D57E), Hex(0xE2B75A)},
    {Hex(0xFFD0DE), Hex(0xF7B2C8), Hex(0xE48AA8)},
    {Hex(0xDCCBFF), Hex(0xC6B0F4), Hex(0xA58CDE)},
};

void FillVertical(cairo_t* cr, double top, double bottom, Rgb from, Rgb to) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(g, 1, to.r, to.g, to.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// Strokes the current path as the candy road: a dark edge, a caramel body and white dashes.
void StrokeRoad(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, kRoadWidth + 8);
    SetRgb(cr, Hex(0x9A5A2E), 0.85);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, kRoadWidth);
    SetRgb(cr, Hex(0xF4C27C));
    cairo_stroke_preserve(cr);
    const double dash[] = {14, 16};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A lollipop tree, a candy cane, an ice-cream cone or a jelly mushroom at (x, y), size s.
void PaintDeco(cairo_t* cr, int kind, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    switch (kind % 4) {
        case 0: {  // lollipop tree
            cairo_rectangle(cr, -s * 0.05, -s * 0.05, s * 0.1, s * 0.55);
            SetRgb(cr, Hex(0xFFF4DC));
            cairo_fill(cr);
            PaintGlossy(cr, [&] { PathCircle(cr, s * 0.6); }, Hex(0xFF6FA0), Hex(0xFFC0D8), Hex(0x9E1E52), s * 0.6);
            cairo_arc(cr, 0, 0, s * 0.16, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
            cairo_set_line_width(cr, s * 0.05);
            cairo_stroke(cr);
            break;
        }
        case 1: {  // candy cane
            cairo_move_to(cr, s * 0.12, s * 0.45);
            cairo_line_to(cr, s * 0.12, -s * 0.2);
            cairo_arc_negative(cr, -s * 0.05, -s * 0.2, s * 0.17, 0, kPi);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, s * 0.16);
            SetRgb(cr, Hex(0x7E0C22));
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, s * 0.11);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_stroke_preserve(cr);
            const double dash[] = {s * 0.08, s * 0.08};
            cairo_set_dash(cr, dash, 2, 0);
            SetRgb(cr, Hex(0xE8324A));
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
        case 2: {  // ice-cream cone
            cairo_move_to(cr, -s * 0.2, -s * 0.02);
            cairo_line_to(cr, s * 0.2, -s * 0.02);
            cairo_line_to(cr, 0, s * 0.5);
            cairo_close_path(cr);
            SetRgb(cr, Hex(0xE2A052));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, s * 0.03);
            SetRgb(cr, Hex(0x8A5224));
            cairo_stroke(cr);
            PaintGlossy(cr, [&] { cairo_arc(cr, 0, -s * 0.14, s * 0.24, 0, 2 * kPi); }, Hex(0x9EE6D2), Hex(0xE0FFF4),
                        Hex(0x2E8A72), s * 0.48);
            break;
        }
        default: {  // jelly mushroom
            cairo_rectangle(cr, -s * 0.1, 0, s * 0.2, s * 0.38);
            SetRgb(cr, kCream);
            cairo_fill(cr);
            PaintGlossy(
                cr,
                [&] {
                    cairo_move_to(cr, -s * 0.38, s * 0.04);
                    cairo_curve_to(cr, -s * 0.38, -s * 0.42, s * 0.38, -s * 0.42, s * 0.38, s * 0.04);
                    cairo_close_path(cr);
                },
                Hex(0x9A4CDF), Hex(0xDAB0FF), Hex(0x4A1A7E), s * 0.7);
            for (int i = -1; i <= 1; ++i) {
                cairo_arc(cr, i * s * 0.17, -s * 0.12 - (i == 0 ? s * 0.08 : 0), s * 0.05, 0, 2 * kPi);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
                cairo_fill(cr);
            }
            break;
        }
    }
    cairo_restore(cr);
}

// Board n (1..4), drawn in cairo space (y down) centred on the row.
void PaintBoard(cairo_t* cr, int n) {
    const Ground& g = kGrounds[n - 1];
    cairo_rectangle(cr, -kRowW / 2.0, -kRowH / 2.0, kRowW, kRowH);
    FillVertical(cr, -kRowH / 2.0, kRowH / 2.0, g.top, g.bottom);
    cairo_new_path(cr);
    // Sprinkles on the ground, the same on every run.
    unsigned seed = 977u * static_cast<unsigned>(n);
    for (int i = 0; i < 26; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = static_cast<double>(seed % kRowW) - kRowW / 2.0;
        seed = seed * 1103515245u + 12345u;
        const double y = static_cast<double>(seed % kRowH) - kRowH / 2.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (seed % 628) / 100.0);
        RoundedRect(cr, -6, -2, 12, 4, 2);
        SetRgb(cr, g.speck, 0.6);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Scenery at the board's edges, clear of the road and the buttons.
    PaintDeco(cr, n - 1, -160, 62, 64);
    PaintDeco(cr, n, 150, -64, 56);
    PaintDeco(cr, n + 1, 0, 66, 50);
    // The road. Left-to-right boards (1, 3) enter from above at the left and leave down at
    // the right; the others mirror that. In cairo space the row above is at y - 200.
    const double dir = (n % 2 == 1) ? 1.0 : -1.0;
    const double enterX = -dir * kRoadEnd;
    const double leaveX = dir * kRoadEnd;
    cairo_save(cr);
    cairo_new_path(cr);
    // Entering quarter: from the side point of the turn circle above down to the row's start.
    cairo_move_to(cr, enterX - dir * kTurn, -kRowH / 2.0);
    cairo_curve_to(cr, enterX - dir * kTurn, -kTurn * 0.45, enterX - dir * kTurn * 0.55, 0, enterX, 0);
    cairo_line_to(cr, leaveX, 0);
    cairo_curve_to(cr, leaveX + dir * kTurn * 0.55, 0, leaveX + dir * kTurn, kTurn * 0.45, leaveX + dir * kTurn,
                   kRowH / 2.0);
    StrokeRoad(cr);
    cairo_restore(cr);
}

// A round stage button: open (pink candy) or locked (grey lilac with a small padlock).
void PaintStageButton(cairo_t* cr, bool open) {
    const double s = 104;
    if (open) {
        PaintGlossy(cr, [&] { PathCircle(cr, s); }, Hex(0xFF7EB0), Hex(0xFFC6DC), Hex(0x9E1E52), s);
        cairo_arc(cr, 0, 2, s * 0.34, 0, 2 * kPi);
        SetRgb(cr, kCream);
        cairo_fill(cr);
    } else {
        PaintGlossy(cr, [&] { PathCircle(cr, s); }, Hex(0xB5ABC8), Hex(0xDCD6E8), Hex(0x5A5070), s);
        cairo_arc(cr, 0, 2, s * 0.34, 0, 2 * kPi);
        SetRgb(cr, Hex(0xECE8F2));
        cairo_fill(cr);
        // Padlock at the lower right.
        cairo_save(cr);
        cairo_translate(cr, s * 0.32, s * 0.30);
        cairo_arc(cr, 0, -8, 8, kPi, 2 * kPi);
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x5A5070));
        cairo_stroke(cr);
        RoundedRect(cr, -12, -8, 24, 18, 4);
        SetRgb(cr, Hex(0xFFC21A));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        SetRgb(cr, Hex(0x7A4A00));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void PathStar5(cairo_t* cr, double ro, double ri) {
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = (i % 2 == 0) ? ro : ri;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

void PaintStar(cairo_t* cr, double s, Rgb base, Rgb light, Rgb dark, double alpha) {
    cairo_push_group(cr);
    PaintGlossy(cr, [&] { PathStar5(cr, s * 0.5, s * 0.23); }, base, light, dark, s);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A goal icon on a small cream disc.
void PaintGoalIcon(cairo_t* cr, int kind) {
    const double s = 44;
    cairo_arc(cr, 0, 0, s / 2 - 1, 0, 2 * kPi);
    SetRgb(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
    const double k = s * 0.62;
    switch (kind) {
        case 0: PaintSweet(cr, kSweets[0], k); break;  // collect sweets
        case 1:  // wafer
            RoundedRect(cr, -k / 2, -k / 2, k, k, 4);
            SetRgb(cr, Hex(0xE6B56A));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            SetRgb(cr, Hex(0x8A5A24));
            cairo_stroke(cr);
            for (int i = 1; i < 3; ++i) {
                cairo_move_to(cr, -k / 2 + i * k / 3, -k / 2);
                cairo_line_to(cr, -k / 2 + i * k / 3, k / 2);
                cairo_move_to(cr, -k / 2, -k / 2 + i * k / 3);
                cairo_line_to(cr, k / 2, -k / 2 + i * k / 3);
            }
            cairo_stroke(cr);
            break;
        case 2:  // food: a cake slice
            cairo_move_to(cr, -k / 2, k / 3);
            cairo_line_to(cr, k / 2, k / 3);
            cairo_line_to(cr, k / 2, -k / 6);
            cairo_line_to(cr, -k / 2, k / 8);
            cairo_close_path(cr);
            SetRgb(cr, Hex(0xFFE2B0));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            SetRgb(cr, Hex(0x9A4200));
            cairo_stroke(cr);
            cairo_arc(cr, k / 3, -k / 4, k / 8, 0, 2 * kPi);
            SetRgb(cr, Hex(0xE8324A));
            cairo_fill(cr);
            break;
        case 3:  // bear
            for (int e = -1; e <= 1; e += 2) {
                cairo_arc(cr, e * k * 0.3, -k * 0.3, k * 0.15, 0, 2 * kPi);
                SetRgb(cr, Hex(0xB07040));
                cairo_fill(cr);
            }
            cairo_arc(cr, 0, 0, k * 0.38, 0, 2 * kPi);
            SetRgb(cr, Hex(0xC8844E));
            cairo_fill(cr);
            cairo_arc(cr, 0, k * 0.1, k * 0.15, 0, 2 * kPi);
            SetRgb(cr, Hex(0xFFE2C0));
            cairo_fill(cr);
            for (int e = -1; e <= 1; e += 2) {
                cairo_arc(cr, e * k * 0.14, -k * 0.08, k * 0.05, 0, 2 * kPi);
                SetRgb(cr, kInk);
                cairo_fill(cr);
            }
            break;
        case 4:  // ice cream
            PaintDeco(cr, 2, 0, -2, k * 1.1);
            break;
        case 5:  // jam jar
            RoundedRect(cr, -k * 0.35, -k * 0.25, k * 0.7, k * 0.7, 5);
            SetRgb(cr, Hex(0xC8203C));
            cairo_fill(cr);
            RoundedRect(cr, -k * 0.4, -k * 0.42, k * 0.8, k * 0.2, 3);
            SetRgb(cr, Hex(0xF0F0F0));
            cairo_fill(cr);
            break;
        default:  // stele: a stone tablet
            cairo_move_to(cr, -k * 0.3, k * 0.4);
            cairo_line_to(cr, -k * 0.3, -k * 0.15);
            cairo_arc(cr, 0, -k * 0.15, k * 0.3, kPi, 2 * kPi);
            cairo_line_to(cr, k * 0.3, k * 0.4);
            cairo_close_path(cr);
            SetRgb(cr, Hex(0x9AA0AE));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            SetRgb(cr, Hex(0x4A5060));
            cairo_stroke(cr);
            break;
    }
}

void PaintCloud(cairo_t* cr, double w, double h, int bumps) {
    cairo_new_path(cr);
    for (int i = 0; i < bumps; ++i) {
        const double t = (i + 0.5) / bumps;
        const double x = -w / 2 + w * t;
        const double r = h * (0.32 + 0.16 * std::sin(t * kPi));
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, h * 0.12 - r * 0.4, r, 0, 2 * kPi);
    }
    cairo_new_sub_path(cr);
    RoundedRect(cr, -w / 2 + h * 0.1, -h * 0.05, w - h * 0.2, h * 0.38, h * 0.19);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_fill(cr);
}

void PaintGoldBox(cairo_t* cr, bool open) {
    RoundedRect(cr, -28, -6, 56, 30, 5);
    SetRgb(cr, Hex(0xC67A28));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, Hex(0x6A3A0A));
    cairo_stroke(cr);
    if (open) {
        for (int i = -1; i <= 1; ++i) {
            cairo_arc(cr, i * 12, -8 - (i == 0 ? 6 : 0), 9, 0, 2 * kPi);
            SetRgb(cr, Hex(0xFFD23A));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            SetRgb(cr, Hex(0x9A6200));
            cairo_stroke(cr);
        }
        RoundedRect(cr, -30, -26, 60, 10, 4);
    } else {
        RoundedRect(cr, -30, -20, 60, 16, 5);
    }
    SetRgb(cr, Hex(0xE8963A));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, Hex(0x6A3A0A));
    cairo_stroke(cr);
    RoundedRect(cr, -6, -10, 12, 14, 3);
    SetRgb(cr, Hex(0xFFD23A));
    cairo_fill(cr);
}

// A white glyph with a dark rim on a transparent square.
void PaintGlyph(cairo_t* cr, const std::function<void()>& shape) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    shape();
    cairo_set_line_width(cr, 8);
    SetRgb(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

}  // namespace

void DrawMapAtlas(Writer& w) {
    for (int n = 1; n <= 4; ++n) {
        w.Sprite("stage_backboard_" + std::to_string(n), kRowW, kRowH, [n](cairo_t* cr) { PaintBoard(cr, n); });
    }
    // The meadow under the whole map, for the edges of tall screens (plain, drawn untinted).
    w.Sprite("map_ground", 16, 16, [](cairo_t* cr) {
        cairo_rectangle(cr, -8, -8, 16, 16);
        SetRgb(cr, kGrounds[0].top);
        cairo_fill(cr);
    });
    // The start area above stage 1: the road begins at a candy gate in the meadow.
    w.Sprite("map_top", kRowW, 240, [](cairo_t* cr) {
        cairo_rectangle(cr, -kRowW / 2.0, -120, kRowW, 240);
        FillVertical(cr, -120, 120, Hex(0xCFF3C2), kGrounds[0].top);
        cairo_new_path(cr);
        cairo_move_to(cr, -kRoadEnd - kTurn, 20);
        cairo_line_to(cr, -kRoadEnd - kTurn, 120);
        StrokeRoad(cr);
        // The gate: two striped posts and an arch.
        for (int side = -1; side <= 1; side += 2) {
            RoundedRect(cr, -kRoadEnd - kTurn + side * 44 - 9, -40, 18, 70, 6);
            SetRgb(cr, Hex(0xFFFFFF));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 3);
            SetRgb(cr, Hex(0xE8324A));
            cairo_stroke(cr);
        }
        cairo_arc(cr, -kRoadEnd - kTurn, -40, 44, kPi, 2 * kPi);
        cairo_set_line_width(cr, 12);
        SetRgb(cr, Hex(0xE8508E));
        cairo_stroke(cr);
        PaintDeco(cr, 0, 60, -20, 80);
        PaintDeco(cr, 2, 200, 30, 70);
        PaintDeco(cr, 3, -40, 60, 60);
        PaintDeco(cr, 1, 300, -60, 60);
    });
    // Past the last stage: a fenced board with traffic cones, more stages to come.
    w.Sprite("map_prepare", 620, 170, [](cairo_t* cr) {
        PaintPlate(cr, 460, 110, 24, Hex(0xFFF4DC), Hex(0xF2D8B0), false, 6, Hex(0x9A5A2E));
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, side * 270, 30);
            cairo_move_to(cr, -22, 40);
            cairo_line_to(cr, 22, 40);
            cairo_line_to(cr, 6, -34);
            cairo_line_to(cr, -6, -34);
            cairo_close_path(cr);
            SetRgb(cr, Hex(0xFF8519));
            cairo_fill(cr);
            cairo_rectangle(cr, -14, 0, 28, 10);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    });
    w.Sprite("stage_bg_01", 112, 112, [](cairo_t* cr) { PaintStageButton(cr, false); });
    w.Sprite("stage_bg_02", 112, 112, [](cairo_t* cr) { PaintStageButton(cr, true); });
    w.Sprite("stage_glow", 176, 176, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 30, 0, 0, 86);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.6, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.85, 0.3, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 86, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // The marker over the newest stage: a candy pin pointing down.
    w.Sprite("stage_marker", 72, 88, [](cairo_t* cr) {
        PaintGlossy(
            cr,
            [&] {
                cairo_move_to(cr, 0, 40);
                cairo_curve_to(cr, -10, 20, -32, 6, -32, -12);
                cairo_arc(cr, 0, -12, 32, kPi, 2 * kPi);
                cairo_curve_to(cr, 32, 6, 10, 20, 0, 40);
                cairo_close_path(cr);
            },
            Hex(0x34B845), Hex(0xA6EE74), Hex(0x145C1E), 70);
        cairo_save(cr);
        cairo_translate(cr, 0, -12);
        PaintStar(cr, 30, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 1.0);
        cairo_restore(cr);
    });
    for (int i = 0; i <= 6; ++i) {
        w.Sprite("button" + std::to_string(i), 48, 48, [i](cairo_t* cr) { PaintGoalIcon(cr, i); });
    }
    w.Sprite("map_star", 36, 36, [](cairo_t* cr) { PaintStar(cr, 34, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 1.0); });
    w.Sprite("star_blank_02", 36, 36, [](cairo_t* cr) {
        PaintStar(cr, 34, Hex(0xE7D7B0), Hex(0xFFF6E0), Hex(0x8A7A5A), 1.0);
    });
    w.Sprite("star_blank_03", 36, 36, [](cairo_t* cr) {
        PaintStar(cr, 34, Hex(0xB5ABC8), Hex(0xDCD6E8), Hex(0x5A5070), 0.55);
    });
    // A gate across the road: a candy fence with a star plate for the count needed.
    w.Sprite("map_gate", 220, 96, [](cairo_t* cr) {
        for (int i = -2; i <= 2; ++i) {
            RoundedRect(cr, i * 42 - 8, -30, 16, 64, 7);
            SetRgb(cr, Hex(0xFFFFFF));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 3);
            SetRgb(cr, Hex(0xE8508E));
            cairo_stroke(cr);
        }
        RoundedRect(cr, -104, -8, 208, 16, 8);
        SetRgb(cr, Hex(0xE8508E));
        cairo_fill(cr);
        PaintPlate(cr, 92, 50, 20, Hex(0x4A2C7E), kInk, false, 4, Hex(0xFFC21A));
        cairo_save(cr);
        cairo_translate(cr, -26, 0);
        PaintStar(cr, 30, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 1.0);
        cairo_restore(cr);
    });
    w.Sprite("map_goldbox", 72, 64, [](cairo_t* cr) { PaintGoldBox(cr, false); });
    w.Sprite("map_goldbox_open", 72, 64, [](cairo_t* cr) { PaintGoldBox(cr, true); });
    w.Sprite("map_cloud_1", 240, 110, [](cairo_t* cr) { PaintCloud(cr, 220, 100, 4); });
    w.Sprite("map_cloud_2", 180, 90, [](cairo_t* cr) { PaintCloud(cr, 160, 80, 3); });
    w.Sprite("map_cloud_3", 300, 120, [](cairo_t* cr) { PaintCloud(cr, 280, 110, 5); });
    const char* decos[] = {"map_deco_lolly", "map_deco_cane", "map_deco_cone", "map_deco_mushroom"};
    for (int i = 0; i < 4; ++i) {
        w.Sprite(decos[i], 96, 128, [i](cairo_t* cr) { PaintDeco(cr, i, 0, 0, 92); });
    }
    // HUD icons.
    w.Sprite("icon_gamecenter", 80, 80, [](cairo_t* cr) {
        PaintGlyph(cr, [&] {
            cairo_move_to(cr, -22, -26);
            cairo_line_to(cr, 22, -26);
            cairo_curve_to(cr, 22, 4, 10, 10, 6, 12);
            cairo_line_to(cr, 6, 20);
            cairo_line_to(cr, 16, 28);
            cairo_line_to(cr, -16, 28);
            cairo_line_to(cr, -6, 20);
            cairo_line_to(cr, -6, 12);
            cairo_curve_to(cr, -10, 10, -22, 4, -22, -26);
            cairo_close_path(cr);
        });
    });
    for (const char* name : {"icon_special", "icon_special2"}) {
        const bool second = std::string(name) == "icon_special2";
        w.Sprite(name, 80, 80, [second](cairo_t* cr) {
            PaintPlate(cr, 56, 44, 8, second ? Hex(0x94D4FF) : Hex(0xFFB0D4), second ? Hex(0x2C87EE) : Hex(0xE8508E),
                       false, 4, kInk);
            cairo_rectangle(cr, -5, -22, 10, 44);
            SetRgb(cr, Hex(0xFFC21A));
            cairo_fill(cr);
            cairo_arc(cr, -9, -28, 8, 0, 2 * kPi);
            cairo_arc(cr, 9, -28, 8, 0, 2 * kPi);
            cairo_fill(cr);
        });
    }
    for (const char* name : {"sale_text", "sale_text2", "freecoin_free", "freecoin_free2"}) {
        w.Sprite(name, 96, 36, [](cairo_t* cr) { PaintPlate(cr, 92, 30, 14, Hex(0xFF8A98), Hex(0xE8324A), false, 3, Hex(0x7E0C22)); });
    }
    w.Sprite("map_mypos", 96, 96, [](cairo_t* cr) {
        PaintGlossy(cr, [&] { PathCircle(cr, 86); }, Hex(0x34B845), Hex(0xA6EE74), Hex(0x145C1E), 86);
        PaintGlyph(cr, [&] {
            cairo_move_to(cr, 0, 20);
            cairo_line_to(cr, -18, -2);
            cairo_line_to(cr, -7, -2);
            cairo_line_to(cr, -7, -20);
            cairo_line_to(cr, 7, -20);
            cairo_line_to(cr, 7, -2);
            cairo_line_to(cr, 18, -2);
            cairo_close_path(cr);
        });
    });
    // The break board over a stage button and its two bursts.
    w.Sprite("map_break_board", 112, 112, [](cairo_t* cr) {
        PaintPlate(cr, 100, 100, 20, Hex(0xC8A47A), Hex(0x9A7448), true, 5, Hex(0x5A3A1A));
        cairo_move_to(cr, -40, -20);
        cairo_line_to(cr, -5, 6);
        cairo_line_to(cr, 10, -12);
        cairo_line_to(cr, 40, 24);
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x5A3A1A));
        cairo_stroke(cr);
    });
    w.Sprite("map_burst", 128, 128, [](cairo_t* cr) {
        for (int i = 0; i < 10; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * kPi / 5);
            cairo_translate(cr, 0, -42);
            PaintStar(cr, 22, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 0.9);
            cairo_restore(cr);
        }
    });
}

}  // namespace art
