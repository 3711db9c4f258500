// The graphics device of the open window, and the state that it draws with.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string>

namespace engine::gpu {

/// Pixels of a framebuffer, from its bottom left.
struct Area {
    Vec2i origin{0}, size{0};

    bool operator==(const Area&) const = default;
};

enum class Faces : uint8_t { Both, Clockwise, Anticlockwise };

struct State {
    bool blend = true; ///< colours are premultiplied, so an alpha of 0 adds light
    bool depthTest = false;
    bool depthWrite = false;
    Faces faces = Faces::Both; ///< those that are drawn

    bool operator==(const State&) const = default;
};

struct Counts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Nothing but IsOpen and Generation may be called while there is no window.
class Device {
public:
    static bool IsOpen() { return Generation() != 0; }
    /// Differs for each window that is opened; 0 while there is none.
    static uint32_t Generation();
    static std::string Name();
    /// Whether the processor does the drawing, so that every pixel counts.
    static bool IsSoftware();
    static int LargestTexture();

    /// Passes on only what has changed.
    static void Apply(const State& state);
    /// Confines drawing and clearing to `area`, and maps clip space onto it.
    static void SetViewport(const Area& area);
    /// Confines them further, until the next viewport.
    static void SetScissor(const Area& area);
    static void ClearColor(Color color);
    static void ClearDepth();
    /// Waits until everything has been drawn.
    static void Finish();

    static inline Counts counts;

private:
    friend class Context;

    static void Open();
    static void Close();
};

/// Keeps the device open; the window holds one for as long as its OpenGL context is current.
class Context {
public:
    Context() { Device::Open(); }
    Context(const Context&) = delete;
    ~Context() { Device::Close(); }
};

} // namespace engine::gpu
