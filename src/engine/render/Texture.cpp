/*
 * Holds pixels in memory until they are first bound, then sends them to the device. Load merely
 * finds the resource; asking for the size, the opacity or the pixels, or binding, decodes it.
 * Decode and Adopt fill mutable members, so that const questions can trigger them. A render target
 * has a surface instead and no pixels of its own.
 */
#include "engine/render/Texture.h"

#include "engine/core/Logger.h"
#include "engine/storage/Resources.h"

#include <map>

namespace engine {
namespace {

// Works on four bytes a pixel, alpha last. Adding 127 rounds to the nearest: 200 at alpha 128
// gives 25727 / 255 = 100.
void Premultiply(std::span<uint8_t> bytes) {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4)
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = uint8_t((bytes[channel] * bytes[pixel + 3] + 127) / 255);
}

bool HasNoTransparency(std::span<const uint8_t> bytes) {
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        if (bytes[alpha] != 255) return false;
    return !bytes.empty();
}

} // namespace

TexturePtr Texture::Load(std::string_view path) {
    // The table shares ownership, so a loaded texture outlives its users. A missing path is not
    // remembered and is looked for again at the next call.
    static std::map<std::string, TexturePtr, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    // The order decides when several exist: an SVG wins over a PNG, and that over a JPEG.
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        const std::string resource = std::string(path) + extension;
        if (!Resources::Exists(resource)) continue;
        const TexturePtr texture(new Texture(std::string(path)));
        texture->_resource = resource;
        return loaded[texture->_name] = texture;
    }
    Resources::ReportMissing(path);
    return nullptr;
}

TexturePtr Texture::FromPicture(Picture picture, std::string name) {
    TexturePtr texture(new Texture(std::move(name)));
    texture->Adopt(std::move(picture));
    return texture;
}

TexturePtr Texture::RenderTarget(Vec2i size) {
    TexturePtr texture(new Texture("render target"));
    texture->_size = glm::max(size, 1);
    texture->_surface = std::make_unique<gpu::Surface>();
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromPicture(Picture({1, 1}, colors::white), "white");
    return white;
}

Vec2i Texture::Size() const {
    if (!_size) Decode();
    return *_size;
}

bool Texture::IsOpaque() const {
    if (!_size) Decode();
    return _opaque;
}

const Picture& Texture::Pixels() const {
    Decode();
    // Keeps later uploads from dropping the pixels. If one has dropped them already, the line
    // above decodes them anew.
    _keepsPixels = true;
    return _pixels;
}

void Texture::SetPixels(Picture picture) {
    // The resource must be forgotten, or Upload would drop the new pixels and a later Decode would
    // bring back the old picture.
    _resource.clear();
    _surface.reset();
    Adopt(std::move(picture));
    _stale = _edited = true;
}

void Texture::SetWrap(Wrap wrap) {
    _wrap = wrap;
    if (_bitmap) _bitmap.SetRepeating(wrap == Wrap::Repeat);
}

void Texture::Bind(int unit) {
    _shown = true;
    // Until the surface has a result, the target binds a one-pixel bitmap of its own.
    if (_surface && _surface->Result()) return _surface->Result().Bind(unit);
    if (_stale || !_bitmap) Upload();
    _bitmap.Bind(unit);
}

// Does nothing while pixels are present or when there is no resource. An unreadable picture
// becomes a single pixel, so that callers still get a size.
void Texture::Decode() const {
    if (_resource.empty() || !_pixels.IsEmpty()) return;
    std::optional<Picture> picture = Picture::Decode(Resources::ReadBytes(_resource).value_or(Bytes()));
    if (!picture) Logger::Error("The picture " + _resource + " cannot be read");
    Adopt(picture ? std::move(*picture) : Picture({1, 1}));
}

void Texture::Adopt(Picture picture) const {
    _pixels = std::move(picture);
    _size = _pixels.Size();
    _opaque = HasNoTransparency(_pixels.Bytes());
}

void Texture::Upload() {
    Decode();
    // Dropped pixels leave the size and opacity known. Pixels that stay are copied, so the flip
    // and the premultiplication below do not reach them.
    Picture picture = _resource.empty() || _keepsPixels ? _pixels : std::exchange(_pixels, {});
    if (picture.IsEmpty()) picture = Picture({1, 1});
    // Texture coordinates start at the bottom left, so the bottom row has to come first.
    picture.FlipRows();
    if (!_opaque) Premultiply(picture.Bytes());
    _bitmap = gpu::Bitmap(picture.Size(), gpu::Bitmap::Format::Rgba, gpu::Bitmap::Filter::Mipmapped, picture.Bytes());
    _bitmap.SetRepeating(_wrap == Wrap::Repeat);
    _stale = false;
}

} // namespace engine
