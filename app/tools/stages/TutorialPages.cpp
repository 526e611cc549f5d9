/*
 * Turns the tutorial keywords of a stage block into pages, checks them against the built stage and
 * prints them as JSON. Keyword starts a page on "page" and hangs each later window, hud or seed
 * line on the last page, so the order of the source lines matters. Syntax faults surface there,
 * while Check finds those that need the board, such as a window on a hole. Problems go to the
 * fault callback and reading carries on, so one run can report several. WriteJson relies on what
 * Keyword let through and validates nothing itself.
 */
#include "app/tools/stages/TutorialPages.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "platform/json/EnumNames.h"

namespace {

constexpr int kLines = Stage::LineCount;

// The HUD objects a page may uncover: the name in the stage sources, the object's path in
// the HUD layout (data/UI/UI_ThreeMatch.json) and the window's size in overlay units.
struct TargetKind {
    std::string_view name;
    std::string_view path;
    int width;
    int height;
};

// A name added here is accepted after "hud" at once, but the fault message in Keyword spells the
// names out by hand and needs the same change.
constexpr TargetKind kTargets[] = {
    {"goals", "Top/GoalBar", 420, 150},
    {"moves", "Top/MoveLabel", 150, 110},
    {"score", "Top/ScoreGaugeRoot", 320, 70},
};

// Exact, case-sensitive match. The result points into the constant table, so it stays valid; null
// means an unknown name.
const TargetKind* TargetOf(std::string_view name) {
    for (const TargetKind& t : kTargets) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

// Local y of the talk box: above the board or below it.
constexpr int kTalkTop = 420;
constexpr int kTalkBottom = -470;

std::optional<ColorType> ColourOf(std::string_view name) {
    static const std::pair<const char*, ColorType> colours[] = {
        {"red", ColorType::RED},   {"yellow", ColorType::YELLOW}, {"green", ColorType::GREEN},
        {"blue", ColorType::BLUE}, {"purple", ColorType::PURPLE}, {"orange", ColorType::ORANGE},
    };
    for (const auto& [n, c] : colours) {
        if (n == name) return c;
    }
    return std::nullopt;
}

// Accepts exactly one digit from 0 to 8, so "10", "-1" and "9" all fail and leave out untouched.
// Check builds its array indices from these values without testing them again.
bool ParseCell(const std::string& text, int& out) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '8') return false;
    out = text[0] - '0';
    return true;
}

// Adds the quotes but escapes nothing, so the text must hold no quote or backslash.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text);
    out.append("\"");
    return out;
}

}  // namespace

// The pointer goes into m_Pages and is good only until the next page is pushed; callers use it at
// once. With no page yet it reports the fault itself, so a caller just skips its work on null.
TutorialPages::Page* TutorialPages::Current(int line, const std::string& key, const Fault& fault) {
    if (m_Pages.empty()) {
        fault(line, "\"" + key + "\" belongs to a page: write \"page <text id>\" first");
        return nullptr;
    }
    return &m_Pages.back();
}

// Returns true for a recognised keyword even when its words were faulty, since the line has then
// been dealt with and reported. The caller must pass at least one word.
bool TutorialPages::Keyword(const std::vector<std::string>& t, int line, const Fault& fault) {
    const std::string& key = t[0];
    if (key == "page") {
        Page page;
        page.line = line;
        bool ok = t.size() >= 2;
        try {
            std::size_t used = 0;
            page.textId = ok ? std::stoi(t[1], &used) : 0;
            // stoi stops quietly at the first non-digit, so the count of characters used must
            // match the word: "1450x" uses 4 of 5 and is refused. Words with no number, or one too
            // large for an int, throw and end in the catch.
            ok = ok && used == t[1].size();
        } catch (...) {
            ok = false;
        }
        for (std::size_t i = 2; ok && i < t.size(); ++i) {
            if (t[i] == "left") page.character = "Left";
            else if (t[i] == "center") page.character = "Center";
            else if (t[i] == "right") page.character = "Right";
            else if (t[i] == "top") page.talkAtTop = true;
            else if (t[i] == "bottom") page.talkAtTop = false;
            else ok = false;
        }
        if (!ok) {
            fault(line, "expected \"page <text id> [left|center|right] [top|bottom]\"");
            return true;
        }
        // Tested before the push, so the eleventh page still fits and the twelfth is refused.
        if (m_Pages.size() == static_cast<std::size_t>(MaxPages)) {
            fault(line, "a stage shows at most " + std::to_string(MaxPages) + " tutorial pages");
            return true;
        }
        m_Pages.push_back(page);
        return true;
    }
    if (key == "window") {
        Window w;
        // The size test comes first and short-circuits, so t[1] and t[2] are read only when they
        // exist.
        bool ok = (t.size() == 3 || t.size() == 4) && ParseCell(t[1], w.x) && ParseCell(t[2], w.y);
        if (ok && t.size() == 4) {
            ok = t[3] == "touch";
            w.touch = ok;
        }
        if (!ok) {
            fault(line, "expected \"window <column 0-8> <row 0-8> [touch]\"");
            return true;
        }
        if (Page* page = Current(line, key, fault)) page->windows.push_back(w);
        return true;
    }
    if (key == "hud") {
        Target target;
        // Storing only names that TargetOf knows is what lets WriteJson use the lookup result
        // without a null test.
        bool ok = t.size() >= 2 && TargetOf(t[1]) != nullptr;
        if (ok) target.name = t[1];
        for (std::size_t i = 2; ok && i < t.size(); ++i) {
            if (t[i] == "arrow") target.arrow = true;
            else if (t[i] == "touch") target.touch = true;
            else ok = false;
        }
        if (!ok) {
            fault(line, "expected \"hud goals|moves|score [arrow] [touch]\"");
            return true;
        }
        if (Page* page = Current(line, key, fault)) page->targets.push_back(target);
        return true;
    }
    if (key == "seed") {
        Page* page = Current(line, key, fault);
        if (page == nullptr) return true;
        if (t.size() < 2) fault(line, "expected \"seed <colour> ...\"");
        for (std::size_t i = 1; i < t.size(); ++i) {
            const auto colour = ColourOf(t[i]);
            // An unknown colour is reported and skipped; the others on the line are still kept, in
            // order.
            if (colour) page->seed.push_back(*colour);
            else fault(line, "unknown seed colour \"" + t[i] + "\"");
        }
        return true;
    }
    return false;
}

// Faults carry the page's line because windows, targets and seeds keep none of their own. A null
// knownTexts skips the table lookup, and an id out of range gets only the range fault.
void TutorialPages::Check(const Stage& stage, int blockLine, const std::set<int>* knownTexts, const Fault& fault) const {
    (void)blockLine;
    for (const Page& page : m_Pages) {
        if (page.textId < FirstTextId || page.textId > LastTextId) {
            fault(page.line, "tutorial texts have the ids " + std::to_string(FirstTextId) + " to " + std::to_string(LastTextId));
        } else if (knownTexts != nullptr && knownTexts->count(page.textId) == 0) {
            fault(page.line, "text " + std::to_string(page.textId) + " is not in the text table");
        }
        int touches = 0;
        for (const Window& w : page.windows) {
            // Cells are stored row by row: with 9 columns, column 3 of row 2 is 3 + 9 * 2 = 21.
            const std::size_t i = static_cast<std::size_t>(w.x + kLines * w.y);
            bool hole = false;
            for (const PanelData& p : stage.panels[i].listinfo) hole = hole || p.paneltype == PanelType::Default_Empty;
            if (hole) fault(page.line, "a window on (" + std::to_string(w.x) + ", " + std::to_string(w.y) + "), a hole");
            if (w.touch && stage.items[i] == ItemType::None) {
                fault(page.line, "a touch on (" + std::to_string(w.x) + ", " + std::to_string(w.y) + "), which holds no piece");
            }
            touches += w.touch ? 1 : 0;
        }
        for (const Target& t : page.targets) touches += t.touch ? 1 : 0;
        // One touch point waits for a full jelly monster; two or more end on the next move.
        if (touches == 1) {
            bool monster = false;
            for (const Window& w : page.windows) {
                monster = monster || (w.touch && stage.items[static_cast<std::size_t>(w.x + kLines * w.y)] == ItemType::JellyMon);
            }
            if (!monster) fault(page.line, "a page with one touch ends only on a full jelly monster: touch two cells, or none");
        }
        for (ColorType c : page.seed) {
            // Colour values count from 1 and appearColor from 0, so the colour with value 1 reads
            // slot 0.
            if (!stage.appearColor[static_cast<std::size_t>(static_cast<int>(c) - 1)]) {
                fault(page.line, "seed colour " + std::string(engine::EnumName(c)) + " is not in play");
            }
        }
    }
}

// Both lists are filled in one pass through separate streams, since the targets follow all the
// pages in the output. Each stream has its own first flag, as pages without targets must not add a
// comma there.
std::string TutorialPages::WriteJson(const std::vector<std::pair<int, const TutorialPages*>>& stages) {
    std::ostringstream pages;
    std::ostringstream targets;
    bool firstPage = true;
    bool firstTarget = true;
    for (const auto& [number, tutorial] : stages) {
        // Page numbers restart at 0 for each stage.
        int pageNumber = 0;
        for (const Page& page : tutorial->Pages()) {
            pages << (firstPage ? "" : ",\n") << "    {\"m_Stage\": " << number << ", \"m_Page\": " << pageNumber
                  << ", \"m_TextTableIndex\": " << page.textId << ",\n";
            firstPage = false;
            // The talk box keeps clear of the windows: above the board when they lie low.
            bool top = false;
            // An explicit top or bottom wins. A page without windows gets the lower position,
            // whatever HUD targets it has.
            if (page.talkAtTop) {
                top = *page.talkAtTop;
            } else if (!page.windows.empty()) {
                int rows = 0;
                for (const Window& w : page.windows) rows += w.y;
                // True when the mean window row is at or below the middle row, kept in integers by
                // doubling. With 9 rows, windows in rows 3 and 6 give 18 >= 16, so the box goes on
                // top; rows 3 and 4 give 14 >= 16, so it goes to the bottom.
                top = 2 * rows >= static_cast<int>(page.windows.size()) * (kLines - 1);
            }
            pages << "     \"m_TalkBox_Hight\": " << (top ? kTalkTop : kTalkBottom)
                  << ", \"m_ArrowBottom\": true, \"m_BtnBottom\": false, \"m_CharacterPosition\": " << Quoted(page.character)
                  << ",\n     \"List_MaskBoard\": [";
            for (std::size_t i = 0; i < page.windows.size(); ++i) {
                const Window& w = page.windows[i];
                pages << (i ? ", " : "") << "{\"touch\": " << (w.touch ? "true" : "false") << ", \"coordinate\": [" << w.x
                      << ", " << w.y << "], \"addPos\": [0, 0]}";
            }
            pages << "],\n     \"List_MaskTarget\": [";
            for (std::size_t i = 0; i < page.targets.size(); ++i) {
                const Target& t = page.targets[i];
                const TargetKind* kind = TargetOf(t.name);
                pages << (i ? ", " : "") << "{\"touch\": " << (t.touch ? "true" : "false")
                      << ", \"arrow\": " << (t.arrow ? "true" : "false") << ", \"type\": \"ThreeMatch\", \"index\": " << i
                      << ", \"bound\": [" << kind->width << ", " << kind->height << "]}";
                // Stage, page and index together tie this path to the mask entry written just
                // above, so both must use the same i.
                targets << (firstTarget ? "" : ",\n") << "    {\"Stage\": " << number << ", \"Page\": " << pageNumber
                        << ", \"Index\": " << i << ", \"Path\": " << Quoted(kind->path) << "}";
                firstTarget = false;
            }
            pages << "],\n     \"List_Seed\": [";
            for (std::size_t i = 0; i < page.seed.size(); ++i) pages << (i ? ", " : "") << Quoted(engine::EnumName(page.seed[i]));
            pages << "]}";
            ++pageNumber;
        }
    }
    std::string out = "{\n  \"List_TutoInfo\": [\n";
    out += pages.str();
    out += "\n  ],\n  \"List_Tutorial_Target\": [\n";
    out += targets.str();
    out += "\n  ]\n}\n";
    return out;
}
