#include "service/LanguageReporting.h"

#include "protocol/messages/FClientInfo.h"
#include "service/Identifiers.h"
#include "service/Services.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

void ReportLanguage(Language language) {
    if (UserProfile::UserId()) Services::player.ChangeLanguage(ToString(language));
    Identifiers::ClientInfo()->language = ToString(language);
}

} // namespace

void RegisterLanguageReporting() {
    if (!LocalizationManager::onLanguageChosen.HasListener(ReportLanguage))
        LocalizationManager::onLanguageChosen.AddListener(ReportLanguage);
}

} // namespace KorvelithGo
