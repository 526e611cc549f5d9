// The board's display parts of the match scene, built from data/Config/BoardDisplay.json:
// the outline object under the board (Border, with its mesh filter and renderer), the masks
// where new pieces wait outside the board (SpawnMask), and the drop-direction arrow on the
// cell template (GravityDisplayer with its arrow child), which every cell then carries.
// The match controller rebuilds the outline and the masks at each stage start.
//
// The file's values: "outline" (BlockPixel, round, lineWidth, lineUVScale as the outline
// takes them, its sprite and its depth behind the pieces), "arrows" (DropDirections: the
// sprites for U, D, L, R; alphaCurve and positionCurve: lists of [time, value] keys),
// "spawnMask" (depth and reach). A file that does not read leaves the built-in values
// (logged); the parts are built either way.
#pragma once
#include <string>
#include <vector>


class Border;
class GravityDisplayer;
class MatchManager;
class SpawnMask;
namespace engine {
class GameObject;
}

struct BoardDisplay {
    struct Outline {
        float BlockPixel = 72.0f;
        float round = 9.0f;
        float lineWidth = 14.0f;
        float lineUVScale = 3.0f;
        std::string sprite = "board_line";
        float depth = 0.5f;
    };
    struct Arrows {
        std::vector<std::string> DropDirections;
        std::vector<std::vector<float>> alphaCurve;
        std::vector<std::vector<float>> positionCurve;
    };
    struct Masks {
        float depth = -0.05f;
        float reach = 0.1f;
    };

    Outline outline;
    Arrows arrows;
    Masks spawnMask;


    static inline const std::string DefaultResource = "Config/BoardDisplay";

    static BoardDisplay Load(const std::string& resource = DefaultResource);
    // Builds the outline and the spawn masks under field and the arrow on the cell template,
    // and hands the first two to the controller.
    static void Build(engine::GameObject* field, engine::GameObject* cellTemplate, MatchManager& match,
                      const BoardDisplay& values);
    static Border* BuildOutline(engine::GameObject* field, const Outline& values);
    static SpawnMask* BuildSpawnMasks(engine::GameObject* field, const Masks& values);
    static GravityDisplayer* BuildArrow(engine::GameObject* cellTemplate, const Arrows& values);
};
