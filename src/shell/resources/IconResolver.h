// Turns a picture name that the server sent into a picture: a shipped interface picture, or a download over http(s).
// Nothing else: a name that would reach outside the interface's pictures counts as a missing picture.
#pragma once

#include "engine/render/Texture.h"
#include "util/Prelude.h"

#include <string>
#include <string_view>

namespace KorvelithGo {

namespace IconResolver {

using OnIcon = Callback<void(TexturePtr)>;

/// Whether it starts with "http://" or "https://", in any case.
bool IsWebAddress(std::string_view name);
/// A relative path under "UI/" made of letters, digits, '_', '-' and '.', with no ".." step; without an extension.
bool IsCatalogueName(std::string_view name);
/// The shipped picture, or null for a name outside the catalogue or one that no picture has. Reports nothing.
TexturePtr Resolve(std::string_view name);
/// A catalogue picture is handed over at once (null when missing); a web address is downloaded, and `onIcon` runs
/// only when a picture arrives. Bind `onIcon` to its owner.
void Load(const std::string& name, OnIcon onIcon);

} // namespace IconResolver

} // namespace KorvelithGo
