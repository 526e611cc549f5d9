// The platform log: info, warning and error lines. Tests capture lines with Log::Capture.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    // Lines below this level are not printed (they still reach captures).
    static void SetPrintLevel(LogLevel level);

    // While alive, every line is recorded; captures nest. Printing is muted unless asked.
    class Capture {
    public:
        explicit Capture(bool alsoPrint = false);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogLine>& Lines() const { return m_Lines; }
        // True when some line of that level contains the fragment.
        bool Contains(const std::string& fragment, LogLevel level) const;
        bool Contains(const std::string& fragment) const;
        int Count(LogLevel level) const;
        void Clear() { m_Lines.clear(); }

    private:
        friend class Log;
        std::vector<LogLine> m_Lines;
        bool m_Print;
        Capture* m_Outer;
    };

private:
    static Capture*& Top();
};

}  // namespace engine
