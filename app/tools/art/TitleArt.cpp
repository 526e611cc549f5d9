// The start-up screens' pictures (atlas "Title"): the two logos of the logo scene, the
// title screen's background and the game's name. Same look as the board: glossy sweets,
// soft lilac and purple, round shapes and white shines. Letters are cairo's toy text in a
// bold sans face, outlined in the HUD's purple.
#include "app/tools/art/ArtKit.h"

namespace art {

namespace {

const Rgb kInk = Hex(0x2E1C54);

// Centred bold text at (0, y) with a wide dark outline and a vertical gradient fill.
void PaintTitleText(cairo_t* cr, const char* text, double size, double y, Rgb top, Rgb bottom, double rim) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_new_path(cr);
    cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, y);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, rim);
    SetRgb(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - size, 0, y);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void PaintSweetAt(cairo_t* cr, int kind, double x, double y, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    PaintSweet(cr, kSweets[kind], s);
    cairo_restore(cr);
}

// The first logo: a ring of the six sweets round a lilac disc, and the studio's name.
void DrawStudioLogo(Writer& w) {
    w.Sprite("logo_studio", 512, 512, [](cairo_t* cr) {
        cairo_arc(cr, 0, -40, 150, 0, 2 * kPi);
        cairo_pattern_t* g = cairo_pattern_create_radial(-40, -90, 10, 0, -40, 160);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.88, 1.0);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.50, 0.90);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 8);
        SetRgb(cr, kInk);
        cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
            const double a = -kPi / 2 + i * kPi / 3;
            PaintSweetAt(cr, i, 100 * std::cos(a), -40 + 100 * std::sin(a), 70, 0);
        }
        PaintTitleText(cr, "LILAC LABS", 64, 200, Hex(0xFFFFFF), Hex(0xD9C8FF), 10);
    });
}

// The company logo: a golden star over the company's name.
void DrawCompanyLogo(Writer& w) {
    w.Sprite("logo_company", 512, 512, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 0, -60);
        PaintGlossy(cr, [cr] { PathStar(cr, 260); }, Hex(0xFFC21A), Hex(0xFFF1A0), Hex(0x9A5A00), 260);
        cairo_restore(cr);
        PaintTitleText(cr, "SUGAR PINE", 58, 150, Hex(0xFFFFFF), Hex(0xFFE2A8), 10);
        PaintTitleText(cr, "GAMES", 58, 220, Hex(0xFFFFFF), Hex(0xFFE2A8), 10);
    });
}

// The title screen's background: a lilac sky fading to purple with soft round lights and
// sweets resting along the bottom. Drawn at half size; the screen stretches it.
void DrawBackground(Writer& w) {
    w.Sprite("title_bg", 360, 640, [](cairo_t* cr) {
        cairo_rectangle(cr, -180, -320, 360, 640);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -320, 0, 320);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.72, 0.60, 0.96);
        cairo_pattern_add_color_stop_rgb(g, 0.6, 0.46, 0.32, 0.78);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.18, 0.50);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        const double lights[][3] = {{-120, -250, 40}, {110, -200, 28}, {-60, -80, 18}, {140, 10, 34}, {-150, 90, 22}};
        for (const auto& l : lights) {
            cairo_arc(cr, l[0], l[1], l[2], 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
            cairo_fill(cr);
        }
        const double sweets[][4] = {{-140, 270, 0, 0.3},  {-70, 290, 3, -0.2}, {0, 262, 1, 0.1},
                                    {70, 292, 4, 0.25},   {140, 268, 2, -0.3}, {-105, 228, 5, 0.0},
                                    {105, 232, 0, 0.15}};
        for (const auto& s : sweets) PaintSweetAt(cr, static_cast<int>(s[2]), s[0], s[1], 66, s[3]);
    });
}

// The game's name on the title screen.
void DrawTitle(Writer& w) {
    w.Sprite("title_logo", 600, 300, [](cairo_t* cr) {
        PaintSweetAt(cr, 0, -230, -90, 80, -0.3);
        PaintSweetAt(cr, 1, 235, -95, 80, 0.25);
        PaintTitleText(cr, "SWEET", 120, -10, Hex(0xFFE1F0), Hex(0xFF6FAE), 16);
        PaintTitleText(cr, "MATCH", 120, 118, Hex(0xFFF4B0), Hex(0xFFA020), 16);
    });
}

}  // namespace

void DrawTitleAtlas(Writer& w) {
    DrawStudioLogo(w);
    DrawCompanyLogo(w);
    DrawBackground(w);
    DrawTitle(w);
}

}  // namespace art
