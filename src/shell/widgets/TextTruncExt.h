// Shortens the Text on its object with "..." until it fits its width.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

/// It remembers nothing, so a newly assigned text is judged afresh. One of fewer than four characters stays whole.
class TextTruncExt final : public Component {
public:
    void OnLateFrame() override;
};

} // namespace KorvelithGo
