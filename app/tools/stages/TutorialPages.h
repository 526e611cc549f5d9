// The tutorial pages of a stage block in the stage sources (the keywords are described in
// data/Stage-src/README.md): the talk text, the see-through windows on board cells and HUD
// objects, and the colours of the next pieces that drop in. make_stages hands every keyword
// of a block to Keyword first, checks the pages against the built record with Check, and
// writes every stage's pages into data/Config/TutorialInfo.json (format in
// data/Config/README) with WriteJson.
#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "storage/Stage.h"

class TutorialPages {
public:
    using Fault = std::function<void(int line, const std::string& message)>;

    // The text ids the tutorial texts of data/Table/Text.txt may use.
    static constexpr int FirstTextId = 1450;
    static constexpr int LastTextId = 1599;
    // A stage's tutorial shows its pages 0 to 10.
    static constexpr int MaxPages = 11;

    // A window on a board cell.
    struct Window {
        int x = 0;
        int y = 0;
        bool touch = false;
    };
    // A window on a HUD object (one of kTargets).
    struct Target {
        std::string name;
        bool arrow = false;
        bool touch = false;
    };
    struct Page {
        int line = 0;
        int textId = 0;
        std::string character = "Left";  // Left, Center, Right
        std::optional<bool> talkAtTop;   // none: chosen from the windows
        std::vector<Window> windows;
        std::vector<Target> targets;
        std::vector<ColorType> seed;
    };

    // Takes a keyword of the tutorial format; false when the words are none of its.
    bool Keyword(const std::vector<std::string>& words, int line, const Fault& fault);
    bool Empty() const { return m_Pages.empty(); }
    const std::vector<Page>& Pages() const { return m_Pages; }
    // Checks the pages against the stage's record: windows on cells of the board, touched
    // cells holding a piece, seed colours in play, text ids in range and (when given) known.
    void Check(const Stage& stage, int blockLine, const std::set<int>* knownTexts, const Fault& fault) const;

    // The JSON text of every stage's pages, in stage order then page order.
    static std::string WriteJson(const std::vector<std::pair<int, const TutorialPages*>>& stages);

private:
    Page* Current(int line, const std::string& key, const Fault& fault);

    std::vector<Page> m_Pages;
};
