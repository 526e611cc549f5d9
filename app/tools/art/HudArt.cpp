// The stage screen's own pictures (atlas "Hud"): the goal-bar pictures of the special-piece
// and combination goals, the rainbow's goal picture, the stele pieces as they fly to the
// bar (covered and broken free, one per stele shape), the boosters' scene pictures (hammer,
// bomb, lightning cloud) and the helper character of the tutorial and the goal popup. Same
// look as the board: glossy sweets, white arrows with dark rims, soft lilac and purple.
#include "app/tools/art/ArtKit.h"

namespace art {

namespace {

const double kBody = 112;  // a sweet inside a 144 px picture, as on the board
const Sweet& kLineSweet = kSweets[3];   // blue: the line goals
const Sweet& kCrossSweet = kSweets[4];  // purple: the cross goals
const Sweet& kBombSweet = kSweets[0];   // red: the bomb goals

void PaintLine(cairo_t* cr, double s) {
    PaintSweet(cr, kLineSweet, s * 0.96);
    PaintArrow(cr, 0, kLineSweet.dark, s * 1.2, s * 0.13, s * 0.17);
}

void PaintCross(cairo_t* cr, double s) {
    PaintSweet(cr, kCrossSweet, s * 0.96);
    PaintArrow(cr, kPi / 4, kCrossSweet.dark, s * 1.25, s * 0.07, s * 0.13);
    PaintArrow(cr, -kPi / 4, kCrossSweet.dark, s * 1.25, s * 0.07, s * 0.13);
}

void PaintBomb(cairo_t* cr, double s) {
    PaintFuseBomb(cr, kBombSweet.base, kBombSweet.light, kBombSweet.dark, s * 1.05);
    PaintEmblem(cr, kBombSweet.shape, s * 0.41, kBombSweet.dark);
}

// The rainbow piece: a ring of the six colours around a pearly core.
void PaintRainbow(cairo_t* cr, double s) {
    const double ro = s * 0.55, ri = s * 0.33;
    for (int i = 0; i < 6; ++i) {
        const double a0 = -kPi / 2 + i * kPi / 3, a1 = a0 + kPi / 3;
        cairo_arc(cr, 0, 0, ro, a0, a1);
        cairo_arc_negative(cr, 0, 0, ri, a1, a0);
        cairo_close_path(cr);
        SetRgb(cr, kSweets[i].base);
        cairo_fill(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(-ri * 0.3, -ri * 0.3, 1, 0, 0, ri);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.74, 0.96);
    cairo_arc(cr, 0, 0, ri, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, 0, 0, ro, 0, 2 * kPi);
    cairo_set_line_width(cr, s * 0.035);
    cairo_set_source_rgb(cr, 0.30, 0.16, 0.40);
    cairo_stroke(cr);
}

enum class Piece { Line, Cross, Bomb, Rainbow };

void PaintPiece(cairo_t* cr, Piece p, double s) {
    switch (p) {
        case Piece::Line: PaintLine(cr, s); break;
        case Piece::Cross: PaintCross(cr, s); break;
        case Piece::Bomb: PaintBomb(cr, s); break;
        case Piece::Rainbow: PaintRainbow(cr, s); break;
    }
}

// A combination goal: two pieces overlapping, the first up-left, the second down-right, and
// a small plus between them.
void PaintPair(cairo_t* cr, Piece a, Piece b) {
    cairo_save(cr);
    cairo_translate(cr, -22, -18);
    PaintPiece(cr, a, 78);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 22, 20);
    PaintPiece(cr, b, 78);
    cairo_restore(cr);
    cairo_arc(cr, 40, -40, 16, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 0.86, 0.3);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.45, 0.25, 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, 32, -40);
    cairo_line_to(cr, 48, -40);
    cairo_move_to(cr, 40, -48);
    cairo_line_to(cr, 40, -32);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawGoalPictures(Writer& w) {
    struct Single {
        const char* name;
        Piece piece;
    };
    const Single singles[] = {{"Mission_L", Piece::Line}, {"Mission_C", Piece::Cross}, {"Mission_B", Piece::Bomb},
                              {"item_rainbow", Piece::Rainbow}};
    for (const Single& s : singles) {
        w.Sprite(s.name, kCell, kCell, [&](cairo_t* cr) { PaintPiece(cr, s.piece, kBody); });
    }
    struct Pair {
        const char* name;
        Piece a, b;
    };
    const Pair pairs[] = {
        {"Mission_LL", Piece::Line, Piece::Line},       {"Mission_LC", Piece::Cross, Piece::Line},
        {"Mission_CC", Piece::Cross, Piece::Cross},     {"Mission_LB", Piece::Line, Piece::Bomb},
        {"Mission_BC", Piece::Cross, Piece::Bomb},      {"Mission_BB", Piece::Bomb, Piece::Bomb},
        {"Mission_LR", Piece::Rainbow, Piece::Line},    {"Mission_CR", Piece::Rainbow, Piece::Cross},
        {"Mission_BR", Piece::Rainbow, Piece::Bomb},    {"Mission_RR", Piece::Rainbow, Piece::Rainbow},
    };
    for (const Pair& p : pairs) {
        w.Sprite(p.name, kCell, kCell, [&](cairo_t* cr) { PaintPair(cr, p.a, p.b); });
    }
}

// The stele pieces: the stone tablet of each shape, fitted into a picture of 72 px a cell;
// "_01" is the piece still caked in the cover it came out of (brown crumbs over it).
void DrawStelePieces(Writer& w) {
    const int cols[] = {2, 1, 2, 3, 2};
    const int rows[] = {1, 2, 2, 2, 3};
    const int cell = 72;
    for (int s = 0; s < 5; ++s) {
        const int wpx = cols[s] * cell, hpx = rows[s] * cell;
        auto tablet = [&, s, wpx, hpx](cairo_t* cr) {
            PaintPlate(cr, wpx - 8, hpx - 8, 12, Hex(0x9FE0F0), Hex(0x3A8CB0), true, 4, Hex(0x184A68));
            for (int i = 0; i < cols[s]; ++i) {
                for (int j = 0; j < rows[s]; ++j) {
                    cairo_save(cr);
                    cairo_translate(cr, (i - (cols[s] - 1) / 2.0) * cell, (j - (rows[s] - 1) / 2.0) * cell);
                    PathStar(cr, 36);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
            }
        };
        const std::string name = "panel_Stele_0" + std::to_string(s + 1);
        w.Sprite(name, wpx, hpx, tablet);
        w.Sprite(name + "_01", wpx, hpx, [&, wpx, hpx](cairo_t* cr) {
            tablet(cr);
            // Crumbs of the cover, spread evenly over the tablet.
            for (int k = 0; k < cols[s] * rows[s] * 5; ++k) {
                const double x = (std::fmod(k * 37.0, 100.0) / 100.0 - 0.5) * (wpx - 20);
                const double y = (std::fmod(k * 61.0, 100.0) / 100.0 - 0.5) * (hpx - 20);
                cairo_arc(cr, x, y, 7 + (k % 3) * 2, 0, 2 * kPi);
                cairo_set_source_rgba(cr, 0.55, 0.36, 0.20, 0.85);
                cairo_fill(cr);
            }
        });
    }
}

// The boosters' scenes over the board: a big hammer, a bomb with a lit fuse, a thunder cloud.
void DrawBoosterScenes(Writer& w) {
    w.Sprite("hud_hammer", 200, 200, [](cairo_t* cr) {
        cairo_rotate(cr, -kPi / 5);
        RoundedRect(cr, -10, -20, 20, 110, 8);  // handle
        cairo_set_source_rgb(cr, 0.62, 0.38, 0.18);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 0.32, 0.18, 0.08);
        cairo_stroke(cr);
        PaintPlate(cr, 130, 70, 18, Hex(0xFFB0D4), Hex(0xE8508E), false, 5, Hex(0x7E1A48));  // head
        cairo_translate(cr, 0, -60);
    });
    w.Sprite("hud_bomb", 180, 180, [](cairo_t* cr) { PaintFuseBomb(cr, Hex(0x3A3350), Hex(0x8C84B0), Hex(0x14101E), 150); });
    w.Sprite("hud_cloud", 220, 160, [](cairo_t* cr) {
        const double puffs[][3] = {{-55, 10, 40}, {-15, -20, 50}, {35, -5, 45}, {65, 20, 32}, {5, 25, 45}};
        for (const auto& p : puffs) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
        }
        cairo_set_source_rgb(cr, 0.55, 0.52, 0.72);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 5);
        cairo_set_source_rgb(cr, 0.22, 0.18, 0.36);
        cairo_stroke(cr);
        // The bolt below the cloud.
        cairo_move_to(cr, 5, 30);
        cairo_line_to(cr, -15, 62);
        cairo_line_to(cr, 2, 62);
        cairo_line_to(cr, -10, 78);
        cairo_line_to(cr, 22, 50);
        cairo_line_to(cr, 6, 50);
        cairo_line_to(cr, 18, 30);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 0.9, 0.3);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgb(cr, 0.6, 0.4, 0.0);
        cairo_stroke(cr);
    });
}

// The helper character: a round strawberry sweet with a leafy top, big eyes and a smile.
void DrawCharacter(Writer& w) {
    w.Sprite("hud_character", 220, 240, [](cairo_t* cr) {
        cairo_translate(cr, 0, 14);
        PaintGlossy(cr, [&] { PathCircle(cr, 190); }, Hex(0xF05A78), Hex(0xFFB0C0), Hex(0x8A1A34), 190);
        for (int i = 0; i < 5; ++i) {  // leaves
            cairo_save(cr);
            cairo_translate(cr, 0, -92);
            cairo_rotate(cr, (i - 2) * 0.45);
            cairo_scale(cr, 0.5, 1);
            cairo_arc(cr, 0, -22, 22, 0, 2 * kPi);
            cairo_restore(cr);
            SetRgb(cr, kSweets[2].base);
            cairo_fill(cr);
        }
        for (int side = -1; side <= 1; side += 2) {  // eyes
            cairo_arc(cr, side * 36, -10, 20, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            cairo_arc(cr, side * 36 + 3, -7, 11, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 0.16, 0.08, 0.22);
            cairo_fill(cr);
            cairo_arc(cr, side * 36 + 7, -12, 4, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            cairo_arc(cr, side * 58, 22, 12, 0, 2 * kPi);  // cheeks
            cairo_set_source_rgba(cr, 1, 0.7, 0.75, 0.8);
            cairo_fill(cr);
        }
        cairo_arc(cr, 0, 24, 26, 0.15 * kPi, 0.85 * kPi);  // smile
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0.45, 0.06, 0.16);
        cairo_stroke(cr);
    });
}

// The pause popup's switches: the effect sounds (a speaker) and the music (a note), each
// with a crossed-out form for off. White glyphs with a dark rim, like the UI's icons.
void PaintSwitchGlyph(cairo_t* cr, bool speaker, bool off) {
    const Rgb ink = Hex(0x2E1C54);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (speaker) {
        cairo_move_to(cr, -26, -10);
        cairo_line_to(cr, -12, -10);
        cairo_line_to(cr, 4, -24);
        cairo_line_to(cr, 4, 24);
        cairo_line_to(cr, -12, 10);
        cairo_line_to(cr, -26, 10);
        cairo_close_path(cr);
    } else {
        cairo_arc(cr, -10, 16, 10, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, -2, -26, 6, 42);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 4, -26);
        cairo_curve_to(cr, 18, -20, 24, -12, 22, 0);
        cairo_curve_to(cr, 18, -8, 12, -12, 4, -14);
        cairo_close_path(cr);
    }
    cairo_set_line_width(cr, 8);
    SetRgb(cr, ink);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    if (speaker && !off) {
        for (int i = 1; i <= 2; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 6, 0, 10.0 * i, -kPi / 4, kPi / 4);
        }
        cairo_set_line_width(cr, 9);
        SetRgb(cr, ink);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    }
    if (off) {
        cairo_move_to(cr, -28, -28);
        cairo_line_to(cr, 28, 28);
        cairo_set_line_width(cr, 13);
        SetRgb(cr, ink);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 6);
        cairo_set_source_rgb(cr, 1, 0.35, 0.4);
        cairo_stroke(cr);
    }
}

void DrawSwitches(Writer& w) {
    w.Sprite("icon_bgm", 80, 80, [](cairo_t* cr) { PaintSwitchGlyph(cr, true, false); });
    w.Sprite("icon_bgm_off", 80, 80, [](cairo_t* cr) { PaintSwitchGlyph(cr, true, true); });
    w.Sprite("icon_sound", 80, 80, [](cairo_t* cr) { PaintSwitchGlyph(cr, false, false); });
    w.Sprite("icon_sound_off", 80, 80, [](cairo_t* cr) { PaintSwitchGlyph(cr, false, true); });
}

}  // namespace

void DrawHudAtlas(Writer& w) {
    DrawSwitches(w);
    DrawGoalPictures(w);
    DrawStelePieces(w);
    DrawBoosterScenes(w);
    DrawCharacter(w);
}

}  // namespace art
