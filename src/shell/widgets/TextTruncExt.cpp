/*
 * Works once per late frame: it rebuilds the layout so that the measured width is current, then
 * shortens the text.
 */
#include "shell/widgets/TextTruncExt.h"

#include "engine/format/Strings.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace KorvelithGo {

void TextTruncExt::OnLateFrame() {
    constexpr int cut = 4;
    Text& label = Object().Get<Text>();
    LayoutPass::Rebuild(Object());
    const float room = label.Frame().Size().x;
    // Each round drops four characters and adds three dots: "Dragonfly" becomes "Drago...", then
    // "Drag...".
    while (label.PreferredWidth() > room + 0.5f && strings::Length(label.GetText()) >= cut)
        label.SetText(strings::Left(label.GetText(), strings::Length(label.GetText()) - cut) + "...");
}

} // namespace KorvelithGo
