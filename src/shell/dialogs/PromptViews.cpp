/*
 * Builds the widget trees of six prompts and registers a builder for each under its prefab. A
 * builder adds the dialog's component to the root and then describes the tree, where Into stores
 * the parts the dialog needs in its references. Those references can be used once kit::Dialog has
 * run, which is why listeners and masking are set after it. The buttons of the modal, toast and
 * news prompts get no action here, since it changes with every Show, while the other three dialogs
 * bind fixed methods once.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/NewsDialog.h"
#include "shell/dialogs/PutBuildingDialog.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/dialogs/ToastDialog.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The back key presses No, so leaving the question that way does not agree to the action.
void BuildModal(GameObject& root) {
    auto& dialog = root.Add<ModalDialog>();
    // Both buttons fill two references, told apart by type: a Ref<Button> for the press and a
    // Ref<Text> for the caption, which gets no text here.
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
    // The single button also takes the back key, so leaving that way runs the caller's callback
    // too.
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
    // Submitting in the field does the same as pressing the button.
    dialog.TextInput->onSubmit.AddListener(Bind(&dialog, &TextInputDialog::Ok));
}

void BuildPutBuilding(GameObject& root) {
    auto& dialog = root.Add<PutBuildingDialog>();
    // Apply leaves the dialog open, as OnApply does not hide it; closing is left to the caller's
    // action. The hint and the field share the column stored in passwordRow, so they appear and
    // vanish together.
    kit::Dialog(
        root,
        {
            kit::Medallion("map-marker-plus"),
            kit::Title("key.putBuilding.title"),
            kit::SettingRow("key.putBuilding.shared", kit::Checkbox().Named("Shared").Into(dialog.sharedCheckbox)),
            kit::Column({
                            kit::Caption("key.putBuilding.password.hint").Inked(kit::softInk),
                            kit::Field("key.putBuilding.password").Named("Password").Into(dialog.passwordInputField),
                        })
                .Spacing(kit::step)
                .Into(dialog.passwordRow),
            kit::EqualRow({
                kit::SecondaryButton("key.button.cancel.pure")
                    .Named("Cancel")
                    .OnBackKey()
                    .OnClick(Bind(&dialog, &DialogBehaviour::Hide)),
                kit::PrimaryButton("key.putBuilding.apply")
                    .Named("Apply")
                    .OnClick(Bind(&dialog, &PutBuildingDialog::OnApply)),
            }),
        });
    // The tick is looked up by the name kit::Checkbox gives it. Inactive parts are searched too,
    // since an unchecked box hides its tick and the search would miss it.
    dialog.checkMark = &root.Find("Tick", Search::IncludeInactive)->Get<Text>();
    dialog.passwordInputField->SetMasked(true);
    // The new value is dropped because OnToggleChanged reads the checkbox itself.
    dialog.sharedCheckbox->onValueChanged.AddListener(Bind(&dialog, [&dialog](bool) { dialog.OnToggleChanged(); }));
}

void BuildPassword(GameObject& root) {
    auto& dialog = root.Add<PasswordDialog>();
    // Both buttons end in Hide. The difference is that Cancel first clears onClose, so the back
    // key, which presses Cancel, does not try a password.
    kit::Dialog(
        root, {
                  kit::Medallion("lock"),
                  kit::Title("key.password.title"),
                  kit::Field("key.putBuilding.password").Named("Password").Into(dialog.passwordInputField),
                  kit::EqualRow({
                      kit::SecondaryButton("key.button.cancel.pure")
                          .Named("Cancel")
                          .OnBackKey()
                          .OnClick(Bind(&dialog, &PasswordDialog::Cancel)),
                      kit::PrimaryButton("key.button.ok").Named("Ok").OnClick(Bind(&dialog, &PasswordDialog::Confirm)),
                  }),
              });
    dialog.passwordInputField->SetMasked(true);
    dialog.passwordInputField->onSubmit.AddListener(Bind(&dialog, [&dialog](const std::string&) { dialog.Confirm(); }));
}

void BuildNews(GameObject& root) {
    auto& dialog = root.Add<NewsDialog>();
    // Made apart from the dialog's tree, as a pattern for the paragraphs of articles with links.
    // The minimum height keeps a paragraph without text from collapsing, so a blank one still
    // shows as a gap.
    dialog.longBodyParagraphTemplate = kit::Body().Left().Markup().MinSize(0, kit::gap).Named("Paragraph").AsTemplate();
    // Both bodies are built, each in its own scroll view, and NewsDialog::Show then activates the
    // one that suits the text.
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

// ToastDialog::Instance and NewsDialog::Instance ask for their panels by these same entries, so a
// builder must add the component type its entry is fetched as.
void RegisterPromptViews() {
    Prefabs::ui.modalDialog.Register(BuildModal);
    Prefabs::ui.toastDialog.Register(BuildToast);
    Prefabs::ui.TextInputDialog.Register(BuildTextInput);
    Prefabs::ui.newsDialog.Register(BuildNews);
    Prefabs::ui.putBuildingPanel.Register(BuildPutBuilding);
    Prefabs::ui.passwordPanel.Register(BuildPassword);
}

} // namespace KorvelithGo
