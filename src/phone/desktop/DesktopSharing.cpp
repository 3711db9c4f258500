/*
 * Records each text before the clipboard is tried, so a failed copy costs a warning but not the
 * record.
 */
#include "phone/desktop/DesktopSharing.h"

#include "engine/core/Logger.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>

namespace phone {

void DesktopSharing::Share(const std::string& text) {
    shared.push_back(text);
    if (usesClipboard && SDL_SetClipboardText(text.c_str()) != 0)
        engine::Logger::Warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
}

} // namespace phone
