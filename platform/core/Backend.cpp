/*
 * Tracks the current backend: creating one makes it current, destroying the current one brings
 * back its predecessor, and Screen reads its size.
 */
#include "platform/core/Backend.h"

namespace engine {

namespace {
Backend* g_Current = nullptr;
}

Backend::Backend() : m_Previous(g_Current) { g_Current = this; }

Backend::~Backend() {
    if (g_Current == this) g_Current = m_Previous;
}

Backend* Backend::Current() { return g_Current; }

int Screen::width() { return g_Current ? g_Current->screenWidth() : 720; }
int Screen::height() { return g_Current ? g_Current->screenHeight() : 1280; }

}  // namespace engine
