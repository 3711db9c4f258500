#include "game/magic/Register.h"

#include "game/magic/AltarController.h"
#include "game/magic/MagicViews.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FSpellCastDone.h"

namespace KorvelithGo {
namespace {

/// Every altar's details that the server sends refresh the open altar.
void OnAltarDetails(const Ptr<FAltarDetails>& details) {
    if (AltarController* altar = AltarController::Existing()) altar->UpdateDetails(details);
}

void OnSpellCastDone(const Ptr<FSpellCastDone>&) {
    if (AltarController* altar = AltarController::Existing()) altar->OnSpellCastDone(nullptr);
}

} // namespace

void RegisterMagic() {
    RegisterMagicViews();
    UpdateHandlers::Add<FAltarDetails>(OnAltarDetails);
    UpdateHandlers::Add<FSpellCastDone>(OnSpellCastDone);
}

} // namespace KorvelithGo
