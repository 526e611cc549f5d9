/*
 * Turns the tutorial JSON into TutorialData. Load reads the resource and reuses an earlier parse
 * when ParsedTexts has one; Parse walks the two lists and builds each entry on its own. The
 * helpers report a bad field by throwing, and Parse catches that per entry, so one bad page costs
 * only itself.
 */
#include "shell/stage/TutorialInfo.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ParsedTexts.h"
#include "platform/core/Resources.h"

namespace {
using nlohmann::json;

// A missing key gives the default vector, but a key with the wrong shape throws: [4, 4] is
// accepted, while [4] or ["4", 4] makes Parse drop the whole entry.
engine::Vector2 Pair(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end()) return {};
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not a pair of numbers");
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Reads an enum given by name or by number. An integer is cast as it stands, so 2 gives
// CharactorPosition::Right; a name has to match exactly, and a value that is neither throws from
// get.
template <class E>
E Named(const json& j, const char* key, std::initializer_list<std::pair<const char*, E>> names, E fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number_integer()) return static_cast<E>(it->get<int>());
    const std::string name = it->get<std::string>();
    for (const auto& [n, v] : names) {
        if (name == n) return v;
    }
    throw std::runtime_error(std::string("\"") + key + "\" has the unknown value \"" + name + "\"");
}

// Takes a number or a name like Named, but works on the array element itself, so there is no
// fallback for a missing value.
ColorType Colour(const json& j) {
    if (j.is_number_integer()) return static_cast<ColorType>(j.get<int>());
    static const std::pair<const char*, ColorType> kNames[] = {
        {"RED", ColorType::RED},       {"YELLOW", ColorType::YELLOW}, {"GREEN", ColorType::GREEN},
        {"BLUE", ColorType::BLUE},     {"PURPLE", ColorType::PURPLE}, {"ORANGE", ColorType::ORANGE}};
    const std::string name = j.get<std::string>();
    for (const auto& [n, v] : kNames) {
        if (name == n) return v;
    }
    throw std::runtime_error("the seed colour \"" + name + "\" is unknown");
}

TutorialInfo Page(const json& j) {
    TutorialInfo page;
    // The stage and page numbers are required, since at throws without them. The fields read with
    // value fall back to a default when absent, yet still throw when their type is wrong.
    page.m_Stage = j.at("m_Stage").get<int>();
    page.m_Page = j.at("m_Page").get<int>();
    page.m_TextTableIndex = j.value("m_TextTableIndex", 0);
    page.m_TalkBox_Hight = j.value("m_TalkBox_Hight", 0.0f);
    page.m_ArrowBottom = j.value("m_ArrowBottom", false);
    page.m_BtnBottom = j.value("m_BtnBottom", false);
    page.m_CharacterPosition = Named<CharactorPosition>(
        j, "m_CharacterPosition",
        {{"Left", CharactorPosition::Left}, {"Center", CharactorPosition::Center}, {"Right", CharactorPosition::Right}},
        CharactorPosition::Left);
    for (const json& b : j.value("List_MaskBoard", json::array())) {
        page.List_MaskBoard.push_back({b.value("touch", false), Pair(b, "coordinate"), Pair(b, "addPos")});
    }
    for (const json& t : j.value("List_MaskTarget", json::array())) {
        TargetInfo target;
        target.touch = t.value("touch", false);
        target.arrow = t.value("arrow", false);
        target.type = Named<UIType>(t, "type",
                                    {{"WorldMap", UIType::WorldMap}, {"CarPort", UIType::CarPort},
                                     {"ThreeMatch", UIType::ThreeMatch}, {"Popup", UIType::Popup}},
                                    UIType::ThreeMatch);
        target.index = t.value("index", 0);
        target.bound = Pair(t, "bound");
        page.List_MaskTarget.push_back(target);
    }
    for (const json& c : j.value("List_Seed", json::array())) page.List_Seed.push_back(Colour(c));
    return page;
}
}  // namespace

TutorialData TutorialData::Parse(const std::string& text, const std::string& source) {
    TutorialData data;
    // Declared outside the try block because the checks and loops below still need it.
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        engine::Log::Error(source + ": the tutorial pages do not parse (" + e.what() + "); no stage shows a tutorial");
        return data;
    }
    if (!root.is_object()) {
        engine::Log::Error(source + ": the tutorial pages are not an object; no stage shows a tutorial");
        return data;
    }
    // A file without this list is valid and simply has no pages.
    const json pages = root.value("List_TutoInfo", json::array());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        try {
            // Page returns only a finished page, so an exception never leaves a half-filled one in
            // the list. The index in the log line is the position in the file, not in data.pages.
            data.pages.push_back(Page(pages[i]));
        } catch (const std::exception& e) {
            engine::Log::Error(source + ": tutorial page " + std::to_string(i) + " is left out: " + e.what());
        }
    }
    const json targets = root.value("List_Tutorial_Target", json::array());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        try {
            const json& t = targets[i];
            TutorialTarget target;
            target.Stage = t.at("Stage").get<int>();
            target.Page = t.at("Page").get<int>();
            target.Index = t.at("Index").get<int>();
            // Only the path is stored here; Obj stays empty, and TutorialManager looks the object
            // up when a page needs it.
            target.Path = t.at("Path").get<std::string>();
            data.targets.push_back(std::move(target));
        } catch (const std::exception& e) {
            engine::Log::Error(source + ": tutorial target " + std::to_string(i) + " is left out: " + e.what());
        }
    }
    return data;
}

TutorialData TutorialData::Load(const std::string& resource) {
    const auto text = engine::Resources::Exists(resource) ? engine::Resources::LoadText(resource) : std::nullopt;
    if (!text) {
        engine::Log::Info(resource + ": no tutorial pages");
        return {};
    }
    // The static store outlives the call, so a later load can skip the parse. The text is still
    // read each time, because the look-up takes it along with the resource name.
    static engine::ParsedTexts<TutorialData> parsed;
    if (auto kept = parsed.Find(resource, *text)) return std::move(*kept);
    TutorialData data = Parse(*text, resource);
    parsed.Keep(resource, std::move(*text), data);
    return data;
}
