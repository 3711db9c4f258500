// The banners of a new level and of a new arena layer. While either is up, the world's widgets are hidden.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

#include <array>
#include <vector>

namespace KorvelithGo {

class LevelUpPanelController final : public Component {
public:
    std::array<Ref<Text>, 3> textMeshes; ///< all show the level
    int _newLayerIndex = -1, _level = 0;

    void Show(int level, int newLayerIndex);
    void OnClick();
    void OnDisable() override;
};

class LayerUpPanel final : public Component {
public:
    struct Bounds {
        int lower = 1, upper = 0; ///< 0: no upper bound
    };

    Ref<Image> bronzeImg, silverImg, goldImg;
    Ref<Text> description;

    void Show(int layerIndex, int level);
    void Close();
    void OnDisable() override;

    /// The levels of a layer, from the ascending levels that bound the layers.
    static Bounds LayerBounds(const std::vector<int>& arenaLayerLevels, int layerIndex);
};

} // namespace KorvelithGo
