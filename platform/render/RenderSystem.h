// RenderSystem: the engine's render phase. Each frame it builds the draw list from every
// enabled camera (by depth) and every visible renderer (Renderer.h for the order), keeps
// it as the last frame, and hands it to the output, if one is set: the SDL backend's window
// draws it; the headless backend sets none and tests read LastFrame().
//
// The first camera or renderer to be enabled installs it (Install is idempotent), so a
// backend only sets the output (and may switch the drawing off, SetDrawing).
//
//   ... Engine::RunFrame(...) ...
//   const DrawList& drawn = RenderSystem::LastFrame();
#pragma once
#include <functional>

#include "platform/render/DrawList.h"

namespace engine {
class Renderer;
struct RenderView;
}  // namespace engine

namespace engine {

class RenderSystem {
public:
    // Puts RenderFrame into the engine's render phase (the phase's main slot). Idempotent.
    static void Install();
    static void Uninstall();
    static bool installed();

    // Builds this frame's list and passes it to the output.
    static void RenderFrame();
    // Builds a list of what the cameras see now, without keeping or showing it.
    static void Build(DrawList& out);
    static const DrawList& LastFrame();

    // Appends what a renderer draws for one view, also one that is hosted (a UI panel
    // drawing the renderer of a widget in the widget's place).
    static void EmitRenderer(const Renderer& renderer, DrawList& list, const RenderView& view);

    using Output = std::function<void(const DrawList&)>;
    static void SetOutput(Output output);

    // Whether the render phase builds the frame's list at all (on unless switched off). A
    // headless run that nobody looks at (the headless player, long soak runs) switches it off:
    // the frame's list is then empty and nothing is handed to the output.
    static void SetDrawing(bool drawing);
    static bool drawing();
};

}  // namespace engine
