// The pictures of the options and service popups, the food-truck port and the in-stage
// reward offers (atlas "Options"): the social, microblog and share icons, the coupon's gold
// pile, the port's harbour, parking bays, truck buttons and merge flash, the reward balloon
// and its extra-move rewards, the gift box (closed and open) and the gift's piece icons
// (the special pieces of each colour, as the gift box names them). Same look as the rest:
// glossy shapes with dark rims on soft candy colours.
#include <string>

#include "app/tools/art/ArtKit.h"

namespace art {

namespace {

const Rgb kInk = Hex(0x2E1C54);

// A vertical gradient over the current path, which is kept for a rim.
void GradientFill(cairo_t* cr, double top, double bottom, Rgb from, Rgb to) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(g, 1, to.r, to.g, to.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void Rim(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_width(cr, width);
    SetRgb(cr, c);
    cairo_stroke(cr);
}

// Bold digits or signs centred on (x, y), white with a dark outline.
void PaintDigits(cairo_t* cr, const char* text, double size, double x, double y, Rgb rim) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_new_path(cr);
    cairo_move_to(cr, x - ext.width / 2 - ext.x_bearing, y - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.16);
    SetRgb(cr, rim);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void PaintCoin(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    PaintGlossy(cr, [&] { PathCircle(cr, 2 * r); }, Hex(0xF5B400), Hex(0xFFF1A8), Hex(0x8A5A00), 2 * r);
    cairo_arc(cr, 0, 0, r * 0.62, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.12);
    SetRgb(cr, Hex(0xC88A00));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A round badge with a glyph drawn by `glyph` in white.
void PaintBadge(cairo_t* cr, double s, Rgb base, Rgb light, Rgb dark) {
    PaintGlossy(cr, [&] { PathCircle(cr, s); }, base, light, dark, s);
}

// A food truck seen from the side, its front to the right, centred on (0, 0).
void PaintTruck(cairo_t* cr, double w, Rgb body, Rgb dark) {
    const double h = w * 0.55;
    RoundedRect(cr, -w / 2, -h / 2, w * 0.68, h * 0.8, w * 0.06);
    GradientFill(cr, -h / 2, h * 0.3, Hex(0xFFFFFF), body);
    Rim(cr, dark, w * 0.03);
    RoundedRect(cr, w * 0.2, -h * 0.15, w * 0.3, h * 0.45, w * 0.05);
    GradientFill(cr, -h * 0.15, h * 0.3, body, dark);
    Rim(cr, dark, w * 0.03);
    RoundedRect(cr, w * 0.27, -h * 0.08, w * 0.16, h * 0.18, w * 0.02);
    SetRgb(cr, Hex(0xBFE8FF));
    cairo_fill(cr);
    // The serving hatch and its awning.
    RoundedRect(cr, -w * 0.4, -h * 0.33, w * 0.42, h * 0.3, w * 0.02);
    SetRgb(cr, Hex(0xFFF4D6));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, -w * 0.42 + i * w * 0.092, -h * 0.44, w * 0.092, h * 0.12);
        SetRgb(cr, i % 2 == 0 ? Hex(0xE8324A) : Hex(0xFFFFFF));
        cairo_fill(cr);
    }
    for (double x : {-w * 0.28, w * 0.3}) {
        cairo_arc(cr, x, h * 0.32, w * 0.1, 0, 2 * kPi);
        SetRgb(cr, Hex(0x3A2A4A));
        cairo_fill(cr);
        cairo_arc(cr, x, h * 0.32, w * 0.045, 0, 2 * kPi);
        SetRgb(cr, Hex(0xD8D0E8));
        cairo_fill(cr);
    }
}

void PaintPlusBadge(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    PaintBadge(cr, 2 * r, Hex(0x34B845), Hex(0xA6EE74), Hex(0x145C1E));
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, -r * 0.55, -r * 0.16, r * 1.1, r * 0.32);
    cairo_rectangle(cr, -r * 0.16, -r * 0.55, r * 0.32, r * 1.1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawServiceIcons(Writer& w) {
    // Social page: two friends on a blue tile.
    w.Sprite("opt_social", 112, 112, [](cairo_t* cr) {
        PaintPlate(cr, 100, 100, 26, Hex(0x6FA8FF), Hex(0x2C5FD0), false, 4, Hex(0x163A8A));
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, -14, -12, 12, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, 16, -8, 10, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, -14, 26, 22, kPi, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, 16, 26, 18, kPi, 2 * kPi);
        cairo_fill(cr);
    });
    // Micro-blog page: a speech bubble on a sky tile.
    w.Sprite("opt_microblog", 112, 112, [](cairo_t* cr) {
        PaintPlate(cr, 100, 100, 26, Hex(0x9FE2FF), Hex(0x2CA6E8), false, 4, Hex(0x0C5C8C));
        cairo_save(cr);
        cairo_scale(cr, 1.25, 1.0);
        cairo_arc(cr, 0, -4, 24, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_move_to(cr, -12, 14);
        cairo_line_to(cr, -22, 30);
        cairo_line_to(cr, 2, 18);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        for (int i = -1; i <= 1; ++i) {
            cairo_arc(cr, i * 12, -4, 4, 0, 2 * kPi);
            SetRgb(cr, Hex(0x2CA6E8));
            cairo_fill(cr);
        }
    });
    // Share: three linked dots on a green badge.
    w.Sprite("opt_share", 160, 160, [](cairo_t* cr) {
        PaintBadge(cr, 140, Hex(0x34B845), Hex(0xA6EE74), Hex(0x145C1E));
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 8);
        cairo_move_to(cr, 24, -26);
        cairo_line_to(cr, -22, 0);
        cairo_line_to(cr, 24, 26);
        cairo_stroke(cr);
        for (auto [x, y] : {std::pair{24.0, -26.0}, std::pair{-22.0, 0.0}, std::pair{24.0, 26.0}}) {
            cairo_arc(cr, x, y, 15, 0, 2 * kPi);
            cairo_fill(cr);
        }
    });
    // The coupon's reward: a small pile of gold coins.
    w.Sprite("gold_01", 160, 160, [](cairo_t* cr) {
        PaintCoin(cr, -30, 24, 34);
        PaintCoin(cr, 30, 24, 34);
        PaintCoin(cr, 0, -18, 38);
    });
}

void DrawPort(Writer& w) {
    // The harbour: sky, sea with a horizon, and the quay's paved lot below.
    w.Sprite("port_bg", 720, 1280, [](cairo_t* cr) {
        cairo_rectangle(cr, -360, -640, 720, 1280);
        GradientFill(cr, -640, -260, Hex(0x8ED8FF), Hex(0xDDF4FF));
        cairo_new_path(cr);
        cairo_rectangle(cr, -360, -300, 720, 160);
        GradientFill(cr, -300, -140, Hex(0x3AA0E0), Hex(0x1C6AB0));
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) {
            cairo_move_to(cr, -330 + i * 110, -250 + (i % 2) * 40);
            cairo_rel_line_to(cr, 50, 0);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_rectangle(cr, -360, -140, 720, 780);
        GradientFill(cr, -140, 640, Hex(0xE8D8C0), Hex(0xC8AE90));
        cairo_new_path(cr);
        cairo_rectangle(cr, -360, -150, 720, 20);
        SetRgb(cr, Hex(0x8A6A4A));
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            cairo_arc(cr, -315 + i * 90, -140, 12, 0, 2 * kPi);
            SetRgb(cr, Hex(0x5A4A5A));
            cairo_fill(cr);
        }
        // Clouds.
        for (auto [x, y] : {std::pair{-200.0, -540.0}, std::pair{150.0, -470.0}}) {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, x + k * 40 - 40, y - (k == 1 ? 18 : 0), 34, 0, 2 * kPi);
                cairo_fill(cr);
            }
        }
    });
    // A parking bay for one truck: white corner marks on a darker square.
    w.Sprite("port_dock", 300, 190, [](cairo_t* cr) {
        RoundedRect(cr, -140, -85, 280, 170, 24);
        cairo_set_source_rgba(cr, 0.35, 0.25, 0.2, 0.22);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_set_line_width(cr, 6);
        const double dash[] = {26, 16};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
    });
    w.Sprite("icon_truckshop", 144, 144, [](cairo_t* cr) {
        PaintTruck(cr, 116, Hex(0xFF8A98), Hex(0x7E0C22));
        PaintPlusBadge(cr, 40, -40, 20);
    });
    w.Sprite("icon_trucksale", 144, 144, [](cairo_t* cr) {
        PaintTruck(cr, 116, Hex(0xFFC21A), Hex(0x9A6200));
        cairo_save(cr);
        cairo_translate(cr, 38, -40);
        cairo_rotate(cr, 0.4);
        PaintPlate(cr, 46, 30, 8, Hex(0xFF5A6E), Hex(0xC81E3A), false, 3, Hex(0x6E0A1E));
        cairo_restore(cr);
    });
    w.Sprite("icon_album", 144, 144, [](cairo_t* cr) {
        PaintPlate(cr, 96, 112, 12, Hex(0xDAB0FF), Hex(0x8A4CCF), false, 5, Hex(0x4A1A7E));
        cairo_rectangle(cr, -40, -50, 10, 100);
        SetRgb(cr, Hex(0x4A1A7E));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 6, -4);
        PaintTruck(cr, 64, Hex(0x94D4FF), Hex(0x0C3F8C));
        cairo_restore(cr);
    });
    w.Sprite("icon_besttruck", 144, 144, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 0, 12);
        PaintTruck(cr, 116, Hex(0xA6EE74), Hex(0x145C1E));
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, -44);
        PaintGlossy(cr, [&] { PathStar(cr, 52); }, Hex(0xFFC21A), Hex(0xFFF08A), Hex(0x9A6200), 52);
        cairo_restore(cr);
    });
    // The merge flash: three frames of a growing burst.
    for (int f = 1; f <= 3; ++f) {
        w.Sprite("port_combine_" + std::to_string(f), 220, 220, [f](cairo_t* cr) {
            const double r = 30.0 + f * 25.0;
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 1);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.3, 0);
            cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_save(cr);
            cairo_rotate(cr, f * 0.3);
            PaintGlossy(cr, [&] { PathStar(cr, r * 1.2); }, Hex(0xFFF08A), Hex(0xFFFFFF), Hex(0xC88A00), r * 1.2);
            cairo_restore(cr);
        });
    }
}

// The gift box, closed (lid on, ribbon tied) or open (lid tilted off, light rising).
void PaintGiftBox(cairo_t* cr, bool open) {
    const Rgb box = Hex(0xE8324A), boxLight = Hex(0xFF8A98), boxDark = Hex(0x7E0C22);
    const Rgb ribbon = Hex(0xFFC21A), ribbonDark = Hex(0x9A6200);
    if (open) {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, -20, 4, 0, -20, 70);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
        cairo_arc(cr, 0, -20, 70, 0, 2 * kPi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    RoundedRect(cr, -48, -8, 96, 70, 10);
    GradientFill(cr, -8, 62, boxLight, box);
    Rim(cr, boxDark, 4);
    cairo_rectangle(cr, -9, -8, 18, 70);
    SetRgb(cr, ribbon);
    cairo_fill_preserve(cr);
    Rim(cr, ribbonDark, 2);
    cairo_save(cr);
    if (open) {
        cairo_translate(cr, 30, -44);
        cairo_rotate(cr, 0.5);
    } else {
        cairo_translate(cr, 0, -20);
    }
    RoundedRect(cr, -56, -12, 112, 26, 8);
    GradientFill(cr, -12, 14, boxLight, box);
    Rim(cr, boxDark, 4);
    cairo_rectangle(cr, -10, -12, 20, 26);
    SetRgb(cr, ribbon);
    cairo_fill(cr);
    if (!open) {
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_scale(cr, side, 1);
            cairo_move_to(cr, 0, -12);
            cairo_curve_to(cr, 14, -40, 38, -34, 26, -16);
            cairo_close_path(cr);
            SetRgb(cr, ribbon);
            cairo_fill_preserve(cr);
            Rim(cr, ribbonDark, 3);
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

void DrawOffers(Writer& w) {
    // The reward balloon: a glossy pink balloon with a knot, a string and a small gift.
    w.Sprite("reward_balloon", 170, 250, [](cairo_t* cr) {
        cairo_move_to(cr, 0, 40);
        cairo_curve_to(cr, 10, 70, -10, 90, 0, 112);
        cairo_set_line_width(cr, 3);
        SetRgb(cr, Hex(0x6A4A7A));
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, -40);
        cairo_scale(cr, 1.0, 1.18);
        PaintGlossy(cr, [&] { PathCircle(cr, 140); }, Hex(0xFF6FA8), Hex(0xFFC0DA), Hex(0x8A1A4A), 140);
        cairo_restore(cr);
        cairo_move_to(cr, -9, 44);
        cairo_line_to(cr, 9, 44);
        cairo_line_to(cr, 0, 32);
        cairo_close_path(cr);
        SetRgb(cr, Hex(0xC8327A));
        cairo_fill(cr);
        PaintDigits(cr, "AD", 40, 0, -40, Hex(0x8A1A4A));
    });
    for (int moves : {3, 5}) {
        w.Sprite("reward_move_" + std::to_string(moves), 144, 144, [moves](cairo_t* cr) {
            PaintBadge(cr, 124, Hex(0x2C87EE), Hex(0x94D4FF), Hex(0x0C3F8C));
            PaintDigits(cr, ("+" + std::to_string(moves)).c_str(), 62, 0, 0, Hex(0x0C3F8C));
        });
    }
    w.Sprite("giftbox", 144, 144, [](cairo_t* cr) {
        cairo_translate(cr, 0, 4);
        PaintGiftBox(cr, false);
    });
    w.Sprite("giftbox2", 144, 144, [](cairo_t* cr) {
        cairo_translate(cr, 0, 4);
        PaintGiftBox(cr, true);
    });
}

// The gift's piece icons, named as the gift box asks for them: "item_0<c>_line_x",
// "_line_y", "_line_c", "_bomb" and "item_butterfly<c>_01" for colours 1 to 6.
void DrawGiftPieces(Writer& w) {
    const double s = 112;
    for (int c = 1; c <= 6; ++c) {
        const Sweet& sw = kSweets[c - 1];
        const std::string n = "item_0" + std::to_string(c);
        w.Sprite(n + "_line_x", kCell, kCell, [&](cairo_t* cr) {
            PaintSweet(cr, sw, s * 0.96);
            PaintArrow(cr, 0, sw.dark, 134);
        });
        w.Sprite(n + "_line_y", kCell, kCell, [&](cairo_t* cr) {
            PaintSweet(cr, sw, s * 0.96);
            PaintArrow(cr, kPi / 2, sw.dark, 134);
        });
        w.Sprite(n + "_line_c", kCell, kCell, [&](cairo_t* cr) {
            PaintSweet(cr, sw, s * 0.96);
            PaintArrow(cr, kPi / 4, sw.dark, 140, 8, 15);
            PaintArrow(cr, -kPi / 4, sw.dark, 140, 8, 15);
        });
        w.Sprite(n + "_bomb", kCell, kCell, [&](cairo_t* cr) {
            cairo_translate(cr, -4, 6);
            PaintFuseBomb(cr, sw.base, sw.light, sw.dark, 118);
            PaintEmblem(cr, sw.shape, 46, sw.dark);
        });
        // The butterfly: two glossy wings of the colour around a dark body.
        w.Sprite("item_butterfly" + std::to_string(c) + "_01", kCell, kCell, [&](cairo_t* cr) {
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_scale(cr, side, 1);
                cairo_save(cr);
                cairo_translate(cr, 28, -14);
                cairo_scale(cr, 1.0, 1.2);
                PaintGlossy(cr, [&] { PathCircle(cr, 56); }, sw.base, sw.light, sw.dark, 56);
                cairo_restore(cr);
                cairo_save(cr);
                cairo_translate(cr, 22, 26);
                PaintGlossy(cr, [&] { PathCircle(cr, 40); }, sw.base, sw.light, sw.dark, 40);
                cairo_restore(cr);
                cairo_restore(cr);
            }
            RoundedRect(cr, -7, -36, 14, 76, 7);
            SetRgb(cr, kInk);
            cairo_fill(cr);
        });
    }
}

}  // namespace

void DrawOptionsAtlas(Writer& w) {
    DrawServiceIcons(w);
    DrawPort(w);
    DrawOffers(w);
    DrawGiftPieces(w);
}

}  // namespace art
