// What the player uses from the bag (incense, super vision, the experience booster) and the artifacts worn.

#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/rules/Artifacts.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Incense.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

namespace sandbox {

namespace {

// Turns bag items and worn artifacts into timed effects and reports them to the client. The Use
// methods check the request, spend the item or start the cool-down, change Effects or add a buff,
// and answer with a fresh avatar update. FillAvatar is registered as a hook that copies the
// running effects and active artifacts into such an update. Durations are seconds in the ItemRules
// table and are multiplied by 1000 to match call.now.
struct ItemRules {
    static constexpr std::string_view file = "sandbox/items.json";

    int64_t incenseSeconds = 0, superVisionSeconds = 0, boosterSeconds = 0;
    int boosterPercent = 0;
    int artifactSlots = 0;
    int extenderCooldownSeconds = 0, extenderSeconds = 0, extenderPercent = 0;
    std::vector<ArtifactName> stocked; ///< worn by a stocked player

    void Fields(auto&& field) {
        field("incenseSeconds", incenseSeconds);
        field("superVisionSeconds", superVisionSeconds);
        field("boosterSeconds", boosterSeconds);
        field("boosterPercent", boosterPercent);
        field("artifactSlots", artifactSlots);
        field("extenderCooldownSeconds", extenderCooldownSeconds);
        field("extenderSeconds", extenderSeconds);
        field("extenderPercent", extenderPercent);
        field("stocked", stocked);
    }
};

const ItemRules& Rules() {
    return Table<ItemRules>();
}

/// One more use prolongs a running effect.
void Prolong(int64_t now, int64_t& start, int64_t& end, int64_t milliseconds) {
    // An effect that has run out starts afresh at now, while a running one keeps its start. At now
    // 1000, adding 3000 to an effect from 0 to 5000 gives 0 to 8000; one that ended at 900 becomes
    // 1000 to 4000.
    if (end <= now) start = end = now;
    end += milliseconds;
}

Ptr<FAvaUpdate> UseIncense(Call& call) {
    Take(call, {.items = {{ItemType::INCENSE, 1}}});
    Effects& effects = call.Own<Effects>();
    // Must come before Prolong, after which the incense would count as running. Only fresh incense
    // resets the period; a prolonged one keeps its place.
    if (!effects.IncenseRuns(call.now)) effects.incensePeriod = -1;
    Prolong(call.now, effects.incenseStart, effects.incenseEnd, Rules().incenseSeconds * 1000);
    return BuildAvaUpdate(call);
}

Ptr<FAvaUpdate> UseSuperVision(Call& call, Ptr<GeoCoords> where) {
    // Checked before Take, so a missing or impossible place costs no item. The limits themselves,
    // 85 and 180 degrees, are allowed.
    Require(where && std::isfinite(where->latitude) && std::isfinite(where->longitude) &&
            std::abs(where->latitude) <= 85 && std::abs(where->longitude) <= 180);
    Take(call, {.items = {{ItemType::SUPER_VISION, 1}}});
    Effects& effects = call.Own<Effects>();
    Prolong(call.now, effects.visionStart, effects.visionEnd, Rules().superVisionSeconds * 1000);
    // There is one centre only: another use during a running vision prolongs it and also moves it
    // to the new place.
    effects.visionLatitude = where->latitude;
    effects.visionLongitude = where->longitude;
    return BuildAvaUpdate(call);
}

Ptr<FAvaUpdate> UseBooster(Call& call) {
    Take(call, {.items = {{ItemType::EXPERIENCE_BOOSTER, 1}}});
    AddBuff(call, BuffType::EXPERIENCE_BOOSTER, Rules().boosterPercent, Rules().boosterSeconds * 1000);
    return BuildAvaUpdate(call);
}

// Tells apart the artifacts that are used on demand, which UseExtender requires and Switch
// refuses.
bool IsExtender(ArtifactName name) {
    return name == ArtifactName::ARTIFACT_INCREASE_RANGE_1 || name == ArtifactName::ARTIFACT_INCREASE_RANGE_6;
}

Ptr<FAvaUpdate> UseExtender(Call& call) {
    Artifacts& artifacts = call.Own<Artifacts>();
    // Nothing is taken from the bag here; wearing one of the extenders is enough, and the
    // cool-down is what limits its use.
    if (std::ranges::none_of(artifacts.worn, IsExtender)) throw Refusal("ARTIFACT_NOT_FOUND");
    if (call.now < artifacts.extenderCoolUntil) throw Refusal("ITEM_COOLDOWN");
    // The cool-down counts from the moment of use, not from the end of the buff.
    artifacts.extenderCoolUntil = call.now + int64_t(Rules().extenderCooldownSeconds) * 1000;
    AddBuff(call, BuffType::RANGE_EXTENDER, Rules().extenderPercent, Rules().extenderSeconds * 1000);
    return BuildAvaUpdate(call);
}

Ptr<FArtifactsUpdate> Switch(Call& call, ArtifactName name, bool on) {
    Artifacts& artifacts = call.Own<Artifacts>();
    // Being worn is checked first, so an extender the player lacks gives ARTIFACT_NOT_FOUND, and
    // one that is worn gives BAD_REQUEST.
    if (std::ranges::find(artifacts.worn, name) == artifacts.worn.end()) throw Refusal("ARTIFACT_NOT_FOUND");
    if (IsExtender(name)) throw Refusal("BAD_REQUEST");
    if (on)
        artifacts.turnedOff.erase(name);
    else
        artifacts.turnedOff.insert(name);
    return BuildArtifactsUpdate(call);
}

void FillAvatar(Call& call, FAvaUpdate& avatar) {
    const Effects& effects = call.Own<Effects>();
    if (effects.IncenseRuns(call.now)) {
        // The full length includes every prolongation, because Prolong leaves the start alone. An
        // effect from 0 to 8000 seen at 1000 reports 8000 in all and 7000 left.
        avatar.incenseDuration = effects.incenseEnd - effects.incenseStart;
        avatar.incenseLeftTime = effects.incenseEnd - call.now;
    }
    if (effects.VisionRuns(call.now)) {
        avatar.superVisionDuration = effects.visionEnd - effects.visionStart;
        avatar.superVisionLeftTime = effects.visionEnd - call.now;
        avatar.superVisionCenter = New<GeoCoords>(effects.visionLatitude, effects.visionLongitude);
    }
    const Artifacts& artifacts = call.Own<Artifacts>();
    // Lists only what is switched on, whereas BuildArtifactsUpdate sends everything worn and names
    // the switched-off ones separately.
    for (const ArtifactName name : artifacts.worn)
        if (artifacts.IsOn(name)) avatar.artifacts.push_back(name);
    // The units differ: this is a length in seconds, while the next field is a point in time on
    // the same millisecond clock as call.now.
    avatar.rangeExtenderCooldown = Rules().extenderCooldownSeconds;
    avatar.rangeExtenderCooldownTill = artifacts.extenderCoolUntil;
}

void Stock(Call& call) {
    for (const ArtifactName name : Rules().stocked)
        call.Own<Artifacts>().Wear(name);
}

void GiveArtifact(Call& call, Words& words) {
    call.Own<Artifacts>().Wear(words.Member<ArtifactName>());
}

} // namespace

Ptr<FArtifactsUpdate> BuildArtifactsUpdate(Call& call) {
    const Artifacts& artifacts = call.Own<Artifacts>();
    auto update = New<FArtifactsUpdate>();
    update->artifacts = artifacts.worn;
    for (const ArtifactName name : artifacts.worn)
        if (artifacts.turnedOff.contains(name)) update->turnedOff.push_back(name);
    // Never fewer slots than artifacts worn, as the give control can go past the table's number: 3
    // slots with 5 worn reports 5.
    update->artifactsSlots = std::max(Rules().artifactSlots, int(artifacts.worn.size()));
    update->avaUpdate = BuildAvaUpdate(call);
    return update;
}

void RegisterItems(Features& features) {
    features.On(Methods::ItemService::UseIncense, UseIncense);
    features.On(Methods::ItemService::UseSuperVision, UseSuperVision);
    features.On(Methods::ItemService::UseExperienceBooster, UseBooster);
    features.On(Methods::ItemService::UseRangeExtender, UseExtender);
    features.On(Methods::PlayerService::GetArtifacts, BuildArtifactsUpdate);
    features.On(Methods::PlayerService::SwitchArtifact, Switch);
    features.onAvatarUpdate.emplace_back(FillAvatar);
    features.onStocked.emplace_back(Stock);
    features.AddControl("give artifact NAME", "wears it in the next slot", GiveArtifact);
}

} // namespace sandbox
