#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/NewsDialog.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/dialogs/ToastDialog.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

void BuildModal(GameObject& root) {
    auto& dialog = root.Add<ModalDialog>();
    kit::Dialog(root, {
                          kit::Medallion("help"),
                          kit::Scroll(kit::Body().Into(dialog.label)),
                          kit::EqualRow({
                              kit::SecondaryButton().Named("No").OnBackKey().Into(dialog.buttonNo).Into(dialog.noLabel),
                              kit::PrimaryButton().Named("Yes").Into(dialog.buttonYes).Into(dialog.yesLabel),
                          }),
                      });
}

void BuildToast(GameObject& root) {
    auto& dialog = root.Add<ToastDialog>();
    kit::Dialog(root, {
                          kit::Medallion("information-variant"),
                          kit::Title().Into(dialog.title),
                          kit::Scroll(kit::Body().Into(dialog.label)),
                          kit::PrimaryButton().Named("Ok").OnBackKey().Into(dialog.buttonOk).Into(dialog.buttonText),
                      });
}

void BuildTextInput(GameObject& root) {
    auto& dialog = root.Add<TextInputDialog>();
    kit::Dialog(root,
                {
                    kit::Heading().Into(dialog.Prompt),
                    kit::Field().Into(dialog.TextInput),
                    kit::EqualRow({
                        kit::SecondaryButton("key.button.cancel.pure")
                            .Named("Cancel")
                            .OnBackKey()
                            .OnClick(Bind(&dialog, &TextInputDialog::OnCancel)),
                        kit::PrimaryButton("key.button.ok").Named("Ok").OnClick(Bind(&dialog, &TextInputDialog::Ok)),
                    }),
                });
    dialog.TextInput->onSubmit.AddListener(Bind(&dialog, &TextInputDialog::Ok));
}

void BuildNews(GameObject& root) {
    auto& dialog = root.Add<NewsDialog>();
    dialog.longBodyParagraphTemplate = kit::Body().Left().Markup().MinSize(0, kit::gap).Named("Paragraph").AsTemplate();
    kit::Dialog(
        root,
        {
            kit::Medallion("newspaper", kit::dungeon),
            kit::Title().Into(dialog.titleText),
            kit::Scroll(kit::Body().Left().Markup().Into(dialog.bodyText)).Into(dialog.bodyScroll),
            kit::Scroll(kit::Column().Spacing(kit::step).Into(dialog.longBodyContainer)).Into(dialog.longBodyScroll),
            kit::PrimaryButton("key.button.acquainted").Named("Ok").OnBackKey().Into(dialog.buttonNotified),
        });
}

} // namespace

void RegisterPromptViews() {
    Prefabs::ui.modalDialog.Register(BuildModal);
    Prefabs::ui.toastDialog.Register(BuildToast);
    Prefabs::ui.TextInputDialog.Register(BuildTextInput);
    Prefabs::ui.newsDialog.Register(BuildNews);
}

} // namespace KorvelithGo
