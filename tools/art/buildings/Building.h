// A model under construction whose meshes all go into one skin, so that its moving pieces cost no draw calls.
#pragma once

#include "tools/art/Model.h"

#include <string>

namespace art {

struct Building {
    explicit Building(std::string name) : model(std::move(name)) {}

    /// A bone at a place in the model's space.
    int Joint(std::string name, Vec3 position, int parent = Model::root) {
        return model.AddBone(std::move(name), position, parent);
    }
    /// A mesh made about the origin, moved to a bone and bound to it.
    Mesh At(int bone, const Mesh& mesh) const;

    /// Bakes the shade, makes the skin and measures it. Clips are recorded on the result.
    Model Finish(const Material& solidMaterial = materials::lit, const Material& lightMaterial = materials::unlit);

    Model model;
    Mesh solid;
    Mesh light; ///< shines at night
    Mesh team;  ///< white, until the game gives it an alliance's colour
};

/// What `team` is drawn with; its colour is that of a building that nobody holds.
inline const Material teamMaterial{.name = "Team", .color = Hex(0xFFDB40)};

} // namespace art
