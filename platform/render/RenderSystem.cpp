/*
 * Turns the enabled cameras and renderers into one flat draw list, camera by camera. Install hangs
 * RenderFrame on the engine's render phase; RenderFrame refills the kept list through Build and
 * then calls the output with it. The list, the output callback and the two switches sit in one
 * function-local state shared by the static methods. Build itself writes only to the list it is
 * given, so a caller can build another one without disturbing the last frame.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DepthMask.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

struct State {
    DrawList last;
    RenderSystem::Output output;
    bool installed = false;
    bool drawing = true;
};

State& S() {
    static State s;
    return s;
}

// Sort keys of one renderer, read once per camera so that the comparisons need no virtual call or
// transform lookup.
struct Entry {
    const Renderer* renderer;
    int order;
    int queue;
    float z;
    std::uint64_t id;
};

}  // namespace

void RenderSystem::Install() {
    // Renderer::OnEnable calls this for each renderer enabled, so repeats must cost nothing.
    if (S().installed) return;
    Engine::SetPhaseHook(FramePhase::Render, [] { RenderFrame(); });
    S().installed = true;
}

void RenderSystem::Uninstall() {
    if (!S().installed) return;
    Engine::SetPhaseHook(FramePhase::Render, {});
    S().installed = false;
}

bool RenderSystem::installed() { return S().installed; }

void RenderSystem::SetOutput(Output output) { S().output = std::move(output); }

// The same list is refilled every frame: the reference stays good, but its contents change at the
// next RenderFrame.
const DrawList& RenderSystem::LastFrame() { return S().last; }

void RenderSystem::Build(DrawList& out) {
    out.Clear();
    out.frame = Time::frameCount();
    out.screenWidth = Screen::width();
    out.screenHeight = Screen::height();

    std::vector<Camera*> cameras = Camera::allCameras();
    std::vector<Renderer*> renderers = Renderer::all();
    std::vector<Entry> entries;
    entries.reserve(renderers.size());
    int cameraIndex = 0;
    for (Camera* cam : cameras) {
        RenderView view;
        view.camera = cam;
        // Counted before the empty-rectangle check below, so a skipped camera still uses up its
        // number: if the second of three has no area, the items carry 0 and 2.
        view.cameraIndex = cameraIndex++;
        view.pixelRect = cam->pixelRect();
        view.eye = cam->transform()->position();
        view.pixelsPerUnit = cam->pixelsPerUnit();
        if (view.pixelRect.width <= 0 || view.pixelRect.height <= 0) continue;

        if (cam->clearFlags == CameraClearFlags::SolidColor) {
            DrawItem& clear = out.Add(DrawKind::Clear);
            clear.object = cam->gameObject()->name();
            clear.camera = view.cameraIndex;
            clear.color = cam->backgroundColor;
            clear.screenRect = view.pixelRect;
        }

        entries.clear();
        for (const Renderer* r : renderers) {
            if (r->hosted() || !r->isActiveAndEnabled() || !cam->SeesLayer(r->gameObject()->layer())) continue;
            entries.push_back({r, r->sortingOrder, r->renderQueue(), r->transform()->position().z, r->GetInstanceID()});
        }
        // std::sort is not stable, so the instance id settles full ties; without it, equal
        // renderers could swap places between frames.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.z != b.z) return a.z > b.z;
            return a.id < b.id;
        });
        const Rect& vp = view.pixelRect;
        const std::vector<DepthMask::OnScreen> masks = DepthMask::ForView(view);
        for (const Entry& e : entries) {
            // Remember where this renderer's output starts, both for the masks and for taking it
            // back out below.
            size_t items = out.items.size(), verts = out.vertices.size(), idx = out.indices.size();
            e.renderer->Emit(out, view);
            DepthMask::Apply(out, items, masks);
            // A single item wholly outside the viewport is dropped again.
            if (out.items.size() == items + 1) {
                const Rect& r = out.items.back().screenRect;
                // The comparisons are strict, so an item that only touches the edge stays: with a
                // viewport from x = 0, an item ending at 0 is kept and one ending at -1 is
                // dropped. A renderer that added several items is not tested.
                if (r.xMax() < vp.xMin() || r.xMin() > vp.xMax() || r.yMax() < vp.yMin() || r.yMin() > vp.yMax()) {
                    out.items.resize(items);
                    out.vertices.resize(verts);
                    out.indices.resize(idx);
                }
            }
        }
    }
}

void RenderSystem::EmitRenderer(const Renderer& renderer, DrawList& list, const RenderView& view) {
    // Makes none of Build's checks (hosted, enabled, layer, viewport); they are left to the
    // caller.
    renderer.Emit(list, view);
}

void RenderSystem::SetDrawing(bool drawing) { S().drawing = drawing; }
bool RenderSystem::drawing() { return S().drawing; }

void RenderSystem::RenderFrame() {
    State& s = S();
    if (!s.drawing) {
        // Emptied here, not in SetDrawing, so the last drawn frame can still be read until the
        // next render phase.
        s.last.Clear();
        return;
    }
    Build(s.last);
    if (s.output) s.output(s.last);
}

}  // namespace engine
