// The obstacle atlas ("Obstacles"): floors, covers, cages and blocks with their damage
// frames, steles, ice cream, rings, magic-colour floors, trees, creators, conveyer belts and
// the drop-direction arrows. Frame k of a breakable kind shows k layers left.
#include "app/tools/art/ArtKit.h"

namespace art {
namespace {

// Distance from the middle of a cell to its edge. Cell pictures here are drawn around the origin
// with y growing downwards, so (-kHalf, kHalf) is the lower left corner of a cell. The cake
// quarters and the belt corners hang on such corner points.
constexpr double kHalf = kCell / 2.0;

// Strokes one white zigzag from (x0, y0) through the points in steps, which are absolute positions
// and not offsets from the previous point. It adds to the current path without clearing it first,
// so callers must have filled or stroked their own path before. The width, round caps and white
// colour stay set on cr afterwards.
void Crack(cairo_t* cr, double x0, double y0, const std::vector<std::pair<double, double>>& steps, double width,
           double alpha) {
    cairo_move_to(cr, x0, y0);
    for (const auto& [x, y] : steps) cairo_line_to(cr, x, y);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_stroke(cr);
}

// Writes a copy of an already drawn sprite under another name (the goal bar's pictures).
void Alias(Writer& w, const std::string& from, const std::string& to) {
    // With an error_code the copy reports failure through ec and does not throw, so one missing
    // picture does not end the run. The source png must already be on disk, which is why aliases
    // are made after the drawing.
    std::error_code ec;
    std::filesystem::copy_file(w.dir / (from + ".png"), w.dir / (to + ".png"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "art_gen: cannot copy %s to %s\n", from.c_str(), to.c_str());
        // A failure is only noted here and the remaining pictures are still made; w.ok carries it
        // on to whoever holds the Writer.
        w.ok = false;
    }
    w.names.push_back(to);
}

// ---- floors under the piece ----------------------------------------------------------

// A golden waffle tile; more layers, deeper colour and a thicker rim.
void DrawWafer(Writer& w) {
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("wafer_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            // t spreads the three frames over 0, 0.5 and 1, so each colour below is a start value
            // minus its full change times t. The red of the top goes 0.98, 0.94, 0.90.
            const double t = (k - 1) / 2.0;
            const Rgb top = {0.98 - 0.08 * t, 0.82 - 0.12 * t, 0.48 - 0.14 * t};
            const Rgb bottom = {0.86 - 0.12 * t, 0.62 - 0.14 * t, 0.28 - 0.10 * t};
            // The rim width 3 + 2 * k gives 5, 7 and 9 for one, two and three layers.
            PaintPlate(cr, 138, 138, 16, top, bottom, true, 3 + 2 * k, {0.55 - 0.1 * t, 0.34 - 0.08 * t, 0.12});
            cairo_save(cr);
            // The grid lines run to 70 on each side, past the plate's inner area. This clip cuts
            // them off at 66 so they do not cross the rim.
            RoundedRect(cr, -66, -66, 132, 132, 14);
            cairo_clip(cr);
            cairo_set_line_width(cr, 4 + k);
            cairo_set_source_rgba(cr, 0.55, 0.32, 0.10, 0.45 + 0.12 * k);
            // Lines fall at -66, -40, -14, 12, 38 and 64 in both directions. They are gathered
            // into one path and stroked once, so the half transparent colour does not get darker
            // where two lines cross.
            for (double o = -66; o <= 66; o += 26) {
                cairo_move_to(cr, o, -70);
                cairo_line_to(cr, o, 70);
                cairo_move_to(cr, -70, o);
                cairo_line_to(cr, 70, o);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            // Layer ticks along the top edge.
            for (int i = 0; i < k; ++i) {
                // Ticks sit at x = -16, 0 and 16 and fill up from the left, so a single layer has
                // its tick left of the middle.
                cairo_arc(cr, -16 + i * 16, -56, 4, 0, 2 * kPi);
                cairo_set_source_rgba(cr, 1, 0.96, 0.8, 0.9);
                cairo_fill(cr);
            }
        });
    }
}

void DrawJam(Writer& w) {
    // A berry jam splat growing over 8 frames; the last covers the cell.
    for (int k = 1; k <= 8; ++k) {
        w.Sprite("jam_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            // The radius grows by 6.25 a frame, from 24.25 in frame 1 to 68 in frame 8.
            const double r = 18 + 50.0 * k / 8.0;
            cairo_save(cr);
            cairo_new_path(cr);
            for (int i = 0; i <= 24; ++i) {
                const double a = i * 2 * kPi / 24;
                // The wobble depends on the point number alone, not on chance or on k. Each run
                // therefore gives the same blot, and the blot keeps its outline while it grows.
                const double wobble = 1.0 + 0.10 * std::sin(i * 2.3) + 0.06 * std::cos(i * 3.7);
                // The limit keeps the largest blots inside the cell. The wobble adds at most 16
                // percent, so frame 8 could reach 68 * 1.16 = 78.9 without it, while frame 6 stays
                // below 65 and is not touched.
                const double rr = std::min(r * wobble, 70.0);
                const double x = rr * std::cos(a), y = rr * std::sin(a);
                if (i == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_radial(-10, -14, 4, 0, 0, r + 6);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.35, 0.55, 0.92);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.62, 0.06, 0.26, 0.92);
            cairo_set_source(cr, g);
            // The path is kept so that the same outline can be stroked below.
            cairo_fill_preserve(cr);
            // The context holds its own reference to the pattern since cairo_set_source, so this
            // only gives up ours. Leaving it out would leak one pattern per frame; the other
            // gradients in the atlas follow the same pattern.
            cairo_pattern_destroy(g);
            cairo_set_line_width(cr, 3);
            cairo_set_source_rgba(cr, 0.42, 0.02, 0.16, 0.9);
            cairo_stroke(cr);
            cairo_restore(cr);
            // Place and size of the shine are fractions of r, so it moves and grows with the blot.
            cairo_arc(cr, -r * 0.35, -r * 0.4, r * 0.14, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
            cairo_fill(cr);
        });
    }
}

void DrawMagicColor(Writer& w) {
    // A rainbow rosette floor; its frames turn the colours round; a white pointer on top.
    for (int k = 1; k <= 4; ++k) {
        w.Sprite("magic_color_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            // A dark disc, 6 px wider than the wedges. It shows as a border around them and also
            // tints them, since they are painted at 0.75 opacity.
            cairo_arc(cr, 0, 0, 66, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.20, 0.10, 0.32, 0.55);
            cairo_fill(cr);
            for (int i = 0; i < 6; ++i) {
                // A wedge is a sixth of the circle, 60 degrees, and each frame turns the wheel by
                // a quarter of that. Frames 1 to 4 stand at 15, 30, 45 and 60 degrees, so in frame
                // 4 each colour has moved on by one whole wedge.
                const double a0 = (i + k * 0.25) * kPi / 3, a1 = a0 + kPi / 3;
                // Starting at the centre turns the arc into a pie slice: cairo_arc first draws a
                // line from the current point to the start of the arc.
                cairo_move_to(cr, 0, 0);
                cairo_arc(cr, 0, 0, 60, a0, a1);
                cairo_close_path(cr);
                SetRgb(cr, kSweets[i].base, 0.75);
                cairo_fill(cr);
            }
            cairo_arc(cr, 0, 0, 60, 0, 2 * kPi);
            cairo_set_line_width(cr, 4);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_stroke(cr);
        });
    }
    // The pointer is a sprite of its own because it must not turn with the frames. Its tip is at
    // the top of the cell, y = -64.
    w.Sprite("magic_color_pointer", kCell, kCell, [](cairo_t* cr) {
        cairo_move_to(cr, 0, -64);
        cairo_line_to(cr, 10, -46);
        cairo_line_to(cr, -10, -46);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgb(cr, 0.3, 0.16, 0.45);
        cairo_stroke(cr);
    });
}

// ---- covers and cages over the piece ---------------------------------------------------

void DrawIceCage(Writer& w) {
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("ice_cage_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            RoundedRect(cr, -68, -68, 136, 136, 18);
            cairo_pattern_t* g = cairo_pattern_create_linear(-68, -68, 68, 68);
            // More layers make the ice less transparent: this corner has an opacity of 0.40, 0.50
            // and 0.60 for k = 1, 2 and 3, and the opposite one is 0.08 higher.
            cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.96, 1.0, 0.30 + 0.10 * k);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.75, 0.95, 0.38 + 0.10 * k);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            cairo_set_line_width(cr, 3 + 2 * k);
            cairo_set_source_rgba(cr, 0.92, 0.98, 1.0, 0.95);
            cairo_stroke(cr);
            // Frost on the upper left, and cracks as the ice wears thin.
            RoundedRect(cr, -58, -60, 60, 14, 7);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
            cairo_fill(cr);
            // Cracks add up as layers go: none at k = 3, this one at k = 2, and this one plus two
            // more at k = 1. Keeping the first crack in the last frame makes the damage look
            // continuous from one frame to the next.
            if (k <= 2) Crack(cr, 40, -60, {{22, -30}, {34, -10}, {12, 18}}, 3, 0.9);
            if (k <= 1) {
                Crack(cr, -62, 30, {{-34, 14}, {-24, 34}, {4, 40}}, 3, 0.9);
                Crack(cr, 60, 44, {{36, 30}, {30, 60}}, 3, 0.9);
            }
        });
    }
}

void DrawLollyCage(Writer& w) {
    // Striped candy bars in front of the piece: three layers, three kinds of bars.
    auto bar = [](cairo_t* cr, double x0, double y0, double x1, double y1) {
        // One line is stroked three times: a dark one 15 wide, a pale one 10 wide on top, and the
        // red dashes last. That leaves 2.5 px of dark edge on either side. The first two strokes
        // must preserve the path for the next one.
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 15);
        cairo_set_source_rgb(cr, 0.55, 0.10, 0.25);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 10);
        cairo_set_source_rgb(cr, 1.0, 0.95, 0.97);
        cairo_stroke_preserve(cr);
        const double dashes[] = {8, 8};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_source_rgb(cr, 0.93, 0.24, 0.42);
        cairo_stroke(cr);
        // The dash pattern is part of the context's state. Without this reset the outline and the
        // pale body of the next bar would be dashed as well.
        cairo_set_dash(cr, nullptr, 0, 0);
    };
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("lolly_cage_" + std::to_string(k), kCell, kCell, [k, bar](cairo_t* cr) {
            bar(cr, -34, -62, -34, 62);
            bar(cr, 34, -62, 34, 62);
            // Bars build up with the layers: two upright ones in every frame, two level ones
            // across them from k = 2, and studs on the crossings at k = 3.
            if (k >= 2) {
                bar(cr, -62, -34, 62, -34);
                bar(cr, -62, 34, 62, 34);
            }
            if (k >= 3) {
                for (int i = 0; i < 4; ++i) {
                    // i = 0 to 3 gives (-34, -34), (34, -34), (-34, 34) and (34, 34), the points
                    // where the bars cross. These must change together with the bar positions
                    // above.
                    const double x = (i % 2 == 0) ? -34 : 34, y = (i < 2) ? -34 : 34;
                    PaintGlossy(cr, [&] { cairo_arc(cr, x, y, 11, 0, 2 * kPi); }, Hex(0xFF5C8A), Hex(0xFFC2D4),
                                Hex(0x8A1438), 22);
                }
            }
        });
    }
}

void DrawBottle(Writer& w) {
    // A glass bottle dome over the piece with a keyhole plate; thinner glass as layers go.
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("bottle_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            cairo_move_to(cr, -58, 64);
            cairo_line_to(cr, -58, -10);
            cairo_curve_to(cr, -58, -50, -30, -62, -16, -62);
            cairo_line_to(cr, 16, -62);
            cairo_curve_to(cr, 30, -62, 58, -50, 58, -10);
            cairo_line_to(cr, 58, 64);
            cairo_close_path(cr);
            // Opacity goes 0.26, 0.34, 0.42 and the rim below 4, 6, 8 as k goes from 1 to 3.
            cairo_set_source_rgba(cr, 0.55, 0.90, 0.70, 0.18 + 0.08 * k);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2 + 2 * k);
            cairo_set_source_rgba(cr, 0.80, 1.0, 0.88, 0.95);
            cairo_stroke(cr);
            RoundedRect(cr, -46, -48, 12, 70, 6);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            cairo_fill(cr);
            // The lock plate with its keyhole.
            PaintPlate(cr, 40, 34, 8, Hex(0xFFE27A), Hex(0xD89A10), false, 3, Hex(0x7A4E00));
            cairo_arc(cr, 0, -4, 5, 0, 2 * kPi);
            // This starts a second outline in the same path, so the round hole and the slot are
            // filled in one go. Both run clockwise, so under cairo's default winding rule their
            // overlap is filled too; a slot drawn the other way round would leave a gap there.
            cairo_move_to(cr, -3, -2);
            cairo_line_to(cr, 3, -2);
            cairo_line_to(cr, 5, 10);
            cairo_line_to(cr, -5, 10);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.30, 0.18, 0.02);
            cairo_fill(cr);
            // Only the last layer shows a crack; the step from three layers to two is seen in the
            // glass and rim alone.
            if (k <= 1) Crack(cr, 48, -30, {{30, -6}, {40, 20}}, 2.5, 0.95);
        });
    }
}

void DrawSteleHide(Writer& w) {
    // Sand heaped over a stele; fewer layers, thinner sand with the stone showing through.
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("stele_hide_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            // Opacity is 0.70, 0.85 and 1.0 for k = 1, 2 and 3, so with all three layers the sand
            // hides the stone completely.
            const double a = 0.55 + 0.15 * k;
            RoundedRect(cr, -70, -70, 140, 140, 12);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -70, 0, 70);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.93, 0.80, 0.55, a);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.76, 0.58, 0.34, a);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // There are 14, 19 or 24 grains. A grain's place depends only on i, so a frame with
            // fewer layers drops the last grains and leaves the others where they were.
            for (int i = 0; i < 9 + 5 * k; ++i) {
                // The remainders scatter the grains without a random generator, from -60 up to
                // just under 60. For i = 4, 148 leaves 28 and 212 leaves 92, which puts the grain
                // at (-32, 32).
                const double x = std::fmod(i * 37.0, 120.0) - 60, y = std::fmod(i * 53.0, 120.0) - 60;
                cairo_arc(cr, x, y, 2.5 + (i % 3), 0, 2 * kPi);
                cairo_set_source_rgba(cr, 0.55, 0.38, 0.18, 0.6);
                cairo_fill(cr);
            }
        });
    }
}

// ---- blocks where a piece would stand ------------------------------------------------

void DrawBread(Writer& w) {
    // Stacked toast slices, one per layer.
    for (int k = 1; k <= 5; ++k) {
        w.Sprite("bread_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            // Slices are drawn from the bottom up, so each one covers part of the slice below it.
            for (int i = 0; i < k; ++i) {
                const double y = 40 - i * 18;
                cairo_save(cr);
                // Subtracting a negative amount moves the whole stack down, by 4 px for each slice
                // after the first. A single slice sits at y = 40, while five run from 56 up to
                // -16, which keeps a tall stack nearer the middle of the cell.
                cairo_translate(cr, 0, y - (k - 1) * -4.0);
                cairo_move_to(cr, -58, 14);
                cairo_line_to(cr, -58, -8);
                // These three curves form the top crust: a hump on each side and a shallower one
                // between them.
                cairo_curve_to(cr, -66, -30, -40, -40, -24, -30);
                cairo_curve_to(cr, -12, -44, 12, -44, 24, -30);
                cairo_curve_to(cr, 40, -40, 66, -30, 58, -8);
                cairo_line_to(cr, 58, 14);
                cairo_close_path(cr);
                cairo_set_source_rgb(cr, 0.62, 0.36, 0.14);
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, 3);
                cairo_set_source_rgb(cr, 0.38, 0.20, 0.06);
                cairo_stroke(cr);
                RoundedRect(cr, -48, -22, 96, 30, 10);
                cairo_set_source_rgb(cr, 0.99, 0.90, 0.66);
                cairo_fill(cr);
                cairo_restore(cr);
            }
        });
    }
}

void DrawCracker(Writer& w) {
    // A square biscuit of the colour, pricked with holes, the colour's silhouette embossed.
    for (int c = 0; c < 6; ++c) {
        const Sweet& sw = kSweets[c];
        // Sprite names count colours from 1 while kSweets counts from 0, so cracker_1 shows
        // kSweets[0].
        w.Sprite("cracker_" + std::to_string(c + 1), kCell, kCell, [&sw](cairo_t* cr) {
            PaintPlate(cr, 128, 128, 12, sw.light, sw.base, true, 5, sw.dark);
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) {
                    // Skipping the middle four of the 16 places leaves a frame of 12 holes and
                    // keeps the centre free for the emblem.
                    if ((i == 1 || i == 2) && (j == 1 || j == 2)) continue;
                    cairo_arc(cr, -42 + i * 28, -42 + j * 28, 4, 0, 2 * kPi);
                    SetRgb(cr, sw.dark, 0.7);
                    cairo_fill(cr);
                }
            }
            PaintEmblem(cr, sw.shape, 46, sw.dark);
        });
    }
}

// Paints the whole cake around the current origin. DrawCake calls it once for every quarter frame
// with the origin moved to a corner of the cell, so the four quarters match along their cuts.
void PaintCake(cairo_t* cr) {
    // A round layer cake 270 px across, centred on the origin.
    cairo_save(cr);
    // The scale is in force only while the arc is added. A cairo path keeps the shape it was
    // given, so the restore does not undo the flattening. The lower edge of this disc lies at 0.92
    // * (10 + 132) = 130.6 against 122 for the top disc, and the difference shows as the side of
    // the cake.
    cairo_scale(cr, 1, 0.92);
    cairo_arc(cr, 0, 10, 132, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.55, 0.30, 0.18);
    cairo_fill(cr);
    cairo_arc(cr, 0, -6, 128, 0, 2 * kPi);
    cairo_pattern_t* g = cairo_pattern_create_radial(-30, -40, 10, 0, 0, 130);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.88, 0.92);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.56, 0.70);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.62, 0.22, 0.36);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // The extra eighth of a half turn puts the eight balls at 22.5, 67.5 degrees and so on.
        // None lies on the axes, where the cake is cut, so each quarter gets two whole ones.
        const double a = i * kPi / 4 + kPi / 8;
        PaintGlossy(cr, [&] { cairo_arc(cr, 92 * std::cos(a), 92 * std::sin(a) - 6, 12, 0, 2 * kPi); }, Hex(0xE8324A),
                    Hex(0xFF8A98), Hex(0x7E0C22), 24);
    }
    PaintGlossy(cr, [&] { PathStar(cr, 70); }, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 70);
}

void DrawCake(Writer& w) {
    // One cake over 2 by 2 cells, cut into its quarters; each frame of a quarter shows the
    // hits it can still take, bites taken out of its outer corner.
    const char* names[] = {"a", "b", "c", "d"};
    // The cake's centre as seen from each quarter's cell. For a it lies on the lower right corner,
    // so a shows the upper left quarter; b is upper right, c lower left and d lower right.
    const double cx[] = {kHalf, -kHalf, kHalf, -kHalf};
    const double cy[] = {kHalf, kHalf, -kHalf, -kHalf};
    for (int q = 0; q < 4; ++q) {
        for (int k = 1; k <= 4; ++k) {
            // The drawing function reads cx and cy by reference, so it has to run before DrawCake
            // returns. q and k are copied.
            w.Sprite(std::string("cake_") + names[q] + "_" + std::to_string(k), kCell, kCell, [&, q, k](cairo_t* cr) {
                // The cake is drawn on a layer of its own, so that clearing the bites below erases
                // only cake and nothing already in the picture.
                cairo_push_group(cr);
                cairo_save(cr);
                cairo_translate(cr, cx[q], cy[q]);
                PaintCake(cr);
                cairo_restore(cr);
                // Bites out of the rim towards the quarter's outer corner: none while the
                // quarter takes its first hit (frames 3 and 4), more as hits are taken.
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                // Frames 4 and 3 give no bites, frame 2 gives one and frame 1 gives two. The max
                // is there for k = 4, where 3 - k would be -1.
                const int bites = std::max(0, 3 - k);
                // Unit vector from the cake's centre to the quarter's outer corner. For a it is
                // about (-0.71, -0.71), up and to the left.
                const double dx = -cx[q] / std::hypot(cx[q], cy[q]), dy = -cy[q] / std::hypot(cx[q], cy[q]);
                for (int b = 0; b < bites; ++b) {
                    // The first bite is centred 118 px from the cake's centre with a radius of 36.
                    // The second is at 88 with a radius of 48, so it overlaps the first and cuts
                    // deeper.
                    const double reach = 118 - 30 * b;
                    cairo_arc(cr, cx[q] + dx * reach, cy[q] + dy * reach, 36 + 12 * b, 0, 2 * kPi);
                    cairo_fill(cr);
                }
                // Ending the group also restores the state saved when it began, including the
                // normal operator. The paint that follows therefore lays the bitten cake down and
                // does not clear with it.
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
            });
        }
    }
}

void DrawIceCream(Writer& w) {
    // Scoops of ice cream heaped in a cup; one scoop per layer.
    const Rgb scoop[3][2] = {{Hex(0xFFF4D6), Hex(0xD8B878)}, {Hex(0xFFC2DC), Hex(0xD8558E)}, {Hex(0xC6F5DE), Hex(0x3EAE7E)}};
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("icecream_" + std::to_string(k), kCell, kCell, [k, &scoop](cairo_t* cr) {
            PaintPlate(cr, 120, 40, 10, Hex(0xB8E4FF), Hex(0x5A9AD0), false, 4, Hex(0x1E4E80));
            cairo_save(cr);
            cairo_translate(cr, 0, 40);
            for (int i = 0; i < k; ++i) {
                // Each scoop is 30 px higher and 6 px smaller than the one below. With the shift
                // of 40 the centres are at y = 4, -26 and -56 and the radii are 40, 34 and 28.
                // Painting upwards lets the upper scoop overlap the lower.
                const double y = -36 - i * 30, r = 40 - i * 6;
                PaintGlossy(cr, [&] { cairo_arc(cr, 0, y, r, 0, 2 * kPi); }, scoop[i][0], Hex(0xFFFFFF), scoop[i][1], r * 2);
            }
            cairo_restore(cr);
        });
    }
    w.Sprite("icecream_creator", kCell, kCell, [](cairo_t* cr) {
        // An ice-cream machine: a metal box with a nozzle and a scoop on top.
        PaintPlate(cr, 132, 132, 16, Hex(0xE8EEF8), Hex(0x8C9AB8), false, 5, Hex(0x3A4660));
        PaintPlate(cr, 60, 22, 8, Hex(0x6A7894), Hex(0x3A4660), false, 3, Hex(0x202838));
        cairo_move_to(cr, -16, 10);
        cairo_line_to(cr, 16, 10);
        cairo_line_to(cr, 8, 30);
        cairo_line_to(cr, -8, 30);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.3, 0.36, 0.5);
        cairo_fill(cr);
        PaintGlossy(cr, [&] { cairo_arc(cr, 0, -38, 24, 0, 2 * kPi); }, Hex(0xFFC2DC), Hex(0xFFFFFF), Hex(0xD8558E), 48);
    });
}

void DrawTrees(Writer& w) {
    // A tree block: a leafy canopy with fruit, fuller with more layers.
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("s_tree_" + std::to_string(k), kCell, kCell, [k](cairo_t* cr) {
            RoundedRect(cr, -12, 20, 24, 48, 6);
            cairo_set_source_rgb(cr, 0.48, 0.28, 0.12);
            cairo_fill(cr);
            // Canopy size: 40, 46 or 52. The three leaf balls take both their distance from the
            // middle and their radius from it, so the crown grows as one shape while the trunk
            // stays the same.
            const double r = 34 + 6 * k;
            for (int i = 0; i < 3; ++i) {
                // The balls fan out around straight up, which is -90 degrees with y downwards, in
                // steps of 0.8 radians.
                const double a = -kPi / 2 + (i - 1) * 0.8;
                PaintGlossy(cr, [&] { cairo_arc(cr, r * 0.45 * std::cos(a), -8 + r * 0.45 * std::sin(a), r * 0.62, 0, 2 * kPi); },
                            Hex(0x44C45A), Hex(0xA8F090), Hex(0x1A6A28), r * 1.2);
            }
            for (int i = 0; i < k + 1; ++i) {
                // k + 1 fruits are spread evenly from x = -24 to 24: two at the ends for k = 1,
                // and -24, -8, 8 and 24 for k = 3. Even ones hang at y = -6 and odd ones at -30.
                // The max guards the division against a k of zero, which this loop does not reach.
                const double x = -24 + i * 48.0 / std::max(k, 1), y = -14 + ((i % 2) ? -16 : 8);
                PaintGlossy(cr, [&] { cairo_arc(cr, x, y, 8, 0, 2 * kPi); }, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 16);
            }
        });
    }
    // The glimmet tree over 2 by 2 cells, and the glimmet that grows on it.
    for (int k = 1; k <= 3; ++k) {
        w.Sprite("glimmet_tree_" + std::to_string(k), 2 * kCell, 2 * kCell, [k](cairo_t* cr) {
            RoundedRect(cr, -26, 30, 52, 110, 12);
            cairo_set_source_rgb(cr, 0.46, 0.26, 0.10);
            cairo_fill(cr);
            // The frames of this tree share one shape and differ only in the leaf colour, picked
            // by k - 1.
            const Rgb leaf[3] = {Hex(0x3EB454), Hex(0x2E9C7E), Hex(0x5C8ED8)};
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + (i - 2) * 0.62;
                PaintGlossy(cr, [&] { cairo_arc(cr, 62 * std::cos(a), -30 + 62 * std::sin(a), 58, 0, 2 * kPi); },
                            leaf[k - 1], Hex(0xC8F8B0), Hex(0x145426), 116);
            }
        });
    }
    w.Sprite("glimmet", 64, 64, [](cairo_t* cr) {
        cairo_move_to(cr, 0, -28);
        cairo_line_to(cr, 22, -6);
        cairo_line_to(cr, 0, 28);
        cairo_line_to(cr, -22, -6);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(-22, -28, 22, 28);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.98, 0.72);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.66, 0.06);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgb(cr, 0.55, 0.32, 0.0);
        cairo_stroke(cr);
    });
}

void DrawSteles(Writer& w) {
    // The goal bar's picture: one tablet cell.
    w.Sprite("panel_Stele", kCell, kCell, [](cairo_t* cr) {
        PaintPlate(cr, 124, 124, 20, Hex(0x9FE0F0), Hex(0x3A8CB0), true, 6, Hex(0x184A68));
        PathStar(cr, 70);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
        cairo_fill(cr);
    });
    // Stone tablets by shape (2x1, 1x2, 2x2, 3x2, 2x3 cells), engraved with stars.
    const int cols[] = {2, 1, 2, 3, 2};
    const int rows[] = {1, 2, 2, 2, 3};
    for (int s = 0; s < 5; ++s) {
        const int wpx = cols[s] * kCell, hpx = rows[s] * kCell;
        w.Sprite("stele_" + std::to_string(s + 1), wpx, hpx, [&, s, wpx, hpx](cairo_t* cr) {
            // The plate is 16 px smaller than its sprite, 8 px on each side, so neighbouring
            // tablets do not touch.
            PaintPlate(cr, wpx - 16, hpx - 16, 22, Hex(0x9FE0F0), Hex(0x3A8CB0), true, 6, Hex(0x184A68));
            for (int i = 0; i < cols[s]; ++i) {
                for (int j = 0; j < rows[s]; ++j) {
                    cairo_save(cr);
                    // Moves to the centre of cell (i, j), counted from the middle of the tablet.
                    // Three columns give -1, 0 and 1 cells, two give -0.5 and 0.5.
                    cairo_translate(cr, (i - (cols[s] - 1) / 2.0) * kCell, (j - (rows[s] - 1) / 2.0) * kCell);
                    PathStar(cr, 70);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
                    cairo_fill_preserve(cr);
                    cairo_set_line_width(cr, 3);
                    cairo_set_source_rgba(cr, 0.10, 0.30, 0.45, 0.7);
                    cairo_stroke(cr);
                    cairo_restore(cr);
                }
            }
        });
    }
}

// ---- rings -------------------------------------------------------------------------------

void DrawRings(Writer& w) {
    // A glowing hoop of the colour with the colour's silhouette inside, and its sparkles.
    for (int c = 0; c < 6; ++c) {
        const Sweet& sw = kSweets[c];
        w.Sprite("ring_" + std::to_string(c + 1), kCell, kCell, [&sw](cairo_t* cr) {
            cairo_arc(cr, 0, 0, 58, 0, 2 * kPi);
            cairo_set_line_width(cr, 18);
            SetRgb(cr, sw.dark);
            // The dark hoop is 18 wide and the coloured one on the same circle is 12, which leaves
            // a 3 px dark edge inside and outside.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 12);
            SetRgb(cr, sw.base);
            cairo_stroke(cr);
            // From 198 to 270 degrees, which is the upper left part of the hoop with y downwards.
            cairo_arc(cr, 0, 0, 58, kPi * 1.1, kPi * 1.5);
            cairo_set_line_width(cr, 4);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_stroke(cr);
            cairo_save(cr);
            PathOf(cr, sw.shape, 44);
            SetRgb(cr, sw.light, 0.55);
            cairo_fill(cr);
            cairo_restore(cr);
        });
        for (int k = 1; k <= 4; ++k) {
            w.Sprite("ring_spark_" + std::to_string(c + 1) + "_" + std::to_string(k), 32, 32, [&sw, k](cairo_t* cr) {
                // The sparkle swells and shrinks: r is 7, 10, 10 and 7 for k = 1 to 4.
                const double r = 4 + 3 * (k <= 2 ? k : 5 - k);
                // A star with four points. Both control points of each curve lie 1.5 px from the
                // centre lines, which pulls the sides in and leaves sharp tips. The tips reach 1.6
                // * r, so the largest is 16 px out, exactly half of the 32 px sprite; a bigger r
                // would be cut off.
                cairo_move_to(cr, 0, -r * 1.6);
                cairo_curve_to(cr, 1.5, -1.5, 1.5, -1.5, r * 1.6, 0);
                cairo_curve_to(cr, 1.5, 1.5, 1.5, 1.5, 0, r * 1.6);
                cairo_curve_to(cr, -1.5, 1.5, -1.5, 1.5, -r * 1.6, 0);
                cairo_curve_to(cr, -1.5, -1.5, -1.5, -1.5, 0, -r * 1.6);
                cairo_close_path(cr);
                SetRgb(cr, sw.light);
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, 1);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_stroke(cr);
            });
        }
    }
}

// ---- creators ------------------------------------------------------------------------------

void PaintDispenser(cairo_t* cr) {
    // A candy dispenser: a glass dome on a red stand with a spout at the bottom.
    PaintPlate(cr, 120, 52, 12, Hex(0xFF6A6A), Hex(0xB01E2E), false, 4, Hex(0x5A0A14));
    cairo_translate(cr, 0, -2);
    // Half a turn from 180 to 360 degrees is the upper half of the circle here, and closing the
    // path gives the dome its flat base.
    cairo_arc(cr, 0, -28, 44, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.6);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.35, 0.45, 0.6);
    cairo_stroke(cr);
    // Takes back the shift made for the dome, so the spout and whatever follows use the original
    // origin again.
    cairo_translate(cr, 0, 2);
    RoundedRect(cr, -16, 24, 32, 22, 6);
    cairo_set_source_rgb(cr, 0.4, 0.08, 0.12);
    cairo_fill(cr);
}

// Draws one small picture around (x, y), with its measures scaled by s. The name is compared with
// fixed strings, and any name not listed falls through to the sweet of kSweets[0]; "candy" gets
// its picture that way. A misspelt name would therefore show a sweet and raise no error.
void Icon(cairo_t* cr, const std::string& what, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (what == "food") {
        PaintGlossy(cr, [&] { RoundedRect(cr, -s / 2, -s / 3, s, s * 0.66, s * 0.15); }, Hex(0xFFC2DC), Hex(0xFFFFFF),
                    Hex(0xA8386E), s);
    } else if (what == "sprial") {
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            // Angle and radius grow together: over 40 steps the line turns 18 radians, almost
            // three rounds, and ends s / 2 from the centre.
            const double a = i * 0.45, r = s * 0.5 * i / 40.0;
            if (i == 0) cairo_move_to(cr, 0, 0);
            else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_set_line_width(cr, s * 0.12);
        cairo_set_source_rgb(cr, 0.55, 0.25, 0.75);
        cairo_stroke(cr);
    } else if (what == "timebomb") {
        PaintGlossy(cr, [&] { PathCircle(cr, s * 0.8); }, Hex(0x505868), Hex(0xA8B0C0), Hex(0x181C24), s * 0.8);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -s * 0.25);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, s * 0.18, 0);
        cairo_set_line_width(cr, s * 0.07);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    } else if (what == "key") {
        // The ring is centred at -0.2 * s with the same radius, so its right side touches x = 0,
        // where the shaft begins. The shaft and its tooth are stroked with the width and colour
        // set for the ring.
        cairo_arc(cr, -s * 0.2, 0, s * 0.2, 0, 2 * kPi);
        cairo_set_line_width(cr, s * 0.12);
        cairo_set_source_rgb(cr, 0.85, 0.62, 0.05);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, s * 0.45, 0);
        cairo_line_to(cr, s * 0.45, s * 0.18);
        cairo_stroke(cr);
    } else {
        PaintSweet(cr, kSweets[0], s * 0.9);
    }
    cairo_restore(cr);
}

void DrawCreators(Writer& w) {
    // Sprite name and the icons shown in its dome. Each list must hold one or two names: the
    // drawing below takes icons[0] and icons[1] whenever the size is not one, so an empty list
    // would be read past its end and a third name would not be drawn.
    const std::vector<std::pair<std::string, std::vector<std::string>>> kinds = {
        {"creator_empty", {"candy"}},
        {"creator_food", {"food"}},
        {"creator_sprial", {"sprial"}},
        {"creator_timebomb", {"timebomb"}},
        {"creator_food_sprial", {"food", "sprial"}},
        {"creator_food_timebomb", {"food", "timebomb"}},
        {"creator_sprial_timebomb", {"sprial", "timebomb"}},
        {"creator_key", {"key"}},
        {"creator_key_food", {"key", "food"}},
        {"creator_key_timebomb", {"key", "timebomb"}},
    };
    for (const auto& kind : kinds) {
        const std::vector<std::string>& icons = kind.second;
        w.Sprite(kind.first, kCell, kCell, [&icons](cairo_t* cr) {
            // PaintDispenser moves the origin and changes colours and line widths; the save and
            // restore keep that away from the icons.
            cairo_save(cr);
            PaintDispenser(cr);
            cairo_restore(cr);
            if (icons.size() == 1) {
                Icon(cr, icons[0], 0, -36, 40);
            } else {
                // Two icons are reduced from 40 to 30 and set 16 px to either side, so that both
                // fit in the dome, whose radius is 44.
                Icon(cr, icons[0], -16, -36, 30);
                Icon(cr, icons[1], 16, -36, 30);
            }
        });
    }
    w.Sprite("creator_handle", 48, 48, [](cairo_t* cr) {
        // The rod starts at the origin and the hub is painted over that end, so turning the sprite
        // around the origin swings the knob around the hub.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 16, -12);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.36);
        cairo_stroke(cr);
        cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.55, 0.55, 0.62);
        cairo_fill(cr);
        PaintGlossy(cr, [&] { cairo_arc(cr, 16, -12, 7, 0, 2 * kPi); }, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 14);
    });
}

// ---- conveyer belts ----------------------------------------------------------------------

void BeltBand(cairo_t* cr, bool corner) {
    // The rubber band: straight from left to right, or a quarter turn from left to bottom.
    if (!corner) {
        RoundedRect(cr, -kHalf, -54, kCell, 108, 6);
    } else {
        // Begins a fresh outline, since cairo_arc would otherwise join any current point to the
        // start of the arc with a line.
        cairo_new_sub_path(cr);
        // The turn is centred on the cell's lower left corner. Its middle line has radius kHalf
        // and so meets the left and bottom edges at their midpoints, and 54 px to each side gives
        // the same 108 px width as the straight band. The inner arc runs backwards so that the two
        // close into one curved strip.
        cairo_arc(cr, -kHalf, kHalf, kHalf + 54, -kPi / 2, 0);
        cairo_arc_negative(cr, -kHalf, kHalf, kHalf - 54, 0, -kPi / 2);
        cairo_close_path(cr);
    }
}

void DrawBelts(Writer& w) {
    // The straight band, the corner turning from left to bottom, and its mirror image (left
    // to top), drawn apart so no renderer has to flip it.
    for (int corner = 0; corner <= 2; ++corner) {
        const char* name = corner == 0 ? "conveyer_belt" : corner == 1 ? "conveyer_corner" : "conveyer_corner_mirrored";
        w.Sprite(name, kCell, kCell, [corner](cairo_t* cr) {
            // Flipping y turns the exit at the bottom into one at the top, so corners 1 and 2
            // share all the drawing code below.
            if (corner == 2) cairo_scale(cr, 1, -1);
            BeltBand(cr, corner != 0);
            cairo_set_source_rgb(cr, 0.30, 0.30, 0.36);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 5);
            cairo_set_source_rgb(cr, 0.14, 0.14, 0.18);
            cairo_stroke(cr);
            // Ribs across the band.
            cairo_save(cr);
            // The stroke above used up the path, so the band is built again, this time as a clip
            // that keeps the ribs inside it.
            BeltBand(cr, corner != 0);
            cairo_clip(cr);
            cairo_set_line_width(cr, 4);
            cairo_set_source_rgba(cr, 0.55, 0.55, 0.62, 0.8);
            for (int i = 0; i < 7; ++i) {
                if (!corner) {
                    // Seven ribs 21 px apart, the first 10 px in from the left edge.
                    const double x = -kHalf + 10 + i * 21;
                    cairo_move_to(cr, x, -50);
                    cairo_line_to(cr, x, 50);
                } else {
                    // The quarter turn is split into seven equal parts with a rib in the middle of
                    // each. The first and last ribs stay about 6.4 degrees from the ends, so none
                    // lies on the seam to the next cell.
                    const double a = -kPi / 2 + (i + 0.5) * (kPi / 2) / 7;
                    // A rib runs from the inner radius to the outer one along the line through the
                    // turn's centre, so it crosses the band squarely. The 54 must match BeltBand.
                    cairo_move_to(cr, -kHalf + (kHalf - 54) * std::cos(a), kHalf + (kHalf - 54) * std::sin(a));
                    cairo_line_to(cr, -kHalf + (kHalf + 54) * std::cos(a), kHalf + (kHalf + 54) * std::sin(a));
                }
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        });
    }
    // The moving arrows: a chevron pointing along the belt, and a curved arrow for corners.
    w.Sprite("conveyer_arrow", 56, 72, [](cairo_t* cr) {
        // The chevron points right, the way the straight band is drawn from left to right.
        cairo_move_to(cr, -14, -24);
        cairo_line_to(cr, 10, 0);
        cairo_line_to(cr, -14, 24);
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 1.0, 0.86, 0.2, 0.95);
        cairo_stroke(cr);
    });
    for (int mirrored = 0; mirrored <= 1; ++mirrored) {
        w.Sprite(mirrored ? "conveyer_corner_arrow_mirrored" : "conveyer_corner_arrow", kCell, kCell, [mirrored](cairo_t* cr) {
            if (mirrored) cairo_scale(cr, 1, -1);
            cairo_new_sub_path(cr);
            // Follows the middle line of the corner band, with the same centre as in BeltBand. It
            // starts 0.25 radians in from the left edge and stops 0.35 before the bottom edge,
            // which leaves room for the head.
            cairo_arc(cr, -kHalf, kHalf, kHalf, -kPi / 2 + 0.25, -0.35);
            cairo_set_line_width(cr, 10);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_source_rgba(cr, 1.0, 0.86, 0.2, 0.95);
            cairo_stroke(cr);
            const double a = -0.35;
            // The point where the shaft ends; its angle a has to equal the end angle of the arc
            // above, or the head comes loose from the shaft.
            const double x = -kHalf + kHalf * std::cos(a), y = kHalf + kHalf * std::sin(a);
            cairo_move_to(cr, x - 16, y - 6);
            // The middle point of the head is the lowest, so it points down and out of the cell,
            // or up in the mirrored sprite. It is stroked with the width, caps and colour still
            // set from the shaft.
            cairo_line_to(cr, x + 2, y + 14);
            cairo_line_to(cr, x + 14, y - 12);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        });
    }
    w.Sprite("conveyer_glow", 72, kCell, [](cairo_t* cr) {
        // The light is invisible at both sides, strongest at 0.55 in the middle, and even from top
        // to bottom. Only the opacity changes between the stops.
        cairo_pattern_t* g = cairo_pattern_create_linear(-36, 0, 36, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.95, 0.6, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1.0, 0.95, 0.6, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.95, 0.6, 0.0);
        cairo_rectangle(cr, -36, -60, 72, 120);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
}

// ---- drop-direction arrows -------------------------------------------------------------------

void DrawDropArrows(Writer& w) {
    // A soft white arrow pointing the way pieces fall: u for pieces coming from above (down),
    // d from below (up), l from the left (right), r from the right (left).
    const std::pair<const char*, double> arrows[] = {
        {"drop_arrow_u", kPi / 2}, {"drop_arrow_d", -kPi / 2}, {"drop_arrow_l", 0.0}, {"drop_arrow_r", kPi}};
    for (const auto& arrow : arrows) {
        const double angle = arrow.second;
        w.Sprite(arrow.first, kCell, kCell, [angle](cairo_t* cr) {
            // The arrow below is drawn pointing right. With y downwards a positive angle turns
            // clockwise, so kPi / 2 makes it point down, as drop_arrow_u needs.
            cairo_rotate(cr, angle);
            // The scale still holds when the outline is stroked, so the tip ends up 28 px from the
            // centre and the line of width 5 comes out 3.5 px wide.
            cairo_scale(cr, 0.7, 0.7);
            cairo_move_to(cr, 40, 0);
            cairo_line_to(cr, 4, -34);
            cairo_line_to(cr, 4, -14);
            cairo_line_to(cr, -40, -14);
            cairo_line_to(cr, -40, 14);
            cairo_line_to(cr, 4, 14);
            cairo_line_to(cr, 4, 34);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 5);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_source_rgba(cr, 0.36, 0.20, 0.58, 0.9);
            cairo_stroke(cr);
        });
    }
}

}  // namespace

// The one entry point outside the unnamed namespace. It draws every sprite first and makes the
// aliases last, because Alias copies png files that the calls before it must have written. A new
// kind of obstacle needs its call ahead of the goal table.
void DrawObstacleAtlas(Writer& w) {
    DrawWafer(w);
    DrawJam(w);
    DrawMagicColor(w);
    DrawIceCage(w);
    DrawLollyCage(w);
    DrawBottle(w);
    DrawSteleHide(w);
    DrawBread(w);
    DrawCracker(w);
    DrawCake(w);
    DrawIceCream(w);
    DrawTrees(w);
    DrawSteles(w);
    DrawRings(w);
    DrawCreators(w);
    DrawBelts(w);
    DrawDropArrows(w);
    // The goal bar's pictures of the obstacle goals.
    const std::pair<const char*, const char*> goals[] = {
        {"bread_1", "panel_bread_01"},         {"lolly_cage_1", "panel_lolly_cage_01"},
        {"ice_cage_1", "panel_ice_cage_01"},   {"cracker_5", "panel_cracker_rnd"},
        {"bottle_2", "panel_bottle_02"},       {"s_tree_3", "panel_s_tree_03"},
        {"wafer_1", "panel_wafer_01"},         {"icecream_1", "panel_icecream_01"},
        {"jam_8", "panel_jam"},
    };
    // Each first name must match a sprite drawn above exactly, frame number included. Renaming a
    // sprite or dropping a frame without changing the table makes the copy fail, or picks up an
    // old png left in the folder.
    for (const auto& [from, to] : goals) Alias(w, from, to);
}

}  // namespace art
