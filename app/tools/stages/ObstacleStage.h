// The obstacles of a stage block in the stage sources (data/Stage-src/obstacles.txt
// describes the keywords at its top): layer letters and their pictures, conveyer belts,
// steles, cakes, glimmet trees, the tree-table row, the ice-cream intervals and the goals of
// the obstacle families. make_stages hands every keyword of a block to Keyword first and
// builds the record's layers with Apply once the board and the drop arrows stand.
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/stages/StagePicture.h"
#include "storage/Stage.h"

class ObstacleStage {
public:
    using Fault = std::function<void(int line, const std::string& message)>;

    // Takes a keyword of the obstacle format; false when the words are none of its (then
    // make_stages reads them). Obstacle goals join `goals`, in the block's order.
    bool Keyword(const std::vector<std::string>& words, int line, std::vector<MissionInfo>& goals, const Fault& fault);
    // The picture whose rows come next, once, after the keyword that opened it (else null).
    StagePicture* TakeOpenPicture();
    // Puts the obstacles on the record built from the board picture: layers, belts, the
    // pieces of block cells, stage settings and the obstacle goals' counts and families.
    void Apply(const std::vector<std::string>& board, Stage& stage, int blockLine, const Fault& fault) const;
    // The cells that warps lead to (index x + 9 y): they take their pieces from their
    // entrances, so they head no line of their own.
    std::vector<int> WarpExits() const;

private:
    struct LayerKind {
        PanelType type = PanelType::Wafer_floor;
        int defence = 1;
        int value = 0;
        int line = 0;
    };
    struct Placed {
        int x = 0;
        int y = 0;
        int arg = 0;
        int line = 0;
    };
    struct Glimmet {
        int x = 0;
        int y = 0;
        std::array<ItemType, 4> items{};
        std::array<ColorType, 4> colors{};
        int line = 0;
    };

    bool ReadLayerKind(const std::vector<std::string>& words, int line, const Fault& fault);
    bool ReadPlace(const std::vector<std::string>& words, int line, std::size_t args, Placed& out, const Fault& fault);
    void ApplyLayers(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const;
    void ApplyBelts(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const;
    void ApplyWarps(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const;
    void ApplyShapes(const std::vector<std::string>& board, Stage& stage, const Fault& fault) const;
    void ApplyGoals(Stage& stage) const;

    std::map<char, LayerKind> m_Letters;
    // A deque: the open picture's address must outlive later pictures.
    std::deque<StagePicture> m_Layers;
    std::optional<StagePicture> m_Belt;
    StagePicture* m_Open = nullptr;
    std::vector<Placed> m_Steles;
    std::vector<Placed> m_Cakes;
    std::vector<Glimmet> m_Glimmets;
    std::optional<S_TreeSettingType> m_TreeRow;
    std::optional<std::pair<int, int>> m_IceCream;
    std::vector<std::pair<Placed, Placed>> m_Warps;  // entrance, exit
};
