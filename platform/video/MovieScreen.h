// MovieScreen: the picture of a playing movie, drawn over the whole view of its own camera
// (the player's), scaled to fit with the rest left in the camera's background colour.
// Other cameras do not draw it. MoviePlayer makes and drives it; game code does not.
#pragma once
#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace engine {

class Camera;

class MovieScreen : public Renderer {
public:
    std::shared_ptr<const Texture2D> picture;
    Ref<Camera> camera;

    // Where a picture of that size lands in the view: as large as fits, centred.
    static Rect FitRect(const Rect& view, int pictureWidth, int pictureHeight);

protected:
    void Emit(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
