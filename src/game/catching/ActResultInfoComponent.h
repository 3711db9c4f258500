// A short popup text, such as a throw's praise, with three priorities: a lower one never replaces a higher one that is
// still showing.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class ActResultInfoComponent final : public Component {
public:
    void ShowWithHighPriority(const std::string& text) { ShowActResult(text, 2); }
    void ShowWithMiddlePriority(const std::string& text) { ShowActResult(text, 1); }
    void ShowWithLowPriority(const std::string& text) { ShowActResult(text, 0); }
    void ShowActResult(const std::string& text, int priority);
    bool IsShowing() const;

    void OnCreate() override;
    void OnFrame() override;

    bool floatPosition = false;

private:
    float _centerPositionX = 0;
    int _lastShownPriority = 0;
    double _lastShownTill = 0;
};

} // namespace KorvelithGo
