/*
 * Builds the map object for each kind of building: model, tap area, shadow and kind component.
 * FillBuildingLooks gives the controller a template per kind, and each template's callback runs
 * BuildBuildingLook on a new root. The kind component comes last, since some set-ups search the
 * finished model.
 */
#include "game/world/BuildingLooks.h"

#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/render/ModelExtras.h"
#include "game/magic/DungeonShopData.h"
#include "game/world/BuildingController.h"
#include "game/world/BuildingKinds.h"
#include "game/world/ElementalTowerData.h"

#include <fmt/format.h>

namespace KorvelithGo {

namespace {

// Used when the model can't be loaded, has no extras, or its extras lack the number, so a building
// can be tapped even without a model.
constexpr float fallbackHeight = 27, fallbackRadius = 10; // map units

template <class Kind>
Template Look(std::string_view model) {
    // The callback keeps a view of the name, not a copy, so the text must outlive the template.
    // The string literals passed in FillBuildingLooks do.
    return Template(fmt::format("Building {}", model), [model](GameObject& root) {
        BuildBuildingLook(root, model, [](GameObject& object) { object.Add<Kind>(); });
    });
}

Template Look(std::string_view model, void (*setUp)(GameObject&)) {
    return Template(fmt::format("Building {}", model),
                    [model, setUp](GameObject& root) { BuildBuildingLook(root, model, setUp); });
}

} // namespace

ModelPtr BuildingModel(std::string_view model) {
    return Model::Load(fmt::format("Buildings/{}", model));
}

void BuildBuildingLook(GameObject& root, std::string_view model, const Callback<void(GameObject&)>& addKind) {
    GameObject& body = root.AddChild("Model");
    float height = fallbackHeight, radius = fallbackRadius;
    if (const ModelPtr loaded = BuildingModel(model)) {
        loaded->BuildInto(body);
        if (const auto* extras = body.FindInChildren<ModelExtras>(Search::IncludeInactive)) {
            height = extras->GetNumber("height", height);
            radius = extras->GetNumber("radius", radius);
        }
    }
    auto& tapArea = root.Add<CapsuleCollider>();
    tapArea.radius = radius;
    // A capsule can't be lower than its two round ends together. The fallbacks give max(27, 20) =
    // 27 with the centre at 13.5, so it stands on the ground.
    tapArea.height = std::max(height, 2 * radius);
    tapArea.center = {0, height / 2, 0};
    tapArea.rayOnly = true;
    // A little wider than the tap area: radius 10 gives a shadow of 12.
    root.AddChild("Shadow").Add<BlobShadow>(radius * 1.2f);
    // Must follow BuildInto: SetUpArenaLook looks for renderers, and SetUpRoost for an animator,
    // among the children built above.
    addKind(root);
}

void FillBuildingLooks(BuildingController& controller) {
    // Each kind that answers taps in its own way puts its component in place of the plain one here.
    controller.stop = Look("stop", SetUpStop);
    // Libraries share the arenas' set-up, so they get the same tint and shield under a component
    // type of their own.
    controller.library = Look("library", SetUpArena<LibraryData>);
    controller.altar = Look<AltarData>("altar");
    controller.contest = Look("contest", SetUpContest);
    controller.stadium = Look("stadium", SetUpArena<ArenaData>);
    controller.roost = Look("roost", SetUpRoost);
    controller.obelisk = Look<ObeliskData>("obelisk");
    controller.DungeonShop = Look<DungeonShopData>("DungeonShop");
    controller.elementalFire = Look<ElementalTowerData>("elementalFire");
    controller.elementalWater = Look<ElementalTowerData>("elementalWater");
    controller.elementalWind = Look<ElementalTowerData>("elementalWind");
    controller.elementalEarth = Look<ElementalTowerData>("elementalEarth");
    controller.elementalDungeon = Look<ElementalTowerData>("elementalDungeon");
}

} // namespace KorvelithGo
