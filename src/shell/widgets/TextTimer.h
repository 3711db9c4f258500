// Counts down in the Text on its object, or the first one below it, on the real clock.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class TextTimer : public Component {
public:
    /// `onExpire` runs once, in the first frame in which it is shown with no time left.
    void Init(float timeLeft, Action onExpire = nullptr);
    void SetSpeed(float speed) { _speed = speed; }

    std::string prefix;
    /// "01:05:00" rather than "1h 5m".
    bool standardFormat = false;

    void OnFrame() override;

protected:
    virtual void OnFrameUpdate(float seconds);

private:
    Action _onExpire;
    double _startTime = 0;
    float _timeLeft = 0;
    float _speed = 1;
};

/// Also fills a bar as the time runs out.
class TextProgressTimer final : public TextTimer {
public:
    void Init(float timeLeft, float totalTime, Action onExpire = nullptr);

    Ref<Box> filler;

private:
    void OnFrameUpdate(float seconds) override;

    float _totalTime = 0;
};

} // namespace KorvelithGo
