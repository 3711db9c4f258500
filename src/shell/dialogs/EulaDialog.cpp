/*
 * Shows the agreements listed in the configuration and records their acceptance in the settings.
 * ShowDialog makes a new dialog, Initialize fills it with a linked row for each agreement, and
 * Accept stores the key that lets later calls pass straight on.
 */
#include "shell/dialogs/EulaDialog.h"

#include "engine/storage/Settings.h"
#include "protocol/messages/FConfig.h"
#include "service/telemetry/ClientTracking.h"
#include "service/telemetry/Funnel.h"
#include "shell/GameContext.h"
#include "shell/dialogs/LicenceDialog.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizedText.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

// Accepted tests only that this key exists, not its value. Another name would ask everyone again.
constexpr std::string_view acceptedKey = "EulaDialogShown";

} // namespace

void EulaDialog::ShowDialog(bool viewOnly) {
    // The funnel still gets its ready step when no dialog is needed.
    if (!viewOnly && Accepted()) return Funnel::Fire(FunnelEvent::F_13_READY_TO_PLAY);

    if (i && !i->IsActive()) i->Object().Destroy(); // a closed one is never shown again
    i = Prefabs::ui.eulaDialog.Instantiate(GameContext::i->globalPanelsContainer.Get()).Get<EulaDialog>();
    i->Initialize();
    if (viewOnly)
        i->HideAcceptButton();
    else
        Funnel::Fire(FunnelEvent::F_12_SHOW_EULA);
}

bool EulaDialog::Accepted() {
    return Settings::HasKey(acceptedKey);
}

void EulaDialog::Initialize() {
    for (const auto& [name, address] : UserProfile::config->eula) {
        GameObject& row = agreementTemplate.Instantiate(container.Get());
        LicenceDialog::LinkTo(row, address);
        LocalizedText& caption = *row.FindInChildren<LocalizedText>();
        // An agreement named "terms" gets the key "eula.terms.text". The key must be set before
        // Localize is called.
        caption.key = "eula." + name + ".text";
        caption.Localize();
    }
}

// Viewing has nothing to accept, so the close button takes over as the way out.
void EulaDialog::HideAcceptButton() {
    acceptButton->SetActive(false);
    closeButton->SetActive(true);
    title->SetActive(false);
}

void EulaDialog::Accept() {
    Settings::SetInt(acceptedKey, 1);
    Funnel::Fire(FunnelEvent::F_13_READY_TO_PLAY);
    ClientTracking::LicenceShown().Fire();
    Close();
}

} // namespace KorvelithGo
