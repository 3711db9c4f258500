// The data files under assets/, read into structs with Fields or into messages.
#pragma once

#include "sandbox/store/Fields.h"

#include <map>

namespace sandbox {

/// Each throws a DataError.
WireValue ParseJson(std::string_view text);
WireValue ReadJsonFile(std::string_view file);
using ServerTexts = std::map<std::string, std::string>;
/// The texts of every file in sandbox/texts/LANGUAGE, by language; English fills each language's gaps.
std::map<std::string, ServerTexts> ReadServerTexts();

/// `file` is such as "sandbox/levels.json".
template <class T>
T ReadTable(std::string_view file, Match match = Match::Exact) {
    try {
        return FromTree<T>(ReadJsonFile(file), match);
    } catch (const std::runtime_error& error) {
        throw DataError(std::string(file) + ": " + error.what());
    }
}

/// The content of `T::file`, read once.
template <class T>
const T& Table() {
    static const T table = ReadTable<T>(T::file);
    return table;
}

} // namespace sandbox
