// TemplateReader: reads the fields of an effect template file (EffectTemplates.h) with
// errors that name the file, the object's path and the field, and keeps the value it had
// when a field is missing or of the wrong kind. Game components that effect templates put
// on their objects read their settings with it too.
//
//   reader.Float(j, "duration", ps->main.duration);
//   reader.Curve(j, "startSize", ps->main.startSize);  // 0.2, [0.1, 0.3] or {"curve": ...}
//   reader.Known(j, {"duration", "startSize"});          // an unknown field is an error
#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/fx/ParticleCurves.h"

namespace engine {

class TemplateReader {
public:
    using Json = nlohmann::json;

    TemplateReader(std::string source, std::string path) : m_Source(std::move(source)), m_Path(std::move(path)) {}
    // A reader that counts its errors without writing them (a trial read whose result is
    // used only when it is clean).
    struct Quiet {};
    TemplateReader(std::string source, std::string path, Quiet)
        : m_Source(std::move(source)), m_Path(std::move(path)), m_Quiet(true) {}

    const std::string& source() const { return m_Source; }
    const std::string& path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }
    int errors() const { return m_Errors; }

    // One error line: "source: object \"path\": what".
    void Error(const std::string& what);

    // Each reads j[key] into out when present; false (and an error) when it is of the
    // wrong kind, false (quietly) when it is absent.
    bool Float(const Json& j, const char* key, float& out);
    bool Int(const Json& j, const char* key, int& out);
    bool Bool(const Json& j, const char* key, bool& out);
    bool Text(const Json& j, const char* key, std::string& out);
    bool Texts(const Json& j, const char* key, std::vector<std::string>& out);
    // A number (all three), [x, y] or [x, y, z].
    bool Vec3(const Json& j, const char* key, Vector3& out);
    bool ColorOf(const Json& j, const char* key, Color& out);
    // A number, [min, max], or {"curve": [[t, v], ...], "multiplier": m}.
    bool Curve(const Json& j, const char* key, MinMaxCurve& out);
    // One colour, or [colour, colour] for a random one between them.
    bool Colors(const Json& j, const char* key, MinMaxGradient& out);
    // {"colors": [[t, colour], ...], "alphas": [[t, alpha], ...]}.
    bool GradientOf(const Json& j, const char* key, Gradient& out);
    // A name from a table.
    template <class E, std::size_t N>
    bool Enum(const Json& j, const char* key, const std::pair<const char*, E> (&table)[N], E& out) {
        std::string name;
        if (!Text(j, key, name)) return false;
        for (const auto& [n, v] : table) {
            if (name == n) {
                out = v;
                return true;
            }
        }
        Error(std::string("\"") + key + "\": unknown value \"" + name + "\"");
        return false;
    }
    // An error for every field of j that is not listed; false when j is not an object.
    bool Known(const Json& j, std::initializer_list<const char*> keys, const char* what = nullptr) {
        return Known(j, std::span<const char* const>(keys.begin(), keys.size()), what);
    }
    bool Known(const Json& j, std::span<const char* const> keys, const char* what = nullptr);

private:
    std::string m_Source;
    std::string m_Path;
    int m_Errors = 0;
    bool m_Quiet = false;
};

}  // namespace engine
