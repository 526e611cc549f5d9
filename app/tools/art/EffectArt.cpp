// The "Effects" atlas: sparks, stars, rings, glows, smoke, flashes, the line shots and
// their trails, lightning strips and the debris sheets of the board's effects. Particles
// are tinted by their system's colour and mostly drawn additively, so the generic shapes
// are white with soft edges; the debris sheets carry the colours of what breaks. A sheet
// is one sprite of equal cells, numbered left to right, then top to bottom.
#include "app/tools/art/ArtKit.h"

namespace art {
namespace {

// Soft round glow of radius r: full at the centre, gone at the edge.
void Glow(cairo_t* cr, double r, Rgb c, double alpha = 1.0) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0.0);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A sparkle of n thin points, reach r, over a small glow.
void Sparkle(cairo_t* cr, double r, int n, Rgb c, double thin = 0.12) {
    Glow(cr, r * 0.45, c, 0.8);
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * kPi / n - kPi / 2;
        const double reach = (i % 2 == 0) ? r : r * 0.6;
        const double side = r * thin;
        cairo_move_to(cr, reach * std::cos(a), reach * std::sin(a));
        cairo_line_to(cr, side * std::cos(a + kPi / 2), side * std::sin(a + kPi / 2));
        cairo_line_to(cr, side * std::cos(a - kPi / 2), side * std::sin(a - kPi / 2));
        cairo_close_path(cr);
    }
    SetRgb(cr, c);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r * 0.12, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// An irregular chunk (a broken bit of something), rotated by `turn`, with a light face.
void Chunk(cairo_t* cr, double s, Rgb base, Rgb light, Rgb dark, double turn, int corners = 5) {
    cairo_save(cr);
    cairo_rotate(cr, turn);
    for (int i = 0; i < corners; ++i) {
        const double a = i * 2 * kPi / corners;
        const double r = s * (0.36 + 0.12 * std::sin(i * 2.3 + turn * 3.0));
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-s * 0.3, -s * 0.3, s * 0.3, s * 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, base.r, base.g, base.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.06);
    SetRgb(cr, dark);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A sheet of cols x rows cells of `cell` pixels; draw(cr, index) paints cell `index`
// centred on the origin.
void Sheet(Writer& w, const std::string& name, int cols, int rows, int cell,
           const std::function<void(cairo_t*, int)>& draw) {
    w.Sprite(name, cols * cell, rows * cell, [&](cairo_t* cr) {
        for (int i = 0; i < cols * rows; ++i) {
            cairo_save(cr);
            cairo_translate(cr, (i % cols - (cols - 1) / 2.0) * cell, (i / cols - (rows - 1) / 2.0) * cell);
            cairo_rectangle(cr, -cell / 2.0, -cell / 2.0, cell, cell);
            cairo_clip(cr);
            draw(cr, i);
            cairo_restore(cr);
        }
    });
}

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void DrawGeneric(Writer& w) {
    const Rgb white{1, 1, 1};
    w.Sprite("fx_spark", 64, 64, [&](cairo_t* cr) { Sparkle(cr, 30, 4, white); });
    w.Sprite("fx_star", 64, 64, [&](cairo_t* cr) {
        Glow(cr, 30, white, 0.45);
        PathStar(cr, 46);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    w.Sprite("fx_dot", 32, 32, [&](cairo_t* cr) { Glow(cr, 15, white); });
    w.Sprite("fx_glow", 128, 128, [&](cairo_t* cr) { Glow(cr, 62, white, 0.9); });
    w.Sprite("fx_ring", 128, 128, [&](cairo_t* cr) {
        // A bright band fading inwards and outwards.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 36, 0, 0, 62);
        cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.65, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.0);
        cairo_arc(cr, 0, 0, 62, 0, 2 * kPi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    w.Sprite("fx_flash", 128, 128, [&](cairo_t* cr) {
        // Rays around a white-hot core.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            const double reach = (i % 2 == 0) ? 62 : 44;
            cairo_move_to(cr, reach * std::cos(a), reach * std::sin(a));
            cairo_line_to(cr, 7 * std::cos(a + 1.2), 7 * std::sin(a + 1.2));
            cairo_line_to(cr, 7 * std::cos(a - 1.2), 7 * std::sin(a - 1.2));
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
        Glow(cr, 46, white);
    });
    // Smoke puffs: four soft lilac-grey clouds of overlapping circles.
    Sheet(w, "fx_smoke", 4, 1, 96, [&](cairo_t* cr, int i) {
        const Rgb puff = Mix(Hex(0xE8E2F4), Hex(0xB8AED0), i / 3.0);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 1.3 + i * 0.7;
            cairo_save(cr);
            cairo_translate(cr, 16 * std::cos(a), 12 * std::sin(a));
            Glow(cr, 30 - k * 2, puff, 0.75);
            cairo_restore(cr);
        }
    });
}

// The plain pieces' burst sheet: per colour (ColorType order) three images, a shard of the
// sweet, a sparkle of its colour and a small silhouette, so image 3 × (colour - 1) + k.
void DrawPieceBurst(Writer& w) {
    Sheet(w, "fx_piece", 6, 3, 64, [&](cairo_t* cr, int i) {
        const Sweet& sw = kSweets[i / 3];
        switch (i % 3) {
            case 0: Chunk(cr, 44, sw.base, sw.light, sw.dark, 0.4 + i * 0.3); break;
            case 1: Sparkle(cr, 28, 4, Mix(sw.light, Rgb{1, 1, 1}, 0.4)); break;
            case 2: PaintSweet(cr, sw, 34); break;
        }
    });
    // Confetti of the six colours, one per cell (multicoloured bursts, mystery pieces,
    // crackers and time bombs by colour - 1).
    Sheet(w, "fx_confetti", 6, 1, 48, [&](cairo_t* cr, int i) {
        const Sweet& sw = kSweets[i];
        cairo_save(cr);
        cairo_rotate(cr, 0.5 + i * 0.45);
        RoundedRect(cr, -15, -8, 30, 16, 4);
        SetRgb(cr, sw.base);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        SetRgb(cr, sw.dark);
        cairo_stroke(cr);
        RoundedRect(cr, -11, -5, 12, 4, 2);
        SetRgb(cr, sw.light, 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    });
}

// Debris of the obstacles; the cell index is the layers the obstacle has left.
void DrawDebris(Writer& w) {
    // Wafer floor: crisp biscuit flakes, darker with more layers.
    Sheet(w, "fx_wafer", 4, 1, 64, [&](cairo_t* cr, int i) {
        const Rgb base = Mix(Hex(0xF0C878), Hex(0xC88A38), i / 3.0);
        Chunk(cr, 46, base, Hex(0xFFE8B0), Hex(0x7A4A14), 0.3 + i, 4);
        // The waffle grooves, inside the flake.
        cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
        cairo_clip(cr);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgba(cr, 0.48, 0.29, 0.08, 0.5);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, -12 + k * 8, -12);
            cairo_line_to(cr, 12 + k * 8, 12);
        }
        cairo_stroke(cr);
    });
    // Bread: crumbs and crust; frame 0 is the last crust breaking.
    Sheet(w, "fx_bread", 5, 1, 64, [&](cairo_t* cr, int i) {
        const Rgb base = i == 0 ? Hex(0xB8702A) : Mix(Hex(0xF4D49A), Hex(0xD49048), (i - 1) / 3.0);
        Chunk(cr, 44, base, Hex(0xFFF0C8), Hex(0x6A3810), 0.9 + i * 0.7, 6);
    });
    // Lolly cage: striped stick bits.
    Sheet(w, "fx_lolly", 2, 1, 64, [&](cairo_t* cr, int i) {
        cairo_save(cr);
        cairo_rotate(cr, i == 0 ? 0.6 : -0.4);
        RoundedRect(cr, -24, -6, 48, 12, 6);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        SetRgb(cr, Hex(0x8A1438));
        cairo_stroke(cr);
        for (int k = -2; k <= 2; ++k) {
            cairo_rectangle(cr, k * 10 - 2, -6, 4, 12);
        }
        SetRgb(cr, i == 0 ? Hex(0xFF5C8A) : Hex(0x5CC8FF));
        cairo_fill(cr);
        cairo_restore(cr);
    });
    // Ice: pale blue shards, more opaque with more layers.
    Sheet(w, "fx_ice", 4, 1, 64, [&](cairo_t* cr, int i) {
        cairo_save(cr);
        cairo_rotate(cr, 0.3 + i * 0.8);
        cairo_move_to(cr, 0, -26);
        cairo_line_to(cr, 12, -4);
        cairo_line_to(cr, 6, 24);
        cairo_line_to(cr, -10, 10);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.75, 0.92, 1.0, 0.55 + i * 0.12);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgba(cr, 0.18, 0.48, 0.72, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, 2, -16);
        cairo_line_to(cr, 6, 6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
    // Ice cream: scoops of three flavours and a cone chip.
    Sheet(w, "fx_icecream", 4, 1, 64, [&](cairo_t* cr, int i) {
        const Rgb scoop[4] = {Hex(0xD8A060), Hex(0xFFF4D6), Hex(0xFFC2DC), Hex(0xC6F5DE)};
        const Rgb dark[4] = {Hex(0x7A4A14), Hex(0xB89858), Hex(0xD8558E), Hex(0x3EAE7E)};
        PaintGlossy(cr, [&] { cairo_arc(cr, 0, 0, 18, 0, 2 * kPi); }, scoop[i], Hex(0xFFFFFF), dark[i], 36);
    });
    // Cake: sponge and cream.
    Sheet(w, "fx_cake", 2, 1, 64, [&](cairo_t* cr, int i) {
        if (i == 0) Chunk(cr, 44, Hex(0xF8D890), Hex(0xFFF4D0), Hex(0x9A6A28), 0.7, 4);
        else PaintGlossy(cr, [&] { cairo_arc(cr, 0, 0, 16, 0, 2 * kPi); }, Hex(0xFFE8F0), Hex(0xFFFFFF), Hex(0xD8558E), 32);
    });
    // Jam: a glossy red splat.
    w.Sprite("fx_jam", 64, 64, [&](cairo_t* cr) {
        // A round blob with seven soft lobes.
        auto splat = [&] {
            for (int k = 0; k <= 70; ++k) {
                const double a = k * 2 * kPi / 70;
                const double r = 19 + 5 * std::cos(7 * a) + 2 * std::sin(3 * a);
                if (k == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
                else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
            }
            cairo_close_path(cr);
        };
        PaintGlossy(cr, splat, Hex(0xD8203C), Hex(0xFF8A98), Hex(0x6A0A1C), 44);
    });
    // Tree: leaves of the tree block's three layers.
    Sheet(w, "fx_leaf", 3, 1, 64, [&](cairo_t* cr, int i) {
        const Rgb leaf[3] = {Hex(0x3EB454), Hex(0x2E9C7E), Hex(0x8CC83A)};
        cairo_save(cr);
        cairo_rotate(cr, 0.5 + i * 1.1);
        PaintGlossy(cr, [&] { PathLeaf(cr, 38); }, leaf[i], Hex(0xC8F8B0), Hex(0x145426), 38);
        cairo_restore(cr);
    });
    // Stele cover: stone chips.
    Sheet(w, "fx_stone", 4, 1, 64, [&](cairo_t* cr, int i) {
        const Rgb base = Mix(Hex(0xC8CCD8), Hex(0x7A8498), i / 3.0);
        Chunk(cr, 42, base, Hex(0xF0F2F8), Hex(0x3A4660), 1.1 + i * 0.9, 5);
    });
    // Bottle cage: glass shards with a shine.
    Sheet(w, "fx_glass", 4, 1, 64, [&](cairo_t* cr, int i) {
        cairo_save(cr);
        cairo_rotate(cr, -0.4 + i * 0.9);
        cairo_move_to(cr, -4, -24);
        cairo_line_to(cr, 14, -2);
        cairo_line_to(cr, 2, 22);
        cairo_line_to(cr, -14, 4);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.72, 0.95, 0.85, 0.5 + i * 0.1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgba(cr, 0.15, 0.5, 0.4, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, -2, -14);
        cairo_line_to(cr, 6, -4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
    // Spiral and donut: candy bits.
    Sheet(w, "fx_candy", 4, 1, 64, [&](cairo_t* cr, int i) {
        const Rgb dough[4] = {Hex(0xF4C888), Hex(0xFF8AB8), Hex(0x8A5A2E), Hex(0xFFFFFF)};
        const Rgb rim[4] = {Hex(0x9A6A28), Hex(0xA8386E), Hex(0x3A2010), Hex(0x9A4CDF)};
        if (i < 3) {
            Chunk(cr, 40, dough[i], Hex(0xFFFFFF), rim[i], 0.8 + i * 1.3, 5);
        } else {
            // A sprinkle.
            cairo_save(cr);
            cairo_rotate(cr, 0.8);
            RoundedRect(cr, -14, -4, 28, 8, 4);
            SetRgb(cr, Hex(0x9A4CDF));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    });
}

// Line shots: beams and shot heads per colour (ColorType order) and the bonus cross's
// beam; the trail strip; the big shot's beam and its figure.
void DrawLines(Writer& w) {
    for (int c = 0; c < 6; ++c) {
        const Sweet& sw = kSweets[c];
        const std::string n = Two(c + 1);
        // A beam across the board: drawn upright (the line effect turns it and stretches
        // it along its length), a white core in a glow of the colour, tapering at the ends.
        w.Sprite("fx_beam_" + n, 48, 64, [&](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_linear(-24, 0, 24, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.0, sw.base.r, sw.base.g, sw.base.b, 0.0);
            cairo_pattern_add_color_stop_rgba(g, 0.3, sw.base.r, sw.base.g, sw.base.b, 0.85);
            cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 1.0);
            cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, 1.0);
            cairo_pattern_add_color_stop_rgba(g, 0.7, sw.base.r, sw.base.g, sw.base.b, 0.85);
            cairo_pattern_add_color_stop_rgba(g, 1.0, sw.base.r, sw.base.g, sw.base.b, 0.0);
            cairo_move_to(cr, 0, -32);
            cairo_curve_to(cr, 24, -14, 24, 14, 0, 32);
            cairo_curve_to(cr, -24, 14, -24, -14, 0, -32);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        });
        // A shot head: a comet pointing up (+y), bright tip, glow of the colour.
        w.Sprite("fx_shot_" + n, 64, 96, [&](cairo_t* cr) {
            cairo_save(cr);
            cairo_translate(cr, 0, -14);
            Glow(cr, 30, sw.base, 0.9);
            cairo_restore(cr);
            cairo_move_to(cr, 0, -40);
            cairo_curve_to(cr, 16, -24, 12, 8, 0, 44);
            cairo_curve_to(cr, -12, 8, -16, -24, 0, -40);
            SetRgb(cr, Mix(sw.light, Rgb{1, 1, 1}, 0.3));
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, 0, -20);
            PaintEmblem(cr, sw.shape, 20, sw.dark);
            cairo_restore(cr);
        });
    }
    w.Sprite("fx_beam_bonus", 48, 64, [&](cairo_t* cr) {
        // Golden with rainbow edges.
        cairo_pattern_t* g = cairo_pattern_create_linear(-24, 0, 24, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.0, 0.9, 0.3, 0.9, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.25, 0.3, 0.6, 1.0, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 0.42, 1.0, 0.85, 0.2, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.58, 1.0, 0.85, 0.2, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.75, 1.0, 0.4, 0.4, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1.0, 0.9, 0.3, 0.9, 0.0);
        cairo_move_to(cr, 0, -32);
        cairo_curve_to(cr, 24, -14, 24, 14, 0, 32);
        cairo_curve_to(cr, -24, 14, -24, -14, 0, -32);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // The trail's texture: along the strip (u) even, across it (v) a soft white band; the
    // trail's material tints it.
    w.Sprite("fx_trail", 16, 32, [&](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -16, 0, 16);
        cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.65, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.0);
        cairo_rectangle(cr, -8, -16, 16, 32);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // The big shot: a wide horizontal beam, grown along x by the effect.
    w.Sprite("fx_bigshot", 128, 96, [&](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -48, 0, 48);
        cairo_pattern_add_color_stop_rgba(g, 0.0, 1.0, 0.55, 0.85, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1.0, 0.55, 0.85, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1.0, 0.55, 0.85, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1.0, 1.0, 0.55, 0.85, 0.0);
        cairo_rectangle(cr, -64, -48, 128, 96);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // The big-line figure: a swirling orb (idle) and its burst of rays (attack).
    w.Sprite("fx_bigline_orb", 160, 160, [&](cairo_t* cr) {
        Glow(cr, 78, Hex(0xFFB0E0), 0.9);
        for (int k = 0; k < 6; ++k) {
            cairo_save(cr);
            cairo_rotate(cr, k * kPi / 3);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 30, -10, 46, 10, 50, 34);
            cairo_set_line_width(cr, 6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            SetRgb(cr, kSweets[k].light, 0.9);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        Glow(cr, 30, Rgb{1, 1, 1});
    });
    w.Sprite("fx_bigline_rays", 256, 256, [&](cairo_t* cr) {
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8;
            const double reach = (i % 2 == 0) ? 126 : 90;
            cairo_move_to(cr, reach * std::cos(a), reach * std::sin(a));
            cairo_line_to(cr, 10 * std::cos(a + 1.3), 10 * std::sin(a + 1.3));
            cairo_line_to(cr, 10 * std::cos(a - 1.3), 10 * std::sin(a - 1.3));
            cairo_close_path(cr);
            SetRgb(cr, Mix(kSweets[i % 6].light, Rgb{1, 1, 1}, 0.5), 0.85);
            cairo_fill(cr);
        }
        Glow(cr, 60, Rgb{1, 1, 1});
    });
}

// Lightning: strips for the bolt line, four columns by two rows of cells; u runs along the
// bolt, v across. Each cell is a jagged white-hot core in a violet-blue glow.
void DrawLightning(Writer& w) {
    const int cw = 128, ch = 48;
    w.Sprite("fx_lightning", cw * 4, ch * 2, [&](cairo_t* cr) {
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, (i % 4 - 1.5) * cw, (i / 4 - 0.5) * ch);
            cairo_rectangle(cr, -cw / 2.0, -ch / 2.0, cw, ch);
            cairo_clip(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -ch / 2.0, 0, ch / 2.0);
            cairo_pattern_add_color_stop_rgba(g, 0.0, 0.55, 0.45, 1.0, 0.0);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 0.55, 0.6, 1.0, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 1.0, 0.55, 0.45, 1.0, 0.0);
            cairo_rectangle(cr, -cw / 2.0, -ch / 2.0, cw, ch);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // The jagged core: a fixed zigzag per cell.
            cairo_move_to(cr, -cw / 2.0, 0);
            for (int k = 1; k <= 8; ++k) {
                const double x = -cw / 2.0 + k * cw / 8.0;
                const double y = (k == 8) ? 0 : std::sin(k * 2.1 + i * 1.7) * ch * 0.28;
                cairo_line_to(cr, x, y);
            }
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            cairo_set_line_width(cr, 7);
            cairo_set_source_rgba(cr, 0.7, 0.75, 1.0, 0.9);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 3);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
    // The marker on a struck piece.
    w.Sprite("fx_strike", 96, 96, [&](cairo_t* cr) {
        Glow(cr, 46, Hex(0xB8C0FF), 0.9);
        Sparkle(cr, 40, 8, Rgb{1, 1, 1}, 0.08);
    });
}

// The chameleon's colour change: a swirl that opens and fades, six frames.
void DrawChameleon(Writer& w) {
    for (int f = 0; f < 6; ++f) {
        w.Sprite("fx_chameleon_" + Two(f + 1), 144, 144, [&](cairo_t* cr) {
            const double open = (f + 1) / 6.0;
            for (int k = 0; k < 6; ++k) {
                cairo_save(cr);
                cairo_rotate(cr, k * kPi / 3 + open * 1.4);
                cairo_translate(cr, 24 + open * 30, 0);
                Glow(cr, 22 - f * 2, kSweets[k].base, 1.0 - open * 0.8);
                cairo_restore(cr);
            }
            Glow(cr, 30 * (1.0 - open * 0.7), Rgb{1, 1, 1}, 1.0 - open * 0.6);
        });
    }
}

}  // namespace

void DrawEffectsAtlas(Writer& w) {
    DrawGeneric(w);
    DrawPieceBurst(w);
    DrawDebris(w);
    DrawLines(w);
    DrawLightning(w);
    DrawChameleon(w);
}

}  // namespace art
