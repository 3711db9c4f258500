// A creature in the making. Its body plan shapes the clay and marks the places where its traits then go.
#pragma once

#include "tools/art/Clay.h"
#include "tools/art/Model.h"
#include "tools/art/creatures/Motifs.h"
#include "tools/art/creatures/Species.h"

#include <optional>

namespace art {

/// The bones that the clips move. A creature has only those it needs.
struct Rig {
    /// On the +x side, and on the other.
    using Pair = std::optional<std::array<int, 2>>;

    int motion = 0; ///< carries the whole creature; the feet follow it
    int body = 0, head = 0;
    std::optional<int> tail, crest, orbit, mouth;
    Pair eyes, smiles, ears, arms, wings;
    bool hovers = false;
};

/// The scale at which a smile or an open mouth waits, out of sight, for a clip to enlarge it.
inline constexpr float tuckedAway = 0.02f;
inline constexpr std::array<float, 2> bothSides{1, -1};

struct Figure {
    struct Mass {
        Vec3 center{0}, radii{0};
    };
    /// From inside the body out to its skin.
    struct Probe {
        Vec3 from{0}, direction{0, 1, 0};
    };
    struct FaceLayout {
        float eyeYaw = 29, eyeRise = 0; ///< degrees from the middle of the face
        float scale = 1;
        std::optional<Probe> mouth; ///< none behind a beak
        float mouthScale = 1;
    };

    explicit Figure(const Species& species);

    const Species& species;
    Palette colors;
    Paint coat;
    Model model;
    Rig rig;
    Clay clay;
    Mesh trimmings; ///< shaded together with the clay
    Mesh features;  ///< of the face, which stay bright

    Vec3 headShape{1}; ///< stretches the head of the plan
    Mass head, trunk, neck;
    FaceLayout face;
    Probe nape, rump; ///< the two ends of the back
    Probe chest;
    Vec3 tailRoot{0}, tailTip{0}, tailDirection{0, 0.6f, -0.8f};
    Vec3 shoulder{0}, hand{0}; ///< on the +x side

    /// A measure between that of the youngest look and that of the most grown.
    float Grown(float young, float old) const { return Lerp(young, old, species.growth); }
    float HeadRadius() const { return (head.radii.x + head.radii.y) / 2; }
    bool Has(std::string_view slot) const { return species.traits.contains(slot); }
    Clay::Spot On(const Probe& probe) const { return clay.Exit(probe.from, probe.direction); }
    Clay::Spot OnHead(float yaw, float rise) const { return On({head.center, Heading(yaw, rise) * head.radii}); }
    /// From 0 at the nape to 1 at the rump, `aside` radians off the spine.
    Clay::Spot OnBack(float along, float aside = 0) const;

    std::array<int, 2> AddBonePair(const std::string& name, Vec3 position, int parent);
    int TailBone();
    /// Adds a mesh that follows the skin at `anchor`.
    void Attach(const Mesh& mesh, Vec3 anchor);
    /// Adds a motif lying on the skin, centred on a spot.
    void Pin(const Mesh& motif, const Clay::Spot& spot);
    /// Adds a mesh and its mirror image, each on its bone.
    void AttachPair(const Mesh& mesh, const std::array<int, 2>& bones);
    /// Lays a flat mesh over the skin around a spot; its z is the height above the skin.
    Mesh Decal(Mesh flat, const Clay::Spot& spot) const;
};

inline Vec3 OnSide(Vec3 point, float side) {
    return {point.x * side, point.y, point.z};
}

/// The side from which flat things on the back and the tail are best seen.
inline const Vec3 flank = Heading(60);

/// Just under the skin, where a thing that grows there has its root.
inline Vec3 Sunk(const Clay::Spot& spot, float depth = 0.015f) {
    return spot.position - spot.normal * depth;
}

/// Runs from -1 to 1 over `count` places.
inline float Spread(int index, int count) {
    return count > 1 ? 2.0f * float(index) / float(count - 1) - 1 : 0;
}

/// A motif moved to `position`, growing along `direction`, with its front as near to `facing` as can be.
Mesh Stood(const Mesh& motif, Vec3 position, Vec3 direction, Vec3 facing = axis::forward);

} // namespace art
