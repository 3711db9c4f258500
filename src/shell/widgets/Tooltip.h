// A bubble of text that the next touch closes. One shows at a time.
#pragma once

#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class Tooltip final : public DialogBehaviour {
public:
    /// Of the text; a longer one shrinks.
    static constexpr float MaxHeight = 300;

    void Show(const std::string& message);
    void Show() override;
    void Close();

    Ref<Text> text;
    /// Goes on pointing at its place when the bubble has to move aside.
    Ref<RectTransform> tip;

    void OnFrame() override;

private:
    void KeepOnScreen();

    static inline Ref<Tooltip> _currentTooltip;
    Vec2 _shift{0}; // from where its view put it
};

} // namespace KorvelithGo
