// The economy's pictures (atlas "Economy"): the three boosters as shop icons (hammer, bomb,
// lightning), gold piles from a few coins to a heap, the package boxes, the star chest closed
// and open, the video and no-ads icons, the shop's badge, the special missions' pips and a
// clock. Names carry "eco_" (the popups ask for them through economy::Sprite). Same look as
// the board and the HUD: glossy plates with dark rims on soft lilac.
#include "app/tools/art/ArtKit.h"

namespace art {

namespace {

// Everything is sized from r, so coins scale as a whole. The flattening to 0.8 also applies to the
// strokes: for r = 26 the rim is 3.64 px wide at the sides and about 2.9 at top and bottom.
void Coin(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.8);
    cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, r * 0.1, 0, 0, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.66, 0.08);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, r * 0.14);
    cairo_set_source_rgb(cr, 0.55, 0.32, 0.0);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r * 0.6, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.08);
    cairo_set_source_rgba(cr, 0.75, 0.45, 0.0, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A pile of n coins (1 to 6 grow from a few to a heap).
void GoldPile(cairo_t* cr, int n) {
    const double r = 26;
    // Two limits shape the pile, the number of rows and the total of coins. For n = 4 the rows
    // hold 4, 3, 2 and 1, which is exactly the total of 10.
    const int rows = std::min(n, 4);
    int placed = 0;
    const int total = 2 + n * 2;
    for (int row = 0; row < rows && placed < total; ++row) {
        // Rows shrink by one coin going up, and above n = 4 each row gains one. n = 5 gives 5, 4
        // and 3, and its total of 12 stops the pile before a fourth row; n = 6 allows 14, which
        // adds a top row of 2.
        const int inRow = std::max(1, rows - row + (n > 4 ? 1 : 0));
        for (int i = 0; i < inRow && placed < total; ++i, ++placed) {
            // Centres the row on x = 0: three coins stand at -39, 0 and 39. The 39 px step is less
            // than the 52 px coin width, so neighbours overlap.
            const double x = (i - (inRow - 1) / 2.0) * r * 1.5;
            // Each row sits 24.7 px higher, less than a coin's flattened height of 41.6. Rows are
            // painted from the bottom up, so upper coins cover the lower ones.
            const double y = 40 - row * r * 0.95;
            Coin(cr, x, y, r);
        }
    }
}

// Handle and head are drawn upright in one frame turned by 36 degrees, so they stay joined
// whatever the angle.
void Hammer(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 5);
    RoundedRect(cr, -9, -10, 18, 80, 7);
    cairo_set_source_rgb(cr, 0.62, 0.38, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.32, 0.18, 0.08);
    cairo_stroke(cr);
    // The head is centred at y = -30 and reaches down to -4, while the handle starts at -10.
    // Painted second, it hides the handle's top end.
    cairo_translate(cr, 0, -30);
    PaintPlate(cr, 96, 52, 14, Hex(0xFFB0D4), Hex(0xE8508E), false, 5, Hex(0x7E1A48));
    cairo_restore(cr);
}

// The points are fractions of s around the origin, so the bolt is s high and its outline thickens
// with it.
void Bolt(cairo_t* cr, double s) {
    cairo_move_to(cr, 0.10 * s, -0.50 * s);
    cairo_line_to(cr, -0.28 * s, 0.06 * s);
    cairo_line_to(cr, -0.02 * s, 0.06 * s);
    cairo_line_to(cr, -0.14 * s, 0.50 * s);
    cairo_line_to(cr, 0.28 * s, -0.10 * s);
    cairo_line_to(cr, 0.02 * s, -0.10 * s);
    cairo_line_to(cr, 0.16 * s, -0.50 * s);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.88, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.05);
    cairo_set_source_rgb(cr, 0.6, 0.38, 0.0);
    cairo_stroke(cr);
}

void Lightning(cairo_t* cr) {
    cairo_arc(cr, 0, 0, 56, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.42, 0.30, 0.78);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.20, 0.12, 0.42);
    cairo_stroke(cr);
    // At size 100 the farthest corner is (16, -50), about 52.5 px from the centre, so the bolt
    // just fits the disc of radius 56.
    Bolt(cr, 100);
}

// Paints from back to front: box, lid, light if open, then band and lock. The box is centred on
// the origin and the lid rises above it, so callers move the origin down to fit the whole chest
// into the sprite.
void Chest(cairo_t* cr, bool open) {
    const Rgb wood = Hex(0xB86A2E), woodLight = Hex(0xE8A05A), rim = Hex(0x5A2A0A);
    PaintPlate(cr, 200, 110, 16, woodLight, wood, false, 6, rim);  // the box (centre at 0)
    // Each branch below has its own restore for this save. A new branch needs one too, or the band
    // and lock would be drawn in the lid's frame.
    cairo_save(cr);
    cairo_translate(cr, 0, 0);
    if (open) {
        cairo_translate(cr, 0, -88);
        // The raised lid is flattened from 90 to 49.5 px, so it looks tilted back. It spans y =
        // -112.75 to -63.25, just clear of the box top at -55.
        cairo_scale(cr, 1.0, 0.55);
        PaintPlate(cr, 200, 90, 30, Hex(0xFFD27A), woodLight, false, 6, rim);
        // The lid's frame ends here, before the light is drawn, so that the glow stays round and
        // its centre is measured from the box.
        cairo_restore(cr);
        // Light out of the box.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, -50, 5, 0, -50, 90);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0.0);
        cairo_arc(cr, 0, -50, 90, 0, 2 * kPi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else {
        cairo_translate(cr, 0, -62);
        PaintPlate(cr, 208, 60, 24, Hex(0xFFD27A), woodLight, false, 6, rim);
        cairo_restore(cr);
    }
    // The band and the star lock.
    cairo_rectangle(cr, -14, -30, 28, 80);
    cairo_set_source_rgb(cr, 0.95, 0.78, 0.25);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -10);
    PathStar(cr, 44);
    cairo_set_source_rgb(cr, 1, 0.95, 0.5);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, rim);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A package box in the colour of its step, tied with a ribbon.
void Package(cairo_t* cr, int step) {
    // Steps 1 to 4 take sweets 3, 4, 5 and 0; the remainder keeps the index within the six
    // colours.
    const Sweet& sw = kSweets[(step + 2) % 6];
    PaintPlate(cr, 150, 120, 18, sw.light, sw.base, true, 6, sw.dark);
    // The two ribbons share one path. Under cairo's default winding rule their crossing is filled
    // as well.
    cairo_rectangle(cr, -12, -60, 24, 120);
    cairo_rectangle(cr, -75, -12, 150, 24);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 22, -70);
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, 22, 0, 2 * kPi);
        // Restoring before the stroke keeps the bow's line an even 9 px around the flattened loop.
        cairo_restore(cr);
        cairo_set_line_width(cr, 9);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    }
    // One star per step, added from the left: step 1 has a star at x = -45, step 4 has them at
    // -45, -15, 15 and 45. A fifth would be centred on the box's edge at 75.
    for (int i = 0; i < step; ++i) {
        cairo_save(cr);
        cairo_translate(cr, -45 + i * 30, 40);
        PathStar(cr, 24);
        cairo_set_source_rgb(cr, 1, 0.92, 0.4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A special mission's star pip.
void Pip(cairo_t* cr, Rgb fill, Rgb rim) {
    PathStar(cr, 64);
    SetRgb(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetRgb(cr, rim);
    cairo_stroke(cr);
}

}  // namespace

// The three boosters are each drawn under two names, a numbered one and a descriptive one. Any
// change to a picture has to reach both; the bomb's colours and size are written out twice.
void DrawEconomyAtlas(Writer& w) {
    w.Sprite("eco_item_01", 144, 144, [](cairo_t* cr) { Hammer(cr); });
    w.Sprite("eco_item_02", 144, 144, [](cairo_t* cr) { PaintFuseBomb(cr, Hex(0x3A3350), Hex(0x8C84B0), Hex(0x14101E), 116); });
    w.Sprite("eco_item_03", 144, 144, [](cairo_t* cr) { Lightning(cr); });
    w.Sprite("eco_hammer", 144, 144, [](cairo_t* cr) { Hammer(cr); });
    w.Sprite("eco_bomb", 144, 144, [](cairo_t* cr) { PaintFuseBomb(cr, Hex(0x3A3350), Hex(0x8C84B0), Hex(0x14101E), 116); });
    w.Sprite("eco_thunder", 144, 144, [](cairo_t* cr) { Lightning(cr); });
    for (int n = 1; n <= 9; ++n) {
        // Sizes 7 to 9 repeat the largest pile, 6. The fixed "0" in the name works because n stays
        // a single digit.
        w.Sprite("eco_gold_0" + std::to_string(n), 160, 160, [n](cairo_t* cr) { GoldPile(cr, std::min(n, 6)); });
    }
    for (int s = 1; s <= 4; ++s) w.Sprite("eco_step" + std::to_string(s), 180, 180, [s](cairo_t* cr) { Package(cr, s); });
    w.Sprite("eco_chest", 240, 220, [](cairo_t* cr) {
        cairo_translate(cr, 0, 30);
        Chest(cr, false);
    });
    w.Sprite("eco_chest_open", 240, 220, [](cairo_t* cr) {
        // The open chest moves down 10 px more than the closed one, because its lid stands higher:
        // its top lands at -112.75 + 40 = -72.75, within the half height of 110.
        cairo_translate(cr, 0, 40);
        Chest(cr, true);
    });
    w.Sprite("eco_video", 96, 96, [](cairo_t* cr) {
        PaintPlate(cr, 84, 64, 14, Hex(0x94D4FF), Hex(0x2C87EE), false, 5, Hex(0x0C3F8C));
        // The corners average x = -1.3, so the triangle looks centred although it runs from -12 to
        // 20.
        cairo_move_to(cr, -12, -18);
        cairo_line_to(cr, 20, 0);
        cairo_line_to(cr, -12, 18);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    w.Sprite("eco_noads", 144, 144, [](cairo_t* cr) {
        PaintPlate(cr, 110, 80, 16, Hex(0xFFF08A), Hex(0xFFC21A), false, 5, Hex(0x9A6200));
        cairo_arc(cr, 0, 0, 58, 0, 2 * kPi);
        cairo_set_line_width(cr, 12);
        cairo_set_source_rgb(cr, 0.86, 0.16, 0.24);
        cairo_stroke(cr);
        // The ends lie 41 * 1.414 = 58 px from the centre, on the ring's own radius, so the bar
        // joins the ring. Width and red carry over from the stroke above.
        cairo_move_to(cr, -41, 41);
        cairo_line_to(cr, 41, -41);
        cairo_stroke(cr);
    });
    w.Sprite("eco_badge", 132, 34, [](cairo_t* cr) {
        PaintPlate(cr, 126, 28, 13, Hex(0xFF8A98), Hex(0xE8324A), false, 3, Hex(0x7E0C22));
    });
    // The sprite is looked up by name here, so this name has to match the one drawn just above.
    w.Borders("eco_badge", 16, 10, 16, 10);
    // Both pips use the same star and differ in colour alone, so switching one on does not change
    // its size or place.
    w.Sprite("eco_pip_off", 80, 80, [](cairo_t* cr) { Pip(cr, Rgb{0.78, 0.72, 0.88}, Rgb{0.45, 0.36, 0.60}); });
    w.Sprite("eco_pip_on", 80, 80, [](cairo_t* cr) { Pip(cr, Rgb{1, 0.84, 0.2}, Rgb{0.6, 0.38, 0.0}); });
    w.Sprite("eco_clock", 48, 48, [](cairo_t* cr) {
        cairo_arc(cr, 0, 0, 20, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 0.28, 0.16, 0.42);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -13);
        // Moving back to the centre starts a second hand in the same path, so one stroke draws
        // both.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 9, 4);
        cairo_stroke(cr);
    });
}

}  // namespace art
