/*
 * Hooks a click on the object's Button to opening the configured web address through the phone's
 * link service; an object without a Button is left alone.
 */
#include "game/profile/info/SiteLinkComponent.h"

#include "engine/ui/Button.h"
#include "phone/Links.h"
#include "util/BuildSettings.h"
#include "util/Log.h"

namespace KorvelithGo {

void SiteLinkComponent::OnCreate() {
    if (auto* button = Object().TryGet<Button>()) button->onClick.AddListener(Bind(this, &SiteLinkComponent::OnClick));
}

void SiteLinkComponent::OnClick() {
    const std::string address(BuildSettings::webSite);
    Log::d("OpenURL: " + address);
    phone::Get<phone::Links>().Open(address);
}

} // namespace KorvelithGo
