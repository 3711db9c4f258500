/*
 * Shows the simulated phone's sheets as dialogs on a canvas of their own. PresentPhoneSheets
 * installs the presenter, which builds an object for each sheet and leaves behind a way to
 * withdraw it. A press on a choice removes the dialog and reports the index of that choice.
 */
#include "app/PhoneSheets.h"

#include "phone/desktop/DesktopSheets.h"
#include "shell/kit/Kit.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {
namespace {

std::string Said(const std::string& key, const phone::Sheet& sheet) {
    // Title and text get the same arguments, so either may use them.
    return LocalizationManager::GetLocalizedValue(
        key, std::vector<engine::FormatArg>(sheet.arguments.begin(), sheet.arguments.end()));
}

/// A choice that no text names is a name, as an account's.
std::string Chosen(const std::string& choice) {
    return LocalizationManager::GetLocalizedValueOrNull(choice).value_or(choice);
}

void BuildSheet(GameObject& root, const phone::Sheet& sheet) {
    kit::Nodes choices;
    for (size_t index = 0; index < sheet.choices.size(); ++index) {
        // The last choice is the one that declines, and this is tested first: a single choice gets
        // the plain text button. Three become primary, secondary and text.
        const bool declines = index + 1 == sheet.choices.size();
        const kit::Node button = declines     ? kit::TextButton()
                                 : index == 0 ? kit::PrimaryButton()
                                              : kit::SecondaryButton();
        choices.push_back(button.Says(Chosen(sheet.choices[index]))
                              .Named(fmt::format("Choice{}", index))
                              .OnClick([&root, index, answer = sheet.onAnswer] {
                                  // Removed before the answer runs, as that may present the next
                                  // sheet.
                                  root.Destroy();
                                  answer(index);
                              }));
    }
    kit::Sheet(kit::ScreenCanvas(root, "Canvas", kit::order::phone),
               {
                   kit::Badge(kit::softInk, "phone.simulated"),
                   kit::Header(kit::Title().Says(Said(sheet.title, sheet)),
                               {kit::Body().Says(Said(sheet.text, sheet)).Inked(kit::softInk)}),
                   kit::Column(choices),
               });
}

} // namespace

void PresentPhoneSheets() {
    phone::Get<phone::DesktopSheets>().presenter = [](const phone::Sheet& sheet) {
        GameObject& root = GameObject::Create("PhoneSheet", [&](GameObject& made) { BuildSheet(made, sheet); });
        // Replaced with each sheet, so it concerns the latest. The reference turns false once the
        // object is gone, and withdrawing an answered sheet does nothing.
        phone::Get<phone::DesktopSheets>().withdraw = [shown = Ref<GameObject>(root)] {
            if (shown) shown->Destroy();
        };
    };
}

} // namespace KorvelithGo
