// The stage-piece atlas ("StagePieces"): mystery boxes, donut, spiral, keys, time bombs,
// the food pieces and their bubble, jelly bears, jelly monsters (idle, eating, full, jumping,
// glow), chameleons (the branch, idle, colour change), the owl and its attack pictures, the
// bear-start marker, and the goal bar's pictures of their goals. Coloured pieces carry their colour's silhouette somewhere on them,
// as the board's pieces do, so colour-blind players can tell them apart.
#include "app/tools/art/ArtKit.h"

namespace art {
namespace {

// ---- small shared pieces ----------------------------------------------------------------

void Fill(cairo_t* cr, Rgb c, double a = 1.0) {
    // cairo_fill clears the current path. A shape that also needs an outline is either built a
    // second time, as PaintEyes does, or filled with cairo_fill_preserve before Stroke.
    SetRgb(cr, c, a);
    cairo_fill(cr);
}

// Sets width, caps and joins on each call, so no caller depends on what was stroked before. Like
// Fill it uses up the path, which is why two-tone lines below build the same path twice.
void Stroke(cairo_t* cr, Rgb c, double width, double a = 1.0) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, c, a);
    cairo_stroke(cr);
}

// Adds a unit circle to the path under a stretched matrix. The matrix is restored before anyone
// strokes, so the outline keeps an even width instead of being stretched too. cairo_arc draws a
// line from the current point if there is one, so callers that join several shapes call
// cairo_new_sub_path first. Neither radius may be 0, because a zero scale puts the cairo context
// into an error state.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Mixes a towards b by t.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex(0x3A2140);

// Two cartoon eyes; open 0 draws closed lids (a blink).
void PaintEyes(cairo_t* cr, double x, double y, double gap, double r, double open, double look = 0) {
    // The eyes sit half a gap to each side of x: a gap of 28 puts them at x - 14 and x + 14.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = x + side * gap / 2;
        // Nearly shut eyes become a curved line. This also keeps open = 0 away from the Ellipse
        // call below, where it would be a zero vertical scale.
        if (open <= 0.05) {
            cairo_move_to(cr, ex - r, y);
            // y grows downwards, so the lid sags below the eye line, by 0.45 r at its middle.
            cairo_curve_to(cr, ex - r * 0.5, y + r * 0.6, ex + r * 0.5, y + r * 0.6, ex + r, y);
            Stroke(cr, kInk, r * 0.45);
            continue;
        }
        Ellipse(cr, ex, y, r, r * open);
        Fill(cr, kWhite);
        // Same ellipse again, since Fill has used up the first one.
        Ellipse(cr, ex, y, r, r * open);
        Stroke(cr, kInk, r * 0.22);
        // look slides the pupil sideways by up to 0.35 r for values from -1 to 1. With r = 10 and
        // look = 0.5 it moves 1.75 to the right.
        cairo_arc(cr, ex + look * r * 0.35, y + r * 0.1 * open, r * 0.55 * open, 0, 2 * kPi);
        Fill(cr, kInk);
        // The glint follows the pupil sideways but keeps its size however far the eye is open.
        cairo_arc(cr, ex + look * r * 0.35 - r * 0.2, y - r * 0.2 * open, r * 0.18, 0, 2 * kPi);
        Fill(cr, kWhite);
    }
}

// ---- mystery box ------------------------------------------------------------------------

// A question mark of stroke width w, about h tall, centred on (0, 0).
void PathQuestion(cairo_t* cr, double h) {
    // Builds only the hook, for the caller to stroke; the dot is left to the caller as well. The
    // arc starts at the left, goes over the top and ends at the lower right, then the curve runs
    // down to the stem's end. For h = 62 the radius is 14.9 and the stem ends 9.9 below the
    // origin.
    const double r = h * 0.24;
    cairo_arc(cr, 0, -h * 0.22, r, kPi * 1.05, kPi * 2.35);
    cairo_curve_to(cr, r * 0.2, h * 0.0, 0, h * 0.05, 0, h * 0.16);
}

// Painted from back to front around (0, 0): box, lid, ribbon, bow, question mark. The lid reaches
// down to -24 and the box starts at -38, so the two overlap and leave no gap.
void PaintMystery(cairo_t* cr, const Sweet& sw) {
    // Box body.
    PaintGlossy(cr, [&] { RoundedRect(cr, -50, -38, 100, 88, 14); }, sw.base, sw.light, sw.dark, 100);
    // Lid, a little wider.
    PaintGlossy(cr, [&] { RoundedRect(cr, -56, -50, 112, 26, 10); }, Mix(sw.base, sw.light, 0.3), sw.light, sw.dark, 110);
    // Ribbon down the middle and its bow.
    cairo_rectangle(cr, -9, -50, 18, 100);
    Fill(cr, kWhite, 0.92);
    // Multiplying each x by side mirrors one half of the bow to make the other. The same trick
    // draws most paired parts in the characters below.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, -52);
        cairo_curve_to(cr, side * 10, -74, side * 36, -72, side * 28, -56);
        cairo_curve_to(cr, side * 22, -48, side * 8, -50, 0, -52);
        cairo_close_path(cr);
        SetRgb(cr, kWhite);
        // Keeps the path, so the same outline can be stroked straight after.
        cairo_fill_preserve(cr);
        Stroke(cr, sw.dark, 3);
    }
    // The question mark, white with a dark rim, and the colour's emblem as its dot.
    cairo_save(cr);
    cairo_translate(cr, 0, 10);
    PathQuestion(cr, 62);
    // The wide dark stroke goes first. The white one on top is 7 narrower, which leaves a rim of
    // 3.5 on each side.
    Stroke(cr, sw.dark, 17);
    PathQuestion(cr, 62);
    Stroke(cr, kWhite, 10);
    // Adds to the earlier shift of 10, so the emblem's centre is 36 below the middle of the box.
    cairo_translate(cr, 0, 26);
    PaintEmblem(cr, sw.shape, 16, sw.dark);
    cairo_restore(cr);
}

// ---- donut and spiral -------------------------------------------------------------------

void PaintDonut(cairo_t* cr) {
    const Rgb dough = Hex(0xE0A45C), doughDark = Hex(0x8A5220), glaze = Hex(0xFF8FC8), glazeLight = Hex(0xFFD3EC);
    // The two circles run in opposite directions, so under cairo's default winding rule they
    // cancel in the middle and leave the hole open. The new sub-paths keep a line from being drawn
    // between the circles.
    auto ring = [&](double ro, double ri) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, ro, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, ri, 2 * kPi, 0);
    };
    PaintGlossy(cr, [&] { ring(58, 20); }, dough, Hex(0xF6D29A), doughDark, 116);
    // Glaze with a wavy edge.
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 48; ++i) {
        const double a = i * 2 * kPi / 48;
        // Seven whole waves fit in one turn, so the last point meets the first without a step. The
        // radius swings between 46.5 and 53.5 and stays inside the dough's 58.
        const double r = 50 + 3.5 * std::sin(a * 7);
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The glaze has a hole of radius 25 against the dough's 20, so a ring of bare dough shows
    // around the middle.
    cairo_arc_negative(cr, 0, 0, 25, 2 * kPi, 0);
    // With the even-odd rule the inner circle is cut out whichever way the outlines run. The rule
    // stays set on the context until changed, and no save and restore surrounds it here, so it is
    // put back to winding after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The gradient's inner circle is off centre, so the light part of the glaze lies to the upper
    // left.
    cairo_pattern_t* g = cairo_pattern_create_radial(-16, -18, 4, 0, 0, 56);
    cairo_pattern_add_color_stop_rgb(g, 0, glazeLight.r, glazeLight.g, glazeLight.b);
    cairo_pattern_add_color_stop_rgb(g, 1, glaze.r, glaze.g, glaze.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the pattern, so this only gives up the one made
    // by the create call.
    cairo_pattern_destroy(g);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Sprinkles of the six colours.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12 + 0.3;
        // Alternate radii keep the sprinkles from forming one ring. A sprinkle reaches 6 from its
        // centre, so it covers at most 27 to 39 or 34 to 46, within the glaze's 25 to 46.5 at any
        // rotation.
        const double r = (i % 2 == 0) ? 40 : 33;
        cairo_save(cr);
        cairo_translate(cr, r * std::cos(a), r * std::sin(a));
        cairo_rotate(cr, a * 2.3);
        RoundedRect(cr, -6, -2.2, 12, 4.4, 2.2);
        // Twelve sprinkles use each of the six colours twice, and sprinkles opposite each other
        // match.
        Fill(cr, kSweets[i % 6].base);
        cairo_restore(cr);
    }
}

void PaintSpiral(cairo_t* cr) {
    const Rgb rim = Hex(0x7A2A6A);
    PaintGlossy(cr, [&] { PathCircle(cr, 112); }, Hex(0xFFFFFF), Hex(0xFFFFFF), rim, 112);
    // A pink swirl from the centre out.
    cairo_save(cr);
    PathCircle(cr, 108);
    // The swirl's outer end reaches radius 56, and its stroke is 11 wide. The clip cuts off what
    // would stick out of the disc, and the restore after the stroke lifts it again for the shine
    // and the rim.
    cairo_clip(cr);
    for (int i = 0; i <= 220; ++i) {
        const double t = i / 220.0;
        // 3.2 turns while the radius grows from 2 to 56, so neighbouring turns are about 16.9
        // apart. With a stroke of 11 this leaves a white gap of about 5.9; more turns or a wider
        // stroke close it up.
        const double a = t * 3.2 * 2 * kPi;
        const double r = 2 + t * 54;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    Stroke(cr, Hex(0xF0488E), 11);
    cairo_restore(cr);
    // Shine back on top.
    Ellipse(cr, -20, -26, 18, 9);
    Fill(cr, kWhite, 0.55);
    // The edge is stroked last, so the swirl cannot cover it.
    PathCircle(cr, 112);
    Stroke(cr, rim, 5);
}

// ---- key --------------------------------------------------------------------------------

void PaintKey(cairo_t* cr, const Sweet& sw) {
    const Rgb gold = Hex(0xF5C030), goldLight = Hex(0xFFF0A0), goldDark = Hex(0x8A5A00);
    cairo_save(cr);
    // The key is drawn upright, shaft along y, and this one rotation tilts the shaft, teeth and
    // bow together.
    cairo_rotate(cr, -kPi / 4);
    // Shaft and teeth.
    auto shaft = [&] {
        RoundedRect(cr, -9, -4, 18, 66, 6);
        cairo_new_sub_path(cr);
        // The teeth start at x = 6, inside the shaft's right edge at 9, so they join it without a
        // seam.
        cairo_rectangle(cr, 6, 30, 16, 10);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, 6, 48, 20, 10);
    };
    PaintGlossy(cr, shaft, gold, goldLight, goldDark, 70);
    // The bow: a ring with the colour's gem inside.
    auto bow = [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -28, 32, 0, 2 * kPi);
    };
    // Painted after the shaft. The bow's circle reaches down to y = 4 and the shaft begins at -4,
    // so the bow covers the joint.
    PaintGlossy(cr, bow, gold, goldLight, goldDark, 64);
    cairo_restore(cr);
    // The gem stays upright.
    const double gx = 28 * std::sin(kPi / 4), gy = -28 * std::cos(kPi / 4);
    cairo_save(cr);
    cairo_translate(cr, gx, gy);
    PaintSweet(cr, sw, 40);
    cairo_restore(cr);
}

// ---- time bomb --------------------------------------------------------------------------

void PaintTimeBomb(cairo_t* cr, const Sweet& sw) {
    cairo_save(cr);
    // Shifts the bomb and its clock face together. The face is drawn at (0, 4) here and lands at
    // (-4, 10) in the cell; moving one without the other would put the face off centre.
    cairo_translate(cr, -4, 6);
    PaintFuseBomb(cr, sw.base, sw.light, sw.dark, 124);
    // The clock face where the count shows.
    cairo_arc(cr, 0, 4, 31, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    Stroke(cr, sw.dark, 4);
    // Twelve ticks, 30 degrees apart, running from radius 25 to 29 inside the face's 31. Each
    // cairo_move_to starts a separate line, so a single stroke after the loop draws them all.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, 25 * std::cos(a), 4 + 25 * std::sin(a));
        cairo_line_to(cr, 29 * std::cos(a), 4 + 29 * std::sin(a));
    }
    Stroke(cr, sw.dark, 2, 0.7);
    // Drops the bomb's shift, so the emblem below is placed from the cell's own centre.
    cairo_restore(cr);
    // The colour's emblem, small, on the lower left of the bomb.
    cairo_save(cr);
    cairo_translate(cr, -38, 38);
    PaintEmblem(cr, sw.shape, 20, sw.dark);
    cairo_restore(cr);
}

// ---- food -------------------------------------------------------------------------------

// A cake slice seen from the front: a wedge of sponge with a cream layer and a topping.
void PaintSlice(cairo_t* cr, Rgb sponge, Rgb cream, Rgb top, Rgb rim) {
    // Kept as a callable because PaintGlossy takes the shape that way and not as the current path.
    auto wedge = [&] {
        cairo_move_to(cr, -46, -6);
        cairo_line_to(cr, 42, -26);
        cairo_line_to(cr, 46, 30);
        cairo_line_to(cr, -46, 34);
        cairo_close_path(cr);
    };
    PaintGlossy(cr, wedge, sponge, Mix(sponge, kWhite, 0.4), rim, 100);
    // The cream band rises to the right like the top of the sponge, so it reads as a layer of the
    // same slice.
    cairo_move_to(cr, -46, 8);
    cairo_line_to(cr, 44, -4);
    cairo_line_to(cr, 45, 6);
    cairo_line_to(cr, -46, 18);
    cairo_close_path(cr);
    Fill(cr, cream);
    // Icing on top.
    cairo_move_to(cr, -48, -8);
    cairo_line_to(cr, 44, -28);
    // The curves run back from right to left and make the uneven lower edge of the icing, as if it
    // were running down the sponge.
    cairo_curve_to(cr, 48, -18, 40, -14, 30, -16);
    cairo_curve_to(cr, 20, -8, 10, -18, 0, -8);
    cairo_curve_to(cr, -12, 0, -20, -10, -30, -2);
    cairo_curve_to(cr, -40, 4, -48, 0, -48, -8);
    cairo_close_path(cr);
    SetRgb(cr, top);
    cairo_fill_preserve(cr);
    Stroke(cr, rim, 3);
}

// x and y place the berry and s scales all of it. At s = 34 the tip is 20.4 below the given point
// and the top of the green leaf 23.8 above it.
void PaintStrawberry(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    auto berry = [&] {
        cairo_move_to(cr, 0, s * 0.6);
        cairo_curve_to(cr, -s * 0.7, s * 0.1, -s * 0.5, -s * 0.5, 0, -s * 0.45);
        cairo_curve_to(cr, s * 0.5, -s * 0.5, s * 0.7, s * 0.1, 0, s * 0.6);
        cairo_close_path(cr);
    };
    PaintGlossy(cr, berry, Hex(0xE8324A), Hex(0xFF8A98), Hex(0x7E0C22), s);
    cairo_move_to(cr, -s * 0.3, -s * 0.5);
    cairo_line_to(cr, 0, -s * 0.35);
    cairo_line_to(cr, s * 0.3, -s * 0.5);
    cairo_line_to(cr, 0, -s * 0.7);
    cairo_close_path(cr);
    Fill(cr, Hex(0x34B845));
    cairo_restore(cr);
}

// kind runs from 0 to 5. Its order is shared with the sprite names in DrawBoxesAndCollectables and
// the numbered names in DrawGoalPictures, so the cases must not be reordered alone. 5 and any
// value outside the range give the hamburger.
void PaintFood(cairo_t* cr, int kind) {
    switch (kind) {
        case 0:  // strawberry cake: pink sponge, white cream, a strawberry
            PaintSlice(cr, Hex(0xFFB6C8), kWhite, Hex(0xFFF2F6), Hex(0x9A3050));
            PaintStrawberry(cr, 8, -32, 34);
            break;
        case 1: {  // chocolate piece: a bar with squares
            PaintGlossy(cr, [&] { RoundedRect(cr, -48, -40, 96, 80, 10); }, Hex(0x7A4424), Hex(0xB67A4E),
                        Hex(0x3A1A08), 100);
            // Two upright grooves and one across make six squares. They are stroked as one path,
            // so the see-through colour doesn't darken where the lines cross.
            for (int i = -1; i <= 1; i += 2) {
                cairo_move_to(cr, i * 16, -36);
                cairo_line_to(cr, i * 16, 36);
            }
            cairo_move_to(cr, -44, 0);
            cairo_line_to(cr, 44, 0);
            Stroke(cr, Hex(0x3A1A08), 4, 0.7);
            break;
        }
        case 2:  // mint cake: green sponge, white cream, a mint leaf
            PaintSlice(cr, Hex(0x9FE6B8), kWhite, Hex(0xE8FFF0), Hex(0x1E7A44));
            cairo_save(cr);
            cairo_translate(cr, 6, -32);
            // Uses the picture of the third sweet, so a change to that sweet's shape or colours
            // also changes this cake.
            PaintSweet(cr, kSweets[2], 30);
            cairo_restore(cr);
            break;
        case 3: {  // parfait: a glass with layers
            // Needed twice, once as the clip and once as the outline, because cairo_clip uses up
            // the path.
            auto glass = [&] {
                cairo_move_to(cr, -40, -44);
                cairo_line_to(cr, 40, -44);
                cairo_curve_to(cr, 36, 10, 14, 20, 8, 26);
                cairo_line_to(cr, 8, 40);
                cairo_line_to(cr, 22, 48);
                cairo_line_to(cr, -22, 48);
                cairo_line_to(cr, -8, 40);
                cairo_line_to(cr, -8, 26);
                cairo_curve_to(cr, -14, 20, -36, 10, -40, -44);
                cairo_close_path(cr);
            };
            cairo_save(cr);
            glass();
            cairo_clip(cr);
            const Rgb layers[4] = {Hex(0xFFF6E0), Hex(0xF06A8E), Hex(0xFFF6E0), Hex(0x8A4A2A)};
            for (int i = 0; i < 4; ++i) {
                // Four layers of 18 fill the glass from -44 down to 28, just past the end of the
                // bowl at 26, so the stem and foot stay empty. The rectangles are wider than the
                // glass, and the clip trims them to its curve.
                cairo_rectangle(cr, -50, -44 + i * 18, 100, 18);
                Fill(cr, layers[i]);
            }
            // The clip has to go before the outline is stroked, or the outer half of the line
            // would be cut off, and the cream could not stand above the rim.
            cairo_restore(cr);
            glass();
            Stroke(cr, Hex(0x6A5A7A), 4);
            // Cream and a cherry on top.
            Ellipse(cr, 0, -46, 38, 12);
            Fill(cr, kWhite);
            cairo_save(cr);
            cairo_translate(cr, 0, -56);
            PaintGlossy(cr, [&] { PathCircle(cr, 22); }, Hex(0xD81E3C), Hex(0xFF8A98), Hex(0x6E0A1A), 22);
            cairo_restore(cr);
            break;
        }
        case 4:  // white cake: a round white cake with a cherry
            PaintGlossy(cr, [&] { RoundedRect(cr, -50, -20, 100, 60, 14); }, Hex(0xFFFBF4), kWhite, Hex(0x9A8A7A), 100);
            // Centred on the top edge of the side at y = -20, so the ellipse reads as the cake's
            // top seen at a slant.
            Ellipse(cr, 0, -20, 50, 14);
            Fill(cr, kWhite);
            Ellipse(cr, 0, -20, 50, 14);
            Stroke(cr, Hex(0x9A8A7A), 3);
            for (int i = -2; i <= 2; ++i) {
                cairo_arc(cr, i * 20, 2, 6, 0, kPi);
                // Stroked inside the loop: left in one path, cairo_arc would join each scallop to
                // the next with a straight line.
                Stroke(cr, Hex(0xF06A8E), 4);
            }
            cairo_save(cr);
            cairo_translate(cr, 0, -34);
            PaintGlossy(cr, [&] { PathCircle(cr, 24); }, Hex(0xD81E3C), Hex(0xFF8A98), Hex(0x6E0A1A), 24);
            cairo_restore(cr);
            break;
        default: {  // hamburger
            const Rgb bun = Hex(0xE8A040), bunDark = Hex(0x8A4A10);
            PaintGlossy(cr, [&] {
                cairo_move_to(cr, -50, -6);
                cairo_curve_to(cr, -50, -50, 50, -50, 50, -6);
                cairo_close_path(cr);
            }, bun, Hex(0xFFD890), bunDark, 100);
            for (int i = 0; i < 5; ++i) {
                // Every second seed sits 8 lower, which staggers the row.
                Ellipse(cr, -28 + i * 14, -26 + (i % 2) * 8, 3, 1.6);
                Fill(cr, Hex(0xFFF6D8));
            }
            cairo_move_to(cr, -52, -2);
            // Zigzag top edge of the lettuce: nine points 13 apart, from x = -52 to 52, at y = 6
            // for even i and -2 for odd i. Its flat bottom at 10 is hidden by the patty, which
            // starts at 8 and is painted next.
            for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -52 + i * 13, (i % 2 == 0) ? 6 : -2);
            cairo_line_to(cr, 52, 10);
            cairo_line_to(cr, -52, 10);
            cairo_close_path(cr);
            Fill(cr, Hex(0x4CC050));
            RoundedRect(cr, -50, 8, 100, 14, 7);
            Fill(cr, Hex(0x6A3418));
            PaintGlossy(cr, [&] { RoundedRect(cr, -48, 22, 96, 20, 9); }, bun, Hex(0xFFD890), bunDark, 90);
            break;
        }
    }
}

void PaintBubble(cairo_t* cr) {
    // Drawn white; the piece tints it to 0.7 alpha and fades it out at the exit.
    cairo_arc(cr, 0, 0, 66, 0, 2 * kPi);
    // Inside radius 40 the gradient holds its first stop, almost clear at 0.05 alpha, so whatever
    // lies under the bubble shows through. It thickens to 0.75 at 66, the radius of the circle
    // being filled.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 40, 0, 0, 66);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.95, 1.0, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 0.85, 0.80, 0.92, 1.0, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.70, 0.85, 1.0, 0.75);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // cairo_fill has used up the circle, so it is built again for the rim.
    cairo_arc(cr, 0, 0, 66, 0, 2 * kPi);
    Stroke(cr, {0.55, 0.75, 0.95}, 3, 0.9);
    Ellipse(cr, -30, -34, 16, 8);
    Fill(cr, kWhite, 0.8);
    cairo_arc(cr, 36, 30, 5, 0, 2 * kPi);
    Fill(cr, kWhite, 0.6);
}

// ---- jelly bear -------------------------------------------------------------------------

// sx, sy: the squash and stretch of the body.
void PaintBear(cairo_t* cr, const Sweet& sw, double sx, double sy) {
    cairo_save(cr);
    // Moves the origin to y = 60 for the scaling and back again, so the level of the feet stays
    // put while the rest stretches. With sy = 0.9 the ear tops go from -60 to -48; with 1.06 they
    // go to -67.2. Scaling around (0, 0) would make the feet slide up and down between frames.
    cairo_translate(cr, 0, 60);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, 0, -60);
    // All the circles and ellipses run the same way round, so under the winding rule their
    // overlaps fill as one solid body. Each needs its own sub-path, or lines would be drawn
    // between the parts.
    auto body = [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, -30, -46, 14, 0, 2 * kPi);  // ears
        cairo_new_sub_path(cr);
        cairo_arc(cr, 30, -46, 14, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -22, 36, 0, 2 * kPi);  // head
        cairo_new_sub_path(cr);
        Ellipse(cr, 0, 26, 32, 30);              // belly
        cairo_new_sub_path(cr);
        Ellipse(cr, -36, 16, 11, 15);            // arms
        cairo_new_sub_path(cr);
        Ellipse(cr, 36, 16, 11, 15);
        cairo_new_sub_path(cr);
        Ellipse(cr, -20, 52, 14, 10);            // feet
        cairo_new_sub_path(cr);
        Ellipse(cr, 20, 52, 14, 10);
    };
    // Jelly: a little see-through, with a bright core.
    PaintGlossy(cr, body, Mix(sw.base, sw.light, 0.15), sw.light, sw.dark, 110);
    // Snout and face.
    Ellipse(cr, 0, -12, 14, 10);
    Fill(cr, sw.light, 0.9);
    PaintEyes(cr, 0, -28, 28, 6, 1.0);
    // The nose goes over the snout, so it has to come after it.
    Ellipse(cr, 0, -16, 4.5, 3.2);
    Fill(cr, kInk);
    // Only the lower part of the circle, from 36 to 144 degrees, which makes a smile because y
    // grows downwards.
    cairo_arc(cr, 0, -12, 6, 0.2 * kPi, 0.8 * kPi);
    Stroke(cr, kInk, 2.5);
    // The colour's emblem on the belly.
    cairo_save(cr);
    // Still inside the squash and stretch, so the emblem changes shape together with the belly.
    cairo_translate(cr, 0, 28);
    PaintEmblem(cr, sw.shape, 24, sw.dark);
    cairo_restore(cr);
    cairo_restore(cr);
}

// ---- jelly monster ----------------------------------------------------------------------

enum class Mon { Idle, Blink, EatOpen, EatChew, Full, FlyUp, FlyDown };

// A pose changes three numbers, the half width rx, the half height ry and the centre height cy,
// and the body and face are placed as fractions of them. A new pose therefore mostly needs a line
// in the first switch. Idle, Blink and EatOpen keep the starting values.
void PaintMonster(cairo_t* cr, const Sweet& sw, Mon pose) {
    double rx = 52, ry = 46, cy = 8;
    switch (pose) {
        case Mon::Full: rx = 62, ry = 56, cy = 4; break;
        case Mon::EatChew: rx = 56, ry = 44; break;
        // Taller and narrower on the way up, wider and flatter on the way down. cy moves as well,
        // so the blob's lower edge stays near the idle one: 54 when idle, 56 here and 52 for
        // FlyDown.
        case Mon::FlyUp: rx = 46, ry = 54, cy = 2; break;
        case Mon::FlyDown: rx = 58, ry = 40, cy = 12; break;
        default: break;
    }
    // Little horns and the body blob.
    auto body = [&] {
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, side * rx * 0.35, cy - ry * 0.8);
            cairo_line_to(cr, side * rx * 0.55, cy - ry * 1.2);
            cairo_line_to(cr, side * rx * 0.7, cy - ry * 0.65);
            cairo_close_path(cr);
        }
        cairo_new_sub_path(cr);
        Ellipse(cr, 0, cy, rx, ry);
        // Stubby feet.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            Ellipse(cr, side * rx * 0.45, cy + ry * 0.9, rx * 0.22, ry * 0.18);
        }
    };
    PaintGlossy(cr, body, sw.base, sw.light, sw.dark, 2 * rx);
    const double eyeY = cy - ry * 0.35;
    // Mouth.
    switch (pose) {
        case Mon::EatOpen:
            Ellipse(cr, 0, cy + ry * 0.25, rx * 0.55, ry * 0.45);
            Fill(cr, Hex(0x5A1030));
            // The tongue ends at 0.63 ry below the centre and the mouth at 0.70 ry, so it stays
            // inside the opening.
            Ellipse(cr, 0, cy + ry * 0.45, rx * 0.3, ry * 0.18);
            Fill(cr, Hex(0xF06A8E));
            break;
        case Mon::EatChew:
            cairo_move_to(cr, -rx * 0.45, cy + ry * 0.2);
            // One control point pulls the line down and the other up, which gives a wavy, chewing
            // mouth.
            cairo_curve_to(cr, -rx * 0.2, cy + ry * 0.4, rx * 0.2, cy + ry * 0.0, rx * 0.45, cy + ry * 0.2);
            Stroke(cr, kInk, 4);
            for (int side = -1; side <= 1; side += 2) {
                cairo_arc(cr, side * rx * 0.62, cy + ry * 0.15, 9, 0, 2 * kPi);
                Fill(cr, Hex(0xFF8AAE), 0.7);
            }
            break;
        default: {
            // The poses without a mouth of their own share this grin, a little wider when full.
            // The teeth reach out to 0.28 rx, so they fit even the narrower half width of 0.4 rx.
            const double w = pose == Mon::Full ? 0.5 : 0.4;
            cairo_move_to(cr, -rx * w, cy + ry * 0.15);
            cairo_curve_to(cr, -rx * w * 0.5, cy + ry * 0.55, rx * w * 0.5, cy + ry * 0.55, rx * w, cy + ry * 0.15);
            cairo_close_path(cr);
            Fill(cr, Hex(0x5A1030));
            // Two little teeth.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, side * rx * 0.12, cy + ry * 0.2);
                cairo_line_to(cr, side * rx * 0.2, cy + ry * 0.34);
                cairo_line_to(cr, side * rx * 0.28, cy + ry * 0.2);
                cairo_close_path(cr);
                Fill(cr, kWhite);
            }
            break;
        }
    }
    // Blink passes 0, which makes PaintEyes draw closed lids. EatOpen looks to the right with 0.5;
    // the other poses look straight ahead.
    PaintEyes(cr, 0, eyeY, rx * 0.7, pose == Mon::Full ? 11 : 10, pose == Mon::Blink ? 0.0 : 1.0,
              pose == Mon::EatOpen ? 0.5 : 0.0);
    // The colour's emblem on the forehead.
    cairo_save(cr);
    cairo_translate(cr, 0, cy - ry * 0.78);
    PaintEmblem(cr, sw.shape, 16, sw.dark);
    cairo_restore(cr);
    if (pose == Mon::Full) {
        // Full: sparkles around the round belly.
        for (int i = 0; i < 4; ++i) {
            // Angles -153, -54, 45 and 144 degrees, so the four stars are spread unevenly around
            // the body.
            const double a = -kPi * 0.85 + i * kPi * 0.55;
            cairo_save(cr);
            // Fixed numbers that follow the Full pose: the centre height 4, and radii 2 more than
            // its 62 and 56. If that pose changes size, these have to change with it.
            cairo_translate(cr, 64 * std::cos(a), 4 + 58 * std::sin(a));
            PathStar(cr, 16);
            SetRgb(cr, Hex(0xFFE45A));
            cairo_fill_preserve(cr);
            Stroke(cr, Hex(0xB07800), 2);
            cairo_restore(cr);
        }
    }
    if (pose == Mon::FlyUp || pose == Mon::FlyDown) {
        // Arms thrown up while it jumps.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * rx * 0.8, cy);
            // The end point sets how high the hand goes: 46 above the centre on the way up, 26 on
            // the way down. The same curve is repeated below in the body colour; 12 under 7 leaves
            // a dark rim of 2.5, and both copies must stay equal.
            cairo_curve_to(cr, side * rx * 1.1, cy - 10, side * rx * 1.1, cy - 30, side * rx * 1.0, cy - (pose == Mon::FlyUp ? 46 : 26));
            Stroke(cr, sw.dark, 12);
            cairo_move_to(cr, side * rx * 0.8, cy);
            cairo_curve_to(cr, side * rx * 1.1, cy - 10, side * rx * 1.1, cy - 30, side * rx * 1.0, cy - (pose == Mon::FlyUp ? 46 : 26));
            Stroke(cr, sw.base, 7);
        }
    }
}

void PaintGlow(cairo_t* cr) {
    cairo_arc(cr, 0, 0, 72, 0, 2 * kPi);
    // The gradient ends at 72, the radius of the filled circle, with alpha 0, so the glow fades
    // out without a visible edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 20, 0, 0, 72);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.98, 0.75, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1.0, 0.88, 0.35, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.70, 0.10, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, 44 * std::cos(a), 44 * std::sin(a));
        // The rays end at 66, which with their round caps stays inside the glow.
        cairo_line_to(cr, 66 * std::cos(a), 66 * std::sin(a));
    }
    Stroke(cr, Hex(0xFFF4B0), 5, 0.8);
}

// ---- chameleon --------------------------------------------------------------------------

void PaintBranch(cairo_t* cr) {
    const Rgb bark = Hex(0x9A6A3A), barkDark = Hex(0x4A2A10);
    // The branch's top edge is at y = 44. PaintChameleon sets its feet to meet this height, so
    // moving one means moving the other.
    PaintGlossy(cr, [&] { RoundedRect(cr, -64, 44, 128, 18, 9); }, bark, Hex(0xD8A46A), barkDark, 80);
    // Two leaves on the branch.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, side * 54, 42);
        // Opposite angles of about 52 degrees make the two leaves mirror each other.
        cairo_rotate(cr, side * 0.9);
        PathLeaf(cr, 26);
        SetRgb(cr, Hex(0x4CC050));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x145C1E), 2.5);
        cairo_restore(cr);
    }
}

// shimmer 0: the chameleon in its colour; up to 1 the colour washes out into pearly white
// with sparkles (the colour change).
void PaintChameleon(cairo_t* cr, const Sweet& sw, double shimmer, bool blink) {
    // Drawn small and scaled up to fill the cell above its branch.
    cairo_save(cr);
    // A point (x, y) below lands at (5 + 1.18 x, -4 + 1.18 y). The legs end at y = 40, which
    // becomes 43.2, and their rounded ends reach over the top of the branch at 44. Line widths
    // grow by 1.18 too.
    cairo_translate(cr, 5, -4);
    cairo_scale(cr, 1.18, 1.18);
    // Body, tail, legs, stripes and eye rim use these three mixed colours, so the whole animal
    // washes out evenly. Only the ink parts, the pupil and the smile, stay dark.
    const Rgb base = Mix(sw.base, Hex(0xF4F0FF), shimmer), light = Mix(sw.light, kWhite, shimmer);
    const Rgb dark = Mix(sw.dark, Hex(0x8A7AA8), shimmer);
    // Curled tail.
    cairo_new_sub_path(cr);
    // An arc of 324 degrees, not a full circle, so the tail reads as a curl. It is stroked 16 wide
    // in dark and then 10 wide in the body colour, which leaves a rim of 3.
    cairo_arc(cr, 30, 4, 18, kPi * 0.5, kPi * 2.3);
    Stroke(cr, dark, 16);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 30, 4, 18, kPi * 0.5, kPi * 2.3);
    Stroke(cr, base, 10);
    // Body and head.
    auto body = [&] {
        cairo_new_sub_path(cr);
        Ellipse(cr, -4, 10, 38, 24);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -24, -10);
        cairo_curve_to(cr, -46, -26, -62, -8, -60, 6);
        cairo_curve_to(cr, -58, 18, -40, 20, -28, 12);
        cairo_close_path(cr);
        // Crest on the back.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -22, -12);
        cairo_curve_to(cr, -10, -30, 14, -30, 26, -8);
        cairo_close_path(cr);
    };
    PaintGlossy(cr, body, base, light, dark, 96);
    // Legs gripping the branch.
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, i * 16 - 4, 28);
        cairo_line_to(cr, i * 16 - 2, 40);
        Stroke(cr, dark, 7);
    }
    // Back stripes.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -14 + i * 12, -2);
        cairo_line_to(cr, -10 + i * 12, 14);
    }
    // The stripes are see-through, so they take their tint from the body beneath them.
    Stroke(cr, dark, 3, 0.5);
    // The big turret eye.
    cairo_arc(cr, -40, -6, 12, 0, 2 * kPi);
    SetRgb(cr, light);
    cairo_fill_preserve(cr);
    Stroke(cr, dark, 3);
    // The eyeball stays in both cases; a blink only puts a line across it in place of the pupil
    // and glint.
    if (blink) {
        cairo_move_to(cr, -48, -6);
        cairo_line_to(cr, -32, -6);
        Stroke(cr, kInk, 3);
    } else {
        cairo_arc(cr, -38, -6, 5, 0, 2 * kPi);
        Fill(cr, kInk);
        cairo_arc(cr, -40, -8, 1.8, 0, 2 * kPi);
        Fill(cr, kWhite);
    }
    // Smile.
    cairo_move_to(cr, -58, 8);
    cairo_curve_to(cr, -52, 12, -44, 12, -38, 10);
    Stroke(cr, kInk, 2.5);
    // The colour's emblem on its side (it fades with the colour).
    if (shimmer < 0.95) {
        cairo_save(cr);
        cairo_translate(cr, 2, 10);
        // Filled here by hand, since the emblem is white and needs an alpha. It is 1 at shimmer 0,
        // about 0.67 and 0.33 in the first two change frames, and in the last frame the emblem is
        // left out.
        PathOf(cr, sw.shape, 18);
        SetRgb(cr, kWhite, 1.0 - shimmer);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (shimmer > 0.3) {
        for (int i = 0; i < 5; ++i) {
            // The shimmer turns the ring of sparkles, by 0.67 radians from one change frame to the
            // next, so they seem to move as the frames play.
            const double a = i * 1.3 + shimmer * 2;
            cairo_save(cr);
            cairo_translate(cr, 50 * std::cos(a), 4 + 40 * std::sin(a));
            // The stars grow with the change, from 12.7 at a third to 18 at the end. The limit of
            // 0.3 lies just under one third, so the first change frame already has them.
            PathStar(cr, 10 + 8 * shimmer);
            SetRgb(cr, kSweets[i % 6].light, shimmer);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

// ---- owl --------------------------------------------------------------------------------

enum class Owl { Idle, Blink, Attack, WindUp, Strike };

void PaintOwl(cairo_t* cr, Owl pose) {
    const Rgb feather = Hex(0x8A5AC8), featherLight = Hex(0xC8A8F0), featherDark = Hex(0x3A1A6A);
    const Rgb belly = Hex(0xF4E6C8);
    // Wings: folded, raised for the wind-up, thrust forward for the strike.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Moves the origin to the shoulder, so the wing swings around it and not around its own
        // middle. The wings are painted before the body, which covers their inner edges.
        cairo_translate(cr, side * 40, 6);
        // The sign of side mirrors the angle. Folded wings turn 14 degrees inwards, the strike
        // opens them 52 degrees outwards, and the wind-up swings them 109 degrees, past the
        // horizontal. Attack shares the strike's wings.
        double angle = side * 0.25;
        if (pose == Owl::WindUp) angle = side * -1.9;
        if (pose == Owl::Strike || pose == Owl::Attack) angle = side * -0.9;
        cairo_rotate(cr, angle);
        PaintGlossy(cr, [&] { Ellipse(cr, 0, 18, 16, 36); }, feather, featherLight, featherDark, 70);
        cairo_restore(cr);
    }
    auto body = [&] {
        cairo_new_sub_path(cr);
        Ellipse(cr, 0, 10, 44, 50);
        // Ear tufts.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, side * 16, -34);
            cairo_line_to(cr, side * 40, -56);
            cairo_line_to(cr, side * 38, -24);
            cairo_close_path(cr);
        }
    };
    PaintGlossy(cr, body, feather, featherLight, featherDark, 100);
    Ellipse(cr, 0, 24, 28, 30);
    Fill(cr, belly);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, -10 + i * 10, 20 + (i % 2) * 10, 5, 0, kPi);
        // Stroked one at a time, so no line joins one feather mark to the next.
        Stroke(cr, Hex(0xC8A878), 2.5);
    }
    // Eye discs.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, side * 17, -14, 17, 0, 2 * kPi);
        Fill(cr, Hex(0xFFF4D8));
        cairo_arc(cr, side * 17, -14, 17, 0, 2 * kPi);
        Stroke(cr, featherDark, 3);
    }
    if (pose == Owl::Blink) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 17 - 10, -12);
            cairo_curve_to(cr, side * 17 - 4, -6, side * 17 + 4, -6, side * 17 + 10, -12);
            Stroke(cr, kInk, 4);
        }
    } else {
        // Blink was handled above, so whatever is not Idle here is one of the three attack poses.
        // They get smaller, red eyes and brows.
        const bool angry = pose != Owl::Idle;
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, side * 16, -13, angry ? 7 : 9, 0, 2 * kPi);
            Fill(cr, angry ? Hex(0xD81E3C) : kInk);
            cairo_arc(cr, side * 16 - 3, -16, 2.5, 0, 2 * kPi);
            Fill(cr, kWhite);
            if (angry) {
                // Frowning brows.
                cairo_move_to(cr, side * 4, -26);
                // The inner end is lower, at -26 against -34 outside, which gives the frown.
                cairo_line_to(cr, side * 30, -34);
                Stroke(cr, featherDark, 5);
            }
        }
    }
    // Beak.
    cairo_move_to(cr, -7, -2);
    cairo_line_to(cr, 7, -2);
    cairo_line_to(cr, 0, 10);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0xFFB020));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x8A5A00), 2);
    // Feet.
    for (int side = -1; side <= 1; side += 2) {
        for (int t = -1; t <= 1; ++t) {
            // Three toes fan out from one point for each foot. The six lines collect in one path
            // and are stroked together after the loops.
            cairo_move_to(cr, side * 14, 56);
            cairo_line_to(cr, side * 14 + t * 5, 64);
        }
    }
    Stroke(cr, Hex(0xFFB020), 4);
}

void PaintBlade(cairo_t* cr) {
    // A white crescent slash across the cell.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -20, 20, 70, -kPi * 0.5, 0);
    // Runs backwards, so the outline returns along the inner edge to where it began. The outer arc
    // goes from (-20, -50) to (50, 20), this one from (28, 34) to (-34, -28), and straight lines
    // close both ends.
    cairo_arc_negative(cr, -34, 34, 62, 0, -kPi * 0.5);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0xB8A8FF), 3, 0.9);
}

// ---- the bear-start marker --------------------------------------------------------------

void PaintPaw(cairo_t* cr, double x, double y, double s) {
    // The pad and the toes gather in one path and are filled once at the end. s scales the whole
    // paw around (x, y).
    Ellipse(cr, x, y + s * 0.15, s * 0.42, s * 0.34);
    for (int i = 0; i < 3; ++i) {
        // The middle toe points straight up and the other two lean 0.75 radians, about 43 degrees,
        // to either side.
        const double a = -kPi * 0.5 + (i - 1) * 0.75;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + s * 0.5 * std::cos(a), y + s * 0.15 + s * 0.55 * std::sin(a), s * 0.16, 0, 2 * kPi);
    }
    Fill(cr, kWhite);
}

// ---- the atlas --------------------------------------------------------------------------

void DrawBoxesAndCollectables(Writer& w) {
    for (int c = 0; c < 6; ++c) {
        const Sweet& sw = kSweets[c];
        // The numbers in sprite names start at 1 while kSweets starts at 0, so kSweets[0] gives
        // the sprites numbered 1.
        const std::string n = Two(c + 1);
        w.Sprite("mystery_" + n, kCell, kCell, [&](cairo_t* cr) { PaintMystery(cr, sw); });
        w.Sprite("key_" + n, kCell, kCell, [&](cairo_t* cr) { PaintKey(cr, sw); });
        w.Sprite("timebomb_" + n, kCell, kCell, [&](cairo_t* cr) { PaintTimeBomb(cr, sw); });
    }
    w.Sprite("donut", kCell, kCell, [](cairo_t* cr) { PaintDonut(cr); });
    w.Sprite("spiral", kCell, kCell, [](cairo_t* cr) { PaintSpiral(cr); });
    // Listed in the order of PaintFood's kinds; the index is passed on as kind.
    const char* foods[6] = {"food_strawberry_cake", "food_chocolate_piece", "food_mint_cake",
                            "food_parfait",         "food_white_cake",      "food_hamburger"};
    for (int k = 0; k < 6; ++k) {
        // k is captured by reference, so the callback has to run during its own turn of the loop.
        // The same goes for the other callbacks here that capture loop variables.
        w.Sprite(foods[k], kCell, kCell, [&](cairo_t* cr) {
            // Shrinks the food so it fits in the bubble: a cake 100 wide becomes 86, against the
            // bubble's 132.
            cairo_scale(cr, 0.86, 0.86);
            PaintFood(cr, k);
        });
    }
    w.Sprite("food_bubble", kCell, kCell, [](cairo_t* cr) { PaintBubble(cr); });
}

void DrawCharacters(Writer& w) {
    for (int c = 0; c < 6; ++c) {
        const Sweet& sw = kSweets[c];
        const std::string n = Two(c + 1);
        w.Sprite("jellybear_" + n, kCell, kCell, [&](cairo_t* cr) { PaintBear(cr, sw, 1.0, 1.0); });
        // Width and height change in opposite directions, so the bear seems to keep its volume:
        // wider and flatter here, narrower and taller in the stretch frame.
        w.Sprite("jellybear_" + n + "_squash", kCell, kCell, [&](cairo_t* cr) { PaintBear(cr, sw, 1.08, 0.9); });
        w.Sprite("jellybear_" + n + "_stretch", kCell, kCell, [&](cairo_t* cr) { PaintBear(cr, sw, 0.95, 1.06); });

        w.Sprite("jellymon_" + n, kCell, kCell, [&](cairo_t* cr) { PaintMonster(cr, sw, Mon::Idle); });
        w.Sprite("jellymon_" + n + "_blink", kCell, kCell, [&](cairo_t* cr) { PaintMonster(cr, sw, Mon::Blink); });
        w.Sprite("jellymon_" + n + "_eat_1", kCell, kCell, [&](cairo_t* cr) { PaintMonster(cr, sw, Mon::EatOpen); });
        w.Sprite("jellymon_" + n + "_eat_2", kCell, kCell, [&](cairo_t* cr) { PaintMonster(cr, sw, Mon::EatChew); });
        w.Sprite("jellymon_" + n + "_full", kCell, kCell, [&](cairo_t* cr) { PaintMonster(cr, sw, Mon::Full); });
        w.Sprite("jellymon_" + n + "_fly_1", kCell, kCell, [&](cairo_t* cr) { PaintMonster(cr, sw, Mon::FlyUp); });
        w.Sprite("jellymon_" + n + "_fly_2", kCell, kCell, [&](cairo_t* cr) { PaintMonster(cr, sw, Mon::FlyDown); });

        w.Sprite("chameleon_" + n, kCell, kCell, [&](cairo_t* cr) { PaintChameleon(cr, sw, 0.0, false); });
        w.Sprite("chameleon_" + n + "_blink", kCell, kCell, [&](cairo_t* cr) { PaintChameleon(cr, sw, 0.0, true); });
        for (int f = 1; f <= 3; ++f) {
            // Dividing by 3.0 gives a third, two thirds and 1; whole-number division would give 0,
            // 0 and 1. At 1 neither the colour nor the emblem is left, so the third frame looks
            // the same for all six colours.
            w.Sprite("chameleon_" + n + "_change_" + std::to_string(f), kCell, kCell,
                     [&](cairo_t* cr) { PaintChameleon(cr, sw, f / 3.0, false); });
        }
    }
    // From here on the pictures don't depend on a colour, so they are drawn once, outside the
    // loop.
    w.Sprite("jellymon_glow", kCell, kCell, [](cairo_t* cr) { PaintGlow(cr); });
    w.Sprite("chameleon_branch", kCell, kCell, [](cairo_t* cr) { PaintBranch(cr); });
    w.Sprite("owl", kCell, kCell, [](cairo_t* cr) { PaintOwl(cr, Owl::Idle); });
    w.Sprite("owl_blink", kCell, kCell, [](cairo_t* cr) { PaintOwl(cr, Owl::Blink); });
    w.Sprite("owl_attack", kCell, kCell, [](cairo_t* cr) { PaintOwl(cr, Owl::Attack); });
    w.Sprite("owl_set1", kCell, kCell, [](cairo_t* cr) { PaintOwl(cr, Owl::WindUp); });
    w.Sprite("owl_set2", kCell, kCell, [](cairo_t* cr) { PaintOwl(cr, Owl::Strike); });
    w.Sprite("owl_blade", kCell, kCell, [](cairo_t* cr) { PaintBlade(cr); });
    // Bear start: a pink band with paw prints walking up, drawn at the cell's lower edge.
    w.Sprite("bear_start", kCell, 48, [](cairo_t* cr) {
        // The only sprite here that is lower than a cell: the plate is 36 high in a picture of 48,
        // with three paws 40 apart on it.
        PaintPlate(cr, 136, 36, 12, Hex(0xFFB6D8), Hex(0xE0609E), false, 4, Hex(0x8A1E5A));
        for (int i = -1; i <= 1; ++i) PaintPaw(cr, i * 40, -2, 22);
    });
}

// The goal bar's pictures of the stage pieces' goals (names fixed by the goal bar).
void DrawGoalPictures(Writer& w) {
    // Uses the same painter as the board piece, so a change to the donut shows in both pictures.
    // The other goals here work the same way.
    w.Sprite("item_donut", kCell, kCell, [](cairo_t* cr) { PaintDonut(cr); });
    w.Sprite("item_spiral", kCell, kCell, [](cairo_t* cr) { PaintSpiral(cr); });
    // Any colour's bomb counts: a dark bomb with its clock face.
    const Sweet neutral{Shape::Star, Hex(0x5A5470), Hex(0xA8A2C0), Hex(0x24203A)};
    // Borrows the ordinary bomb painter with a made-up grey sweet, so its emblem is a star.
    w.Sprite("Mission_TimeBomb", kCell, kCell, [&](cairo_t* cr) { PaintTimeBomb(cr, neutral); });
    // Any colour's bear counts: a golden honey bear.
    const Sweet honey{Shape::Star, Hex(0xF5B400), Hex(0xFFF1A8), Hex(0x8A5A00)};
    w.Sprite("Mission_Bear", kCell, kCell, [&](cairo_t* cr) { PaintBear(cr, honey, 1.0, 1.0); });
    for (int k = 0; k < 6; ++k) {
        // The number is PaintFood's kind plus 1, so the strawberry cake is 1 and the hamburger 6.
        // The scale matches the board's food sprites.
        w.Sprite("Food_" + Two(k + 1), kCell, kCell, [&](cairo_t* cr) {
            cairo_scale(cr, 0.86, 0.86);
            PaintFood(cr, k);
        });
    }
}

}  // namespace

// The one function here outside the unnamed namespace, and so the way in from other code. It
// passes the same Writer through the three groups.
void DrawStagePieceAtlas(Writer& w) {
    DrawBoxesAndCollectables(w);
    DrawCharacters(w);
    DrawGoalPictures(w);
}

}  // namespace art
