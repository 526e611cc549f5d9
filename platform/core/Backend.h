// The interface of a backend: what drives the engine's frames and feeds it input. The
// headless backend (platform/backend/HeadlessBackend.h) steps a fixed clock and takes
// scripted input; the window backend (platform/backend/sdl) runs real frames at 60 fps.
// A backend posts input through InputEvents::Post; a pointer event's object is found by
// the hit-test hook (InputEvents::SetHitTest), which platform/input installs.
#pragma once
#include "platform/core/Math.h"

namespace engine {

class Backend {
public:
    virtual ~Backend();

    virtual const char* name() const = 0;
    virtual bool headless() const = 0;
    // Screen size in pixels.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Runs up to `frames` frames; returns how many ran (fewer when the application quit).
    virtual int Step(int frames = 1) = 0;

    // The backend in use (the last one created that is still alive), or null.
    static Backend* Current();

protected:
    Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

private:
    Backend* m_Previous = nullptr;
};

// Screen size of the current backend (720 x 1280 when there is none).
class Screen {
public:
    static int width();
    static int height();
};

}  // namespace engine
