/*
 * Places meshes on their bones by the rest pose, then turns the gathered meshes into skins,
 * measures the whole and hands the model over.
 */
#include "tools/art/buildings/Building.h"

#include "tools/art/Occlusion.h"

#include <algorithm>

namespace art {

Mesh Building::At(int bone, const Mesh& mesh) const {
    return mesh.Transformed(model.Matrices(model.RestPose()).at(bone)).Bound(bone);
}

// The model is moved out at the end, so joints and meshes must be complete before this, and it is
// called once.
Model Building::Finish(const Material& solidMaterial, const Material& lightMaterial) {
    if (!solid.triangles.empty()) model.AddSkin(Occluded(solid, {.strength = 0.5f}), solidMaterial);
    model.AddSkin(light, lightMaterial).AddSkin(team, teamMaterial);

    // Measured from the posed parts, hence after the skins. What is added to the result later,
    // such as the stadium's ray, does not count.
    Bounds bounds;
    for (const Model::Part& part : model.Posed(model.RestPose()))
        bounds.Include(part.mesh.Extent());
    Extras& extras = model.nodes[Model::root].extras;
    extras["height"] = bounds.max.y;
    extras["radius"] = std::max(bounds.Size().x, bounds.Size().z) / 2;
    return std::move(model);
}

} // namespace art
