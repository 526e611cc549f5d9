/*
 * Draws the current movie picture as one textured quad, and only for the camera assigned to it.
 * Emit runs for a view, asks FitRect for the centred area and adds four corners and two triangles.
 */
#include "platform/video/MovieScreen.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace engine {

Rect MovieScreen::FitRect(const Rect& view, int pictureWidth, int pictureHeight) {
    // Avoids dividing by zero; the result is an empty rectangle.
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    // The smaller ratio keeps both sides inside: a 400x200 picture in an 800x600 view scales by 2,
    // not 3, giving 800x400 with 100 left above and below.
    const float scale = std::min(view.width / static_cast<float>(pictureWidth), view.height / static_cast<float>(pictureHeight));
    const float w = pictureWidth * scale, h = pictureHeight * scale;
    return Rect(view.x + (view.width - w) * 0.5f, view.y + (view.height - h) * 0.5f, w, h);
}

void MovieScreen::Emit(DrawList& list, const RenderView& view) const {
    if (!picture || view.camera == nullptr || view.camera != camera.get()) return;
    const Rect r = FitRect(view.pixelRect, picture->width(), picture->height());
    DrawItem& item = BeginItem(list, DrawKind::Image, view, nullptr, Color::white());
    item.image = picture;
    // Top-left, top-right, bottom-right, bottom-left on screen (y up), as sprite quads are.
    const Color c = Color::white();
    // Texture v grows downwards while screen y grows upwards, so the top edge takes v = 0.
    list.AddVertex({r.xMin(), r.yMax()}, c, {0, 0});
    list.AddVertex({r.xMax(), r.yMax()}, c, {1, 0});
    list.AddVertex({r.xMax(), r.yMin()}, c, {1, 1});
    list.AddVertex({r.xMin(), r.yMin()}, c, {0, 1});
    for (int i : {0, 1, 2, 0, 2, 3}) list.AddIndex(i);
}

}  // namespace engine
