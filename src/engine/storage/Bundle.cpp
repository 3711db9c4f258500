/*
 * Parses a bundle from the front of its bytes. The helpers shorten the view they are given and
 * hand back what they removed, or nothing when too few bytes remain, and one such failure rejects
 * the whole bundle.
 */
#include "engine/storage/Bundle.h"

namespace engine {
namespace {

/// Each takes its part off the front of `rest`.
std::optional<ByteView> Take(ByteView& rest, size_t size) {
    if (size > rest.size()) return std::nullopt;
    return std::exchange(rest, rest.subspan(size)).first(size);
}

std::optional<size_t> TakeNumber(ByteView& rest) {
    const std::optional<ByteView> bytes = Take(rest, 4);
    if (!bytes) return std::nullopt;
    size_t number = 0;
    // The bytes 00 00 01 02 give 258.
    for (const uint8_t byte : *bytes)
        number = number << 8 | byte;
    return number;
}

std::optional<ByteView> TakeMeasured(ByteView& rest) {
    const std::optional<size_t> size = TakeNumber(rest);
    return size ? Take(rest, *size) : std::nullopt;
}

} // namespace

std::optional<Bundle> ReadBundle(ByteView bytes) {
    if (AsText(Take(bytes, 4).value_or(ByteView())) != "KVB1") return std::nullopt;
    const std::optional<size_t> count = TakeNumber(bytes);
    if (!count) return std::nullopt;

    Bundle bundle;
    // A huge count reserves no memory: the loop stops at the first entry whose bytes run out.
    for (size_t entry = 0; entry < *count; ++entry) {
        const std::optional<ByteView> name = TakeMeasured(bytes);
        const std::optional<ByteView> content = name ? TakeMeasured(bytes) : std::nullopt;
        if (!content) return std::nullopt;
        // When a name comes twice, the first content stays.
        bundle.try_emplace(std::string(AsText(*name)), content->begin(), content->end());
    }
    return bytes.empty() ? std::optional(std::move(bundle)) : std::nullopt;
}

} // namespace engine
