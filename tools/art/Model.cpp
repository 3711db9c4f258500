/*
 * Builds a tree of nodes with meshes, records animations as sparse keys and works out how the
 * model looks in a pose. Parents come before their children in the node list, which lets Matrices
 * run through it once. Animate samples a function over time and keeps the keys it needs; PoseAt
 * interpolates them again, and Posed applies the resulting pose to the meshes.
 */
#include "tools/art/Model.h"

#include <algorithm>

namespace art {
namespace {

constexpr float samplesASecond = 30;
/// A key is dropped when the straight line between its neighbours misses it by less than this.
constexpr float keyTolerance = 0.0015f;

Vec4 Read(const Transform& transform, Clip::Property property) {
    const Quat turn = transform.rotation;
    if (property == Clip::Property::Rotation) return {turn.x, turn.y, turn.z, turn.w};
    return {property == Clip::Property::Position ? transform.position : transform.scale, 0};
}

void Write(Transform& transform, Clip::Property property, Vec4 value) {
    switch (property) {
    case Clip::Property::Position: transform.position = value; break;
    // A blend of two unit quaternions is shorter than 1, about 0.92 halfway through a quarter
    // turn, so it is normalized again.
    case Clip::Property::Rotation: transform.rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z)); break;
    case Clip::Property::Scale: transform.scale = value; break;
    }
}

bool IsStraight(const std::vector<Vec4>& values, size_t from, size_t to) {
    for (size_t i = from + 1; i < to; ++i)
        if (glm::distance(values[i], Lerp(values[from], values[to], float(i - from) / float(to - from))) > keyTolerance)
            return false;
    return true;
}

/// Fills a track from evenly spaced samples, with only the keys that are needed.
void SetKeys(Clip::Track& track, const std::vector<Vec4>& values, float seconds) {
    // The first and last samples are kept; another is skipped while a line from the last kept key
    // to the sample after it fits those between. Of 0, 1, 2, 2 the 1 is dropped and the second 2
    // ends the track. There must be at least two samples, as the time divides by their number less
    // one.
    for (size_t i = 0, last = 0; i < values.size(); ++i) {
        if (i > 0 && i + 1 < values.size() && IsStraight(values, last, i + 1)) continue;
        track.times.push_back(seconds * (float(i) / float(values.size() - 1)));
        track.values.push_back(values[i]);
        last = i;
    }
}

Mesh Skinned(Mesh mesh, const std::vector<Mat4>& bones) {
    for (Vertex& vertex : mesh.vertices) {
        Mat4 matrix(0);
        // Slots without weight are looked up too, so their bone index must also be a valid one.
        for (int i = 0; i < 4; ++i)
            matrix += bones.at(vertex.binding.bones[i]) * vertex.binding.weights[i];
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(glm::mat3(matrix) * vertex.normal);
    }
    return mesh;
}

} // namespace

Model::Model(std::string name) : nodes{{.name = std::move(name)}} {}

// The position and rotation are relative to the parent, which must already exist. Adding a node
// may move the others in memory, so hold on to indices and not to references.
int Model::AddNode(std::string name, Vec3 position, int parent, Quat rotation) {
    nodes.push_back({.name = std::move(name), .parent = parent, .rest = {position, rotation}});
    return int(nodes.size()) - 1;
}

// Here position and rotation are given in the model's space and converted to the parent's: under
// an unturned parent at (0, 1, 0), a bone at (0, 1.5, 0) is stored at (0, 0.5, 0).
int Model::AddBone(std::string name, Vec3 position, int parent, Quat rotation) {
    const Mat4 toParent = glm::inverse(Matrices(RestPose()).at(parent));
    const Quat turn = glm::normalize(glm::quat_cast(toParent)) * rotation;
    return AddNode(std::move(name), toParent * Vec4(position, 1), parent, turn);
}

Model& Model::Add(const Mesh& mesh, const Material& material, int node) {
    if (mesh.triangles.empty()) return *this;
    std::vector<Part>& parts = nodes.at(node).parts;
    // Meshes of one material merge into one part, which becomes a single primitive in the file.
    if (const auto same = std::ranges::find(parts, material, &Part::material); same != parts.end())
        same->mesh += mesh;
    else
        parts.push_back({mesh, material});
    return *this;
}

Model& Model::AddSkin(const Mesh& mesh, const Material& material) {
    // If no node is skinned, this is the size of the list, which is just the index AddNode then
    // gives the new one.
    const auto node = int(std::ranges::find_if(nodes, &Node::skinned) - nodes.begin());
    if (node == int(nodes.size())) nodes[AddNode("Skin")].skinned = true;
    return Add(mesh, material, node);
}

Clip& Model::Animate(std::string name, float seconds, bool loops, const std::function<void(Pose&, float)>& move) {
    // Half a second makes 15 steps and so 16 poses, as both ends are sampled. Each pose starts at
    // rest, and move gets the fraction from 0 to 1, not seconds.
    const int steps = std::max(2, engine::CeilToInt(seconds * samplesASecond));
    std::vector<Pose> poses(steps + 1, RestPose());
    for (int step = 0; step <= steps; ++step)
        move(poses[step], float(step) / float(steps));

    Clip clip{std::move(name), seconds, loops};
    for (int node = 0; node < int(nodes.size()); ++node) {
        for (const auto property : {Clip::Property::Position, Clip::Property::Rotation, Clip::Property::Scale}) {
            const Vec4 rest = Read(nodes[node].rest, property);
            std::vector<Vec4> values;
            for (const Pose& pose : poses) {
                const Vec4 value = Read(pose[node], property), before = values.empty() ? rest : values.back();
                // A quaternion and its negative are the same turn, but blending from one to the
                // other would pass through zero. The sign is chosen to lie near the sample before,
                // or near the rest pose for the first.
                const bool longWayRound = property == Clip::Property::Rotation && glm::dot(value, before) < 0;
                values.push_back(longWayRound ? -value : value);
            }
            // A property that never leaves the rest pose gets no track; PoseAt fills it in from
            // there.
            if (std::ranges::any_of(values, [&](Vec4 value) { return glm::distance(value, rest) > 1e-5f; }))
                SetKeys(clip.tracks.emplace_back(Clip::Track{node, property}), values, seconds);
        }
    }
    // A clip is as long as its tracks, so one that holds the rest pose still needs one.
    if (clip.tracks.empty())
        SetKeys(clip.tracks.emplace_back(Clip::Track{int(nodes.size()) - 1, Clip::Property::Scale}),
                std::vector(2, Vec4(nodes.back().rest.scale, 0)), seconds);
    // The reference holds until another clip is added.
    return clips.emplace_back(std::move(clip));
}

Pose Model::RestPose() const {
    Pose pose;
    for (const Node& node : nodes)
        pose.push_back(node.rest);
    return pose;
}

Pose Model::PoseAt(const Clip& clip, float seconds) const {
    Pose pose = RestPose();
    for (const Clip::Track& track : clip.tracks) {
        // Finds the keys on both sides of the time: with keys at 0, 1 and 2, 1.5 blends the last
        // two halfway. Before the first key or from the last one on, both indices name the same
        // key.
        const auto after = size_t(std::ranges::upper_bound(track.times, seconds) - track.times.begin());
        const size_t from = after > 0 ? after - 1 : 0, to = std::min(after, track.times.size() - 1);
        const float t = InverseLerp(track.times[from], track.times[to], seconds);
        Write(pose.at(track.node), track.property, Lerp(track.values[from], track.values[to], t));
    }
    return pose;
}

std::vector<Mat4> Model::Matrices(const Pose& pose) const {
    std::vector<Mat4> matrices;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Mat4 local = Compose(pose[i].position, pose[i].rotation, pose[i].scale);
        matrices.push_back(nodes[i].parent < 0 ? local : matrices.at(nodes[i].parent) * local);
    }
    return matrices;
}

std::vector<Model::Part> Model::Posed(const Pose& pose) const {
    const std::vector<Mat4> matrices = Matrices(pose);
    std::vector<Mat4> bones = Matrices(RestPose());
    for (size_t i = 0; i < bones.size(); ++i)
        bones[i] = matrices[i] * glm::inverse(bones[i]);

    std::vector<Part> parts;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (const auto& [mesh, material] : nodes[i].parts)
            parts.push_back({nodes[i].skinned ? Skinned(mesh, bones) : mesh.Transformed(matrices[i]), material});
    return parts;
}

int Model::TriangleCount() const {
    size_t count = 0;
    for (const Node& node : nodes)
        for (const Part& part : node.parts)
            count += part.mesh.triangles.size();
    return int(count);
}

} // namespace art
