// The templates of the buildings' looks: a model of its own for each, with its tap area, its shadow and the component
// of its kind.
#pragma once

#include "engine/render/Model.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class BuildingController;

/// The model at "Buildings/" + `model`, read from the resources the first time only.
ModelPtr BuildingModel(std::string_view model);
/// That model, with a kind component that `addKind` adds.
void BuildBuildingLook(GameObject& root, std::string_view model, const Callback<void(GameObject&)>& addKind);
/// Fills the controller's thirteen templates.
void FillBuildingLooks(BuildingController& controller);

} // namespace KorvelithGo
