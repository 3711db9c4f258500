// Stands in front of everything until the world is ready, with its progress and any trouble in signing in.
#pragma once

#include "engine/Forward.h"
#include "shell/boot/LoadingProgress.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class LoadingScreen final : public Component {
public:
    void UpdateLoadedTiles(int loaded, int total);
    /// The first world update has been applied.
    void UpdateReceived() { _progress.updateReceived = true; }
    /// Starts the made-up curve over.
    void Reset() { _startLoadingTime = Time::Real(); }
    /// Amber for a warning, else red.
    void ShowError(std::string_view errorKey, bool warn);
    void HideError();

    Ref<Text> LoadingPercent, VersionText, ErrorMessage;
    Ref<Box> ErrorPanel, bar;
    Ref<Image> backgroundImg;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void TrackLoadingProgress(float percent);

    LoadingProgress _progress{Random::Shared()};
    double _startLoadingTime = 0;
    float _lastPercentTracked = 0;
};

} // namespace KorvelithGo
