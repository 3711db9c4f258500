// The shell's answers to what server calls and sign-in ask of the screens.
#pragma once

#include "service/ServiceScreens.h"

namespace KorvelithGo {

class ShellScreens final : public ServiceScreens {
public:
    ShellScreens() { Install(this); }

    void ShowMessage(const std::string& text, Action onClosed) override;
    void ShowErrorNotice(const std::string& text) override;
    bool ShowLoadingError(const std::string& key, bool warn) override;
    void ShowLoginScreen() override;
    void ShowWorldScreen() override;
    void ShowAvatarScreen() override;
    bool HasWorldScreen() const override;
    void ClearContext() override;
};

} // namespace KorvelithGo
