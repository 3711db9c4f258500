// Decides from the times of recent frames whether a software rasteriser can afford multisampling.
#pragma once

namespace engine {

class SamplingGovernor {
public:
    bool CanAfford() const { return _affordable; }
    /// Takes the seconds that a 3D frame took to draw, in the way that CanAfford said.
    void Record(double seconds);

private:
    bool _affordable = false;
    int _evidence = 0;       // for a change: frames that speak for it, less those against
    int _framesToTrust = 60; // grows with each disappointment, so that the picture does not flicker
};

} // namespace engine
