// Keeps the Text on its object showing one key, in the language in force.
#pragma once

#include "util/Prelude.h"

#include <string>

namespace KorvelithGo {

class LocalizedText final : public Component {
public:
    /// Call it after changing the key. It does nothing while the key is empty, or the language is changing.
    void Localize();

    std::string key;
    /// In upper case.
    bool capitel = false;

    void OnCreate() override;
    void OnStart() override { Localize(); }
    void OnDestroy() override;
};

} // namespace KorvelithGo
