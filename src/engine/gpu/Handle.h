// Owns one object on the graphics device.
#pragma once

#include "engine/gpu/Device.h"

#include <utility>

namespace engine::gpu {

/// It turns false when its window closes, and may safely outlive it.
class Handle {
public:
    enum class Kind : uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { Swap(other); }
    Handle& operator=(Handle other) noexcept {
        Swap(other);
        return *this;
    }
    ~Handle();

    explicit operator bool() const { return _name != 0 && _generation == Device::Generation(); }
    uint32_t Name() const { return _name; }

private:
    void Swap(Handle& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_generation, other._generation);
        std::swap(_kind, other._kind);
    }

    uint32_t _name = 0;
    uint32_t _generation = 0;
    Kind _kind = Kind::Buffer;
};

} // namespace engine::gpu
