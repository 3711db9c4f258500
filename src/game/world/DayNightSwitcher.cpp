/*
 * Three triggers lead to one decision: enabling applies it at once, a repeating routine checks
 * again, and regaining focus checks outside that rhythm. Each asks DayNightHelper about the
 * current location, or about none when it is unknown, and hands the answer to Apply. Apply keeps
 * the last answer and touches the materials only when it changes.
 */
#include "game/world/DayNightSwitcher.h"

#include "engine/render/Camera.h"
#include "game/world/ControllerEnvtMats.h"
#include "game/world/LocationManager.h"
#include "shell/GameContext.h"
#include "util/DayNightHelper.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void DayNightSwitcher::CopyMaterial(Material& dest, const Material& source, bool copyFloat) {
    // Read before the copy, which overwrites them. With `copyFloat` true these two numbers of
    // `dest` survive; with false they come from `source` like the rest.
    const float power = dest.GetNumber("_FresnelPower"), fade = dest.GetNumber("_Fade");
    dest.CopyPropertiesFrom(source);
    if (!copyFloat) return;
    dest.SetNumber("_FresnelPower", power);
    dest.SetNumber("_Fade", fade);
}

void DayNightSwitcher::OnEnable() {
    // The day's colours come from the day's look, not from the scene: a scene that is already dark would otherwise
    // make its night the day.
    Apply(DayNightHelper::IsNight(GameContext::i && GameContext::i->locationManager
                                      ? GameContext::i->locationManager->currentLocation
                                      : std::nullopt));
    SmartCoroutine::IntervalExecute(this, Bind(this, &DayNightSwitcher::CheckDayNight), firstCheckAfter, checkEvery);
}

void DayNightSwitcher::OnFocus(bool focused) {
    // An inactive object is left alone, since OnEnable decides afresh when it comes back.
    if (focused && Object().IsActive()) StartRoutine(CheckDayNight());
}

Routine DayNightSwitcher::CheckDayNight() {
    const LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    Apply(DayNightHelper::IsNight(locations ? locations->currentLocation : std::nullopt));
    co_return;
}

void DayNightSwitcher::Apply(bool night) {
    // Empty before the first decision, so the first call applies a look whether it is day or
    // night; a plain bool would skip the one it started with.
    if (_prevNight == night) return;
    _prevNight = night;
    if (camera) camera->fog.color = night ? nightFog : dayFog;
    if (envMats) envMats->fresnelCol = night ? nightFrenel : dayFrenel;
    const WorldSceneSettings& look = night ? nigth : day;
    // A material missing on either side is passed over. The scene's own material is changed in
    // place, so nothing that draws with it has to be given a new one.
    const auto copy = [](const MaterialPtr& dest, const MaterialPtr& source, bool copyFloat) {
        if (dest && source) CopyMaterial(*dest, *source, copyFloat);
    };
    copy(defaultSettings.ground, look.ground, true);
    copy(defaultSettings.roadsOutline, look.roadsOutline, false);
    copy(defaultSettings.roads, look.roads, false);
    copy(defaultSettings.sky, look.sky, false);
    copy(defaultSettings.grass, look.grass, true);
    copy(defaultSettings.roof, look.roof, false);
    copy(defaultSettings.water, look.water, true);
    copy(defaultSettings.avatarGalo, look.avatarGalo, false);
}

} // namespace KorvelithGo
