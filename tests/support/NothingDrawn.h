// Switches the drawing off for a scope, as the headless player runs (a run where nothing
// draws leaves out what is only there to be seen), and back to what it was after.
#pragma once
#include "platform/render/RenderSystem.h"

namespace testsupport {

class NothingDrawn {
public:
    NothingDrawn() : m_Was(engine::RenderSystem::drawing()) { engine::RenderSystem::SetDrawing(false); }
    ~NothingDrawn() { engine::RenderSystem::SetDrawing(m_Was); }
    NothingDrawn(const NothingDrawn&) = delete;
    NothingDrawn& operator=(const NothingDrawn&) = delete;

private:
    bool m_Was;
};

}  // namespace testsupport
