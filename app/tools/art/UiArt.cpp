// The UI toolkit's pieces (atlas "UI"): buttons, panels, bars and frames that stretch by
// their nine-slice borders, the gauge, stars, the tutorial's arrow and finger, and icons.
// Same look as the board: glossy candy colours, soft lilac and purple, round corners and
// white shines; icons are white glyphs with a dark rim, made to sit on the round button.
#include "app/tools/art/ArtKit.h"

namespace art {

namespace {

// One button colour scheme. DrawButtons appends `name` to "ui_button_" for the sprite's name, and
// PaintCandyPlate runs the body from `light` at the top to `base` at the bottom, then strokes the
// rim in `dark`.
struct Candy {
    const char* name;
    Rgb light, base, dark;
};

// A row here is all a new stretchable button needs: DrawButtons turns it into a sprite with the
// shared shape and borders. Renaming a row renames its PNG and its entry in atlas.json too.
const Candy kButtons[] = {
    {"green", Hex(0xA6EE74), Hex(0x34B845), Hex(0x145C1E)},
    {"blue", Hex(0x94D4FF), Hex(0x2C87EE), Hex(0x0C3F8C)},
    {"orange", Hex(0xFFC884), Hex(0xFF8519), Hex(0x9A4200)},
    {"pink", Hex(0xFFB0D4), Hex(0xE8508E), Hex(0x7E1A48)},
};

const Rgb kInk = Hex(0x2E1C54);  // the purple of the HUD's bar, rims of icons

// A vertical gradient fill of the current path.
void FillVertical(cairo_t* cr, double top, double bottom, Rgb from, Rgb to, double alpha = 1.0) {
    // `top` and `bottom` are heights in the current coordinates, not taken from the path. A path
    // that reaches past them gets the nearest end colour, since cairo pads gradients by default.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(g, 0, from.r, from.g, from.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, to.r, to.g, to.b, alpha);
    cairo_set_source(cr, g);
    // The path survives the fill so the caller can stroke a rim along the same outline. A caller
    // that strokes nothing must clear it before starting the next shape.
    cairo_fill_preserve(cr);
    // The context took its own reference in cairo_set_source, so this gives up just the one from
    // the create call; without it every gradient would leak.
    cairo_pattern_destroy(g);
}

// A glossy rounded plate: shadow below, gradient body, dark rim, white shine on the upper
// half (kept inside the corners so it stretches with the middle slice).
void PaintCandyPlate(cairo_t* cr, double w, double h, double r, const Candy& c) {
    // The shadow's top starts 5 lower than the plate's box, so it shows below the body painted
    // next and stays hidden behind its upper part.
    RoundedRect(cr, -w / 2, -h / 2 + 5, w, h - 2, r);
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.30);
    cairo_fill(cr);
    // The inset of 2 leaves room for the outer half of the 4-wide rim. At 120 by 96 the body runs
    // from -58 to 58 across, and the rim ends exactly at the sprite's edge, 60.
    RoundedRect(cr, -w / 2 + 2, -h / 2 + 2, w - 4, h - 8, r - 2);
    FillVertical(cr, -h / 2, h / 2, c.light, c.base);
    cairo_set_line_width(cr, 4);
    SetRgb(cr, c.dark);
    cairo_stroke(cr);
    // The radius factor 0.18 stays just under half of the height factor 0.38, so the corners fit
    // at any plate height. For h = 96 the shine is 33.4 high with a radius of 15.8, and its left
    // corners end at x = -34, inside the 40-wide left border.
    RoundedRect(cr, -w / 2 + 10, -h / 2 + 8, w - 20, (h - 8) * 0.38, (h - 8) * 0.18);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// A white glyph with a dark rim: the path is drawn by `shape`, stroked wide then filled.
void PaintGlyph(cairo_t* cr, const std::function<void()>& shape, double rim = 9) {
    // Join and cap stay set on the context after this returns, so later strokes in the same sprite
    // are rounded too unless they set their own.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // No new path is started first, so anything left on the current path would be painted as part
    // of the glyph. `shape` should add outlines and leave the painting to this function.
    shape();
    cairo_set_line_width(cr, rim);
    SetRgb(cr, kInk);
    cairo_stroke_preserve(cr);
    // The white fill goes over the inner half of the stroke, so a rim of 9 shows as 4.5 outside
    // the outline. It also hides rim lines inside overlapping parts, which lets a glyph be built
    // from several simple shapes.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// A glyph made of strokes (a cross, a check): dark wide strokes under white ones.
void PaintStrokes(cairo_t* cr, const std::function<void()>& lines, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // All the lines go into one path, so the whole dark pass is finished before any white is laid
    // down. Painting line by line would leave a dark edge across the middle of a cross.
    lines();
    // The extra 9 leaves 4.5 of ink on both sides, matching the default rim of PaintGlyph. A width
    // of 11 gives a dark stroke of 20 under a white one of 11.
    cairo_set_line_width(cr, width + 9);
    SetRgb(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

// Adds a five-pointed star round the origin to the path and paints nothing. Ten corners, 36
// degrees apart, alternate between the outer radius `ro` and the inner radius `ri`.
void PathStarShape(cairo_t* cr, double ro, double ri) {
    for (int i = 0; i < 10; ++i) {
        // The first angle points straight up because cairo's y axis runs down. Even corners are
        // tips: i = 0 is the top tip, i = 1 the notch at -54 degrees, i = 2 the next tip at -18
        // degrees.
        const double a = -kPi / 2 + i * kPi / 5, r = i % 2 == 0 ? ro : ri;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Draws the stretchable plates, one per row of kButtons, and then the round base, which gets no
// borders and so keeps its shape only when scaled evenly.
void DrawButtons(Writer& w) {
    for (const Candy& c : kButtons) {
        const std::string name = std::string("ui_button_") + c.name;
        w.Sprite(name, 120, 96, [&](cairo_t* cr) { PaintCandyPlate(cr, 120, 96, 30, c); });
        // Borders of 40 enclose the corners of radius 30 and leave a middle of 40 by 16 to
        // stretch. The name must be the one given to Sprite, because atlas.json ties borders to
        // sprites by name.
        w.Borders(name, 40, 40, 40, 40);
    }
    // The round base for icon buttons (pause, boosters): lilac candy.
    w.Sprite("ui_button_round", 112, 112, [](cairo_t* cr) {
        // Centred 4 lower with radius 52, the shadow reaches y = 56, the sprite's bottom edge. The
        // disc with its rim also has radius 52, so a 4-deep crescent shows below it.
        cairo_arc(cr, 0, 4, 52, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.30);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, 50, 0, 2 * kPi);
        FillVertical(cr, -50, 50, Hex(0xDAB0FF), Hex(0x8A4CCF));
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x4A1A7E));
        cairo_stroke(cr);
        // A unit circle under a scale of 34 by 16 makes the oval shine, from y = -40 to -8. The
        // path is not part of the saved state, so the oval survives the restore and is filled
        // afterwards.
        cairo_save(cr);
        cairo_translate(cr, 0, -24);
        cairo_scale(cr, 34, 16);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
    });
}

// Draws the panels, frames and small backing pieces. Those meant to stretch have a Borders call
// after their sprite; the talk box's tail, the dimmer, the glow, the checkbox and the badge have
// none.
void DrawPanels(Writer& w) {
    // Popup panel: a cream body in a thick candy-pink rim.
    w.Sprite("ui_panel", 160, 160, [](cairo_t* cr) {
        // The shadow ends at y = 80, the sprite's bottom edge, while the body's rim ends at 76,
        // which leaves 4 of shadow showing.
        RoundedRect(cr, -78, -74, 156, 154, 44);
        cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.35);
        cairo_fill(cr);
        RoundedRect(cr, -78, -78, 156, 152, 44);
        FillVertical(cr, -78, 74, Hex(0xFF9CC8), Hex(0xD8558F));
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x7E1A48));
        cairo_stroke(cr);
        // The cream area is inset 14 from the pink one on all four sides, and that gap is the
        // thick rim. The bottom works out as 74 - 60 = 14 because both shapes stop short of the
        // shadow.
        RoundedRect(cr, -64, -64, 128, 124, 32);
        FillVertical(cr, -64, 60, Hex(0xFFFBF2), Hex(0xFCEBD8));
        cairo_set_line_width(cr, 3);
        SetRgb(cr, Hex(0xB8467A), 0.6);
        cairo_stroke(cr);
    });
    // The outer corners end 46 from the sprite's edge and the cream ones 48, so borders of 60 keep
    // both curves out of the stretched 40-wide middle.
    w.Borders("ui_panel", 60, 60, 60, 60);
    // An inset area inside a panel (lists, text).
    w.Sprite("ui_panel_inner", 96, 96, [](cairo_t* cr) {
        RoundedRect(cr, -46, -46, 92, 92, 22);
        // The darker tone is at the top, the reverse of the raised pieces, which makes the area
        // look sunk into the panel.
        FillVertical(cr, -46, 46, Hex(0xE6DCFA), Hex(0xF4EFFF));
        cairo_set_line_width(cr, 3);
        SetRgb(cr, Hex(0xB9A6E6));
        cairo_stroke(cr);
    });
    w.Borders("ui_panel_inner", 30, 30, 30, 30);
    // The HUD's bar: deep purple with a lighter rim, like the board's frame.
    w.Sprite("ui_bar", 96, 96, [](cairo_t* cr) {
        RoundedRect(cr, -46, -46, 92, 92, 30);
        FillVertical(cr, -46, 46, Hex(0x5B3A9C), Hex(0x2E1C54));
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0xAA8CE6));
        cairo_stroke(cr);
        // The shine lies between y = -40 and -24, wholly inside the 40-high top border, so it
        // widens with the bar but does not thicken when the bar grows taller.
        RoundedRect(cr, -36, -40, 72, 16, 8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
        cairo_fill(cr);
    });
    w.Borders("ui_bar", 40, 40, 40, 40);
    // A slot or frame: translucent white with a lilac rim (goal slots, counters).
    w.Sprite("ui_slot", 96, 96, [](cairo_t* cr) {
        RoundedRect(cr, -44, -44, 88, 88, 24);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        // Fill and rim are both translucent, so whatever lies behind the slot shows through, and
        // the rim looks slightly denser on its inner half where it overlaps the fill.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgba(cr, 0.80, 0.72, 1.0, 0.85);
        cairo_stroke(cr);
    });
    w.Borders("ui_slot", 32, 32, 32, 32);
    // A title ribbon with folded ends; stretches in width.
    w.Sprite("ui_ribbon", 240, 80, [](cairo_t* cr) {
        // `side` mirrors one tail to the left and right. The tails go first so that the band,
        // which reaches x = 100 against their inner edge at 96, covers where they begin; the point
        // at x = 108 cuts the notch.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 120, -20);
            cairo_line_to(cr, side * 96, -20);
            cairo_line_to(cr, side * 96, 30);
            cairo_line_to(cr, side * 120, 30);
            cairo_line_to(cr, side * 108, 5);
            cairo_close_path(cr);
            SetRgb(cr, Hex(0xB03A72));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 3);
            SetRgb(cr, Hex(0x6A1440));
            cairo_stroke(cr);
        }
        RoundedRect(cr, -100, -34, 200, 56, 12);
        FillVertical(cr, -34, 22, Hex(0xFF8CBE), Hex(0xE04C8A));
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x7E1A48));
        cairo_stroke(cr);
        RoundedRect(cr, -90, -28, 180, 14, 7);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    });
    // Just the left and right borders are set, so there is no fixed top or bottom slice. The
    // tails, the band's corners and the shine's round ends all lie within 37 of the sides, inside
    // the 64 kept from stretching.
    w.Borders("ui_ribbon", 64, 0, 64, 0);
    // The tutorial's talk box and its tail.
    w.Sprite("ui_talk_box", 160, 120, [](cairo_t* cr) {
        RoundedRect(cr, -76, -54, 152, 112, 36);
        cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.25);
        cairo_fill(cr);
        // The body sits 4 higher than its shadow and is 2 shorter, and the shadow is visible as a
        // thin strip below it.
        RoundedRect(cr, -76, -58, 152, 110, 36);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x9A7CD6));
        cairo_stroke(cr);
    });
    w.Borders("ui_talk_box", 48, 48, 48, 48);
    w.Sprite("ui_talk_tail", 48, 40, [](cairo_t* cr) {
        cairo_move_to(cr, -18, -20);
        cairo_line_to(cr, 18, -20);
        cairo_line_to(cr, -6, 18);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x9A7CD6));
        cairo_stroke(cr);
        // This strip must follow the stroke. Painted earlier, it would be covered again by the rim
        // along the tail's wide top edge.
        cairo_rectangle(cr, -20, -24, 40, 5);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    // The dimmer behind popups and under the tutorial: a plain square, tinted in use.
    w.Sprite("ui_dim", 8, 8, [](cairo_t* cr) {
        // The square fills the canvas to its edges with no rim or rounding, so the sprite has no
        // transparent margin.
        cairo_rectangle(cr, -4, -4, 8, 8);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    // A soft round glow behind stars and prizes.
    w.Sprite("ui_glow", 128, 128, [](cairo_t* cr) {
        // The stops run from radius 4 to 64, so the middle one, at 0.4, falls at 4 + 0.4 * 60 =
        // 28. Alpha reaches 0 right at the circle's edge; any other end value would show a hard
        // outline.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 4, 0, 0, 64);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.92, 0.6, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.5, 0.0);
        cairo_arc(cr, 0, 0, 64, 0, 2 * kPi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    w.Sprite("ui_checkbox", 64, 64, [](cairo_t* cr) {
        // The box is drawn empty; the tick is a sprite of its own, ui_icon_check.
        RoundedRect(cr, -28, -28, 56, 56, 14);
        FillVertical(cr, -28, 28, Hex(0xFFFFFF), Hex(0xE6DCFA));
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x8A4CCF));
        cairo_stroke(cr);
    });
    w.Sprite("ui_badge", 48, 48, [](cairo_t* cr) {
        cairo_arc(cr, 0, 0, 20, 0, 2 * kPi);
        FillVertical(cr, -20, 20, Hex(0xFF7A7A), Hex(0xD81E3A));
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    });
}

// Draws the gauge's track and fill, then the star in two sizes and two states through one shared
// lambda, so the lit and unlit versions have the same outline.
void DrawGauge(Writer& w) {
    w.Sprite("ui_gauge_back", 64, 32, [](cairo_t* cr) {
        RoundedRect(cr, -30, -14, 60, 28, 14);
        FillVertical(cr, -14, 14, Hex(0x180E2E), Hex(0x2E1C54));
        cairo_set_line_width(cr, 3);
        SetRgb(cr, Hex(0xAA8CE6));
        cairo_stroke(cr);
    });
    // Side borders of 16 end exactly where the round ends do, 2 of margin plus the radius of 14,
    // so a longer track keeps its half-circle ends.
    w.Borders("ui_gauge_back", 16, 14, 16, 14);
    // The fill: drawn in part by a filled sprite, from the left.
    w.Sprite("ui_gauge_fill", 256, 24, [](cairo_t* cr) {
        RoundedRect(cr, -126, -10, 252, 20, 10);
        FillVertical(cr, -10, 10, Hex(0xFFE27A), Hex(0xFF9A1A));
        // FillVertical left the bar's outline on the path and no rim is stroked here. Without this
        // reset the white fill below would cover the whole bar instead of the thin shine.
        cairo_new_path(cr);
        RoundedRect(cr, -120, -8, 240, 6, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
    });
    // `s` is the star's full size: s = 88 gives an outer radius of 44 and an inner one of 21.1.
    // The sprite lambdas below hold `star` by reference, so they have to run before DrawGauge
    // returns.
    auto star = [](cairo_t* cr, double s, bool lit) {
        // Both branches use this outline. When unlit it is the star itself; when lit it stays on
        // the path while the shifted copy is added, so the shadow's fill takes in both and the
        // part under the body is painted over.
        PathStarShape(cr, s * 0.5, s * 0.24);
        if (lit) {
            cairo_save(cr);
            cairo_translate(cr, 0, s * 0.04);
            PathStarShape(cr, s * 0.5, s * 0.24);
            cairo_set_source_rgba(cr, 0.16, 0.08, 0.22, 0.3);
            cairo_fill(cr);
            cairo_restore(cr);
            // The shadow's fill used up the path, so the outline is built again for the body and
            // rim.
            PathStarShape(cr, s * 0.5, s * 0.24);
            // The lower tips lie at 0.5 * sin(54°) = 0.40 of `s` below the centre, so the gradient
            // ends there and not at 0.5, which would leave the deepest gold unused.
            FillVertical(cr, -s * 0.5, s * 0.4, Hex(0xFFF08A), Hex(0xFFB400));
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, s * 0.06);
            SetRgb(cr, Hex(0x9A6200));
            cairo_stroke(cr);
            cairo_arc(cr, -s * 0.1, -s * 0.14, s * 0.07, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_fill(cr);
        } else {
            cairo_set_source_rgba(cr, 0.30, 0.20, 0.48, 0.85);
            cairo_fill_preserve(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, s * 0.06);
            SetRgb(cr, Hex(0xAA8CE6));
            cairo_stroke(cr);
        }
    };
    // On and off share one size, as do mark and lit, so swapping them does not move the star. The
    // canvas leaves room for the rim: 44 plus half of 5.3 is 46.6, within 48.
    w.Sprite("ui_star_on", 96, 96, [&](cairo_t* cr) { star(cr, 88, true); });
    w.Sprite("ui_star_off", 96, 96, [&](cairo_t* cr) { star(cr, 88, false); });
    w.Sprite("ui_star_mark", 44, 44, [&](cairo_t* cr) { star(cr, 40, false); });
    w.Sprite("ui_star_lit", 44, 44, [&](cairo_t* cr) { star(cr, 40, true); });
}

void DrawTutorial(Writer& w) {
    // A bobbing arrow pointing up (the tutorial turns it over to point down).
    w.Sprite("ui_arrow", 64, 80, [](cairo_t* cr) {
        PaintGlyph(cr, [cr] {
            cairo_move_to(cr, -12, 34);
            cairo_line_to(cr, 12, 34);
            cairo_line_to(cr, 12, -2);
            cairo_line_to(cr, 26, -2);
            cairo_line_to(cr, 0, -34);
            cairo_line_to(cr, -26, -2);
            cairo_line_to(cr, -12, -2);
            cairo_close_path(cr);
        });
    });
    // A pointing hand, finger up-left.
    w.Sprite("ui_finger", 80, 96, [](cairo_t* cr) {
        // The three shapes overlap and PaintGlyph's white fill merges them into one hand. Under
        // cairo's default winding rule the overlaps stay filled as long as the shapes run the same
        // way round.
        PaintGlyph(cr, [cr] {
            RoundedRect(cr, -28, -40, 18, 46, 9);                    // the finger
            RoundedRect(cr, -30, -6, 56, 44, 16);                    // the hand
            // Without a new sub-path, cairo_arc would draw a line from the last point of the hand
            // to the start of the thumb.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 26, 6, 10, 0, 2 * kPi);                    // the thumb
        }, 7);
        cairo_set_line_width(cr, 3);
        SetRgb(cr, kInk, 0.5);
        // Two short half-transparent lines, at x = -8 and x = 6, mark the folded fingers. They
        // come after PaintGlyph, whose white fill would hide them.
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, -8 + i * 14, 0);
            cairo_line_to(cr, -8 + i * 14, 12);
        }
        cairo_stroke(cr);
    });
}

// Draws the icons on a common 80 by 80 canvas, with coordinates from -40 to 40, so one button
// layout fits them all. Plain glyphs go through the two helpers; shapes that need other colours or
// mixed strokes and fills are painted directly.
void DrawIcons(Writer& w) {
    const int S = 80;
    w.Sprite("ui_icon_pause", S, S, [](cairo_t* cr) {
        PaintGlyph(cr, [cr] {
            RoundedRect(cr, -20, -22, 14, 44, 5);
            RoundedRect(cr, 6, -22, 14, 44, 5);
        });
    });
    w.Sprite("ui_icon_play", S, S, [](cairo_t* cr) {
        PaintGlyph(cr, [cr] {
            // The corners average to x = -2, so the triangle looks centred although its box runs
            // from -14 to 22.
            cairo_move_to(cr, -14, -24);
            cairo_line_to(cr, 22, 0);
            cairo_line_to(cr, -14, 24);
            cairo_close_path(cr);
        });
    });
    w.Sprite("ui_icon_close", S, S, [](cairo_t* cr) {
        PaintStrokes(cr, [cr] {
            cairo_move_to(cr, -18, -18);
            cairo_line_to(cr, 18, 18);
            cairo_move_to(cr, 18, -18);
            cairo_line_to(cr, -18, 18);
        }, 11);
    });
    w.Sprite("ui_icon_plus", S, S, [](cairo_t* cr) {
        PaintStrokes(cr, [cr] {
            cairo_move_to(cr, 0, -20);
            cairo_line_to(cr, 0, 20);
            cairo_move_to(cr, -20, 0);
            cairo_line_to(cr, 20, 0);
        }, 11);
    });
    w.Sprite("ui_icon_check", S, S, [](cairo_t* cr) {
        // This repeats the steps of PaintStrokes, with the same widths of 20 and 11, because that
        // helper is fixed to ink and white and the tick is green.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, -6, 16);
        cairo_line_to(cr, 22, -16);
        cairo_set_line_width(cr, 20);
        SetRgb(cr, Hex(0x145C1E));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 11);
        SetRgb(cr, Hex(0x5ADC6E));
        cairo_stroke(cr);
    });
    w.Sprite("ui_icon_settings", S, S, [](cairo_t* cr) {
        PaintGlyph(cr, [cr] {
            // Eight teeth, 45 degrees apart, reach from 16 to 28 out from the centre. The disc of
            // radius 19 covers their inner ends, so they join it without gaps. Restoring after
            // each tooth stops the angles from adding up, and the path is kept.
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                cairo_save(cr);
                cairo_rotate(cr, a);
                cairo_rectangle(cr, -6, -28, 12, 12);
                cairo_restore(cr);
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 19, 0, 2 * kPi);
        });
        // The hub is painted in ink over the white disc, so it is a dark spot and not a
        // transparent hole.
        cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
        SetRgb(cr, kInk);
        cairo_fill(cr);
    });
    w.Sprite("ui_icon_replay", S, S, [](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The arc sweeps 324 degrees, from -63 to 261, and leaves a gap of 36 near the top. The
        // arrowhead is painted last, over the arc's starting end at about (9, -15).
        cairo_arc(cr, 0, 2, 19, -kPi * 0.35, kPi * 1.45);
        cairo_set_line_width(cr, 20);
        SetRgb(cr, kInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 11);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
        PaintGlyph(cr, [cr] {
            cairo_move_to(cr, 8, -30);
            cairo_line_to(cr, 26, -12);
            cairo_line_to(cr, 4, -6);
            cairo_close_path(cr);
        }, 7);
    });
    w.Sprite("ui_icon_home", S, S, [](cairo_t* cr) {
        PaintGlyph(cr, [cr] {
            cairo_move_to(cr, 0, -26);
            cairo_line_to(cr, 26, -2);
            cairo_line_to(cr, 18, -2);
            cairo_line_to(cr, 18, 24);
            cairo_line_to(cr, -18, 24);
            cairo_line_to(cr, -18, -2);
            cairo_line_to(cr, -26, -2);
            cairo_close_path(cr);
        });
        // The door reaches y = 24, the line of the floor, so it runs into the rim, which has the
        // same ink.
        RoundedRect(cr, -6, 8, 12, 16, 3);
        SetRgb(cr, kInk);
        cairo_fill(cr);
    });
    w.Sprite("ui_icon_lock", S, S, [](cairo_t* cr) {
        // Half a turn from pi to 2 * pi is the upper half, since y runs down. The ends stop at y =
        // -6, the top of the body, which is painted later so that its rim covers them.
        cairo_arc(cr, 0, -6, 13, kPi, 2 * kPi);
        cairo_set_line_width(cr, 16);
        SetRgb(cr, kInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 7);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
        PaintGlyph(cr, [cr] { RoundedRect(cr, -22, -6, 44, 32, 7); });
        cairo_arc(cr, 0, 8, 5, 0, 2 * kPi);
        SetRgb(cr, kInk);
        cairo_fill(cr);
    });
    w.Sprite("ui_icon_sound", S, S, [](cairo_t* cr) {
        PaintGlyph(cr, [cr] {
            cairo_move_to(cr, -24, -9);
            cairo_line_to(cr, -12, -9);
            cairo_line_to(cr, 4, -24);
            cairo_line_to(cr, 4, 24);
            cairo_line_to(cr, -12, 9);
            cairo_line_to(cr, -24, 9);
            cairo_close_path(cr);
        });
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            // The two sound waves are arcs of radius 12 and 22 centred on the cone's wide edge at
            // x = 4. Their dark strokes overlap slightly at radius 17, clear of the white line of
            // the first, which ends at 14.
            cairo_arc(cr, 4, 0, 12 + i * 10, -kPi / 4, kPi / 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 11);
            SetRgb(cr, kInk);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 4);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_stroke(cr);
        }
    });
    w.Sprite("ui_icon_music", S, S, [](cairo_t* cr) {
        PaintGlyph(cr, [cr] {
            // The scale makes an oval note head from a unit circle and is undone before PaintGlyph
            // strokes, so the rim keeps an even width all round.
            cairo_save(cr);
            cairo_translate(cr, -10, 16);
            cairo_scale(cr, 11, 8);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 16, 10);
            cairo_scale(cr, 11, 8);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_new_sub_path(cr);
            // Stems and beam form one outline that runs clockwise on screen, as cairo_arc does.
            // Reversing the order of the points would cut holes where the stems overlap the heads.
            cairo_move_to(cr, -2, 16);
            cairo_line_to(cr, -2, -18);
            cairo_line_to(cr, 24, -26);
            cairo_line_to(cr, 24, 10);
            cairo_line_to(cr, 19, 10);
            cairo_line_to(cr, 19, -17);
            cairo_line_to(cr, 3, -12);
            cairo_line_to(cr, 3, 16);
            cairo_close_path(cr);
        }, 7);
    });
    // Coloured icons: gold, a heart, and the three boosters.
    w.Sprite("ui_icon_gold", S, S, [](cairo_t* cr) {
        // The size 64 is given both to the path and to PaintGlossy; change the two together.
        PaintGlossy(cr, [cr] { PathCircle(cr, 64); }, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 64);
        cairo_arc(cr, 0, 0, 20, 0, 2 * kPi);
        cairo_set_line_width(cr, 5);
        SetRgb(cr, Hex(0x9A6200), 0.7);
        cairo_stroke(cr);
    });
    w.Sprite("ui_icon_heart", S, S, [](cairo_t* cr) {
        PaintGlossy(cr, [cr] { PathHeart(cr, 62); }, Hex(0xE8324A), Hex(0xFF8A98), Hex(0x7E0C22), 62);
    });
    w.Sprite("ui_icon_hammer", S, S, [](cairo_t* cr) {
        cairo_save(cr);
        // The turn of -45 degrees covers handle and head, so both are laid out upright and tip to
        // the upper left. The head follows the handle to cover its top end.
        cairo_rotate(cr, -kPi / 4);
        RoundedRect(cr, -5, -6, 10, 40, 5);
        FillVertical(cr, -6, 34, Hex(0xE0A060), Hex(0x8A5020));
        cairo_set_line_width(cr, 3);
        SetRgb(cr, Hex(0x4A2A10));
        cairo_stroke(cr);
        PaintPlate(cr, 46, 24, 8, Hex(0xFF9CC8), Hex(0xD8558F), false, 3, Hex(0x7E1A48));
        cairo_restore(cr);
    });
    w.Sprite("ui_icon_bomb", S, S, [](cairo_t* cr) {
        PaintFuseBomb(cr, Hex(0x4A3A6E), Hex(0x9A86C8), Hex(0x1A1030), 62);
    });
    w.Sprite("ui_icon_lightning", S, S, [](cairo_t* cr) {
        cairo_move_to(cr, 6, -32);
        cairo_line_to(cr, -18, 4);
        cairo_line_to(cr, -2, 4);
        cairo_line_to(cr, -8, 32);
        cairo_line_to(cr, 18, -6);
        cairo_line_to(cr, 2, -6);
        cairo_close_path(cr);
        // The gradient spans the bolt's full height, -32 to 32, and the kept path then takes the
        // brown rim.
        FillVertical(cr, -32, 32, Hex(0xFFF08A), Hex(0xFFB400));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 4);
        SetRgb(cr, Hex(0x9A6200));
        cairo_stroke(cr);
    });
}

}  // namespace

// Entry point for the "UI" row of the table in art_gen, which passes a new Writer. When a sprite
// is dropped from these calls, WriteAtlas deletes its old PNG on the next run because the name is
// no longer in the Writer's list.
void DrawUiAtlas(Writer& w) {
    DrawButtons(w);
    DrawPanels(w);
    DrawGauge(w);
    DrawTutorial(w);
    DrawIcons(w);
}

}  // namespace art
