// What server calls and sign-in need of the screens. The shell implements it, and installs it before the first call.
#pragma once

#include "util/Prelude.h"

#include <string>

namespace KorvelithGo {

class ServiceScreens : public Tracked {
public:
    static void Install(Ref<ServiceScreens> screens);
    /// Throws when none is installed.
    static ServiceScreens& Get();

    /// The one-button message. Its button closes it and then runs `onClosed`.
    virtual void ShowMessage(const std::string& text, Action onClosed) = 0;
    /// The red fading notice.
    virtual void ShowErrorNotice(const std::string& text) = 0;
    /// The loading screen's error line; false when there is no loading screen.
    virtual bool ShowLoadingError(const std::string& key, bool warn) = 0;
    /// The sign-in dialog in the form that cannot be closed.
    virtual void ShowLoginScreen() = 0;

    /// Without a fade.
    virtual void ShowWorldScreen() = 0;
    /// Fades to avatar creation, sets it up, and closes the terms of use if they are open.
    virtual void ShowAvatarScreen() = 0;
    virtual bool HasWorldScreen() const = 0;

    /// Forgets the signed-in user: runs SessionReset, and destroys the screens and panels.
    virtual void ClearContext() = 0;
};

} // namespace KorvelithGo
