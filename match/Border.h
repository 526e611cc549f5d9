// The board outline: a line with rounded corners around the playable cells and around every
// hole inside the playable area, built once per stage start as one mesh. The stage set-up
// hands over the cells that have a background (SetBorderMesh); the mesh comes from a small
// grid model (MeshInfo cells in a ListMeshInfo), a connected-component labelling (playable
// cells 8-connected, holes 4-connected), a marching-squares contour trace per component,
// corner rounding and a textured line strip along each contour.
//
// Coordinates: the mesh lies in the board's own space, where the cell in column x and row y
// has its centre at (x s, -y s) (rows grow downward, as the cells are placed) and s is
// BlockPixel / 100 world units; contour vertices lie on the cells' edges. BlockPixel, round
// and lineWidth are given in hundredths of a world unit; the scene sets BlockPixel to 72 so
// the outline follows the 0.72-unit cells (the declared default of 1 would draw it a
// hundredth of the size).
//
// Decision of this build: a contour trace that has not closed after walking every edge of
// the grid gives up (logged) instead of running on.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "match/Point.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Mesh;
}

// One cell of the outline's grid model.
struct MeshInfo {
    int x = 0;
    int y = 0;
    // The cell belongs to the set being labelled.
    bool Exist = false;
    // Component label, 0 for none.
    int Label = 0;

    MeshInfo(int x_, int y_) : x(x_), y(y_) {}
};

// The grid model: a list of cells looked up by coordinates (null for cells off the grid).
class ListMeshInfo : public std::vector<MeshInfo> {
public:
    MeshInfo* operator()(int x, int y);
    const MeshInfo* operator()(int x, int y) const;
};

class Border : public engine::Component {
public:
    enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

    // The current outline mesh (shared with the object's mesh filter).
    std::shared_ptr<engine::Mesh> mesh;
    float BlockPixel = 1.0f;
    float round = 7.0f;
    float lineWidth = 15.0f;
    float lineUVScale = 3.0f;

    // Rebuilds the outline around the cells of data and shows it.
    void SetBorderMesh(const std::vector<Point>& data);

    static std::shared_ptr<engine::Mesh> CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                                          float lineWidth, float lineUVScale);
    // Labels the cells with Exist set (8-connected when dir8); the largest final label.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    // The 4-bit code of the 2 by 2 window whose top-left cell is (x, y).
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    // The closed contour of the cells with that label (the last point repeats the first).
    static std::optional<std::vector<Point>> DetectingMarchingSquares(const ListMeshInfo& data, int label);
    // Cuts the right-angle corners of a closed path (last point = first) by radius.
    static std::vector<engine::Vector3> MakeRound(const std::vector<engine::Vector3>& vec, float radius);
    // A textured strip of lineWidth along the path.
    static std::shared_ptr<engine::Mesh> CreateLineMesh(const std::vector<engine::Vector3>& pos, float lineWidth,
                                                        float uvScale, bool flipY, bool closed, LineOffset Loffset);
};
