/*
 * Builds the sign-in dialog and the terms dialog as trees of kit nodes, and hands the two builders
 * to Prefabs. Each builder adds its component to the root first, because the nodes below it store
 * the objects they make in that component's fields through Into and bind their taps to its
 * methods. The components then work on those fields alone, so a node without its Into leaves a
 * field unfilled.
 */
#include "shell/dialogs/DialogViews.h"
#include "shell/dialogs/EulaDialog.h"
#include "shell/dialogs/LoginController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizedText.h"
#include "util/BuildSettings.h"

namespace KorvelithGo {
namespace {

// The arguments are taken by value and moved on, since each is used once. A row that needs nothing
// at its end, such as the device row, leaves `trailing` out.
kit::Node ProviderRow(std::string glyph, Color color, std::string key, kit::Nodes trailing = {}) {
    return kit::ListRow(kit::Medallion(std::move(glyph), color, 96), {kit::Body(std::move(key)).Bold()},
                        std::move(trailing));
}

// Takes the field by reference so that Into can fill it. LoginController::OnShow later switches
// that object on or off by the current sign-in type.
kit::Node Tick(Ref<GameObject>& field) {
    return kit::Glyph("check-circle").Inked(kit::action).Named("Check").Into(field);
}

void BuildLogin(GameObject& root) {
    auto& login = root.Add<LoginController>();
    kit::Sheet(root,
               {
                   kit::Header(kit::Title("auth.login.title"), {kit::Body().Inked(kit::softInk).Into(login.Label)}),
                   kit::Column({
                       ProviderRow("google", kit::fire, "auth.login.google", {Tick(login.GoogleCheck)})
                           .Named("Google")
                           .OnClick(Bind(&login, &LoginController::StartGoogleSignIn))
                           .Into(login.GoogleBtn),
                       ProviderRow("facebook", kit::water, "auth.login.facebook", {Tick(login.FbCheck)})
                           .Named("Facebook")
                           .OnClick(Bind(&login, &LoginController::StartFacebookSignIn))
                           .Into(login.FbBtn),
                       ProviderRow("apple", kit::ink, "auth.login.apple", {Tick(login.AppleCheck)})
                           .Named("Apple")
                           .OnClick(Bind(&login, &LoginController::StartAppleSignIn))
                           .Into(login.AppleBtn),
                       ProviderRow("cellphone", kit::action, "auth.login.device")
                           .Named("Device")
                           .OnClick(Bind(&login, &LoginController::StartDeviceSignIn))
                           .Into(login.DeviceRow),
                   }),
                   kit::CloseButton(Bind(&login, &LoginController::Hide)).Into(login.CloseBtnRow),
               });

    // With no session there is nothing behind it to dim.
    GameObject& scenery = kit::Backdrop(std::string(Prefabs::sprites.loadingBackground.path)).BuildUnder(root);
    // The scenery and the title are built after the sheet, then moved to neighbouring places among
    // the root's children. The scenery goes first, as both indices count the same siblings.
    scenery.SetSiblingIndex(1);
    GameObject& name = kit::Hero()
                           .Says(std::string(BuildSettings::releaseTitle))
                           .FontSize(1.25f * kit::heroSize)
                           .Outlined()
                           .Docked(anchor::top, kit::margin, 4 * kit::margin)
                           .BuildUnder(root);
    name.SetSiblingIndex(2);
    // OnShow sets both on every showing, from the form that is open, so neither needs hiding here.
    login.FullScreenObjs = {scenery, name};
}

// The row template is made once and copied by EulaDialog::Initialize for each agreement. That
// method looks up a LocalizedText inside the copy and uses it unchecked, so the row's body must
// keep that component.
void BuildEula(GameObject& root) {
    auto& dialog = root.Add<EulaDialog>();
    dialog.agreementTemplate =
        kit::ListRow(kit::Glyph("file-document").Inked(kit::softInk), {kit::Body().With<LocalizedText>()},
                     {kit::Glyph("open-in-new", 48).Inked(kit::deepAction)})
            .Pressable()
            .Named("Agreement")
            .AsTemplate();
    // The close button starts hidden, which leaves accepting as the way out. HideAcceptButton
    // swaps the two for a dialog that is only for viewing.
    kit::Dialog(
        root,
        {
            kit::Header(kit::Title("eula.title"), {kit::Body("eula.intro").Inked(kit::softInk)}).Into(dialog.title),
            kit::Scroll(kit::Column().Into(dialog.container)),
            kit::PrimaryButton("eula.accept")
                .Named("Accept")
                .OnClick(Bind(&dialog, &EulaDialog::Accept))
                .Into(dialog.acceptButton),
            kit::CloseButton(Bind(&dialog, &EulaDialog::Close)).Hidden().Into(dialog.closeButton),
        });
}

} // namespace

// Passes the functions themselves; each is given the root it has to fill.
void RegisterAccountViews() {
    Prefabs::ui.loginPanel.Register(BuildLogin);
    Prefabs::ui.eulaDialog.Register(BuildEula);
}

} // namespace KorvelithGo
