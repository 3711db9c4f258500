/*
 * Turns JSON files from the data folder into the same trees of values that stored records use, so
 * FromTree can fill structs from either. The server's texts are gathered by language from several
 * files, checked for duplicates, and then completed from English.
 */
#include "sandbox/store/Tables.h"

#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path DataFolder() {
    return engine::Files::InstallFolder() / "sandbox-data";
}

WireValue TreeOf(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    // Asked before is_number, which is true of integers too: 3 becomes an int64_t and 3.5 a
    // double.
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();

    WireCollection collection{json.is_object() ? ClassId::Map : ClassId::List};
    for (const auto& member : json.items()) {
        // An array's items have their index as key, so only an object's keys are kept. {"a": 1}
        // becomes the two items "a" and 1.
        if (json.is_object()) collection.items.emplace_back(member.key());
        collection.items.push_back(TreeOf(member.value()));
    }
    return collection;
}

} // namespace

WireValue ParseJson(std::string_view text) {
    try {
        return TreeOf(Json::parse(text));
    } catch (const Json::exception& error) {
        // The library's exceptions are not std::runtime_error, which is what ReadTable catches to
        // put the file's name in front.
        throw DataError(error.what());
    }
}

WireValue ReadJsonFile(std::string_view file) {
    const std::optional<std::string> text = engine::Files::ReadText(DataFolder() / file);
    if (!text) throw DataError("it cannot be read");
    return ParseJson(*text);
}

std::map<std::string, ServerTexts> ReadServerTexts() {
    std::map<std::string, ServerTexts> languages;
    // Every entry here is taken as a language's folder, and every entry inside as a table, so
    // neither level may hold anything else.
    for (const auto& folder : std::filesystem::directory_iterator(DataFolder() / "sandbox/texts")) {
        ServerTexts& all = languages[folder.path().filename().string()];
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            auto texts = ReadTable<ServerTexts>(
                (std::filesystem::path("sandbox/texts") / folder.path().filename() / file.path().filename()).string());
            // Moves over only the keys that `all` lacks, so whatever stays in `texts` is a
            // duplicate.
            all.merge(texts);
            if (!texts.empty()) throw DataError("two files have the text " + texts.begin()->first);
        }
    }
    const auto english = languages.find("English");
    if (english == languages.end()) throw DataError("the server's texts lack English");
    // A language lacking a text has the English one.
    for (auto& [language, texts] : languages)
        texts.insert(english->second.begin(), english->second.end());
    return languages;
}

} // namespace sandbox
