// The stage sources (data/Stage-src/*.txt) as the content tool sees them: where each stage
// block keeps its "moves", "stars" and "target" lines, so that the tool can read a stage's
// target and write new move limits and star scores into the lines themselves, leaving every
// other character of the files (pictures, comments, spacing) as it was.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace report {

class StageSources {
public:
    // Reads every .txt file of the folder; false (and the reason) when one cannot be read.
    bool Load(const std::filesystem::path& folder, std::string* error);

    // The stage's "target <percent>", none when it has none or is not in the sources.
    std::optional<int> Target(int stage) const;
    // Sets the number of the stage's "moves" line, or the three of its "stars" line; false
    // when the stage or its line is not in the sources.
    bool SetMoves(int stage, int moves);
    bool SetStars(int stage, const std::array<std::int64_t, 3>& stars);
    // Writes the files that changed; false (and the reason) when one cannot be written.
    bool Save(std::string* error) const;

private:
    struct File {
        std::filesystem::path path;
        std::vector<std::string> lines;
        bool changed = false;
    };
    struct Block {
        std::size_t file = 0;
        std::optional<std::size_t> moves, stars, target;  // line indices
    };
    // Replaces the words after the keyword on that line, keeping its spacing and comment.
    bool Rewrite(const Block& block, std::optional<std::size_t> line, const std::vector<std::string>& words);

    std::vector<File> m_Files;
    std::map<int, Block> m_Blocks;
};

}  // namespace report
