/*
 * Looks up a node's named values by kind. Numbers of all sorts go through GetNumbers, so a color
 * or a single number is read from the same kind of list.
 */
#include "engine/render/ModelExtras.h"

namespace engine {

float ModelExtras::GetNumber(std::string_view name, float absent) const {
    return GetVector(name, Vec4(absent)).x;
}

std::span<const float> ModelExtras::GetNumbers(std::string_view name) const {
    const auto* numbers = Find<std::vector<float>>(name);
    // The span points into the shared values, so it must not outlive them.
    return numbers ? std::span(*numbers) : std::span<const float>();
}

std::string_view ModelExtras::GetText(std::string_view name) const {
    const auto* text = Find<std::string>(name);
    return text ? std::string_view(*text) : std::string_view();
}

Vec4 ModelExtras::GetVector(std::string_view name, Vec4 absent) const {
    const std::span<const float> numbers = GetNumbers(name);
    // The list {2, 5} over an absent value of (0, 0, 0, 1) gives (2, 5, 0, 1); numbers past the
    // fourth are ignored.
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i)
        absent[int(i)] = numbers[i];
    return absent;
}

Color ModelExtras::GetColor(std::string_view name, Color absent) const {
    const Vec4 color = GetVector(name, {absent.r, absent.g, absent.b, absent.a});
    return {color.r, color.g, color.b, color.a};
}

} // namespace engine
