/*
 * Keeps a picture as one row-by-row array of eight-bit RGBA pixels, with At and Set converting
 * from and to float colours. Draw calls Blend for each pixel, and Outlined builds on Draw. The PNG
 * functions hand the whole array to libpng and throw its message on failure.
 */
#include "tools/art/Picture.h"

#include <png.h>

#include <stdexcept>

namespace art {
namespace {

glm::u8vec4 Pack(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace

Picture::Picture(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(size_t(width) * height, Pack(fill)) {}

Picture Picture::Drawn(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Set(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    return picture;
}

Picture Picture::FromPng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error(image.message);
    // Asks libpng to convert whatever the file holds to four bytes a pixel, the layout of
    // `_pixels`. The zero stride below means rows without gaps.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, picture._pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return picture;
}

std::string Picture::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = uint32_t(_width),
                    .height = uint32_t(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write sets `size` to the bytes used, and the string is
    // cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, 0);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

Color Picture::At(int x, int y) const {
    const glm::u8vec4 pixel = _pixels[size_t(y) * _width + x];
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

void Picture::Set(int x, int y, Color color) {
    _pixels[size_t(y) * _width + x] = Pack(color);
}

void Picture::Blend(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || color.a <= 0) return;
    const Color below = At(x, y);
    // Over a clear pixel the weight is color.a / color.a = 1, so the colour stored there does not
    // tint the result; over an opaque one it is color.a.
    const float alpha = color.a + below.a * (1 - color.a);
    Set(x, y, Lerp(below, color, color.a / alpha).WithAlpha(alpha));
}

void Picture::Draw(const Picture& top, int left, int upper) {
    for (int y = 0; y < top._height; ++y)
        for (int x = 0; x < top._width; ++x)
            Blend(left + x, upper + y, top.At(x, y));
}

float Picture::Coverage() const {
    float covered = 0;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            covered += At(x, y).a;
    return covered / float(_width * _height);
}

Picture Picture::Silhouette(Color color) const {
    Picture shape(_width, _height, color);
    for (size_t i = 0; i < _pixels.size(); ++i)
        shape._pixels[i].a = uint8_t(float(_pixels[i].a) * color.a);
    return shape;
}

Picture Picture::Outlined(float width, Color color) const {
    // Has the line's colour everywhere with no alpha, so `stamp` has only alpha to raise.
    Picture result(_width, _height, color.WithAlpha(0));
    const int reach = int(width) + 1;
    const auto alphaAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= _width || y >= _height ? 0 : _pixels[size_t(y) * _width + x].a;
    };
    const auto stamp = [&](int x, int y, float radius) {
        for (int row = std::max(y - reach, 0); row <= std::min(y + reach, _height - 1); ++row) {
            for (int column = std::max(x - reach, 0); column <= std::min(x + reach, _width - 1); ++column) {
                uint8_t& alpha = result._pixels[size_t(row) * _width + column].a;
                // The greatest value wins, so overlapping stamps do not add up. With a width of 2
                // around an opaque pixel the radius is 3: full up to distance 2, then fading to
                // none at 3.
                alpha = std::max(alpha, ToByte(Clamp01(radius - glm::length(Vec2(column - x, row - y))) * color.a));
            }
        }
    };
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (alphaAt(x, y) == 0) continue;
            // Pixels with four opaque neighbours lie inside and need no stamp. Outside the picture
            // counts as clear, so a shape's pixels on the border are stamped too.
            const int around = std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)});
            if (around < 255) stamp(x, y, width + float(alphaAt(x, y)) / 255);
        }
    }
    result.Draw(*this);
    return result;
}

} // namespace art
