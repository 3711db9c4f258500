// The banner with a title and a message, which stays until it is closed.
#pragma once

#include "shell/dialogs/NoticeBehaviour.h"

namespace KorvelithGo {

class IngameNotification : public NoticeBehaviour {
public:
    static void Show(const std::string& title, const std::string& message);
    static bool IsShown();
    static void CloseInstance();

    Ref<Text> Title, Message;
    /// Whether a finger anywhere on the screen closes it.
    bool closeOnClick = true;

    void OnFrame() override;

private:
    static IngameNotification& Instance();
};

} // namespace KorvelithGo
