/*
 * Reads typed values out of parsed JSON, checking the kind of each before anything is stored. The
 * readers share one pattern: an absent key returns false quietly, a value of the wrong kind goes
 * through Error and returns false, and a good value is written to the output and returns true. A
 * false result therefore does not tell the two failures apart; the error count does. Known
 * complements them by reporting fields that no reader would ask for.
 */
#include "platform/fx/TemplateReader.h"

#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/json/JsonDocument.h"

namespace engine {

namespace {
// A boolean, null or numeric string fails here, while whole numbers pass as well as fractions.
bool Finite(const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); }
}  // namespace

// The count rises even for a quiet reader, since the count is how a trial read learns that it
// failed.
void TemplateReader::Error(const std::string& what) {
    if (!m_Quiet) Log::Error(m_Source + ": object \"" + m_Path + "\": " + what);
    ++m_Errors;
}

// find on a JSON value that is not an object yields end(), so such a value looks like a missing
// key here; Known is what reports it. A key present with null is an error, not an absence.
bool TemplateReader::Float(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!Finite(*it)) {
        Error(std::string("\"") + key + "\" is not a number");
        return false;
    }
    out = it->get<float>();
    return true;
}

bool TemplateReader::Int(const Json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    // A number written as 2.0 is refused, because the parser stores it as floating point. The
    // range is checked in 64 bits, before the value is narrowed to int; both limits, -1000000 and
    // 1000000, are accepted.
    if (!it->is_number_integer() || it->get<std::int64_t>() < -1000000 || it->get<std::int64_t>() > 1000000) {
        Error(std::string("\"") + key + "\" is not a whole number of a sensible size");
        return false;
    }
    out = it->get<int>();
    return true;
}

bool TemplateReader::Bool(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_boolean()) {
        Error(std::string("\"") + key + "\" is not true or false");
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool TemplateReader::Text(const Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_string()) {
        Error(std::string("\"") + key + "\" is not a text");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool TemplateReader::Texts(const Json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    // Entries gather in a local list, so a bad entry halfway leaves the caller's list untouched.
    // An empty array is valid and empties it.
    std::vector<std::string> list;
    bool ok = it->is_array();
    if (ok) {
        for (const Json& e : *it) {
            if (!e.is_string()) {
                ok = false;
                break;
            }
            list.push_back(e.get<std::string>());
        }
    }
    if (!ok) {
        Error(std::string("\"") + key + "\" is not a list of texts");
        return false;
    }
    out = std::move(list);
    return true;
}

bool TemplateReader::Vec3(const Json& j, const char* key, Vector3& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    const Json& v = *it;
    if (Finite(v)) {
        const float f = v.get<float>();
        out = Vector3(f, f, f);
        return true;
    }
    if (v.is_array() && (v.size() == 2 || v.size() == 3)) {
        bool ok = true;
        for (const Json& e : v) ok = ok && Finite(e);
        if (ok) {
            // With two numbers the old z stays: [1, 2] read over (0, 0, 5) gives (1, 2, 5).
            out = Vector3(v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : out.z);
            return true;
        }
    }
    Error(std::string("\"") + key + "\" is not a number, [x, y] or [x, y, z]");
    return false;
}

bool TemplateReader::ColorOf(const Json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!json::ReadColor(*it, out)) {
        Error(std::string("\"") + key + "\" is not a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
        return false;
    }
    return true;
}

bool TemplateReader::Curve(const Json& j, const char* key, MinMaxCurve& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    const Json& v = *it;
    if (Finite(v)) {
        out = MinMaxCurve(v.get<float>());
        return true;
    }
    // Two bare numbers are a range; keyed curves need the object form, so [0, 1] is never taken
    // for a key.
    if (v.is_array() && v.size() == 2 && Finite(v[0]) && Finite(v[1])) {
        out = MinMaxCurve(v[0].get<float>(), v[1].get<float>());
        return true;
    }
    if (v.is_object() && v.contains("curve") && v["curve"].is_array()) {
        AnimationCurve curve;
        // A curve without keys is refused.
        bool ok = !v["curve"].empty();
        for (const Json& k : v["curve"]) {
            if (!k.is_array() || k.size() != 2 || !Finite(k[0]) || !Finite(k[1])) {
                ok = false;
                break;
            }
            // Each key is [time, value], added in the order of the file.
            curve.AddKey(k[0].get<float>(), k[1].get<float>());
        }
        float multiplier = 1.0f;
        if (v.contains("multiplier")) {
            // A bad multiplier rejects the whole curve instead of falling back to 1.
            if (Finite(v["multiplier"])) multiplier = v["multiplier"].get<float>();
            else ok = false;
        }
        if (ok) {
            out = MinMaxCurve::Curve(std::move(curve), multiplier);
            return true;
        }
    }
    Error(std::string("\"") + key + "\" is not a number, [min, max] or {\"curve\": [[t, v], ...]}");
    return false;
}

bool TemplateReader::Colors(const Json& j, const char* key, MinMaxGradient& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    const Json& v = *it;
    Color a, b;
    // The single colour is tried first, so [r, g, b, a] is settled before the pair form is
    // considered.
    if (json::ReadColor(v, a)) {
        out = MinMaxGradient(a);
        return true;
    }
    // The test on v[0] keeps an array of two plain numbers from being tried as two colours.
    if (v.is_array() && v.size() == 2 && !v[0].is_number() && json::ReadColor(v[0], a) && json::ReadColor(v[1], b)) {
        out = MinMaxGradient(a, b);
        return true;
    }
    Error(std::string("\"") + key + "\" is not a colour or [colour, colour]");
    return false;
}

// Either list may be left out, and its keys are then passed on empty. One bad key in either
// rejects both.
bool TemplateReader::GradientOf(const Json& j, const char* key, Gradient& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    const Json& v = *it;
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    bool ok = v.is_object();
    if (ok && v.contains("colors")) {
        ok = v["colors"].is_array();
        // When the value is no array, the loop gets an empty one; iterating over a JSON scalar
        // would visit the scalar itself.
        for (const Json& k : ok ? v["colors"] : Json::array()) {
            Color c;
            if (!k.is_array() || k.size() != 2 || !Finite(k[0]) || !json::ReadColor(k[1], c)) {
                ok = false;
                break;
            }
            // The file puts the time first, the key struct last: [0.5, colour] becomes {colour,
            // 0.5}.
            colors.push_back({c, k[0].get<float>()});
        }
    }
    if (ok && v.contains("alphas")) {
        ok = v["alphas"].is_array();
        for (const Json& k : ok ? v["alphas"] : Json::array()) {
            if (!k.is_array() || k.size() != 2 || !Finite(k[0]) || !Finite(k[1])) {
                ok = false;
                break;
            }
            alphas.push_back({k[1].get<float>(), k[0].get<float>()});
        }
    }
    if (!ok) {
        Error(std::string("\"") + key + "\" is not {\"colors\": [[t, colour], ...], \"alphas\": [[t, alpha], ...]}");
        return false;
    }
    out.SetKeys(std::move(colors), std::move(alphas));
    return true;
}

// Unknown fields are reported one by one but the result stays true; only a value that is not an
// object gives false. Callers that must reject unknown names compare errors() before and after.
bool TemplateReader::Known(const Json& j, std::span<const char* const> keys, const char* what) {
    if (!j.is_object()) {
        Error(std::string(what != nullptr ? what : "this part") + " is not an object");
        return false;
    }
    for (const auto& [name, value] : j.items()) {
        bool known = false;
        for (const char* k : keys) {
            // The first letters tell most names apart without measuring the listed one.
            if (name[0] == k[0] && name == k) {
                known = true;
                break;
            }
        }
        if (!known) Error(std::string(what != nullptr ? what : "") + (what != nullptr ? ": " : "") + "unknown field \"" + name + "\"");
    }
    return true;
}

}  // namespace engine
