#include "phone/desktop/DesktopPhone.h"

#include "phone/desktop/DesktopDevice.h"
#include "phone/desktop/DesktopLinks.h"
#include "phone/desktop/DesktopScreen.h"
#include "phone/desktop/DesktopSharing.h"
#include "phone/desktop/DesktopVibrator.h"

namespace phone {

void Phone::AddPlatformFacilities() {
    Add<DesktopDevice>();
    Add<DesktopLinks>();
    Add<DesktopScreen>();
    Add<DesktopSharing>();
    Add<DesktopVibrator>();
}

void ConnectToDesktop() {
    Get<DesktopDevice>().AdoptUserLocale();
    Get<DesktopLinks>().opener = "xdg-open";
    Get<DesktopSharing>().usesClipboard = true;
}

} // namespace phone
