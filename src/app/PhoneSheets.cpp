#include "app/PhoneSheets.h"

#include "phone/desktop/DesktopSheets.h"
#include "shell/kit/Kit.h"

namespace KorvelithGo {
namespace {

void BuildSheet(GameObject& root, const phone::Sheet& sheet) {
    kit::Nodes choices;
    for (size_t index = 0; index < sheet.choices.size(); ++index) {
        const bool declines = index + 1 == sheet.choices.size();
        const kit::Node button = declines     ? kit::TextButton()
                                 : index == 0 ? kit::PrimaryButton()
                                              : kit::SecondaryButton();
        choices.push_back(button.Says(sheet.choices[index])
                              .Named(fmt::format("Choice{}", index))
                              .OnClick([&root, index, answer = sheet.onAnswer] {
                                  root.Destroy();
                                  answer(index);
                              }));
    }
    kit::Sheet(kit::ScreenCanvas(root, "Canvas", kit::order::phone),
               {
                   kit::Badge(kit::softInk, "phone.simulated"),
                   kit::Header(kit::Title().Says(sheet.title), {kit::Body().Says(sheet.text).Inked(kit::softInk)}),
                   kit::Column(choices),
               });
}

} // namespace

void PresentPhoneSheets() {
    phone::Get<phone::DesktopSheets>().presenter = [](const phone::Sheet& sheet) {
        GameObject& root = GameObject::Create("PhoneSheet", [&](GameObject& made) { BuildSheet(made, sheet); });
        phone::Get<phone::DesktopSheets>().withdraw = [shown = Ref<GameObject>(root)] {
            if (shown) shown->Destroy();
        };
    };
}

} // namespace KorvelithGo
