// Numbers as text, in the formats that Format.h lists. Each throws FormatError for one that it does not know.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

} // namespace engine
