// Everything that the server tunes.
#pragma once

#include "protocol/gen/FConfigBase.h"

namespace KorvelithGo {

class WireValue;

class FConfig final : public Gen::FConfigBase {
public:
    /// The stored setting that holds the `mapVersion` of the cached map tiles.
    static constexpr const char* MAP_VERSION_PREF = "MAP_VERSION_PREF";

    /// Levels count from 1. Throws for a recipe or level that the configuration lacks.
    Ptr<FRecipeConfig> GetRecipeConfig(RecipeType recipeName, int level) const;
    /// Absent where `GetRecipeConfig` throws.
    Ptr<FRecipeConfig> FindRecipeConfig(RecipeType recipeName, int level) const;

    /// The fingerprint by which the server tells whether our copy is current.
    Bytes GetMd5Hash() const;
    /// The 16 bytes of the MD5 digest of a value's encoding.
    static Bytes GetMd5HashAsSbyte(const WireValue& data);
};

} // namespace KorvelithGo
