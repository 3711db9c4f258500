/*
 * Numbers layer names in order of first use, in one list for the process.
 */
#include "engine/core/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::deque<std::string>& Names() {
    // A deque that only grows at its end never moves its strings, so views from Name stay valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const size_t index = std::ranges::find(names, name) - names.begin();
    // 32 bits allow indices 0 to 31; known names still resolve when all are taken.
    if (index >= 8 * sizeof(LayerMask::bits)) throw std::length_error("no layer left for " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    _index = uint8_t(index);
}

std::string_view Layer::Name() const {
    return Names()[_index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names)
        mask.bits |= 1u << Layer(name).Index();
    return mask;
}

} // namespace engine
