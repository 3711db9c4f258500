/*
 * Gives arenas, obelisks, roosts, altars and contests their tap actions and their looks. A new
 * record arrives through UpdateState, which tints, hides or shows the object or prepares a
 * request. A tap then either asks the server to use the building or opens a panel, with a password
 * asked first where the record calls for one. Altars and contests also depend on the player's
 * distance, so they look again between records. The SetUp functions run on a fresh object whose
 * "Model" child is already built.
 */
#include "game/world/BuildingKinds.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/InputField.h"
#include "game/collection/roost/RoostPanelController.h"
#include "game/duels/ContestEntry.h"
#include "game/magic/AltarController.h"
#include "game/world/MapPlace.h"
#include "game/world/RoostRandomAnim.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FAltar.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FArena.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FContest.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Stubs.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/PutBuildingDialog.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/MD5.h"

namespace KorvelithGo {
namespace {

// The dungeon id goes along only when asked for; otherwise the request carries an empty optional.
Ptr<FBuildingRequest> RequestOf(const FBuilding& building, bool withDungeon = false) {
    return New<FBuildingRequest>(building.id, building.coords,
                                 withDungeon ? building.dungeonId : std::optional<std::string>());
}

std::optional<std::string> Salted(std::string_view salt, const std::optional<std::string>& password) {
    // A missing and an empty password both give no hash, so a password field left blank asks the
    // same as no password at all.
    if (!password || password->empty()) return std::nullopt;
    // The salt stands in front: salt "ab" with password "cd" hashes "abcd". A change of order or
    // salt gives a different hash for the same password.
    return MD5::Hash(std::string(salt) + *password);
}

bool IsOwnedByPlayer(const std::string& ownerId) {
    // False until the user info is there, so until then the player's own altar or contest is
    // treated as someone else's.
    return UserProfile::userInfo && ownerId == UserProfile::userInfo->userId;
}

} // namespace

// Arenas and libraries

Color ArenaData::AllianceColor(std::optional<AllianceType> alliance) {
    if (!alliance) return Neutral;
    // Any alliance other than RED comes out blue.
    return *alliance == AllianceType::RED ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
}

void ArenaData::OnPointerClick(const PointerEvent&) {
    if (building) TryUseBuilding(RequestOf(*building));
}

void ArenaData::UpdateState(const Ptr<FBuilding>& newBuilding) {
    // A record without arena details gets the neutral colour, as does an arena that no alliance
    // holds.
    const Color color = AllianceColor(newBuilding->arena ? newBuilding->arena->allianceType : std::nullopt);
    for (const Ref<MeshRenderer>& renderer : stadiumRenderers)
        if (renderer && renderer->SharedMaterial()) renderer->SharedMaterial()->SetColor("_TeamCol", color);
    if (rayHighRenderer && rayHighRenderer->SharedMaterial())
        rayHighRenderer->SharedMaterial()->SetColor("_Color", color);
}

void ArenaData::OnFrame() {
    if (!building || !building->arena) return;
    const bool protectedNow = Time::Real() < building->arena->creationTime + building->arena->protectionTtl;
    // Acts only when the protection and the shield disagree, so a running protection makes one
    // shield rather than one per frame. If the template is missing, _protectionEffect stays null
    // and the next frame tries again.
    if (protectedNow && !_protectionEffect) {
        if (const Template shield = Prefabs::particles.protectedArena.Get()) {
            GameObject& effect = shield.Instantiate();
            GameObjectEx::SetParent(effect, &Object());
            effect.SetActive(true);
            _protectionEffect = &effect;
        }
    } else if (!protectedNow && _protectionEffect) {
        _protectionEffect->Destroy();
        _protectionEffect = nullptr;
    }
}

void SetUpArenaLook(ArenaData& arena) {
    for (MeshRenderer* renderer : arena.Object().FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        const MaterialPtr& material = renderer->SharedMaterial();
        if (!material) continue;
        if (material->name == "Team") {
            // Kept before OwnMaterial, so this field holds the material the renderer had at first,
            // not the one that is tinted later.
            arena.stadiumMaterial = material;
            renderer->OwnMaterial();
            arena.stadiumRenderers.emplace_back(renderer);
        } else if (material->name == "Ray") {
            arena.rayHighMaterial = material;
            renderer->OwnMaterial();
            // There is one field for the ray, so with several "Ray" renderers the last one found
            // is the one that gets tinted, while "Team" renderers are all collected.
            arena.rayHighRenderer = renderer;
        }
    }
}

// Obelisks, roosts

void ObeliskData::OnPointerClick(const PointerEvent&) {
    if (building) TryUseBuilding(RequestOf(*building));
}

void RoostData::OnPointerClick(const PointerEvent&) {
    Log::d("Clicked on roost building. Start to open it");
    // The request was prepared by UpdateState, so a tap before the first record does nothing.
    if (_thisBuilding && WorldContext::i)
        WorldContext::i->GetPanel<RoostPanelController>(Prefabs::ui.roost).Show(_thisBuilding, this);
}

void RoostData::UpdateState(const Ptr<FBuilding>& newBuilding) {
    // Unlike the requests of arenas and obelisks, this one carries the dungeon id. It is made anew
    // for each record, so the panel gets the latest coordinates and id.
    _thisBuilding = RequestOf(*newBuilding, true);
}

// Altars

std::optional<std::string> AltarData::HashPassword(const std::optional<std::string>& password) {
    return Salted(ALTAR_PASSWORD_HASH_SALT, password);
}

bool AltarData::IsOwn() const {
    return building && building->altar && IsOwnedByPlayer(building->altar->ownerId);
}

bool AltarData::isTooFar() const {
    return building && MapPlace::IsFartherThanActivationRadius(building->coords->toGroundLevel());
}

void AltarData::OnStart() {
    // The player's walking changes the distance without any new record, so it is checked on a
    // timer as well.
    Every(1, Bind(this, &AltarData::UpdateTooFarState), 1);
}

void AltarData::UpdateTooFarState() {
    if (!building || isTooFar() == prevIsTooFar) return;
    // Reached only when the radius has been crossed since the last check, so flipping the flag
    // makes it equal to isTooFar().
    prevIsTooFar = !prevIsTooFar;
    UpdateState(building);
}

void AltarData::UpdateState(const Ptr<FBuilding>& newBuilding) {
    // Also before `building` holds it, the record's owner decides.
    const bool own = newBuilding->altar && IsOwnedByPlayer(newBuilding->altar->ownerId);
    // Uses the distance from the last timed check, not a fresh one. The flag starts as false, so a
    // new altar is shown at first; a far one is then hidden unless the player owns it.
    Object().SetActive(!prevIsTooFar || own);
}

void AltarData::OnPointerClick(const PointerEvent&) {
    if (!building || !building->altar) return;
    if (IsOwn() || building->altar->sharedWithEmptyPassword) {
        OpenAltar(std::nullopt);
        return;
    }
    auto& dialog = WorldContext::i->GetPanel<PasswordDialog>(Prefabs::ui.passwordPanel);
    dialog.Show();
    // The text is read when the dialog closes, not now, while the field is still blank.
    dialog.onClose = Bind(this, [this, field = dialog.passwordInputField] { OpenAltar(field->GetText()); });
}

void AltarData::OpenAltar(const std::optional<std::string>& password) {
    // One hash serves both the request and the altar's panel, so the two agree on the password.
    const std::optional<std::string> hash = HashPassword(password);
    Services::magic.GetAltarDetails(RequestOf(*building), hash)
        .OnSuccess([hash](Ptr<FUpdate> update) {
            // The reply may hold items of several kinds. The first FAltarDetails opens the altar
            // and ends the search; a reply without one opens nothing.
            for (const Ptr<FBaseItemUpdate>& item : update->items)
                if (const auto details = item.As<FAltarDetails>()) {
                    GameContext::i->FlashingPanelChange(
                        [hash, details] { AltarController::Get().ShowWithDetails(hash, details); });
                    return;
                }
        })
        .OnFail(FadeNotification::ShowError);
}

// The roost

void SetUpRoost(GameObject& root) {
    root.Add<RoostData>();
    GameObject* model = root.Find("Model", Search::IncludeInactive);
    // Without a model the roost still answers taps and only lacks its random animation.
    if (!model) return;
    model->Add<RoostRandomAnim>().animator = model->FindInChildren<Animator>(Search::IncludeInactive);
}

// Contests

void SetUpContest(GameObject& root) {
    // Only the "Model" child is switched on and off. The root with this component stays active, so
    // the periodic check can show the contest again.
    root.Add<ContestData>().ContestBuilding = root.Find("Model", Search::IncludeInactive);
}

std::optional<std::string> ContestData::HashPassword(const std::optional<std::string>& password) {
    return Salted(CONTEST_PASSWORD_HASH_SALT, password);
}

bool ContestData::IsVisible(const FBuilding& record) const {
    const Ref<GameObject> figure = WorldContext::i ? WorldContext::i->avatar : Ref<GameObject>();
    // Without an avatar the distance is not considered. With a radius of 100, a figure 120 away
    // hides the contest whatever the record says, while one at exactly 100 still sees it.
    if (figure &&
        glm::distance(Pose().Position(), figure->Pose().Position()) > UserProfile::config->contestVisionRadius)
        return false;
    // A cast contest is seen even during maintenance; one not cast is seen only outside it.
    return record.casted || !UserProfile::config->maintenanceEnabled;
}

void ContestData::UpdateState(const Ptr<FBuilding>& newBuilding) {
    if (ContestBuilding) ContestBuilding->SetActive(IsVisible(*newBuilding));
}

void ContestData::UpdateState() {
    if (building) UpdateState(building);
}

void ContestData::OnPeriodicCheck() {
    // Looks again because the figure may have moved since the last record. It comes before the
    // base check, which may destroy the object.
    if (ContestBuilding && building) ContestBuilding->SetActive(IsVisible(*building));
    BuildingData::OnPeriodicCheck();
}

void ContestData::OnPointerClick(const PointerEvent&) {
    if (!building) return;
    const int needed = UserProfile::config->contestAvailableFromLevel;
    // The level is checked before any password is asked. If 5 is needed, level 4 gets the error
    // and level 5 goes on.
    if (UserProfile::avaUpdate->level < needed) {
        FadeNotification::ShowError(
            LocalizationManager::GetLocalizedValue("key.error.needHigherLevelToJoinContest", needed));
        return;
    }
    // The owner and guests of a contest with an empty password join without being asked. A record
    // without contest details counts as closed and leads to the password.
    const bool open =
        building->contest && (IsOwnedByPlayer(building->contest->ownerId) || building->contest->emptyPassword);
    if (open)
        JoinContest(std::nullopt);
    else
        ContestEntry::JoinWithPassword(
            Bind(this, [this](std::optional<std::string> password) { JoinContest(password); }));
}

void ContestData::JoinContest(const std::optional<std::string>& password) {
    Services::contest.JoinContestWithPassword(building->coords, building->id, HashPassword(password))
        .OnSuccess([](Ptr<FUpdate> update) { update->OnServerUpdate(); })
        .OnFail(FadeNotification::ShowError);
}

} // namespace KorvelithGo
