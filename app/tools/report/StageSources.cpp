/*
 * Holds the stage sources in memory as plain lines and edits single lines in place. Load notes for
 * each stage which file and which line indices carry its settings; Target and the setters go
 * through that index, and Save writes back the files marked as changed. The indices stay valid
 * because Rewrite replaces a line's text but never adds or removes lines.
 */
#include "app/tools/report/StageSources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace report {

namespace {

// The words of a line before its comment.
std::vector<std::string> Words(const std::string& line) {
    std::string text = line.substr(0, line.find("//"));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

bool StageSources::Load(const fs::path& folder, std::string* error) {
    std::vector<fs::path> paths;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".txt") paths.push_back(entry.path());
    }
    if (ec) {
        if (error) *error = folder.string() + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified. Sorting makes the result repeatable when two files hold the
    // same stage: the later path wins.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            if (error) *error = "cannot read " + path.string();
            return false;
        }
        File file;
        file.path = path;
        for (std::string line; std::getline(in, line);) file.lines.push_back(line);
        // The place this file takes in m_Files when it is pushed at the end of the loop.
        const std::size_t index = m_Files.size();
        std::optional<int> current;
        for (std::size_t i = 0; i < file.lines.size(); ++i) {
            const std::vector<std::string> w = Words(file.lines[i]);
            if (w.empty()) continue;
            if (w[0] == "stage" && w.size() == 2) {
                try {
                    current = std::stoi(w[1]);
                    // A repeated stage starts again with an empty block, so no line index of the
                    // earlier one survives. A number that cannot be read resets current, and the
                    // lines that follow belong to no stage.
                    m_Blocks[*current] = Block{index, {}, {}, {}};
                } catch (...) {
                    current.reset();
                }
            } else if (w[0] == "end") {
                current.reset();
            } else if (current) {
                Block& b = m_Blocks[*current];
                // Within a block the last line with a given keyword counts.
                if (w[0] == "moves") b.moves = i;
                if (w[0] == "stars") b.stars = i;
                if (w[0] == "target") b.target = i;
            }
        }
        m_Files.push_back(std::move(file));
    }
    return true;
}

std::optional<int> StageSources::Target(int stage) const {
    const auto found = m_Blocks.find(stage);
    if (found == m_Blocks.end() || !found->second.target) return std::nullopt;
    // The line is read again here rather than stored as a number. "target 60 // note" gives 60; a
    // missing or second value gives none.
    const std::vector<std::string> w = Words(m_Files[found->second.file].lines[*found->second.target]);
    try {
        return w.size() == 2 ? std::optional<int>(std::stoi(w[1])) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

bool StageSources::Rewrite(const Block& block, std::optional<std::size_t> line, const std::vector<std::string>& words) {
    if (!line) return false;
    File& file = m_Files[block.file];
    std::string& text = file.lines[*line];
    // Keep the indentation, the keyword and the comment with the column it starts at.
    const std::size_t comment = text.find("//");
    const std::string body = text.substr(0, comment);
    const std::size_t keyStart = body.find_first_not_of(" \t");
    const std::size_t keyEnd = body.find_first_of(" \t", keyStart);
    std::string updated = body.substr(0, keyEnd);
    for (const std::string& w : words) updated += " " + w;
    if (comment != std::string::npos) {
        // With the comment at column 13, "  moves 20   // limit" set to 8 becomes nine characters
        // and gets four spaces, so the comment stays put. Text that reaches the column or passes
        // it pushes the comment on, one space behind.
        if (updated.size() < comment) updated.append(comment - updated.size(), ' ');
        else updated += " ";
        updated += text.substr(comment);
    }
    // Writing the text already there leaves the file unmarked, and Save then skips it.
    if (updated != text) {
        text = updated;
        file.changed = true;
    }
    return true;
}

bool StageSources::SetMoves(int stage, int moves) {
    const auto found = m_Blocks.find(stage);
    return found != m_Blocks.end() && Rewrite(found->second, found->second.moves, {std::to_string(moves)});
}

bool StageSources::SetStars(int stage, const std::array<std::int64_t, 3>& stars) {
    const auto found = m_Blocks.find(stage);
    return found != m_Blocks.end() &&
           Rewrite(found->second, found->second.stars,
                   {std::to_string(stars[0]), std::to_string(stars[1]), std::to_string(stars[2])});
}

bool StageSources::Save(std::string* error) const {
    for (const File& file : m_Files) {
        if (!file.changed) continue;
        // The text goes to a neighbour file that then replaces the source by rename, so a failed
        // write leaves the source as it was. Its extension is ".new", which Load does not pick up.
        const fs::path temporary = file.path.string() + ".new";
        {
            // The enclosing block closes the stream before the rename, so buffered text reaches
            // the file first.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            for (const std::string& line : file.lines) out << line << "\n";
            if (!out) {
                if (error) *error = "cannot write " + temporary.string();
                return false;
            }
        }
        std::error_code ec;
        fs::rename(temporary, file.path, ec);
        if (ec) {
            if (error) *error = file.path.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace report
