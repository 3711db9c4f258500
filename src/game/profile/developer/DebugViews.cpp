/*
 * Builds the developer page with one button for each entry of DebugPanel::Commands(), so a new
 * entry in that table gets its button with no change here.
 */
#include "game/profile/ProfileViews.h"
#include "game/profile/developer/DebugPanel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

void BuildDebug(GameObject& root) {
    auto& panel = root.Add<DebugPanel>();
    kit::Nodes buttons;
    for (const DebugPanel::Command& command : DebugPanel::Commands())
        buttons.push_back(kit::SecondaryButton()
                              .Says(std::string(command.name))
                              .Named(std::string(command.name))
                              .OnClick(command.run));
    // Empty space as high as the footer, so the last command can be scrolled clear of the close
    // button.
    buttons.push_back(kit::Space(kit::footerHeight));
    kit::Page(root, {
                        kit::Header(kit::Title().Says("Developer")),
                        kit::Scroll(kit::Column(std::move(buttons)).Spacing(kit::step).Padding(kit::margin)),
                        kit::CloseButton(Bind(&panel, &DebugPanel::Hide)),
                    });
}

} // namespace

void RegisterDebugViews() {
    Prefabs::ui.debugPanel.Register(BuildDebug);
}

} // namespace KorvelithGo
