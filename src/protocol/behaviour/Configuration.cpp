/*
 * Looks up recipe levels in the configuration and computes MD5 hashes over encoded data.
 */
#include "engine/format/Crypto.h"
#include "protocol/SerializerContext.h"
#include "protocol/encoding/FOutputStream.h"
#include "protocol/messages/FConfig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace KorvelithGo {

Ptr<FRecipeConfig> FConfig::FindRecipeConfig(RecipeType recipeName, int level) const {
    const auto levels = recipes.ValueOr(recipeName);
    // Levels count from 1 and the list from 0: with three levels, 1 to 3 are found, while 0 and 4
    // give null.
    return level >= 1 && level <= std::ssize(levels) ? levels.at(level - 1) : nullptr;
}

Ptr<FRecipeConfig> FConfig::GetRecipeConfig(RecipeType recipeName, int level) const {
    Ptr<FRecipeConfig> found = FindRecipeConfig(recipeName, level);
    if (!found) throw std::out_of_range(fmt::format("The configuration has no level {} of {}", level, recipeName));
    return found;
}

Bytes FConfig::GetMd5Hash() const {
    FOutputStream stream;
    // The class id goes in as one byte ahead of the fields, so it is part of what is hashed.
    stream.WriteStatic(std::int8_t(classId));
    WriteExternal(stream);
    return engine::crypto::Md5(stream.TakeBytes());
}

Bytes FConfig::GetMd5HashAsSbyte(const WireValue& data) {
    return engine::crypto::Md5(SerializerContext::PORTAL.Serialize(data));
}

} // namespace KorvelithGo
