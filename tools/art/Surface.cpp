/*
 * Turns a distance field into a triangle surface and then divides its faces among regions. Tracing
 * makes three passes over a padded grid: it samples the field in blocks, places a point in each
 * cell where the sign changes, and joins the points of neighbouring cells by quads. Each pass
 * needs the one before it to be complete. Cutting works on the finished triangles and shares each
 * new point between the faces beside an edge, so that no gaps open.
 */
#include "tools/art/Surface.h"

#include <map>

namespace art {
namespace {

using Cell = glm::ivec3;

/// Surface nets: a point in each cell that the surface crosses, and a quad across each edge that it crosses.
class Tracer {
public:
    // The grid is rounded to whole blocks: 10 cells across give (10 + 9) / 4 * 4 = 16 samples,
    // which span 15 cells. Centring leaves at least two cells free on every side.
    Tracer(const Bounds& bounds, float cellSize)
        : _cellSize(cellSize), _count((Cell(bounds.Size() / cellSize) + 5 + block) / block * block),
          _origin(bounds.Center() - Vec3(_count - 1) * cellSize / 2.0f), _stride(1, _count.x, _count.x * _count.y),
          _values(size_t(_stride.z) * _count.z, infinity), _points(_values.size(), -1) {}

    Surface Run(const LocalField& fieldNear) {
        std::vector<Cell> sampled;
        ForEach(Cell(0), _count / block, [&](Cell coarse) {
            const Cell first = coarse * block;
            // Four samples span three cells, so the middle lies 1.5 cells from the first. With one
            // more cell on each side the span is 5, and half the diagonal of that cube is 4.33
            // cells, just within the radius of 5 * 0.87 = 4.35.
            const Vec3 center = Position(Vec3(first) + (block - 1) / 2.0f);
            // The ball also holds the far corners of every cell that touches the block.
            const Field field = fieldNear(center, (block + 1) * 0.87f * _cellSize);
            if (!field) return;
            ForEach(first, first + block, [&](Cell cell) { _values[Index(cell)] = field(Position(cell)); });
            sampled.push_back(first);
        });
        for (const Cell& first : sampled)
            ForEach(first, glm::min(first + block, _count - 1), [&](Cell cell) { PlacePoint(cell); });
        // Quads look one cell back along the axes, so the cells at 0 are left out.
        for (const Cell& first : sampled)
            ForEach(glm::max(first, 1), glm::min(first + block, _count - 1), [&](Cell cell) { AddQuads(cell); });
        return std::move(_surface);
    }

private:
    static constexpr int block = 4;

    template <class Visit>
    static void ForEach(Cell from, Cell to, Visit visit) {
        for (int z = from.z; z < to.z; ++z)
            for (int y = from.y; y < to.y; ++y)
                for (int x = from.x; x < to.x; ++x)
                    visit(Cell(x, y, z));
    }

    static Cell Corner(int bits) { return {bits & 1, bits >> 1 & 1, bits >> 2}; }
    int Index(Cell cell) const { return cell.x + cell.y * _stride.y + cell.z * _stride.z; }
    Vec3 Position(Vec3 cell) const { return _origin + cell * _cellSize; }

    void PlacePoint(Cell cell) {
        std::array<float, 8> values;
        int inside = 0;
        for (int corner = 0; corner < 8; ++corner) {
            values[corner] = _values[Index(cell + Corner(corner))];
            if (values[corner] == infinity) return;
            inside += values[corner] < 0;
        }
        if (inside % 8 == 0) return;

        Vec4 sum(0);
        // Setting a bit that is already set gives the same corner, whose sign cannot differ, so
        // each of the twelve edges is tested once. Values of -1 and 3 cross at -1 / (-1 - 3) =
        // 0.25.
        for (int from = 0; from < 8; ++from)
            for (const int to : {from | 1, from | 2, from | 4})
                if ((values[from] < 0) != (values[to] < 0))
                    sum +=
                        Vec4(Lerp(Vec3(Corner(from)), Vec3(Corner(to)), values[from] / (values[from] - values[to])), 1);
        _points[Index(cell)] = int(_surface.points.size());
        _surface.points.push_back(Position(Vec3(cell) + Vec3(sum) / sum.w));
    }

    void AddQuads(Cell cell) {
        const int index = Index(cell);
        // A point proves that all eight corners were sampled, including the three read below.
        if (_points[index] < 0) return;
        const bool inside = _values[index] < 0;
        for (int along = 0; along < 3; ++along) {
            if (inside == (_values[index + _stride[along]] < 0)) continue;
            // Swapping the two axes turns the quad round, so that its front faces the outside. For
            // an edge along x that starts inside, u is y and v is z, and the normal points towards
            // +x.
            const int u = _stride[(along + (inside ? 1 : 2)) % 3], v = _stride[(along + (inside ? 2 : 1)) % 3];
            const int a = _points[index], b = _points[index - u], c = _points[index - u - v], d = _points[index - v];
            if (b < 0 || c < 0 || d < 0) continue;
            const auto& at = _surface.points;
            const Vec3 normal = Normalized(glm::cross(at[c] - at[a], at[d] - at[b]) / (_cellSize * _cellSize));
            _surface.faces.push_back({{uint32_t(a), uint32_t(b), uint32_t(c)}, 0, normal});
            _surface.faces.push_back({{uint32_t(a), uint32_t(c), uint32_t(d)}, 0, normal});
        }
    }

    float _cellSize;
    Cell _count;
    Vec3 _origin;
    Cell _stride;
    std::vector<float> _values; ///< infinite where not sampled
    std::vector<int> _points;
    Surface _surface;
};

} // namespace

Surface Trace(const LocalField& fieldNear, const Bounds& bounds, float cellSize) {
    return Tracer(bounds, cellSize).Run(fieldNear);
}

void Cut(Surface& surface, const Field& area, int region) {
    std::vector<float> values;
    for (const Vec3& point : surface.points)
        values.push_back(area(point));

    std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
    const auto crossing = [&](uint32_t a, uint32_t b) {
        const auto [entry, isNew] = crossings.try_emplace(std::minmax(a, b), uint32_t(surface.points.size()));
        // Kept off the ends so that no new edge shrinks to nothing: values of -0.01 and 0.99 cross
        // at 0.01, which becomes 0.02.
        const float t = Clamp(values[a] / (values[a] - values[b]), 0.02f, 0.98f);
        if (isNew) surface.points.push_back(Lerp(surface.points[a], surface.points[b], t));
        return entry->second;
    };

    // Points made by this cut have no entry in `values`, so the loop stops at the faces that were
    // there at the start.
    for (size_t i = 0, count = surface.faces.size(); i < count; ++i) {
        // A copy, because push_back may move the array.
        const Surface::Face face = surface.faces[i];
        const auto inside = [&](int corner) { return values[face.corners[corner % 3]] < 0; };
        const auto regionAt = [&](int corner) { return inside(corner) ? region : face.region; };
        if (inside(0) == inside(1) && inside(1) == inside(2)) {
            surface.faces[i].region = regionAt(0);
            continue;
        }
        // The corner that differs from the other two becomes a tip triangle, and the four-sided
        // rest becomes two more. With values 1, -1 and 3, corner 1 is alone and its tip goes to
        // `region`.
        const int alone = inside(1) == inside(2) ? 0 : inside(0) == inside(2) ? 1 : 2;
        const uint32_t a = face.corners[alone], b = face.corners[(alone + 1) % 3], c = face.corners[(alone + 2) % 3];
        const uint32_t ab = crossing(a, b), ac = crossing(a, c);
        surface.faces[i] = {{a, ab, ac}, regionAt(alone), face.normal};
        surface.faces.push_back({{ab, b, c}, regionAt(alone + 1), face.normal});
        surface.faces.push_back({{ab, c, ac}, regionAt(alone + 1), face.normal});
    }
}

} // namespace art
