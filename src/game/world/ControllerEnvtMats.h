// Makes the map's rim light and pattern depend on how high the camera is: a low camera sees broad rims and a strong
// pattern, a high one narrow rims and a faint pattern.
#pragma once

#include "engine/render/Material.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class ControllerEnvtMats final : public Component {
public:
    static constexpr float highest = 147.8271f, lowest = 33.13028f; // camera heights

    /// The rim's width and the pattern's strength at a camera height.
    static std::pair<float, float> FresnelAndFade(float height);

    std::vector<MaterialPtr> materials; ///< those of the land and the water
    Color fresnelCol;

    void OnStart() override;
    void OnFrame() override;
};

} // namespace KorvelithGo
