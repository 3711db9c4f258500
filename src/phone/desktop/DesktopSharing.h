// Shares a text by putting it on the clipboard.
#pragma once

#include "phone/Sharing.h"

#include <vector>

namespace phone {

class DesktopSharing : public Sharing {
public:
    std::vector<std::string> shared;
    bool usesClipboard = false;

    void Share(const std::string& text) override;
};

} // namespace phone
