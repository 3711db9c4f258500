/*
 * Keeps reduced copies of small pictures in an atlas, one for each size in which they are shown.
 * `Get` finds the entry of a texture and the copy of the wanted size, or has `Reduce` make it from
 * averaged pixels. `Trim` forgets the entries when the atlas reports a trim, so that later calls
 * make their copies anew.
 */
#include "engine/paint/PictureAtlas.h"

#include <algorithm>

namespace engine {
namespace {

/// Sides in pixels.
constexpr int largestSource = 640, largestCopy = 320;
/// A picture that has been shown in more sizes than this is probably growing or shrinking, and makes do with halvings.
constexpr size_t exactCopies = 6;

int LongerSide(Vec2i size) {
    return std::max(size.x, size.y);
}

Vec2i SmallestHalving(Vec2i size, Vec2i atLeast) {
    // For 256 by 256 and at least 50 by 50 this stops at 64, since 32 would be too small.
    // `atLeast` must be above 0 on some axis or the loop wouldn't end; `Get` clamps it to 1.
    while (size.x / 2 >= atLeast.x && size.y / 2 >= atLeast.y)
        size /= 2;
    return size;
}

/// The mean of the pixels under a rectangle, premultiplied and from 0 to 255.
Vec4 Average(const Picture& picture, const Rect& area) {
    const Vec2i first(area.min), end = glm::min(Vec2i(glm::ceil(area.max)), picture.Size());
    const std::span<const uint8_t> bytes = picture.Bytes();
    Vec4 sum(0);
    for (int y = first.y; y < end.y; ++y) {
        const float height = std::min(float(y + 1), area.max.y) - std::max(float(y), area.min.y);
        for (int x = first.x; x < end.x; ++x) {
            const float width = std::min(float(x + 1), area.max.x) - std::max(float(x), area.min.x);
            const uint8_t* pixel = &bytes[size_t(y * picture.Size().x + x) * 4];
            // A pixel counts by the share of it that is covered, and its colour by its alpha. An
            // opaque red pixel beside a clear one averages to 127.5 in both red and alpha.
            sum += Vec4(pixel[0], pixel[1], pixel[2], 255) * (float(pixel[3]) * width * height);
        }
    }
    return sum / (255 * area.Width() * area.Height());
}

/// Rows from the bottom up, with the edge repeated once all round.
std::vector<uint8_t> Reduce(const Picture& picture, Vec2i size) {
    const Vec2 step = Vec2(picture.Size()) / Vec2(size);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(size.x + 2) * size_t(size.y + 2) * 4);
    for (int y = size.y; y >= -1; --y)
        for (int x = -1; x <= size.x; ++x) {
            // The clamping repeats the edge for cells at -1 and at `size`, which is why `Get` asks
            // for a tile larger by 2.
            const Vec2 cell = glm::clamp(Vec2i(x, y), Vec2i(0), size - 1);
            const Vec4 mean = glm::min(Average(picture, {cell * step, (cell + 1.f) * step}) + 0.5f, 255.f);
            for (int channel = 0; channel < 4; ++channel)
                bytes.push_back(uint8_t(mean[channel]));
        }
    return bytes;
}

} // namespace

std::optional<AtlasTile> PictureAtlas::Get(const TexturePtr& texture, Vec2 shownSize) {
    if (texture->IsRenderTarget() || texture->IsEdited()) return std::nullopt;
    const Vec2i source = texture->Size();
    // A copy is never larger than its source.
    const Vec2i wanted = glm::clamp(Vec2i(RoundToInt(shownSize.x), RoundToInt(shownSize.y)), Vec2i(1), source);
    if (LongerSide(source) > largestSource || LongerSide(wanted) > largestCopy) return std::nullopt;

    Entry& entry = _entries[texture.get()];
    // This also sets up a new entry, whose pointer starts out expired.
    if (entry.texture.expired()) entry = {texture};
    auto& copies = entry.copies;
    auto copy = std::ranges::find(copies, wanted, &Copy::size);
    if (copy != copies.end()) return copy->tile;

    const Vec2i size = copies.size() < exactCopies ? wanted : SmallestHalving(source, wanted);
    // The halving may have been made for another size before.
    copy = std::ranges::find(copies, size, &Copy::size);
    if (copy == copies.end()) copy = copies.insert(copy, {size, _atlas.Add(size + 2, Reduce(texture->Pixels(), size))});
    return copy->tile;
}

void PictureAtlas::Trim() {
    if (_atlas.Trim()) _entries.clear();
}

} // namespace engine
