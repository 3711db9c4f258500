#include "engine/render/SamplingGovernor.h"

#include <algorithm>

namespace engine {
namespace {

/// Multisampling makes a frame two to three times as long; it must still leave room in a sixtieth of a second.
constexpr double quickPlainFrame = 0.007, slowSampledFrame = 0.015;
constexpr int framesToGiveUp = 10, mostFramesToTrust = 60 * 600;

} // namespace

void SamplingGovernor::Record(double seconds) {
    const bool asksForChange = _affordable ? seconds > slowSampledFrame : seconds < quickPlainFrame;
    _evidence = std::max(_evidence + (asksForChange ? 1 : -1), 0);
    if (_evidence < (_affordable ? framesToGiveUp : _framesToTrust)) return;

    if (_affordable) _framesToTrust = std::min(_framesToTrust * 8, mostFramesToTrust);
    _affordable = !_affordable;
    _evidence = 0;
}

} // namespace engine
