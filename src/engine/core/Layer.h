// Named layers, by which cameras and rays choose their objects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    /// A name stands for the same layer throughout the process. The 33rd name throws.
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    int Index() const { return _index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t _index = 0;
};

struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask All() { return {}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(Layer layer) const { return bits >> layer.Index() & 1; }
    LayerMask operator~() const { return {~bits}; }
};

} // namespace engine
