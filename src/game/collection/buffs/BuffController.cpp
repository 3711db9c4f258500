/*
 * Keeps a panel for each buff worth showing and refreshes its countdown once a second.
 * UpdateLabels takes each displayable type's times from the player state, and
 * UpdateBuffProgressbars creates, updates or removes its panel, with buffPanels as the record of
 * those that exist. Times are reckoned from the moment of the last player state, so the countdown
 * runs on without a new one. Subclasses change the list of types, the visibility limit, the first
 * delay and some icons.
 */
#include "game/collection/buffs/BuffController.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/buffs/BuffRules.h"
#include "game/world/BuildingController.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuff.h"
#include "protocol/messages/FConfig.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/TextureResources.h"
#include "shell/widgets/Tooltip.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/TimeSpanEx.h"
#include "state/UserProfile.h"

#include <cmath>

namespace KorvelithGo {

void BuffTemplate::SetData(TexturePtr texture) {
    icon->SetTexture(std::move(texture));
    icon->Object().SetActive(true);
}

void BuffTemplate::UpdateProgress(const std::string& timerText, float, bool frozen) {
    timer->SetText(timerText);
    freezeOverlay->SetActive(frozen);
}

void BuffController::OnStart() {
    // The timer starts with the component and keeps its one-second period; subclasses shorten just
    // the wait before the first run.
    Every(1, Bind(this, &BuffController::UpdateLabels), FirstDelay());
}

void BuffController::OnEnable() {
    EventBus::SUPERVISION_CHANGED.Subscribe(Bind(this, &BuffController::OnSuperVisionChanged));
}

void BuffController::OnDisable() {
    EventBus::SUPERVISION_CHANGED.Unsubscribe(Bind(this, &BuffController::OnSuperVisionChanged));
}

// A panel's disabled overlay and tooltip are fixed when it is made, and for SUPER_VISION they
// depend on whether a centre is set. Updating alone would leave them stale, so the panels are
// removed and built anew. If UpdateLabels returns early, they come back on a later tick.
void BuffController::OnSuperVisionChanged(const Ptr<GeoCoords>&) {
    RemoveAll();
    UpdateLabels();
}

void BuffController::RemoveAll() {
    for (auto& [type, panel] : buffPanels)
        if (panel) panel->Destroy();
    buffPanels.clear();
}

std::vector<BuffType> BuffController::GetDisplayableBuffs() const {
    return WorldScreenBuffs();
}

// Both bounds are exclusive. With a limit of 60 seconds, 59999 ms left is shown and 60000 is not,
// so a long buff gets its panel once it has run down below the limit.
bool BuffController::shouldBeVisible(double leftTimeMs) const {
    const double longest = double(UserProfile::config->worldScreenBuffDisplayMaxDurationTimeSeconds) * 1000;
    return leftTimeMs > 0 && leftTimeMs < longest;
}

Ptr<FBuff> BuffController::FindBuff(BuffType buffType) {
    const std::vector<Ptr<FBuff>>& buffs = UserProfile::avaUpdate->buffs;
    // Walks from the end, so that of several buffs of one type the last is found; null entries are
    // passed over.
    for (auto buff = buffs.rbegin(); buff != buffs.rend(); ++buff)
        if (*buff && (*buff)->buffType == buffType) return *buff;
    return nullptr;
}

void BuffController::UpdateLabels() {
    // Without a player state's time there is nothing to count from, so this check comes before the
    // state is dereferenced. A hidden object skips the work until a tick finds it active.
    if (UserProfile::avaUpdateTime <= 0 || !Object().IsActive()) return;
    const FAvaUpdate& player = *UserProfile::avaUpdate;
    bool changed = false;
    for (const BuffType type : GetDisplayableBuffs()) {
        if (type == BuffType::INCENCE) {
            // Incense has no activation time of its own here, so it is derived: 2400 ms left of a
            // duration of 1800 gives 600, and once the time left is within the duration the result
            // is zero or below.
            changed |= UpdateBuffProgressbars(type, double(player.incenseLeftTime), double(player.incenseDuration),
                                              double(player.incenseLeftTime - player.incenseDuration), 0, true);
        } else if (type == BuffType::SUPER_VISION) {
            changed |=
                UpdateBuffProgressbars(type, double(player.superVisionLeftTime), double(player.superVisionDuration), -1,
                                       0, player.superVisionCenter != nullptr);
        } else if (const Ptr<FBuff> buff = FindBuff(type)) {
            changed |= UpdateBuffProgressbars(type, double(buff->timeLeft), double(buff->duration),
                                              double(buff->timeToActivation), buff->valuePercent, true);
        } else {
            // A type absent from the state is still passed on with no time left, so that a panel
            // it had before can be removed.
            changed |= UpdateBuffProgressbars(type, 0, 1, 0, 0, true);
        }
    }
    // The container is updated when a panel was added or removed, not on every tick of the
    // countdown.
    if (changed && WorldContext::i) WorldContext::i->UpdateRightWidgetContainer();
}

// Brings one type's panel in line with its times and returns whether a panel was created or
// removed; a mere change of the timer's text returns false.
bool BuffController::UpdateBuffProgressbars(BuffType buffType, double remainingTimeMs, double durationMs,
                                            double timeToActivation, int valuePercent, bool enabled) {
    // The times are as of the last player state, so the real time passed since then goes in with
    // them.
    const BuffMoment moment =
        MomentOf(remainingTimeMs, durationMs, timeToActivation, Time::Real() - UserProfile::avaUpdateTime);
    const auto shown = buffPanels.find(buffType);
    const bool exists = shown != buffPanels.end() && shown->second;
    // StaysVisible can keep a panel that the time limit would hide, so removal needs both
    // conditions to fail.
    if (shouldBeVisible(moment.leftMs) || StaysVisible(buffType, durationMs)) {
        GameObject& panel = exists ? *shown->second : createBuffPanel(buffType, durationMs, valuePercent, enabled);
        panel.Get<BuffTemplate>().UpdateProgress(TimeSpanEx::formatTimer(moment.leftMs), 0, moment.frozen);
        return !exists;
    }
    if (!exists) return false;
    // Destroyed first, as erasing the entry invalidates the iterator that leads to the panel.
    shown->second->Destroy();
    buffPanels.erase(shown);
    // The end of this buff also clears the building controller's cached states. It happens on the
    // removal of the panel, so it depends on the type having been shown.
    if (buffType == BuffType::PERSONAL_STOP_FIELD && WorldContext::i && WorldContext::i->buildingController)
        WorldContext::i->buildingController->ClearStateCache();
    return true;
}

// Makes the panel and records it under its type, which lets the next tick find it instead of
// making another. The value and the enabled flag are captured here, like the duration, and stay
// the same until the panel is rebuilt.
GameObject& BuffController::createBuffPanel(BuffType buffType, double durationMs, int valuePercent, bool enabled) {
    GameObject& panel = buffTemplate.Instantiate(container.Get());
    panel.SetName(std::string(EnumName(buffType)));
    panel.SetActive(true);
    buffPanels[buffType] = panel;
    auto& buff = panel.Get<BuffTemplate>();
    assignBuffIconTexture(buff, buffType);
    if (buffType == BuffType::SYSTEM_MAINTENANCE) buff.background->SetColor(SystemColor);
    // The duration is the one known now, as the indicator is made.
    const int durationSec = int(std::trunc(durationMs / 1000));
    const Ref<BuffTemplate> shownBuff = buff;
    buff.button->onClick.AddListener(Bind(&buff, [shownBuff, buffType, durationSec, valuePercent, enabled] {
        // The overlay is read at the tap, so the tooltip follows the current frozen state although
        // its other values are fixed.
        shownBuff->tooltip->Show(shownBuff->freezeOverlay->IsActiveSelf()
                                     ? Localized("key.buff.tooltip.frozen")
                                     : GetBuffText(buffType, durationSec, valuePercent, enabled));
    }));
    buff.DisabledOverlay->SetActive(!enabled);
    return panel;
}

// Tries three sources in turn: the item's picture for the three types named here, then the
// recipe's for a type that has one, and otherwise the buff's own sprite.
TexturePtr BuffController::GetIconTexture(BuffType buffType) {
    switch (buffType) {
    case BuffType::SUPER_VISION: return Sprites::GetItemByName(ItemType::SUPER_VISION);
    case BuffType::EXPERIENCE_BOOSTER: return Sprites::GetItemByName(ItemType::EXPERIENCE_BOOSTER);
    case BuffType::INCENCE: return Sprites::GetItemByName(ItemType::INCENSE);
    default: break;
    }
    if (const std::optional<RecipeType> recipe = RecipeOf(buffType)) return Sprites::GetRecipeByName(EnumName(*recipe));
    return Sprites::GetBuff(buffType);
}

std::string BuffController::GetBuffText(BuffType buffType, int durationSec, int valuePercent, bool enabled) {
    // This text takes no numbers, so it returns before the arguments are put together.
    if (buffType == BuffType::RANGE_EXTENDER) return LocalizedTitles::ArtifactDescription("ARTIFACT_INCREASE_RANGE_1");
    const std::string& group = UserProfile::avaUpdate->incenseGenMonstersGroupName;
    // An empty group name gives empty text; a name without a translation is used as it stands.
    const std::string groupText =
        group.empty() ? "" : LocalizationManager::GetLocalizedValueOrNull(group).value_or(group);
    const BuffText text = TextOf(buffType, durationSec, valuePercent, enabled, groupText);
    std::vector<FormatArg> arguments;
    for (const std::string& argument : text.arguments)
        arguments.emplace_back(argument);
    // Where the value is a count, as of the extra items that stops give, the text takes its form.
    return LocalizedCount(text.key, valuePercent, arguments);
}

void BuffController::LoadArtifactInto(BuffTemplate& buff, ArtifactName artifact) {
    // The texture arrives through a callback, and SetData then sets the icon and activates it.
    Prefabs::textures().LoadArtifactByName(
        artifact, Bind(&buff, [&buff](TexturePtr texture) { buff.SetData(std::move(texture)); }));
}

void BuffController::assignBuffIconTexture(BuffTemplate& buff, BuffType buffType) {
    if (buffType == BuffType::RANGE_EXTENDER) return LoadArtifactInto(buff, ArtifactName::ARTIFACT_INCREASE_RANGE_1);
    buff.SetData(GetIconTexture(buffType));
}

// Handles one more artifact and leaves the rest to the base, which has its own artifact case;
// without that call the other types would get no icon.
void BuffControllerInAccount::assignBuffIconTexture(BuffTemplate& buff, BuffType buffType) {
    if (buffType == BuffType::RADAR_IMPROVE) return LoadArtifactInto(buff, ArtifactName::ARTIFACT_RADAR_IMPROVE);
    BuffController::assignBuffIconTexture(buff, buffType);
}

// A fixed list in place of the world screen's. Types are visited in this order, so panels made in
// the same update are created in it too.
std::vector<BuffType> BuffControllerInAccount::GetDisplayableBuffs() const {
    return {BuffType::ACTIVATION_RADIUS_IMPROVE, BuffType::RADAR_IMPROVE, BuffType::BEST_BALL_LUCK};
}

std::vector<BuffType> BuffControllerInCreature::GetDisplayableBuffs() const {
    return {BuffType::EXPERIENCE_BOOSTER};
}

std::vector<BuffType> BuffControllerInWizard::GetDisplayableBuffs() const {
    return {BuffType::ATTACKER_CP_BOOST};
}

} // namespace KorvelithGo
