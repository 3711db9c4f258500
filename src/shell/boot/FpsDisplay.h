// The developer's read-out of the frame rate.
#pragma once

#include "engine/ui/Text.h"
#include "util/Prelude.h"

namespace KorvelithGo {

// Counts frames and their time, and rewrites the label about twice a second.
class FpsDisplay final : public Component {
public:
    Ref<Text> label;

    void OnFrame() override {
        constexpr float averagedSeconds = 0.5f;
        ++_frames;
        _seconds += Time::Delta();
        // Both counters restart with each reading: 30 frames in 0.5 seconds show as "60 fps".
        if (_seconds >= averagedSeconds)
            label->SetText(fmt::format("{:.0f} fps", float(std::exchange(_frames, 0)) / std::exchange(_seconds, 0.f)));
    }

private:
    int _frames = 0;
    float _seconds = 0;
};

} // namespace KorvelithGo
