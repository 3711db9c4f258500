/*
 * Sorts a picture name into one of two paths. A web address starts a coroutine that downloads and
 * decodes it; any other name must pass the catalogue's check before the shipped resources are
 * searched.
 */
#include "shell/resources/IconResolver.h"

#include "engine/net/Http.h"
#include "engine/storage/Resources.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace KorvelithGo::IconResolver {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool IsNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool HasPicture(std::string_view name) {
    // Catalogue names carry no extension, so each of these is tried.
    constexpr std::array extensions{".png", ".jpg", ".jpeg", ".svg"};
    return std::ranges::any_of(
        extensions, [&](const char* extension) { return engine::Resources::Exists(std::string(name) + extension); });
}

Routine Download(std::string url, OnIcon onIcon) {
    const engine::HttpReply reply = co_await engine::Http::Send({.url = url});
    if (reply.networkError || !reply.IsSuccess()) {
        Log::w("Failed to load quest icon " + url + ": " + reply.error.value_or("no picture"));
        co_return;
    }
    std::optional<engine::Picture> picture = engine::Picture::Decode(reply.body);
    if (!picture) {
        Log::w("Failed to load quest icon " + url + ": no picture");
        co_return;
    }
    onIcon(engine::Texture::FromPicture(std::move(*picture), url));
}

} // namespace

bool IsWebAddress(std::string_view name) {
    return StartsWithNoCase(name, "http://") || StartsWithNoCase(name, "https://");
}

bool IsCatalogueName(std::string_view name) {
    if (!name.starts_with("UI/") || name.ends_with('/')) return false;
    size_t start = 0;
    // Checks the name step by step. "UI/a" gives "UI" and "a", then start becomes 5, past the size
    // of 4, and the loop ends. "UI//a" fails on its empty step and "UI/../a" on "..", but
    // "UI/a..b" passes, as the dots are only part of a name.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view step = name.substr(start, end - start);
        if (step.empty() || step == "." || step == ".." || !std::ranges::all_of(step, IsNameCharacter)) return false;
        start = end + 1;
    }
    return true;
}

TexturePtr Resolve(std::string_view name) {
    // The name is checked first, so a path outside the catalogue is not even looked up.
    if (!IsCatalogueName(name) || !HasPicture(name)) return nullptr;
    return engine::Texture::Load(name);
}

void Load(const std::string& name, OnIcon onIcon) {
    if (IsWebAddress(name)) {
        // Download takes the address by value, because the coroutine outlives this call and
        // perhaps the caller's string.
        SmartCoroutine::StartGlobal(Download(name, std::move(onIcon)));
        return;
    }
    TexturePtr icon = Resolve(name);
    // An empty name gives null without a warning.
    if (!icon && !name.empty()) Log::w("No picture in the catalogue for " + name);
    onIcon(std::move(icon));
}

} // namespace KorvelithGo::IconResolver
