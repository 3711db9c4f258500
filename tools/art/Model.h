// A model as the game loads it: named nodes that carry meshes and data, and the clips that move them.
#pragma once

#include "tools/art/Mesh.h"
#include "tools/art/Picture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace art {

enum class Shader {
    Lit,    ///< by the sun and the sky
    Matcap, ///< by a soft studio light and a rim, for creatures and figures
    Unlit,
    Additive,
};

struct Material {
    std::string name = "Lit";
    Shader shader = Shader::Lit;
    Color color; ///< multiplies the vertex colours
    bool transparent = false;
    bool doubleSided = false;
    std::shared_ptr<const Picture> texture;

    bool operator==(const Material&) const = default;
};

namespace materials {
inline const Material lit;
inline const Material matcap{"Matcap", Shader::Matcap};
inline const Material unlit{"Unlit", Shader::Unlit};
inline const Material glass{.name = "Glass", .transparent = true};
inline const Material glow{.name = "Glow", .shader = Shader::Additive, .transparent = true, .doubleSided = true};
} // namespace materials

/// Data for the game to read. Positions in it stay in the engine's space.
using Extras = std::map<std::string, std::variant<float, std::string, std::vector<float>>>;

struct Transform {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    Transform& Move(Vec3 offset) { return position += offset, *this; }
    /// About the node's own axes.
    Transform& Turn(Vec3 eulerDegrees) { return rotation *= FromEuler(eulerDegrees), *this; }
    Transform& Scale(Vec3 factors) { return scale *= factors, *this; }
    Transform& Scale(float factor) { return Scale(Vec3(factor)); }
    /// Taller by `factor` and thinner to match, or the reverse.
    Transform& Stretch(float factor) { return Scale({1 / std::sqrt(factor), factor, 1 / std::sqrt(factor)}); }
};

/// Each node's place in its parent, by node number.
using Pose = std::vector<Transform>;

struct Clip {
    enum class Property { Position, Rotation, Scale };
    struct Track {
        int node;
        Property property;
        std::vector<float> times;
        std::vector<Vec4> values; ///< a rotation as x, y, z, w
    };
    struct Event {
        float time; ///< seconds
        std::string name;
    };

    std::string name;
    float seconds = 1;
    bool loops = false;
    std::vector<Event> events;
    std::vector<Track> tracks;
};

struct Model {
    /// One draw call.
    struct Part {
        Mesh mesh;
        Material material;
    };
    struct Node {
        std::string name;
        int parent = -1; ///< always an earlier node
        Transform rest;
        Extras extras;
        std::vector<Part> parts;
        bool skinned = false;
    };

    static constexpr int root = 0;
    static constexpr int maxBones = 32;

    std::vector<Node> nodes;
    std::vector<Clip> clips;

    explicit Model(std::string name = "Model");

    /// Adds a node, placed in its parent's space, and returns its number.
    int AddNode(std::string name, Vec3 position = Vec3(0), int parent = root, Quat rotation = {});
    /// The same, but placed in the model's space, where skins are made.
    int AddBone(std::string name, Vec3 position, int parent = root, Quat rotation = {});
    /// Adds a mesh, given in the node's own space. A node's meshes of one material become one draw call.
    Model& Add(const Mesh& mesh, const Material& material = materials::lit, int node = root);
    /// Adds a mesh, given in the model's space, whose vertices follow the bones that they are bound to.
    Model& AddSkin(const Mesh& mesh, const Material& material = materials::matcap);

    /// Records a clip, once all nodes are there. `move` changes the rest pose for a phase from 0 to 1.
    Clip& Animate(std::string name, float seconds, bool loops, const std::function<void(Pose&, float)>& move);

    Pose RestPose() const;
    Pose PoseAt(const Clip& clip, float seconds) const;
    /// From each node's space to the model's.
    std::vector<Mat4> Matrices(const Pose& pose) const;
    /// All meshes in the model's space.
    std::vector<Part> Posed(const Pose& pose) const;
    int TriangleCount() const;
};

/// A sine of `cycles` turns over a clip's phase, delayed by `lag` turns.
inline float Wave(float phase, float cycles = 1, float lag = 0) {
    return std::sin(2 * pi * (phase * cycles - lag));
}

/// Eases from 0 to 1 between two phases.
inline float Ramp(float phase, float from, float to) {
    return SmoothStep(InverseLerp(from, to, phase));
}

/// Eases from 0 up to 1 and down again.
inline float Pulse(float phase, float from, float peak, float to) {
    return Ramp(phase, from, peak) - Ramp(phase, peak, to);
}

} // namespace art
