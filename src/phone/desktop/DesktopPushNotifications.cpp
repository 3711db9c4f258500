/*
 * Registration is answered inside Initialize itself, so a listener must be attached beforehand.
 */
#include "phone/desktop/DesktopPushNotifications.h"

#include "phone/desktop/DesktopDevice.h"

namespace phone {

void DesktopPushNotifications::Initialize() {
    onRegistered.Invoke("Desktop", Get<DesktopDevice>().KeptId("push"));
}

} // namespace phone
