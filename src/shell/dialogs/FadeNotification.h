// The coloured notice that fades by itself. In red, it is how every failed call is reported.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/NoticeBehaviour.h"

namespace KorvelithGo {

class FadeNotification final : public NoticeBehaviour {
public:
    static constexpr Color Ok = Color::Hex(0x50B10D);
    static constexpr Color Error = Color::Hex(0xE4403D);

    static void Show(const std::string& text) { Show(text, Ok, 2.5f, 3.5f); }
    static void ShowQuick(const std::string& text) { Show(text, Ok, 0.7f, 1.1f); }
    static void Show(const std::string& text, Color colour, float startFadeInSeconds, float destroyInSeconds);
    static void ShowError(const std::string& text);
    /// `call.OnFail(FadeNotification::ShowError)`
    static void ShowError(Ptr<FServiceError> error);
    static bool IsShown();
    static void CloseInstance();

    Ref<Text> Label;
    Ref<Box> background;

private:
    static FadeNotification& Instance();
};

} // namespace KorvelithGo
