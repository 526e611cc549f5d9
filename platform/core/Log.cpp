/*
 * Records log lines in a linked stack of live captures and prints them to stderr. Write first
 * appends the line to the innermost capture and all outer ones, then decides on printing from the
 * innermost capture's flag and the print level.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogLevel g_PrintLevel = LogLevel::Info;
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

// Returns a reference so that captures can replace the pointer itself; null means none is alive.
Log::Capture*& Log::Top() {
    static Capture* top = nullptr;
    return top;
}

void Log::SetPrintLevel(LogLevel level) { g_PrintLevel = level; }

void Log::Write(LogLevel level, const std::string& text) {
    bool print = true;
    for (Capture* c = Top(); c != nullptr; c = c->m_Outer) {
        c->m_Lines.push_back({level, text});
    }
    // The innermost capture alone decides: a muted one inside a printing one silences the output.
    if (Top() != nullptr) print = Top()->m_Print;
    if (print && static_cast<int>(level) >= static_cast<int>(g_PrintLevel)) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
}

// m_Outer takes the old top before the body replaces it, which links the stack.
Log::Capture::Capture(bool alsoPrint) : m_Print(alsoPrint), m_Outer(Top()) { Top() = this; }

Log::Capture::~Capture() {
    // Captures end in reverse order of creation.
    Top() = m_Outer;
}

bool Log::Capture::Contains(const std::string& fragment, LogLevel level) const {
    for (const auto& line : m_Lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool Log::Capture::Contains(const std::string& fragment) const {
    for (const auto& line : m_Lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int Log::Capture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : m_Lines) n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
