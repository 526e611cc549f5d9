/*
 * Draws a turned or slanted textured quad straight into a surface's pixels, without SDL_Renderer.
 * Takes and Supports tell whether a quad and a pair of surfaces fit what Draw assumes: a
 * parallelogram, and 32-bit pixels with known channel places. Because the quad is a parallelogram,
 * the page position changes by a fixed step from pixel to pixel, so Draw works out each row's
 * covered span, finds the first texel and then only adds. It takes the nearest texel, tints it,
 * and blends or adds it.
 */
#include "platform/backend/sdl/TurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// x * y / 255, rounded (both 0..255).
inline std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) {
    // Replaces the division with shifts. For 3 * 128 = 384, t is 512 and the result (512 + 2) >> 8
    // = 2, as 384 / 255 = 1.51 rounds to 2.
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// The part of a row, in pixel-centre x, where 0 <= base + step * x < 1.
void Narrow(double base, double step, double& lo, double& hi) {
    // Only ever shrinks the range from lo to hi, so calls for a and b combine. With base -0.5 and
    // step 0.25 the range becomes 2 to 6, where the value runs from 0 to 1. A negative step swaps
    // the ends, and a zero step keeps the whole row or empties it.
    if (step > 0.0) {
        lo = std::max(lo, -base / step);
        hi = std::min(hi, (1.0 - base) / step);
    } else if (step < 0.0) {
        lo = std::max(lo, (1.0 - base) / step);
        hi = std::min(hi, -base / step);
    } else if (base < 0.0 || base >= 1.0) {
        hi = lo;
    }
}

}  // namespace

bool TurnedBlit::Takes(const TurnedQuad& q) {
    bool alongAxes = true;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // Compared exactly: one edge that is neither level nor upright, by however little, makes
        // the quad a turned one.
        if (q.x[i] != q.x[j] && q.y[i] != q.y[j]) alongAxes = false;
    }
    if (alongAxes) return false;
    // Opposite corners share a midpoint, on screen and on the page.
    if (!Near(q.x[0] + q.x[2], q.x[1] + q.x[3], 0.02f) || !Near(q.y[0] + q.y[2], q.y[1] + q.y[3], 0.02f)) return false;
    if (!Near(q.u[0] + q.u[2], q.u[1] + q.u[3], 1e-5f) || !Near(q.v[0] + q.v[2], q.v[1] + q.v[3], 1e-5f)) return false;
    // Cross product of the edges from corner 0 to corners 1 and 3. A quad squashed to a line has
    // almost none, and Draw divides by this value.
    const double area = (static_cast<double>(q.x[1]) - q.x[0]) * (static_cast<double>(q.y[3]) - q.y[0]) -
                        (static_cast<double>(q.y[1]) - q.y[0]) * (static_cast<double>(q.x[3]) - q.x[0]);
    return std::fabs(area) >= 1e-3 && q.source.w > 0 && q.source.h > 0;
}

// Draw reads and writes pixels as whole 32-bit values with red at bit 16, green at 8 and blue at
// 0, and takes the page's alpha from the top byte, so other formats are refused.
bool TurnedBlit::Supports(const SDL_Surface* page, const SDL_Surface* target) {
    if (page == nullptr || target == nullptr || page->format == nullptr || target->format == nullptr) return false;
    const Uint32 to = target->format->format;
    return page->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           (to == SDL_PIXELFORMAT_ARGB8888 || to == SDL_PIXELFORMAT_RGB888);
}

void TurnedBlit::Draw(const SDL_Surface* page, SDL_Surface* target, const SDL_Rect& clip, const TurnedQuad& q) {
    SDL_Rect bounds{0, 0, target->w, target->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&bounds, &clip, &area)) return;
    // The part of the source rectangle that lies on the page. The texel clamp below relies on it
    // being non-empty.
    const SDL_Rect src{std::max(0, q.source.x), std::max(0, q.source.y),
                       std::min(q.source.x + q.source.w, page->w) - std::max(0, q.source.x),
                       std::min(q.source.y + q.source.h, page->h) - std::max(0, q.source.y)};
    if (src.w <= 0 || src.h <= 0) return;

    // Screen point P = P0 + a (P1 - P0) + b (P3 - P0); the quad is 0 <= a, b < 1.
    const double x0 = q.x[0], y0 = q.y[0];
    const double e1x = q.x[1] - x0, e1y = q.y[1] - y0, e2x = q.x[3] - x0, e2y = q.y[3] - y0;
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-9) return;
    // The inverse of the two edges: how a and b change per pixel in x and y. For edges (4, 3) and
    // (-3, 4) det is 25, giving dadx 0.16, dady 0.12, dbdx -0.12 and dbdy 0.16; the point (4, 3)
    // from P0 then has a = 0.64 + 0.36 = 1 and b = 0, which is corner 1.
    const double dadx = e2y / det, dady = -e2x / det, dbdx = -e1y / det, dbdy = e1x / det;
    // Page texels along a and b.
    const double tu0 = static_cast<double>(q.u[0]) * page->w, tv0 = static_cast<double>(q.v[0]) * page->h;
    const double tua = (static_cast<double>(q.u[1]) - q.u[0]) * page->w, tub = (static_cast<double>(q.u[3]) - q.u[0]) * page->w;
    const double tva = (static_cast<double>(q.v[1]) - q.v[0]) * page->h, tvb = (static_cast<double>(q.v[3]) - q.v[0]) * page->h;
    const double dudx = dadx * tua + dbdx * tub, dvdx = dadx * tva + dbdx * tvb;

    const float top = std::min({q.y[0], q.y[1], q.y[2], q.y[3]}), bottom = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
    // Rows the quad can reach (clamped before the conversion: corners may lie far outside).
    const float firstRow = std::clamp(std::floor(top), static_cast<float>(area.y), static_cast<float>(area.y + area.h));
    // A row too many does no harm, since Narrow leaves it empty.
    const float endRow = std::clamp(std::ceil(bottom) + 1.0f, static_cast<float>(area.y), static_cast<float>(area.y + area.h));
    const int rowFirst = static_cast<int>(firstRow);
    const int rowEnd = static_cast<int>(endRow);
    const bool keepAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint32_t tr = q.r, tg = q.g, tb = q.b, ta = q.a;
    // Mul255 by 255 returns its input, so a white tint can skip the three products with the same
    // result.
    const bool tinted = tr != 255 || tg != 255 || tb != 255;
    // Inclusive limits. They keep rounding at the quad's edge from fetching a neighbouring picture
    // on the page: a source at x 16, 8 wide, allows texels 16 to 23.
    const std::int64_t uMin = src.x, uMax = src.x + src.w - 1, vMin = src.y, vMax = src.y + src.h - 1;

    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    if (SDL_MUSTLOCK(target) && !locked) return;
    const auto* pagePixels = static_cast<const Uint8*>(page->pixels);
    for (int row = rowFirst; row < rowEnd; ++row) {
        const double cy = row + 0.5 - y0;
        // a and b at pixel-centre x = 0 of this row.
        const double aRow = -x0 * dadx + cy * dady, bRow = -x0 * dbdx + cy * dbdy;
        double lo = area.x + 0.5, hi = area.x + area.w + 0.5;
        Narrow(aRow, dadx, lo, hi);
        Narrow(bRow, dbdx, lo, hi);
        if (!(lo < hi)) continue;
        // A pixel counts when its centre lies in the range, with lo included and hi left out: 2.5
        // to 6.5 gives pixels 2 to 5. Quads that share an edge therefore do not both claim a
        // centre lying on it.
        const int first = std::max(area.x, static_cast<int>(std::ceil(lo - 0.5)));
        const int end = std::min(area.x + area.w, static_cast<int>(std::ceil(hi - 0.5)));
        if (first >= end) continue;
        // The texel under the first pixel's centre and the step per pixel, in 16.16.
        const double c = first + 0.5;
        const double a = aRow + dadx * c, b = bRow + dbdx * c;
        std::int64_t u = std::llround((tu0 + a * tua + b * tub) * 65536.0);
        std::int64_t v = std::llround((tv0 + a * tva + b * tvb) * 65536.0);
        // Rounding the step is off by at most 1/131072 texel per pixel, under 0.01 over 1280
        // pixels, and each row starts afresh from the exact position.
        const std::int64_t du = std::llround(dudx * 65536.0), dv = std::llround(dvdx * 65536.0);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + row * target->pitch) + first;
        for (int x = first; x < end; ++x, ++out, u += du, v += dv) {
            // The shift drops the fraction: 3.25 is stored as 212992 and gives texel 3.
            const std::int64_t tx = std::clamp(u >> 16, uMin, uMax), ty = std::clamp(v >> 16, vMin, vMax);
            const Uint32 s = reinterpret_cast<const Uint32*>(pagePixels + ty * page->pitch)[tx];
            const std::uint32_t sa = Mul255(s >> 24, ta);
            if (sa == 0) continue;
            std::uint32_t sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
            if (tinted) {
                sr = Mul255(sr, tr);
                sg = Mul255(sg, tg);
                sb = Mul255(sb, tb);
            }
            const Uint32 d = *out;
            std::uint32_t dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff, da = d >> 24;
            // Adding leaves the target's alpha as it was.
            if (q.additive) {
                dr = std::min<std::uint32_t>(255, dr + Mul255(sr, sa));
                dg = std::min<std::uint32_t>(255, dg + Mul255(sg, sa));
                db = std::min<std::uint32_t>(255, db + Mul255(sb, sa));
            } else {
                const std::uint32_t keep = 255 - sa;
                // The page's colours are not premultiplied, so they are weighted by sa here.
                // Source 200 at sa 128 over 100 gives 100 + 50 = 150.
                dr = Mul255(sr, sa) + Mul255(dr, keep);
                dg = Mul255(sg, sa) + Mul255(dg, keep);
                db = Mul255(sb, sa) + Mul255(db, keep);
                if (keepAlpha) da = sa + Mul255(da, keep);
            }
            *out = (keepAlpha ? da << 24 : (d & 0xff000000u)) | (std::min<std::uint32_t>(dr, 255) << 16) |
                   (std::min<std::uint32_t>(dg, 255) << 8) | std::min<std::uint32_t>(db, 255);
        }
    }
    if (locked) SDL_UnlockSurface(target);
}

}  // namespace engine
