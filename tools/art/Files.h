// Whole files, read and written. Both throw on failure.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace art {

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folder as needed. A file that already holds these bytes is left alone, so nothing is remade from it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace art
