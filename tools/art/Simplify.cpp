// Edge collapse by quadric error (Garland and Heckbert).
#include "tools/art/Surface.h"

#include <algorithm>
#include <queue>

namespace art {
namespace {

/// How much a border between regions resists moving, against the surface itself.
constexpr float borderWeight = 14;
/// Makes long edges a little dearer, so that flat areas keep enough points to be shaded and bent.
constexpr float evenness = 0.0015f;

/// A weighted sum of squared distances from planes.
struct Quadric {
    // In order: the factors of xx, yy, zz, xy, xz, yz, x, y and z, then the constant. Sums of
    // squared distances keep this form, so merging two points takes ten additions however many
    // planes they have gathered.
    std::array<double, 10> terms{};

    static Quadric OfPlane(Vec3 point, Vec3 normal, double weight) {
        const double x = normal.x, y = normal.y, z = normal.z, d = -glm::dot(normal, point);
        Quadric quadric{{x * x, y * y, z * z, 2 * x * y, 2 * x * z, 2 * y * z, 2 * x * d, 2 * y * d, 2 * z * d, d * d}};
        for (double& term : quadric.terms)
            term *= weight;
        return quadric;
    }

    Quadric& operator+=(const Quadric& other) {
        for (size_t i = 0; i < terms.size(); ++i)
            terms[i] += other.terms[i];
        return *this;
    }

    double Error(glm::dvec3 p) const {
        const auto& t = terms;
        return p.x * (t[0] * p.x + t[3] * p.y + t[4] * p.z + t[6]) + p.y * (t[1] * p.y + t[5] * p.z + t[7]) +
               p.z * (t[2] * p.z + t[8]) + t[9];
    }
};

class Simplifier {
public:
    explicit Simplifier(Surface& surface)
        : _points(surface.points), _faces(surface.faces), _nodes(_points.size()), _faceCount(int(_faces.size())) {
        for (uint32_t face = 0; face < _faces.size(); ++face)
            for (const uint32_t corner : _faces[face].corners)
                _nodes[corner].faces.push_back(face);
        // The planes need a second pass: finding a border looks through the faces around a point,
        // so those lists must be complete first.
        for (const Surface::Face& face : _faces)
            AddPlanes(face);
    }

    void Run(int budget) {
        // A refused collapse may be possible once its neighbours have moved, hence the further rounds.
        for (int before = 0; _faceCount > budget && _faceCount != before;) {
            before = _faceCount;
            QueueAllEdges();
            while (_faceCount > budget && !_queue.empty()) {
                const Collapse next = _queue.top();
                _queue.pop();
                // The sum matches only while neither end has changed since the entry was queued.
                // Soundness is tested here rather than on queueing, since points around the edge
                // may have moved without touching either version.
                if (next.versions == Versions(next.kept, next.dropped) && IsSound(next)) Apply(next);
            }
        }
        // Faces stay in place until now because the nodes refer to them by index.
        std::erase_if(_faces, IsGone);
    }

private:
    struct Node {
        Quadric quadric;
        std::vector<uint32_t> faces;
        uint32_t version = 0;
    };

    struct Collapse {
        float cost, along;
        uint32_t kept, dropped, versions;

        // Reversed, because the priority queue serves its largest entry and the cheapest collapse
        // must come first.
        bool operator<(const Collapse& other) const { return cost > other.cost; }
    };

    static bool Has(const Surface::Face& face, uint32_t point) {
        return face.corners[0] == point || face.corners[1] == point || face.corners[2] == point;
    }
    static bool IsGone(const Surface::Face& face) { return face.corners[0] == face.corners[1]; }
    static uint32_t After(const Surface::Face& face, uint32_t point) {
        return face.corners[face.corners[0] == point ? 1 : face.corners[1] == point ? 2 : 0];
    }
    uint32_t Versions(uint32_t a, uint32_t b) const { return _nodes[a].version + _nodes[b].version; }
    Vec3 Target(const Collapse& edge) const { return Lerp(_points[edge.kept], _points[edge.dropped], edge.along); }

    void AddPlanes(const Surface::Face& face) {
        const auto [a, b, c] = face.corners;
        const float area = glm::length(glm::cross(_points[b] - _points[a], _points[c] - _points[a])) / 2;
        const Quadric plane = Quadric::OfPlane((_points[a] + _points[b] + _points[c]) / 3.0f, face.normal, area);
        for (const uint32_t from : face.corners) {
            _nodes[from].quadric += plane;
            const uint32_t to = After(face, from);
            // Only the face with the higher region number answers for a border edge, so the fence
            // is not added from both sides. It stands upright on the face along the edge; a length
            // of 2 gives it the weight 4 * 14 = 56.
            const auto isAcrossBorder = [&](uint32_t other) {
                return _faces[other].region < face.region && Has(_faces[other], to);
            };
            if (std::ranges::none_of(_nodes[from].faces, isAcrossBorder)) continue;
            const Vec3 edge = _points[to] - _points[from];
            const Quadric fence = Quadric::OfPlane(_points[from], Normalized(glm::cross(edge, face.normal)),
                                                   glm::dot(edge, edge) * borderWeight);
            _nodes[from].quadric += fence;
            _nodes[to].quadric += fence;
        }
    }

    void QueueAllEdges() {
        // Neighbouring faces run along their common edge in opposite directions, so `from` is the
        // smaller index in just one of them and the edge is queued once.
        for (const Surface::Face& face : _faces)
            for (const uint32_t from : face.corners)
                if (!IsGone(face) && from < After(face, from)) Queue(from, After(face, from));
    }

    void Queue(uint32_t a, uint32_t b) {
        Quadric sum = _nodes[a].quadric;
        sum += _nodes[b].quadric;
        // Along the edge the error is a parabola, which three samples fix.
        const double atA = sum.Error(_points[a]), atB = sum.Error(_points[b]);
        // The error is atA + slope * t + bend * t * t. Samples of 1, 1 and 9 at the start, middle
        // and end give a bend of 16 and a slope of -8, so the lowest point is at 8 / 32 = 0.25,
        // with an error of 0.
        const double bend = 2 * (atA + atB - 2 * sum.Error((_points[a] + _points[b]) / 2.0f)), slope = atB - atA - bend;
        // Without a noticeable bend there is no distinct lowest point, so the middle is taken.
        const double along = bend > 1e-18 ? std::clamp(-slope / (2 * bend), 0.0, 1.0) : 0.5;
        const float squared = glm::dot(_points[b] - _points[a], _points[b] - _points[a]);
        const float cost = float(atA + along * (slope + along * bend)) + evenness * squared * squared;
        _queue.push({cost, float(along), a, b, Versions(a, b)});
    }

    /// Whether it would neither pinch the surface nor fold a face over.
    bool IsSound(const Collapse& edge) const {
        // Counts the points next to both ends. On a closed surface the two faces at the edge
        // supply two; a third means that separate parts would be pressed together.
        int shared = 0;
        for (const uint32_t first : _nodes[edge.kept].faces)
            for (const uint32_t second : _nodes[edge.dropped].faces)
                shared += After(_faces[first], edge.kept) == After(_faces[second], edge.dropped);
        if (shared > 2) return false;

        const Vec3 target = Target(edge);
        for (const uint32_t end : {edge.kept, edge.dropped}) {
            for (const uint32_t index : _nodes[end].faces) {
                const Surface::Face& face = _faces[index];
                if (Has(face, edge.kept) && Has(face, edge.dropped)) continue;
                const uint32_t second = After(face, end), third = After(face, second);
                const Vec3 normal = glm::cross(_points[second] - target, _points[third] - target);
                // 0.2 is the cosine of about 78 degrees. The traced normal is the yardstick, not
                // the current one, so small turns cannot add up over many collapses.
                if (glm::dot(normal, face.normal) < 0.2f * glm::length(normal)) return false;
            }
        }
        return true;
    }

    void Apply(const Collapse& edge) {
        Node &kept = _nodes[edge.kept], &dropped = _nodes[edge.dropped];
        _points[edge.kept] = Target(edge);
        kept.quadric += dropped.quadric;
        ++kept.version;
        ++dropped.version;
        // The list is taken out first, because removing a face erases its index from the lists of
        // all its corners, this one included.
        for (const uint32_t index : std::exchange(dropped.faces, {})) {
            Surface::Face& face = _faces[index];
            if (Has(face, edge.kept)) {
                for (const uint32_t corner : std::exchange(face.corners, {}))
                    std::erase(_nodes[corner].faces, index);
                --_faceCount;
            } else {
                std::ranges::replace(face.corners, edge.dropped, edge.kept);
                kept.faces.push_back(index);
            }
        }
        // Edges between two neighbours keep their cost and their entries; only those at the moved
        // point are priced again.
        for (const uint32_t index : kept.faces)
            Queue(edge.kept, After(_faces[index], edge.kept));
    }

    std::vector<Vec3>& _points;
    std::vector<Surface::Face>& _faces;
    std::vector<Node> _nodes;
    std::priority_queue<Collapse> _queue;
    int _faceCount;
};

} // namespace

// May end just below the budget, as a collapse takes both faces beside an edge: 10 faces with a
// budget of 7 go to 8, then 6. It ends above when a whole round finds no sound collapse.
void Simplify(Surface& surface, int faceBudget) {
    Simplifier(surface).Run(faceBudget);
}

} // namespace art
