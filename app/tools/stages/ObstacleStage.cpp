/*
 * Reads the obstacle lines of a stage source block and later writes what they describe onto a
 * Stage record. Keyword parses one line at a time into member lists and opens pictures whose rows
 * the caller fills through TakeOpenPicture; Apply then reads those members, without changing them,
 * and adds panel entries to the stage's cells. Mistakes go to the fault callback with a line
 * number, and reading mostly goes on, so one run can report several. Apply has to run after the
 * last keyword and picture row are in, on a stage whose missionInfo already holds the goals, since
 * their counts are taken from the finished panels.
 */
#include "app/tools/stages/ObstacleStage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "storage/ConveyerBeltInfo.h"

namespace {

// Cells per side of the square board. A cell's index is x + kLines * y throughout, so with nine
// cells a side (4, 2) is index 22.
constexpr int kLines = Stage::LineCount;

// What a layer kind does to its cell.
enum class Role { Floor, Cage, Block };

// One layer kind a "layer" line can name. The role decides whether Apply clears the piece of the
// cell it stands on.
struct KindName {
    const char* name;
    PanelType type;
    Role role;
    bool colour;  // its defence names a colour
};

// Both ReadLayerKind and IsBlock rely on this table: the first looks up names, the second roles. A
// new kind that fills its cell needs Role::Block here, or Apply would leave a piece inside it and
// miss two blocks sharing a cell.
constexpr KindName kKinds[] = {
    {"wafer", PanelType::Wafer_floor, Role::Floor, false},
    {"jam", PanelType::Jam, Role::Floor, false},
    {"magic", PanelType::MagicColor, Role::Floor, false},
    {"cover", PanelType::Stele_Hide, Role::Floor, false},
    {"icecage", PanelType::Ice_Cage, Role::Cage, false},
    {"lolly", PanelType::Lolly_Cage, Role::Cage, false},
    {"bottle", PanelType::Bottle_Cage, Role::Cage, false},
    {"bread", PanelType::Bread_Block, Role::Block, false},
    {"cracker", PanelType::Cracker, Role::Block, true},
    {"icecream", PanelType::IceCream_Block, Role::Block, false},
    {"icecreamcreator", PanelType::IceCream_Creator, Role::Block, false},
    {"tree", PanelType::S_Tree, Role::Block, false},
    {"ring", PanelType::Ring, Role::Block, true},
    {"creator", PanelType::Creator_Empty, Role::Block, false},
    // Creators of stage pieces: each feeds the cell below with plain pieces and, by the
    // stage's spawn rules of its kinds, with those pieces.
    {"creator-food", PanelType::Creator_Food, Role::Block, false},
    {"creator-spiral", PanelType::Creator_Sprial, Role::Block, false},
    {"creator-timebomb", PanelType::Creator_TimeBomb, Role::Block, false},
    {"creator-food-spiral", PanelType::Creator_Food_Sprial, Role::Block, false},
    {"creator-food-timebomb", PanelType::Creator_Food_TimeBomb, Role::Block, false},
    {"creator-spiral-timebomb", PanelType::Creator_Sprial_TimeBomb, Role::Block, false},
    {"creator-key", PanelType::Creator_Key, Role::Block, false},
    {"creator-key-food", PanelType::Creator_Key_Food, Role::Block, false},
    {"creator-key-timebomb", PanelType::Creator_Key_TimeBomb, Role::Block, false},
};

// Returns null for panels that no "layer" line can name, such as steles, cakes, belts and warps.
const KindName* KindOf(PanelType type) {
    for (const KindName& k : kKinds) {
        if (k.type == type) return &k;
    }
    return nullptr;
}

// One obstacle goal: its word in the source, the type and kind stored in MissionInfo, and the
// panel whose entries ApplyGoals counts.
struct GoalName {
    const char* name;
    MissionType type;
    MissionKind kind;
    PanelType panel;
};

// Several goals share MissionType::OrderN, so only the kind tells them apart; the lookup from a
// finished stage therefore goes by kind.
constexpr GoalName kGoals[] = {
    {"wafer", MissionType::Wafer, MissionKind::Wafer, PanelType::Wafer_floor},
    {"jam", MissionType::Jam, MissionKind::Jam, PanelType::Jam},
    {"icecream", MissionType::IceCream, MissionKind::IceCream, PanelType::IceCream_Block},
    {"stele", MissionType::Stele, MissionKind::Stele, PanelType::Stele},
    {"bread", MissionType::OrderN, MissionKind::Bread, PanelType::Bread_Block},
    {"lollycage", MissionType::OrderN, MissionKind::LollyCage, PanelType::Lolly_Cage},
    {"icecage", MissionType::OrderN, MissionKind::IceCage, PanelType::Ice_Cage},
    {"cracker", MissionType::OrderN, MissionKind::Cracker, PanelType::Cracker},
    {"bottle", MissionType::OrderN, MissionKind::Bottle, PanelType::Bottle_Cage},
    {"tree", MissionType::OrderN, MissionKind::S_Tree, PanelType::S_Tree},
};

const GoalName* GoalOf(std::string_view name) {
    for (const GoalName& g : kGoals) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

// Null means the goal is not an obstacle goal. ApplyGoals and the check in Apply then leave it and
// its count alone.
const GoalName* GoalOf(MissionKind kind) {
    for (const GoalName& g : kGoals) {
        if (g.kind == kind) return &g;
    }
    return nullptr;
}

// An unknown word gives nullopt, while "random" is a valid answer of its own, ColorType::Rnd.
// Callers can thus tell a misspelt colour from one left to chance.
std::optional<ColorType> ColourOf(std::string_view name) {
    static const std::pair<const char*, ColorType> colours[] = {
        {"red", ColorType::RED},       {"yellow", ColorType::YELLOW}, {"green", ColorType::GREEN},
        {"blue", ColorType::BLUE},     {"purple", ColorType::PURPLE}, {"orange", ColorType::ORANGE},
        {"random", ColorType::Rnd},
    };
    for (const auto& [n, c] : colours) {
        if (n == name) return c;
    }
    return std::nullopt;
}

std::optional<ItemType> PieceOf(std::string_view name) {
    static const std::pair<const char*, ItemType> pieces[] = {
        {"normal", ItemType::Normal}, {"linex", ItemType::Line_X}, {"liney", ItemType::Line_Y},
        {"cross", ItemType::Line_C},  {"bomb", ItemType::Bomb},    {"rainbow", ItemType::Rainbow},
    };
    for (const auto& [n, p] : pieces) {
        if (n == name) return p;
    }
    return std::nullopt;
}

// Accepts a whole word as a number within a million either side of zero, which keeps the cast to
// int in range. On failure out keeps its old value.
bool ParseInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        const long v = std::stol(text, &used);
        // stol stops at the first character that is not a digit, so "12a" parses as 12 with used
        // at 2; comparing with the length of 3 rejects it.
        if (used != text.size() || v < -1000000 || v > 1000000) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}

// The range checks come first because they guard the indexing after them. The board must hold at
// least kLines rows of kLines characters; '#' and 'X' mark cells out of play.
bool Playable(const std::vector<std::string>& board, int x, int y) {
    return x >= 0 && y >= 0 && x < kLines && y < kLines && board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#' &&
           board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != 'X';
}

std::string Cell(int x, int y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ")";
    return text;
}

// The stack order of a cell's layers, bottom first: the stele, its cover, floors, then what
// stands on the floor.
int Rank(PanelType type) {
    switch (type) {
        case PanelType::Stele: return 0;
        case PanelType::Stele_Hide: return 1;
        case PanelType::Wafer_floor: return 2;
        case PanelType::Jam: return 3;
        case PanelType::MagicColor: return 4;
        default: return 5;
    }
}

// Cakes and glimmet trees are listed by hand since they come from their own keywords and are not
// in kKinds. Cages, floors, steles, belts and warps are no blocks and leave the cell's piece in
// place.
bool IsBlock(PanelType type) {
    const KindName* k = KindOf(type);
    if (k != nullptr) return k->role == Role::Block;
    switch (type) {
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
        case PanelType::GlimmetTree_A:
        case PanelType::GlimmetTree_B:
        case PanelType::GlimmetTree_C:
        case PanelType::GlimmetTree_D: return true;
        default: return false;
    }
}

// The cells of a stele shape from its anchor, in the order the stele lists them.
std::vector<std::pair<int, int>> SteleCells(int shape) {
    switch (shape) {
        case 1: return {{0, 0}, {1, 0}};
        case 2: return {{0, 0}, {0, 1}};
        case 3: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        case 4: return {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        case 5: return {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
        default: return {};
    }
}

// The number is the position in the list plus one, which keeps 0 free to mean an unknown shape.
// The order must match the cases of SteleCells.
int SteleShape(std::string_view name) {
    static const char* shapes[] = {"2x1", "1x2", "2x2", "3x2", "2x3"};
    for (int i = 0; i < 5; ++i) {
        if (name == shapes[i]) return i + 1;
    }
    return 0;
}

}  // namespace

// Expects at least one word. A line that is recognised but faulty still returns true after its
// fault, so the caller does not try to read it as something else.
bool ObstacleStage::Keyword(const std::vector<std::string>& t, int line, std::vector<MissionInfo>& goals,
                            const Fault& fault) {
    const std::string& key = t[0];
    if (key == "goal") {
        // A goal name missing from kGoals is no error here: false passes the line on, as other
        // goals use the same keyword.
        if (t.size() < 2 || GoalOf(t[1]) == nullptr) return false;
        if (t.size() != 2) {
            fault(line, "an obstacle goal counts what the board holds: write \"goal " + t[1] + "\" without a count");
            return true;
        }
        const GoalName* g = GoalOf(t[1]);
        // The count stands in until Apply has counted the board.
        goals.push_back({g->type, g->kind, 1});
        return true;
    }
    if (key == "layer") return ReadLayerKind(t, line, fault);
    if (key == "layers" || key == "belt") {
        // The picture is opened even after this fault, so the rows that follow still have a place
        // to go.
        if (t.size() != 1) fault(line, "\"" + key + "\" stands alone on its line; its 9 rows follow");
        StagePicture picture;
        picture.line = line;
        if (key == "layers") {
            m_Layers.push_back(picture);
            m_Open = &m_Layers.back();
        } else {
            // The later picture replaces the earlier one, as a stage has room for a single belt
            // picture here.
            if (m_Belt) fault(line, "a second \"belt\" picture");
            m_Belt = picture;
            m_Open = &*m_Belt;
        }
        return true;
    }
    if (key == "stele") {
        Placed p;
        // The one extra value is the shape word, t[3]; ReadPlace has checked that it is there.
        if (!ReadPlace(t, line, 1, p, fault)) return true;
        p.arg = SteleShape(t[3]);
        if (p.arg == 0) fault(line, "a stele's shape is one of 2x1 1x2 2x2 3x2 2x3");
        else m_Steles.push_back(p);
        return true;
    }
    if (key == "cake") {
        Placed p;
        // Four words mean a defence was given. With any other count args is 0, and ReadPlace then
        // accepts only the three words of a plain cake, so five words end in its fault.
        const std::size_t args = t.size() == 4 ? 1 : 0;
        if (!ReadPlace(t, line, args, p, fault)) return true;
        // The defence of a cake quarter when the line names none.
        p.arg = 3;
        if (args == 1 && (!ParseInt(t[3], p.arg) || p.arg < 2)) {
            fault(line, "a cake quarter takes 2 or more as its defence");
            return true;
        }
        m_Cakes.push_back(p);
        return true;
    }
    if (key == "glimmet") {
        Placed place;
        // Eight values make four pairs of piece and colour after the column and row, eleven words
        // in all.
        if (!ReadPlace(t, line, 8, place, fault)) return true;
        Glimmet g;
        g.x = place.x;
        g.y = place.y;
        g.line = line;
        for (std::size_t i = 0; i < 4; ++i) {
            // Pair i sits at words 3 + 2i and 4 + 2i: the first at 3 and 4, the last at 9 and 10.
            const auto piece = PieceOf(t[3 + 2 * i]);
            const auto colour = ColourOf(t[4 + 2 * i]);
            if (!piece || !colour) {
                fault(line, "a glimmet tree's four pieces are piece names (normal linex liney cross bomb rainbow) "
                            "each with a colour (or random)");
                return true;
            }
            g.items[i] = *piece;
            // A rainbow piece carries no colour. The line must still give a valid colour word for
            // it, as the pairs are read by position, but the word is dropped.
            g.colors[i] = *piece == ItemType::Rainbow ? ColorType::None : *colour;
        }
        m_Glimmets.push_back(g);
        return true;
    }
    if (key == "treerow") {
        static const std::pair<const char*, S_TreeSettingType> rows[] = {
            {"basic", S_TreeSettingType::Basic}, {"easy", S_TreeSettingType::Easy},
            {"normal", S_TreeSettingType::Normal}, {"hard", S_TreeSettingType::Hard}};
        for (const auto& [n, r] : rows) {
            if (t.size() == 2 && t[1] == n) {
                m_TreeRow = r;
                return true;
            }
        }
        fault(line, "expected \"treerow basic|easy|normal|hard\"");
        return true;
    }
    if (key == "warp") {
        // "warp <x> <y> <x> <y>": the entrance, then the exit.
        if (t.size() != 5) {
            fault(line, "expected \"warp <entrance column> <row> <exit column> <row>\" (0-8)");
            return true;
        }
        Placed entrance;
        Placed exit;
        // Each end is handed to ReadPlace as a three-word line of its own, so both get the same
        // range check and message. A bad entrance ends the reading before the exit is looked at.
        if (!ReadPlace({t[0], t[1], t[2]}, line, 0, entrance, fault) || !ReadPlace({t[0], t[3], t[4]}, line, 0, exit, fault)) {
            return true;
        }
        m_Warps.push_back({entrance, exit});
        return true;
    }
    if (key == "icecream") {
        int blocks = 0;
        int creators = 0;
        if (t.size() != 3 || !ParseInt(t[1], blocks) || !ParseInt(t[2], creators) || blocks < 0 || creators < 0) {
            fault(line, "expected \"icecream <moves per growth from blocks> <moves per growth from creators>\"");
            return true;
        }
        // Blocks first, creators second; Apply copies the pair in that order. Zero is accepted for
        // either.
        m_IceCream = {blocks, creators};
        return true;
    }
    return false;
}

// Returns true on every path, since the word "layer" alone settles that the line belongs here.
bool ObstacleStage::ReadLayerKind(const std::vector<std::string>& t, int line, const Fault& fault) {
    // The letter must be a single character, and '.' is reserved because ApplyLayers reads it as
    // an empty cell.
    if (t.size() < 3 || t.size() > 4 || t[1].size() != 1 || t[1] == ".") {
        fault(line, "expected \"layer <letter> <kind> [<defence or colour>]\"");
        return true;
    }
    const KindName* kind = nullptr;
    for (const KindName& k : kKinds) {
        if (t[2] == k.name) kind = &k;
    }
    if (kind == nullptr) {
        fault(line, "unknown layer kind \"" + t[2] + "\"");
        return true;
    }
    LayerKind layer;
    layer.type = kind->type;
    layer.line = line;
    // Jam carries -1 and every other kind starts at 1. ApplyGoals sums positive defences, but
    // counts jam by cells instead.
    layer.defence = kind->type == PanelType::Jam ? -1 : 1;
    if (kind->colour) {
        // Kinds with a colour keep it in the defence field: "layer r ring red" stores the number
        // of ColorType::RED. Without a fourth word the colour is random.
        const auto colour = t.size() == 4 ? ColourOf(t[3]) : std::optional<ColorType>(ColorType::Rnd);
        if (!colour) {
            fault(line, "a " + t[2] + " takes a colour (red yellow green blue purple orange, or random)");
            return true;
        }
        layer.defence = static_cast<int>(*colour);
    } else if (t.size() == 4) {
        if (!ParseInt(t[3], layer.defence) || layer.defence < 1 || layer.defence > 9) {
            fault(line, "a layer's defence is 1 to 9");
            return true;
        }
        if (kind->type == PanelType::Jam) fault(line, "jam has no defence");
    }
    if (m_Letters.count(t[1][0]) != 0) fault(line, std::string("the layer letter '") + t[1] + "' is defined twice");
    // After a double definition the later one wins, for earlier pictures too: letters are looked
    // up in Apply, not while reading. For the same reason a "layer" line may follow the picture
    // that uses its letter.
    m_Letters[t[1][0]] = layer;
    return true;
}

// args is the number of words expected after the column and row; their content is left to the
// caller. On failure out may be partly filled, so callers drop it.
bool ObstacleStage::ReadPlace(const std::vector<std::string>& t, int line, std::size_t args, Placed& out,
                              const Fault& fault) {
    if (t.size() != 3 + args || !ParseInt(t[1], out.x) || !ParseInt(t[2], out.y) || out.x < 0 || out.y < 0 ||
        out.x >= kLines || out.y >= kLines) {
        fault(line, "\"" + t[0] + "\" needs a column and a row 0-8" + (args > 0 ? " and its values" : ""));
        return false;
    }
    out.line = line;
    return true;
}

// The pointer leads into m_Layers or m_Belt, so rows written through it are the ones ApplyLayers
// and ApplyBelts read later.
StagePicture* ObstacleStage::TakeOpenPicture() { return std::exchange(m_Open, nullptr); }

// Adds to the panels rather than replacing them, so a second call on the same stage would double
// every obstacle. Shapes, layers, belts and warps go on before the block check and the goals,
// which both read the finished cells.
void ObstacleStage::Apply(const std::vector<std::string>& board, Stage& stage, int blockLine, const Fault& fault) const {
    (void)blockLine;
    ApplyShapes(board, stage, fault);
    ApplyLayers(board, stage, fault);
    ApplyBelts(board, stage, fault);
    ApplyWarps(board, stage, fault);
    for (auto& cell : stage.panels) {
        // The first entry of a cell stays at the bottom and is not sorted; the test for an empty
        // list keeps begin() + 1 from passing the end. Stable sorting keeps the order of adding
        // within a rank. After the first entry, stele, cage, wafer, cover becomes stele, cover,
        // wafer, cage.
        std::stable_sort(cell.listinfo.begin() + (cell.listinfo.empty() ? 0 : 1), cell.listinfo.end(),
                         [](const PanelData& a, const PanelData& b) { return Rank(a.paneltype) < Rank(b.paneltype); });
    }
    for (int i = 0; i < Stage::CellCount; ++i) {
        const auto& layers = stage.panels[static_cast<std::size_t>(i)].listinfo;
        int blocks = 0;
        // Counted over the whole cell, so a cake quarter under a bread layer is found as well as
        // two layers from different pictures.
        for (const PanelData& p : layers) blocks += IsBlock(p.paneltype) ? 1 : 0;
        if (blocks > 1) fault(blockLine, "cell " + Cell(i % kLines, i / kLines) + " holds two blocks");
        // A block fills its cell, so the piece and colour set there before are cleared.
        if (blocks > 0) {
            stage.items[static_cast<std::size_t>(i)] = ItemType::None;
            stage.colors[static_cast<std::size_t>(i)] = ColorType::None;
        }
    }
    // Without a "treerow" or "icecream" line the stage keeps the values it came with.
    if (m_TreeRow) stage.S_Tree_SettingType = *m_TreeRow;
    if (m_IceCream) {
        stage.IceCream_Interval = m_IceCream->first;
        stage.IceCreamCreator_Interval = m_IceCream->second;
    }
    // Has to follow the steps above, as the counts come from the entries they added.
    ApplyGoals(stage);
    bool jam = false;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& p : cell.listinfo) jam = jam || p.paneltype == PanelType::Jam;
    }
    for (const MissionInfo& g : stage.missionInfo) {
        // A jam goal counts the cells jam can spread to: without jam to spread it never ends.
        if (GoalOf(g.kind) != nullptr && (g.count < 1 || (g.kind == MissionKind::Jam && !jam))) {
            fault(blockLine, std::string("goal ") + GoalOf(g.kind)->name + ": the board holds none");
        }
    }
}

// Pictures are laid down in the order they were read, so of two layers with equal rank in one
// cell, the one from the earlier picture lies lower.
void ObstacleStage::ApplyLayers(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const {
    for (const StagePicture& picture : m_Layers) {
        // The loops below index a full square of rows and characters unchecked, so a picture that
        // is not well formed or has the wrong number of rows is passed over.
        if (!picture.wellFormed || picture.rows.size() != static_cast<std::size_t>(kLines)) continue;
        for (int y = 0; y < kLines; ++y) {
            for (int x = 0; x < kLines; ++x) {
                const char c = picture.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (c == '.') continue;
                const auto found = m_Letters.find(c);
                if (found == m_Letters.end()) {
                    fault(picture.rowLines[static_cast<std::size_t>(y)], std::string("no layer has the letter '") + c + "'");
                    continue;
                }
                if (!Playable(board, x, y)) {
                    fault(picture.rowLines[static_cast<std::size_t>(y)], "a layer on " + Cell(x, y) + ", which is not in play");
                    continue;
                }
                const LayerKind& layer = found->second;
                stage.panels[static_cast<std::size_t>(x + kLines * y)].listinfo.push_back({layer.type, layer.defence, 0, ""});
            }
        }
    }
}

// Works through steles, cakes and glimmet trees cell by cell. A cell that falls out of play is
// reported and left out, while the rest of its shape is still placed.
void ObstacleStage::ApplyShapes(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const {
    auto put = [&](int x, int y, PanelData entry, int line) {
        if (!Playable(board, x, y)) {
            fault(line, "cell " + Cell(x, y) + " is not in play");
            return;
        }
        stage.panels[static_cast<std::size_t>(x + kLines * y)].listinfo.push_back(std::move(entry));
    };
    for (const Placed& s : m_Steles) {
        // Each cell of a stele stores the index of its anchor. ApplyGoals compares it with the
        // cell's own index to count a stele once.
        const int anchor = s.x + kLines * s.y;
        for (const auto& [dx, dy] : SteleCells(s.arg)) put(s.x + dx, s.y + dy, {PanelType::Stele, s.arg, anchor, ""}, s.line);
    }
    for (const Placed& c : m_Cakes) {
        const PanelType parts[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D};
        // q runs over the quarters in reading order: q % 2 is the column and q / 2 the row, so A
        // is top left, B top right, C bottom left and D bottom right.
        for (int q = 0; q < 4; ++q) put(c.x + q % 2, c.y + q / 2, {parts[q], c.arg, 0, ""}, c.line);
    }
    for (const Glimmet& g : m_Glimmets) {
        const PanelType parts[] = {PanelType::GlimmetTree_A, PanelType::GlimmetTree_B, PanelType::GlimmetTree_C,
                                   PanelType::GlimmetTree_D};
        for (int q = 0; q < 4; ++q) put(g.x + q % 2, g.y + q / 2, {parts[q], 1, 0, ""}, g.line);
        // The stage holds one set of four pieces, so with several trees the last one read supplies
        // it.
        stage.GlimmetTreeItem = g.items;
        stage.GlimmetTreeItemColor = g.colors;
    }
    // Every cell of a stele lies under a cover, or the stele could never be uncovered.
    for (const Placed& s : m_Steles) {
        for (const auto& [dx, dy] : SteleCells(s.arg)) {
            bool covered = false;
            // Covers are looked up in the pictures and not on the stage, because ApplyLayers runs
            // after this method and no cover is on the panels yet.
            for (const StagePicture& picture : m_Layers) {
                if (!picture.wellFormed || picture.rows.size() != static_cast<std::size_t>(kLines)) continue;
                const int x = s.x + dx, y = s.y + dy;
                // Guards the indexing below for a stele reaching over the edge of the board.
                if (x >= kLines || y >= kLines) continue;
                const auto found = m_Letters.find(picture.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
                covered = covered || (found != m_Letters.end() && found->second.type == PanelType::Stele_Hide);
            }
            if (!covered) fault(s.line, "the stele's cell " + Cell(s.x + dx, s.y + dy) + " has no cover");
        }
    }
}

// Reads the parsed warps directly, so it does not depend on Apply. An exit at (2, 3) gives 2 + 9 *
// 3 = 29.
std::vector<int> ObstacleStage::WarpExits() const {
    std::vector<int> exits;
    for (const auto& [entrance, exit] : m_Warps) exits.push_back(exit.x + kLines * exit.y);
    return exits;
}

void ObstacleStage::ApplyWarps(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const {
    // Entrances and exits share this list, so a cell can't be the exit of one warp and the
    // entrance of another; warps never chain through a cell.
    std::vector<int> used;
    int pair = 0;
    for (const auto& [entrance, exit] : m_Warps) {
        // Raised before the checks, so a warp that is turned down still uses up its number.
        // Numbers start at 1 and may have gaps, but stay unique.
        ++pair;
        const int in = entrance.x + kLines * entrance.y;
        const int out = exit.x + kLines * exit.y;
        bool ok = true;
        for (const Placed* end : {&entrance, &exit}) {
            const int cell = end->x + kLines * end->y;
            if (!Playable(board, end->x, end->y)) {
                fault(end->line, "a warp end on " + Cell(end->x, end->y) + ", which is not in play");
                ok = false;
            } else if (std::find(used.begin(), used.end(), cell) != used.end()) {
                fault(end->line, "cell " + Cell(end->x, end->y) + " is the end of two warps");
                ok = false;
            }
            used.push_back(cell);
        }
        if (!ok) continue;
        if (in == out) {
            fault(entrance.line, "a warp leads from a cell to itself");
            continue;
        }
        // The pair number joins the entrance with its exit; the defence is the marker's frame.
        stage.panels[static_cast<std::size_t>(in)].listinfo.push_back({PanelType::Warp_In, 1, pair, ""});
        stage.panels[static_cast<std::size_t>(out)].listinfo.push_back({PanelType::Warp_Out, 1, pair, ""});
    }
}

// Works in three passes: read the arrows, find which segment feeds which, then follow each belt
// from its start and write its segments to the panels.
void ObstacleStage::ApplyBelts(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const {
    if (!m_Belt || !m_Belt->wellFormed || m_Belt->rows.size() != static_cast<std::size_t>(kLines)) return;
    const StagePicture& picture = *m_Belt;
    // Each segment's arrow is the side its pieces leave by.
    std::array<std::optional<ConveyerBeltDir>, Stage::CellCount> out{};
    for (int y = 0; y < kLines; ++y) {
        for (int x = 0; x < kLines; ++x) {
            const char c = picture.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            std::optional<ConveyerBeltDir> dir;
            switch (c) {
                // Inside this switch, continue moves on to the next column, while break only
                // leaves the switch and goes on to the check below.
                case '.': continue;
                case '<': dir = ConveyerBeltDir::Left; break;
                case '^': dir = ConveyerBeltDir::Top; break;
                case '>': dir = ConveyerBeltDir::Right; break;
                case 'v': dir = ConveyerBeltDir::Bottom; break;
                default: fault(picture.rowLines[static_cast<std::size_t>(y)], std::string("unknown belt arrow '") + c + "'"); continue;
            }
            if (!Playable(board, x, y)) {
                fault(picture.rowLines[static_cast<std::size_t>(y)], "a belt on " + Cell(x, y) + ", which is not in play");
                continue;
            }
            out[static_cast<std::size_t>(x + kLines * y)] = dir;
        }
    }
    // Gives the index of the next cell, or -1 past the edge. Going through x and y prevents
    // wrapping: Right from cell 8 makes x 9 and returns -1, where adding 1 to the index would land
    // on the next row.
    auto step = [](int cell, ConveyerBeltDir dir) {
        int x = cell % kLines, y = cell / kLines;
        switch (dir) {
            case ConveyerBeltDir::Left: --x; break;
            case ConveyerBeltDir::Top: --y; break;
            case ConveyerBeltDir::Right: ++x; break;
            case ConveyerBeltDir::Bottom: ++y; break;
        }
        return x < 0 || y < 0 || x >= kLines || y >= kLines ? -1 : x + kLines * y;
    };
    // The segment feeding each segment (the one whose arrow points at it).
    std::array<int, Stage::CellCount> from{};
    // Filled with -1 because 0 is a real cell index.
    from.fill(-1);
    for (int c = 0; c < Stage::CellCount; ++c) {
        if (!out[static_cast<std::size_t>(c)]) continue;
        const int next = step(c, *out[static_cast<std::size_t>(c)]);
        // An arrow pointing off the board or onto a cell without a belt feeds nothing; that
        // segment is the end of an open belt.
        if (next < 0 || !out[static_cast<std::size_t>(next)]) continue;
        // The walks below depend on one feeder at most per segment. No segment has been written
        // yet, so returning here leaves the stage without belts.
        if (from[static_cast<std::size_t>(next)] >= 0) {
            fault(picture.line, "two belt segments lead onto " + Cell(next % kLines, next / kLines));
            return;
        }
        from[static_cast<std::size_t>(next)] = c;
    }
    // Meant for cells that touch, where just one of the two differences is not zero.
    auto sideOf = [](int cell, int neighbour) {
        const int dx = neighbour % kLines - cell % kLines, dy = neighbour / kLines - cell / kLines;
        return dx < 0 ? ConveyerBeltDir::Left : dx > 0 ? ConveyerBeltDir::Right : dy < 0 ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
    };
    std::array<bool, Stage::CellCount> done{};
    // Follows the arrows until they leave the belt or reach a segment already done, which is how a
    // closed loop ends. For ">>v" in the top left corner with no belt below, the chain is 0, 1, 2:
    // Start, Mid, End, and cell 2 takes pieces in from the left and lets them out at the bottom.
    auto walk = [&](int start) {
        std::vector<int> chain;
        for (int c = start; c >= 0 && out[static_cast<std::size_t>(c)] && !done[static_cast<std::size_t>(c)];
             c = step(c, *out[static_cast<std::size_t>(c)])) {
            done[static_cast<std::size_t>(c)] = true;
            chain.push_back(c);
        }
        if (chain.size() < 2) {
            fault(picture.line, "the belt at " + Cell(start % kLines, start / kLines) + " needs two segments or more");
            return;
        }
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const int c = chain[i];
            ConveyerBeltInfo info;
            // Types go by position in the chain. A closed loop gets a Start and an End too, and
            // its Start is fed by its End.
            info.Type = i == 0 ? ConveyerBeltType::Start : i + 1 == chain.size() ? ConveyerBeltType::End : ConveyerBeltType::Mid;
            info.Dir_Out = *out[static_cast<std::size_t>(c)];
            const int feeder = from[static_cast<std::size_t>(c)];
            // An open belt's Start takes its pieces from the side facing its arrow.
            info.Dir_In = feeder >= 0 ? sideOf(c, feeder) : ConveyerBeltInfo::Opposite(info.Dir_Out);
            // Every segment carries the index of its belt's first cell, which ties the segments of
            // one belt together.
            info.WaropIndex = chain.front();
            // Happens when two segments point at each other, as in "><": cell 0 lets out to the
            // right and is also fed from the right. The first segment of the chain shows it, so
            // nothing of that belt has been written.
            if (info.Dir_In == info.Dir_Out) {
                fault(picture.line, "the belt segment on " + Cell(c % kLines, c / kLines) + " turns back on itself");
                return;
            }
            stage.panels[static_cast<std::size_t>(c)].listinfo.push_back({PanelType::ConveyerBelt, 1, 0, info.ToJson()});
        }
    };
    // Open belts start where nothing feeds them; what is left are closed loops, each started
    // at its first cell in reading order.
    for (int c = 0; c < Stage::CellCount; ++c) {
        if (out[static_cast<std::size_t>(c)] && from[static_cast<std::size_t>(c)] < 0) walk(c);
    }
    for (int c = 0; c < Stage::CellCount; ++c) {
        // Has to come after the open belts, or a walk could start in the middle of one and cut it
        // in two. With one feeder at most per segment, whatever is not done by now lies on a
        // closed loop.
        if (out[static_cast<std::size_t>(c)] && !done[static_cast<std::size_t>(c)]) walk(c);
    }
}

// Replaces the count of each obstacle goal with what the panels hold and sets the stage flag of
// its family.
void ObstacleStage::ApplyGoals(Stage& stage) const {
    for (MissionInfo& g : stage.missionInfo) {
        const GoalName* goal = GoalOf(g.kind);
        if (goal == nullptr) continue;
        int count = 0;
        for (const Pannels& cell : stage.panels) {
            bool hole = cell.listinfo.empty();
            bool spreadable = true;
            for (const PanelData& p : cell.listinfo) {
                if (goal->kind == MissionKind::Stele) {
                    // Each stele once, on its anchor.
                    count += p.paneltype == PanelType::Stele && p.value == static_cast<int>(&cell - stage.panels.data()) ? 1 : 0;
                } else if (goal->kind == MissionKind::Cracker) {
                    // A cracker's defence holds its colour number, so it counts as one and must
                    // not be summed like the others.
                    count += p.paneltype == PanelType::Cracker ? 1 : 0;
                } else if (p.paneltype == goal->panel && goal->kind != MissionKind::Jam && p.defence > 0) {
                    // The goal counts defence, not cells: two wafers with defences 2 and 1 make 3.
                    count += p.defence;
                }
                // Gathers for the jam goal whether the cell exists and whether something on it
                // keeps jam out; other goals ignore the result. Jam itself is in the list, so a
                // cell that already has it is not counted.
                switch (p.paneltype) {
                    case PanelType::Default_Empty: hole = true; break;
                    case PanelType::Jam:
                    case PanelType::Fixed_Block:
                    case PanelType::Creator_Empty:
                    case PanelType::Creator_Food:
                    case PanelType::Creator_Sprial:
                    case PanelType::Creator_TimeBomb:
                    case PanelType::Creator_Food_Sprial:
                    case PanelType::Creator_Food_TimeBomb:
                    case PanelType::Creator_Sprial_TimeBomb:
                    case PanelType::Creator_Key:
                    case PanelType::Creator_Key_Food:
                    case PanelType::Creator_Key_TimeBomb:
                    case PanelType::IceCream_Creator:
                    case PanelType::GlimmetTree_A:
                    case PanelType::GlimmetTree_B:
                    case PanelType::GlimmetTree_C:
                    case PanelType::GlimmetTree_D: spreadable = false; break;
                    default: break;
                }
            }
            // Jam counts the cells it can still spread to.
            if (goal->kind == MissionKind::Jam && !hole && spreadable) ++count;
        }
        g.count = count;
        switch (g.type) {
            case MissionType::OrderN: stage.isOrderNMission = true; break;
            case MissionType::Wafer: stage.isWaferMission = true; break;
            case MissionType::IceCream: stage.isIceCreamMission = true; break;
            case MissionType::Jam: stage.isJamMission = true; break;
            default: break;
        }
    }
}
