// The board atlas ("Board"): pieces of the six colours and their special forms, butterflies,
// the rainbow and bonus pieces, cells, holes, blocks and the board's markers.
#include "app/tools/art/ArtKit.h"

namespace art {
namespace {
// The painters capture sw and s by reference, so they are valid only while the current loop pass
// runs. Sprite has to call them before it returns.
void DrawPieces(Writer& w) {
    const double s = 112;  // body size inside the 144 px cell
    for (int c = 0; c < 6; ++c) {
        const Sweet& sw = kSweets[c];
        // Sprite numbers start at 1 while kSweets is indexed from 0, so kSweets[0] supplies the
        // pieces numbered 1.
        std::string n = Two(c + 1);
        w.Sprite("item_" + n, kCell, kCell, [&](cairo_t* cr) { PaintSweet(cr, sw, s); });
        // Line pieces: the sweet with a white double arrow across the row or down the column.
        w.Sprite("linex_" + n, kCell, kCell, [&](cairo_t* cr) {
            // The sweet shrinks from 112 to 112 * 0.96 = 107.52 and goes down first, so the arrow
            // lies on top of it.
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
            // The two arrows sit at +45 and -45 degrees, a right angle apart. The second covers
            // the first where they meet.
            PaintArrow(cr, kPi / 4, sw.dark, 140, 8, 15);
            PaintArrow(cr, -kPi / 4, sw.dark, 140, 8, 15);
        });
        // Bomb: a round bomb of the colour, the colour's silhouette as a white emblem.
        w.Sprite("bomb_" + n, kCell, kCell, [&](cairo_t* cr) {
            // This shift left and down is not undone before the emblem, so bomb and emblem move
            // together and stay aligned.
            cairo_translate(cr, -4, 6);
            PaintFuseBomb(cr, sw.base, sw.light, sw.dark, 118);
            PaintEmblem(cr, sw.shape, 46, sw.dark);
        });
    }
}

// Paints the wings inside a horizontally squeezed frame, then drops that frame and paints body and
// antennae at full width. Changing open therefore moves nothing but the wings, with their emblems
// and spots.
void PaintButterfly(cairo_t* cr, const Sweet& sw, double open) {
    // open: 1 for wings spread, smaller while the wings beat.
    cairo_save(cr);
    // Scaling x about the origin pulls the wings towards the body. With open = 0.45 the wing point
    // at x = 64 lands at 28.8, and heights stay as they are.
    cairo_scale(cr, open, 1);
    // side takes the values -1 and 1, and each x below is multiplied by it, so one set of
    // coordinates gives two mirrored wings.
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
        // The lower wing goes first, so the upper wing lies on top where their edges meet.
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
    // A unit circle under this scale becomes an ellipse 14 wide and 68 high. Its centre, 0.1 * 34
    // = 3.4 below the origin, puts it from y = -30.6 to 37.4.
    cairo_scale(cr, 7, 34);
    cairo_arc(cr, 0, 0.1, 1, 0, 2 * kPi);
    // Cairo keeps path points as already transformed, and restore does not drop the path, so the
    // ellipse survives for the fill below.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.33, 0.20, 0.14);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 2, -28);
        cairo_curve_to(cr, side * 6, -44, side * 14, -52, side * 20, -56);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Stroking also clears the path. If the path were kept, the arc for the tip would be
        // joined to it by a line. The body's brown is still the source colour here.
        cairo_stroke(cr);
        cairo_arc(cr, side * 20, -56, 5, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// Gives each colour two frames from the same painter, spread and half folded, so the body stays in
// place when one frame replaces the other.
void DrawButterflies(Writer& w) {
    for (int c = 0; c < 6; ++c) {
        std::string n = Two(c + 1);
        w.Sprite("butterfly_" + n, kCell, kCell, [&](cairo_t* cr) { PaintButterfly(cr, kSweets[c], 1.0); });
        w.Sprite("butterfly_" + n + "_fly", kCell, kCell,
                 [&](cairo_t* cr) { PaintButterfly(cr, kSweets[c], 0.45); });
    }
}

// Paints a band between radius 38 and 62. The inner radius equals the core's radius in
// PaintRainbowCore, so the two have to change together or a gap or overlap appears.
void PaintRainbowRing(cairo_t* cr) {
    const double ro = 62, ri = 38;
    // Shadow.
    cairo_arc(cr, 0, 3, ro, 0, 2 * kPi);
    // The shadow is a full disc moved 3 px down, so it tints the middle as well until a core is
    // painted over it.
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.28);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // Segments start at the top and run clockwise, because y grows downwards: segment 0 covers
        // -90 to -30 degrees, and segment 5 ends back at the top.
        double a0 = -kPi / 2 + i * kPi / 3, a1 = a0 + kPi / 3;
        cairo_arc(cr, 0, 0, ro, a0, a1);
        // The inner edge runs backwards from a1 to a0. Cairo links the end of the outer arc to it
        // with a straight side, and closing the path adds the other side.
        cairo_arc_negative(cr, 0, 0, ri, a1, a0);
        cairo_close_path(cr);
        Rgb c = kSweets[i].base;
        // The gradient starts at the inner radius, not at the centre, so the full range from light
        // to base falls within the visible band.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, ri, 0, 0, ro);
        cairo_pattern_add_color_stop_rgb(g, 0, kSweets[i].light.r, kSweets[i].light.g, kSweets[i].light.b);
        cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // cairo_set_source holds its own reference to the pattern, so this gives up ours. Without
        // it each segment would leak a pattern.
        cairo_pattern_destroy(g);
    }
    // Sprinkles on the ring, one per segment, so the spin shows.
    for (int i = 0; i < 6; ++i) {
        // The extra 30 degrees puts the sprinkle in the middle of its segment, -60 degrees for the
        // first. Radius 50 is halfway between 38 and 62.
        double a = -kPi / 2 + i * kPi / 3 + kPi / 6;
        cairo_save(cr);
        cairo_translate(cr, 50 * std::cos(a), 50 * std::sin(a));
        // Turning after the move points the bar's long side outwards from the centre, like a
        // spoke.
        cairo_rotate(cr, a);
        RoundedRect(cr, -8, -3, 16, 6, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The rim comes last to cover the segments' outer ends. At 4 px wide it reaches radius 64,
    // within the half cell of 72.
    cairo_arc(cr, 0, 0, ro, 0, 2 * kPi);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.30, 0.16, 0.40);
    cairo_stroke(cr);
}

void PaintRainbowCore(cairo_t* cr) {
    const double r = 38;
    // The inner circle of the gradient sits up and to the left of the centre, which moves the
    // white highlight there and makes the disc look round.
    cairo_pattern_t* g = cairo_pattern_create_radial(-10, -12, 2, 0, 0, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.93, 0.90, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.72, 0.95);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    // The path is kept so that the same circle can be outlined below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.30, 0.16, 0.40);
    cairo_stroke(cr);
    // A sparkle: a four-pointed star.
    cairo_move_to(cr, 0, -24);
    // Each curve runs from one tip to the next with its control points close to the centre, which
    // bends the sides inwards into thin points.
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
    // Ring and core also come as separate sprites with the same size and origin. Stacked, they
    // line up as the whole rainbow, and the ring can turn while the core stands still.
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
            // With alpha 0.94 a little of whatever lies behind the board shows through the cells.
            SetRgb(cr, bg[i], 0.94);
            cairo_fill(cr);
        });
    }
    // Board outline band: the texture of the outline strip, the same all along it (u) and
    // symmetric across it (v): a white core with soft lilac edges fading out.
    w.Sprite("board_line", 16, 32, [](cairo_t* cr) {
        // The stops mirror each other around 0.5 (0.18 and 0.82, 0.32 and 0.68), so a change to
        // one needs the same change to its partner. The solid white core runs from y = -5.76 to
        // 5.76.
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
        // Alpha stays at 0.10 up to radius 20 and then rises. In the middle of a side, 64 px out,
        // it is about 0.32, and the corners are darker still.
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
        // Three brick rows of 136 / 3 = 45.33 px each. Mortar lines fall at y = -22.67 and 22.67;
        // the third would lie on the plate's lower edge, so it is left out.
        for (int row = 0; row < 3; ++row) {
            double y = -68 + 136.0 * (row + 1) / 3;
            if (row < 2) {
                cairo_move_to(cr, -64, y);
                cairo_line_to(cr, 64, y);
            }
            double y0 = -68 + 136.0 * row / 3;
            // Shifting the middle row by half a brick staggers the joints: rows 0 and 2 get them
            // at x = -34 and 34, row 1 gets one at x = 0.
            double off = (row % 2 == 0) ? 0 : 34;
            for (double x = -34 + off; x < 64; x += 68) {
                if (x <= -60) continue;
                // The 3 px gap keeps the upright joints clear of the mortar lines, which reach 2
                // px to each side, so the translucent strokes do not overlap.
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
            // i counts through the corners: 0 and 1 are the upper left and right, 2 and 3 the
            // lower left and right.
            double x = (i % 2 == 0) ? -46 : 46, y = (i < 2) ? -46 : 46;
            cairo_arc(cr, x, y, 8, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 0.30, 0.34, 0.42);
            cairo_fill(cr);
            cairo_arc(cr, x - 2, y - 2, 3, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            cairo_fill(cr);
        }
        // Both diagonals go into one path with one stroke, so the translucent colour is not darker
        // where they cross.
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
        // The scale is dropped before the stroke, otherwise the outline would be squashed along
        // with the ellipse instead of staying 4 px wide.
        cairo_restore(cr);
        // This gradient is circular, not squashed like the portal. The rim colour is nearly
        // reached at the left and right ends, while the top and bottom edges, 17 px out, stay
        // between centre and inner.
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
        // The chevrons go above the entrance and below the exit. The middle point is 8 px lower
        // than the arms in both cases, so they point down either way.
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
        // The wide stroke in the rim colour keeps the path, and the narrower white one over it
        // leaves a 2 px outline on each side.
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

void DrawBoardAtlas(Writer& w) {
    DrawPieces(w);
    DrawButterflies(w);
    DrawSpecials(w);
    DrawBoard(w);
}

}  // namespace art
