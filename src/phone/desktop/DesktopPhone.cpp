/*
 * Registers the desktop's facilities with the phone and, for a run with a player, switches three
 * of them over to the user's own desktop. ConnectToDesktop looks up facilities that
 * AddPlatformFacilities adds, so it belongs after it.
 */
#include "phone/desktop/DesktopPhone.h"

#include "phone/desktop/DesktopBackCamera.h"
#include "phone/desktop/DesktopBrowser.h"
#include "phone/desktop/DesktopDevice.h"
#include "phone/desktop/DesktopErrorReporter.h"
#include "phone/desktop/DesktopFacebookAuth.h"
#include "phone/desktop/DesktopGoogleAuth.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "phone/desktop/DesktopLinks.h"
#include "phone/desktop/DesktopLocation.h"
#include "phone/desktop/DesktopPushNotifications.h"
#include "phone/desktop/DesktopRewardedAds.h"
#include "phone/desktop/DesktopScreen.h"
#include "phone/desktop/DesktopSharing.h"
#include "phone/desktop/DesktopSheets.h"
#include "phone/desktop/DesktopVibrator.h"

namespace phone {

void Phone::AddPlatformFacilities() {
    Add<DesktopBackCamera>();
    Add<DesktopBrowser>();
    Add<DesktopDevice>();
    Add<DesktopErrorReporter>();
    Add<DesktopFacebookAuth>();
    Add<DesktopGoogleAuth>();
    Add<DesktopGyroscope>();
    Add<DesktopLinks>();
    Add<DesktopLocation>();
    Add<DesktopPushNotifications>();
    Add<DesktopRewardedAds>();
    Add<DesktopScreen>();
    Add<DesktopSharing>();
    Add<DesktopSheets>();
    Add<DesktopVibrator>();
}

void ConnectToDesktop() {
    Get<DesktopDevice>().AdoptUserLocale();
    Get<DesktopLinks>().opener = "xdg-open";
    // While this flag is off, Share only appends to its list, so a run that never comes through
    // here leaves the user's clipboard as it was.
    Get<DesktopSharing>().usesClipboard = true;
}

} // namespace phone
