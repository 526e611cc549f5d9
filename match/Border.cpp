/*
 * Builds one outline mesh from a list of playable cells. A single grid, filled row by row, serves
 * two passes: playable cells are labelled and traced first, then the marks are inverted to find
 * enclosed holes. The labelling and the tracer both depend on the row order. Each contour then
 * goes through MakeRound and CreateLineMesh as a closed path whose last point repeats the first.
 */
#include "match/Border.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"

using engine::Vector3;

namespace {
constexpr float kRadToDeg = 57.29578f;

// Appends the entries of `from` not yet in `into`, keeping the order.
void Union(std::vector<int>& into, const std::vector<int>& from) {
    for (int v : from) {
        if (std::find(into.begin(), into.end(), v) == into.end()) into.push_back(v);
    }
}

// Points to the left of the walk from p to q with y up: a step of (1, 0, 0) gives (0, 1, 0).
Vector3 SideNormal(const Vector3& p, const Vector3& q) {
    return Vector3::Cross(q - p, Vector3(0.0f, 0.0f, -1.0f)).normalized();
}

float AngleBetween(const Vector3& a, const Vector3& b) {
    const float m = a.magnitude() * b.magnitude();
    if (m <= 0.0f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN, so it is clamped.
    return std::acos(std::clamp(Vector3::Dot(a, b) / m, -1.0f, 1.0f)) * kRadToDeg;
}
}  // namespace

MeshInfo* ListMeshInfo::operator()(int x, int y) {
    for (MeshInfo& cell : *this) {
        if (cell.x == x && cell.y == y) return &cell;
    }
    return nullptr;
}

const MeshInfo* ListMeshInfo::operator()(int x, int y) const {
    for (const MeshInfo& cell : *this) {
        if (cell.x == x && cell.y == y) return &cell;
    }
    return nullptr;
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
    mesh.reset();
    mesh = CreateBorderMesh(data, BlockPixel * 0.01f, round * 0.01f, lineWidth * 0.01f, lineUVScale);
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->sharedMesh = mesh;
}

std::shared_ptr<engine::Mesh> Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                                       float lineWidth, float lineUVScale) {
    std::vector<std::shared_ptr<engine::Mesh>> strips;
    if (data.empty()) return engine::Mesh::CombineMeshes(strips);
    int maxX = data.front().x, minY = data.front().y, maxY = data.front().y;
    for (const Point& p : data) {
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ListMeshInfo grid;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = 0; x <= maxX; ++x) grid.emplace_back(x, y);
    }
    for (const Point& p : data) {
        if (MeshInfo* cell = grid(p.x, p.y)) cell->Exist = true;
    }
    // Contour points lie on the corners between cells; rows grow downward on the board.
    auto strip = [&](const std::vector<Point>& contour) {
        std::vector<Vector3> vertices;
        vertices.reserve(contour.size());
        for (const Point& p : contour) {
            // Point p is the corner between cell p and the next cell down and right, hence the
            // half-cell shift: at blockSize 0.72 a p.x of -1 gives -0.36, the left edge of column
            // 0.
            vertices.emplace_back(p.x * blockSize + blockSize * 0.5f, -(p.y * blockSize + blockSize * 0.5f), 0.0f);
        }
        strips.push_back(CreateLineMesh(MakeRound(vertices, round), lineWidth, lineUVScale, false, true, LineOffset::Centered));
    };

    const int outer = ConnectedComponentLabeling(grid, true);
    // Merging leaves gaps in the labels; a label without cells simply yields no contour.
    for (int label = 1; label <= outer; ++label) {
        if (auto contour = DetectingMarchingSquares(grid, label)) strip(*contour);
    }

    // Labels go back to 0 because the labelling takes a non-zero label as one set in its own run
    // and looks it up in its table.
    for (MeshInfo& cell : grid) {
        cell.Label = 0;
        cell.Exist = true;
    }
    for (const Point& p : data) {
        if (MeshInfo* cell = grid(p.x, p.y)) cell->Exist = false;
    }
    // Playable cells join across diagonals, so empty cells that touch only at such a corner have
    // to stay separate.
    const int holes = ConnectedComponentLabeling(grid, false);
    std::vector<int> candidates;
    for (int label = 1; label <= holes; ++label) candidates.push_back(label);
    // An empty region reaching the grid's rim is open to the outside, so it is no hole. In a 3 by
    // 3 ring the middle cell gets label 1, no rim cell has it, and it is outlined.
    auto dropLabelAt = [&](int x, int y) {
        if (const MeshInfo* cell = grid(x, y)) std::erase(candidates, cell->Label);
    };
    for (int y = minY; y <= maxY; ++y) {
        dropLabelAt(0, y);
        dropLabelAt(maxX, y);
    }
    for (int x = 0; x <= maxX; ++x) {
        dropLabelAt(x, minY);
        dropLabelAt(x, maxY);
    }
    for (int label : candidates) {
        if (auto contour = DetectingMarchingSquares(grid, label)) strip(*contour);
    }
    auto combined = engine::Mesh::CombineMeshes(strips);
    combined->RecalculateBounds();
    return combined;
}

// Needs labels of 0 and row-by-row order on entry: the first pass looks only at neighbours above
// and to the left, which are already labelled. In a U of (0,0), (2,0) and row 1 from 0 to 2, the
// arms start as 1 and 2; (2,1) sees both, takes 1 and notes them as equal, and the last pass turns
// (2,0) into 1.
int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    std::map<int, std::vector<int>> table;
    std::vector<int> order;
    int next = 1;
    for (MeshInfo& cell : data) {
        if (!cell.Exist) continue;
        std::vector<int> labels;
        auto collect = [&](int x, int y) {
            const MeshInfo* n = data(x, y);
            if (n != nullptr && n->Exist && n->Label != 0) labels.push_back(n->Label);
        };
        collect(cell.x, cell.y - 1);
        collect(cell.x - 1, cell.y);
        if (dir8) {
            collect(cell.x + 1, cell.y - 1);
            collect(cell.x - 1, cell.y - 1);
        }
        if (labels.empty()) {
            cell.Label = next;
            table[next] = {next};
            order.push_back(next);
            ++next;
            continue;
        }
        cell.Label = *std::min_element(labels.begin(), labels.end());
        for (int n : labels) Union(table[n], labels);
    }
    // Hands each label's set to every label in it. The sets are symmetric, so this one sweep
    // (Warshall's closure) also joins chains: with 1-3 and 2-3 noted, label 3 puts 1 into the set
    // of 2.
    for (int k : order) {
        const std::vector<int> own = table[k];
        for (int v : own) {
            if (v != k) Union(table[v], table[k]);
        }
    }
    int largest = 0;
    for (MeshInfo& cell : data) {
        if (cell.Label == 0) continue;
        const std::vector<int>& equal = table[cell.Label];
        cell.Label = *std::min_element(equal.begin(), equal.end());
        largest = std::max(largest, cell.Label);
    }
    return largest;
}

int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    auto is = [&](int cx, int cy) {
        const MeshInfo* cell = data(cx, cy);
        return cell != nullptr && cell->Label == label;
    };
    return (is(x, y) ? 1 : 0) + (is(x + 1, y) ? 2 : 0) + (is(x + 1, y + 1) ? 4 : 0) + (is(x, y + 1) ? 8 : 0);
}

std::optional<std::vector<Point>> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label) {
    const MeshInfo* first = nullptr;
    for (const MeshInfo& cell : data) {
        if (cell.Label == label) {
            first = &cell;
            break;
        }
    }
    if (first == nullptr) return std::nullopt;
    // The first cell in row order has no labelled cell above it or to its left in this window, so
    // the code here is 4. The trace can pass such a window only once, which is why coming back to
    // start closes the whole contour.
    const Point start{first->x - 1, first->y - 1};
    int code = CheckMarchingSquare(data, start.x, start.y, label);
    if (code == 0 || code == 15) return std::nullopt;
    std::vector<Point> contour{start};
    Point at = start;
    int previous = -1;
    // Every window of the grid and its border, twice over, bounds a closed trace.
    const std::size_t limit = 2 * (data.size() + 4 * static_cast<std::size_t>(std::sqrt(static_cast<double>(data.size())) + 2)) + 8;
    while (contour.size() <= limit) {
        code = CheckMarchingSquare(data, at.x, at.y, label);
        int move = -1;
        // Moves are 0 down, 1 right, 2 up, 3 left, chosen so that the component stays on the right
        // hand. Codes 5 and 10 hold two diagonal cells and may be passed twice, so the previous
        // move picks the exit: arriving downward at 5 leaves to the right, arriving upward leaves
        // to the left.
        switch (code) {
            case 1: case 3: case 7: move = 3; break;
            case 2: case 6: case 14: move = 2; break;
            case 4: case 12: case 13: move = 1; break;
            case 8: case 9: case 11: move = 0; break;
            case 5: move = previous == 0 ? 1 : 3; break;
            case 10: move = previous == 3 ? 0 : 2; break;
            default: return std::nullopt;
        }
        switch (move) {
            case 0: at.y += 1; break;
            case 1: at.x += 1; break;
            case 2: at.y -= 1; break;
            default: at.x -= 1; break;
        }
        previous = move;
        contour.push_back(at);
        if (at == start) return contour;
    }
    engine::Log::Error("Border: the outline of component " + std::to_string(label) + " does not close; it is left out");
    return std::nullopt;
}

std::vector<Vector3> Border::MakeRound(const std::vector<Vector3>& vec, float radius) {
    std::vector<Vector3> out;
    const std::size_t n = vec.size();
    if (n < 3) return vec;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == n - 1) {
            out.push_back(out.front());
            continue;
        }
        // The last point repeats the first, so the point before index 0 is n - 2.
        const std::size_t prev = i == 0 ? n - 2 : i - 1;
        const Vector3 a = (vec[prev] - vec[i]).normalized();
        const Vector3 b = (vec[i + 1] - vec[i]).normalized();
        // A near-zero dot product means a right angle; straight runs give -1 and keep their point.
        // With radius 0.07, a corner at the origin between (-1, 0) and (0, -1) becomes (-0.07, 0),
        // (-0.021, -0.021) and (0, -0.07).
        if (std::fabs(Vector3::Dot(a, b)) < 0.1f) {
            out.push_back(vec[i] + a * radius);
            out.push_back(vec[i] + (a + b) * radius * 0.3f);
            out.push_back(vec[i] + b * radius);
        } else {
            out.push_back(vec[i]);
        }
    }
    return out;
}

std::shared_ptr<engine::Mesh> Border::CreateLineMesh(const std::vector<Vector3>& pos, float lineWidth, float uvScale,
                                                     bool flipY, bool closed, LineOffset Loffset) {
    auto result = std::make_shared<engine::Mesh>();
    const int n = static_cast<int>(pos.size());
    if (n < 2) return result;
    for (int k = 0; k <= n - 2; ++k) {
        const int v = 2 * k;
        for (int index : {v, v + 1, v + 2, v + 1, v + 3, v + 2}) result->triangles.push_back(index);
    }
    std::vector<float> d(static_cast<std::size_t>(n), 0.0f);
    for (int i = 1; i < n; ++i) {
        d[static_cast<std::size_t>(i)] = d[static_cast<std::size_t>(i - 1)] + Vector3::Distance(pos[static_cast<std::size_t>(i - 1)], pos[static_cast<std::size_t>(i)]);
    }
    const float total = d.back();
    // Rounding the length to a whole number makes u end on a multiple of uvScale: a length of 2.6
    // at scale 3 runs from 0 to 9, so a repeating texture meets itself at the seam.
    const float span = std::floor(total + 0.5f) * uvScale;
    for (float& u : d) u = total > 0.0f ? span * u / total : 0.0f;

    // On a closed path the last segment's side enters the first point, and the last point takes
    // pos[1] as its next, so both ends get the same bisector and the strip joins up.
    Vector3 previous = closed ? SideNormal(pos[static_cast<std::size_t>(n - 2)], pos[static_cast<std::size_t>(n - 1)]) : Vector3::zero();
    for (int i = 0; i < n; ++i) {
        const Vector3& p = pos[static_cast<std::size_t>(i)];
        const Vector3& next = pos[static_cast<std::size_t>(i + 1 < n ? i + 1 : 1)];
        const Vector3 dir = next - p;
        // A point on top of the next one keeps the previous side.
        const Vector3 normal = dir.sqrMagnitude() > 0.0f ? SideNormal(p, next) : previous;
        Vector3 bisector = (previous + normal).normalized();
        if (bisector.sqrMagnitude() == 0.0f) bisector = normal;
        Vector3 a;
        Vector3 b;
        switch (Loffset) {
            case LineOffset::Centered: {
                // Dividing by the sine keeps the strip's width at bends: at a right angle it is
                // about 0.707, so a half width of 0.075 reaches 0.106 along the bisector. The
                // fallback to 1 covers a zero-length step.
                const float s = std::sin(AngleBetween(dir, bisector) / kRadToDeg);
                const Vector3 offset = bisector * (lineWidth * 0.5f / (std::fabs(s) > 1e-4f ? s : 1.0f));
                a = p - offset;
                b = p + offset;
                break;
            }
            case LineOffset::Outer:
                a = p;
                b = p + bisector * lineWidth;
                break;
            case LineOffset::Inner:
                a = p - bisector * lineWidth;
                b = p;
                break;
        }
        result->vertices.push_back(a);
        result->vertices.push_back(b);
        const float u = d[static_cast<std::size_t>(i)];
        result->uv.emplace_back(u, flipY ? 1.0f : 0.0f);
        result->uv.emplace_back(u, flipY ? 0.0f : 1.0f);
        previous = normal;
    }
    result->RecalculateBounds();
    return result;
}
