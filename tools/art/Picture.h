// A picture in memory, and its PNG form.
#pragma once

#include "tools/art/Basics.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Rows run from the top; colours are not premultiplied.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = colors::clear);
    /// `colorAt` gets the middle of each pixel, from (0, 0) at the top left to (1, 1).
    static Picture Drawn(int width, int height, const std::function<Color(Vec2)>& colorAt);
    static Picture FromPng(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Lays a colour over a pixel; outside the picture nothing happens.
    void Blend(int x, int y, Color color);
    void Draw(const Picture& top, int left = 0, int upper = 0);
    /// How much of the picture is covered, from 0 to 1.
    float Coverage() const;

    /// Its shape in one colour.
    [[nodiscard]] Picture Silhouette(Color color) const;
    /// With a line of `width` pixels around its shape.
    [[nodiscard]] Picture Outlined(float width, Color color) const;
    std::string ToPng() const;

private:
    int _width = 0, _height = 0;
    std::vector<glm::u8vec4> _pixels;
};

} // namespace art
