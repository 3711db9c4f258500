// Altars: the player's own, and the bots' that stand at the town's museums and memorials. Runes go into slots, the
// owner casts the spell when they are all there, and the spell takes effect on the player.

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAltar.h"
#include "protocol/messages/FAltarDetails.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FRecipeConfig.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/features/magic/Magic.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Updates.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The bot who owns the town's altars and lends a hand at the player's shared one.
constexpr std::string_view botId = altarBotId, botNickname = "Wrenna";
/// Seconds after a shared altar is put before the bot brings its rune.
constexpr int64_t botHelpsAfter = 10'000;
/// How far from the player an altar may be put, used or removed, in metres.
constexpr double altarReach = 80;
constexpr int runesForConversion = 3;

// Records who filled a slot, not which rune lies there. The kind of rune follows from the slot
// number, as an index into the rune list that RunesOf finds for the altar's recipe and level.
struct RuneInSlot {
    std::string userId, nickname;
    void Fields(auto&& field) {
        field("userId", userId);
        field("nickname", nickname);
    }
};

// One altar's whole state, held in the shared Altars map. A player's altar is also named by
// Spellbook::altarId and has a building in their PlayerWorld, so PutAltar and RemoveAltar must
// change the three together.
struct Altar {
    std::string ownerId, ownerNickname;
    double latitude = 0, longitude = 0;
    RecipeType recipe{};
    // Copied from the owner's spellbook when the altar is put or its spell changed, so a recipe
    // that gains levels later leaves a standing altar as it was.
    int level = 1;
    bool shared = true;
    // Empty means that anyone may open a shared altar. PutAltar drops the password of a private
    // one, since CheckAccess refuses strangers there before it looks at passwords.
    std::optional<std::string> passwordHash;
    // Slot number, counted from 0, to the rune in it. An empty slot has no entry, so the size of
    // the map is the number of filled slots.
    std::map<int, RuneInSlot> slots;
    // Start of the bot's waiting time. CastSpell sets it again, so the bot waits anew for the next
    // round.
    int64_t putAt = 0;
    // Limits the bot to one rune per round; CastSpell resets it.
    bool botHelped = false;

    void Fields(auto&& field) {
        field("ownerId", ownerId);
        field("ownerNickname", ownerNickname);
        field("latitude", latitude);
        field("longitude", longitude);
        field("recipe", recipe);
        field("level", level);
        field("shared", shared);
        field("passwordHash", passwordHash);
        field("slots", slots);
        field("putAt", putAt);
        field("botHelped", botHelped);
    }
};

/// Every altar that anyone has used, by building id.
struct Altars {
    static constexpr std::string_view key = "altars";
    std::map<std::string, Altar> byId;
    void Fields(auto&& field) { field("byId", byId); }
};

/// The recipes of the bots' altars, in turn.
constexpr RecipeType botRecipes[] = {RecipeType::RECIPE_DOUBLE_DROP_FROM_STOPS_1, RecipeType::RECIPE_MOVE_STOP,
                                     RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1};

const std::string& UserIdOf(Call& call) {
    return call.Own<Profile>().userId;
}

// The runes that the altar's recipe asks for, indexed by slot. A recipe or level that the
// configuration lacks gives an empty list, which leaves no valid slot for PutRune to accept.
std::vector<ItemType> RunesOf(Call& call, const Altar& altar) {
    const Ptr<FRecipeConfig> recipe = call.Config().FindRecipeConfig(altar.recipe, altar.level);
    return recipe ? recipe->runes : std::vector<ItemType>();
}

maps::Coordinates PlaceOf(const GeoCoords& coords) {
    return coords.toGroundLevel();
}

/// The state of the altar that the request names, made for a bot's altar at its first use.
Altar& AltarOf(Call& call, const FBuildingRequest& request) {
    Require(request.coords != nullptr);
    Altars& altars = call.Shared<Altars>();
    // Player altars are in the map from PutAltar on, so the steps below are for altars known so
    // far just as buildings of the world.
    if (const auto found = altars.byId.find(request.id); found != altars.byId.end()) return found->second;
    const Ptr<FBuilding> building = FindBuilding(call, request.id, PlaceOf(*request.coords));
    if (!building || building->type != BuildingType::ALTAR) throw Refusal("BAD_REQUEST");
    // The hash of the id picks one of the three recipes; a hash of 7, for instance, gives 7 % 3 =
    // 1, the second. The other fields keep their defaults: level 1, shared and without a password,
    // so any player gets past CheckAccess.
    Altar altar{.ownerId = std::string(botId),
                .ownerNickname = std::string(botNickname),
                .latitude = building->coords->latitude,
                .longitude = building->coords->longitude,
                .recipe = botRecipes[std::hash<std::string>()(request.id) % std::size(botRecipes)]};
    // The returned reference points into the std::map, where later insertions do not move it. It
    // stays good until that entry is erased.
    return altars.byId[request.id] = altar;
}

/// Refuses a caller who may not open it: the owner always may, others with the right password.
void CheckAccess(Call& call, const Altar& altar, const std::optional<std::string>& passwordHash) {
    if (altar.ownerId == UserIdOf(call)) return;
    if (!altar.shared) throw Refusal("ALTAR_IS_PRIVATE");
    // Both sides are optionals, so a caller who sends no password at all compares unequal and is
    // refused too.
    if (altar.passwordHash && altar.passwordHash != passwordHash) throw Refusal("WRONG_PASSWORD");
}

// Measures from the player's position as the server knows it, not from the coordinates in the
// request. A player without a known position counts as too far away.
void CheckReach(Call& call, const Altar& altar) {
    const auto here = PlayerPlace(call);
    if (!here || here->DistanceTo({altar.latitude, altar.longitude}) > altarReach) throw Refusal("BUILDING_TOO_FAR");
}

/// The bot, a friend of the player who knows their passwords, puts its rune into the last empty slot of a shared
/// altar a while after it was put.
void LetBotHelp(Call& call, Altar& altar) {
    // Altars owned by the bot are left alone, as are private ones. With putAt at 50,000 the bot
    // comes in from 60,000 on, that moment included.
    if (altar.botHelped || altar.ownerId == botId || !altar.shared || call.now < altar.putAt + botHelpsAfter) return;
    const int slots = int(RunesOf(call, altar).size());
    // Searches from the highest slot down. With three runes and slots 0 and 2 filled, it passes 2
    // and fills 1. If no slot is free, botHelped stays false, and the bot can still help at a
    // later call once a slot is emptied.
    for (int slot = slots - 1; slot >= 0; --slot)
        if (!altar.slots.contains(slot)) {
            altar.slots[slot] = {std::string(botId), std::string(botNickname)};
            altar.botHelped = true;
            return;
        }
}

// Builds the details as the client sees them. The password hash is not among them, nor is the fact
// that there is one.
Ptr<FAltarDetails> Describe(const std::string& id, const Altar& altar) {
    auto details = New<FAltarDetails>();
    details->buildingId = id;
    details->coords = New<GeoCoords>(altar.latitude, altar.longitude);
    details->ownerNickname = altar.ownerNickname;
    details->recipeName = altar.recipe;
    details->recipeLevel = altar.level;
    for (const auto& [slot, rune] : altar.slots) {
        details->runeOwners[slot] = rune.userId;
        details->runeOwnerNames[slot] = rune.nickname;
    }
    return details;
}

Ptr<FBuilding> BuildingOf(const std::string& id, const Altar& altar) {
    auto building = New<FBuilding>();
    building->id = id;
    building->coords = New<GeoCoords>(altar.latitude, altar.longitude);
    building->type = BuildingType::ALTAR;
    building->available = true;
    building->altar = New<FAltar>();
    building->altar->ownerId = altar.ownerId;
    // True just for a shared altar without a password; a private one gives false as well, although
    // it has no password either.
    building->altar->sharedWithEmptyPassword = altar.shared && !altar.passwordHash;
    return building;
}

// Looks the altar up again by id, and at() throws if it is not there. Callers must have stored it
// first, through AltarOf or PutAltar.
Ptr<FUpdate> DetailsUpdate(Call& call, const std::string& id) {
    return BuildUpdate(call, {Describe(id, call.Shared<Altars>().byId.at(id))});
}

// Doubles as the ownership check: a recipe missing from the spellbook ends the call with a
// refusal, so callers run it before they change anything.
int LevelOfRecipe(Call& call, RecipeType recipe) {
    const auto& owned = call.Own<Spellbook>().recipes;
    const auto found = owned.find(recipe);
    if (found == owned.end()) throw Refusal("RECIPE_NOT_OWNED");
    return found->second;
}

// The calls

Ptr<FUpdate> PutAltar(Call& call, Ptr<GeoCoords> coords, RecipeType recipe, bool shared,
                      std::optional<std::string> passwordHash) {
    Require(coords != nullptr);
    Spellbook& book = call.Own<Spellbook>();
    if (call.Own<Player>().level < call.Config().altarAvailableFromLevel) throw Refusal("LEVEL_TOO_LOW");
    // A player has one altar at a time; RemoveAltar must clear altarId before another can be put.
    if (!book.altarId.empty()) throw Refusal("ALREADY_HAVE_ALTAR");
    const int level = LevelOfRecipe(call, recipe);
    if (!shared) passwordHash.reset();
    // A password hash must be exactly 32 hexadecimal digits. The cast to unsigned char is needed
    // because isxdigit has undefined behaviour for negative values, which a plain char may hold.
    if (passwordHash && (passwordHash->size() != 32 ||
                         !std::ranges::all_of(*passwordHash, [](char c) { return std::isxdigit((unsigned char)c); })))
        throw Refusal("BAD_REQUEST");
    const auto here = PlayerPlace(call);
    if (!here || here->DistanceTo(PlaceOf(*coords)) > altarReach) throw Refusal("BAD_LOCATION");
    // The refusals stand above this line, so a refused request leaves no altar, id or building
    // behind.
    const std::string id = call.NewId("altar");
    Altar altar{.ownerId = UserIdOf(call),
                .ownerNickname = call.Own<Profile>().nickname,
                .latitude = coords->latitude,
                .longitude = coords->longitude,
                .recipe = recipe,
                .level = level,
                .shared = shared,
                .passwordHash = passwordHash,
                .putAt = call.now};
    call.Shared<Altars>().byId[id] = altar;
    book.altarId = id;
    PlayerWorld& world = call.Own<PlayerWorld>();
    // This building is a separate object made from the altar's state. It shows the owner and
    // whether the altar is open to all, and does not follow later changes to the Altar in the map.
    world.ownBuildings.push_back(BuildingOf(id, altar));
    TouchTile(call, *BuildingTileOf(PlaceOf(*coords)));
    return DetailsUpdate(call, id);
}

Ptr<FUpdate> RemoveAltar(Call& call, Ptr<GeoCoords>) {
    Spellbook& book = call.Own<Spellbook>();
    if (book.altarId.empty()) throw Refusal("NO_ALTAR");
    Altars& altars = call.Shared<Altars>();
    // A reference into the map: the refunds and the tile below read it, so the entry may be erased
    // only after them.
    const Altar& altar = altars.byId.at(book.altarId);
    // The runes in it go back to those who brought them; the bot's are its own affair.
    for (const auto& [slot, rune] : altar.slots)
        if (rune.userId == UserIdOf(call)) {
            const std::vector<ItemType> runes = RunesOf(call, altar);
            // The bounds check guards the index in case the configuration now lists fewer runes
            // than when the slot was filled.
            if (slot < int(runes.size())) Give(call, {.items = {{runes[size_t(slot)], 1}}});
        }
    TouchTile(call, *BuildingTileOf({altar.latitude, altar.longitude}));
    std::erase_if(call.Own<PlayerWorld>().ownBuildings,
                  [&](const Ptr<FBuilding>& own) { return own->id == book.altarId; });
    // The id is cleared last because both the building filter above and this erase read it from
    // the spellbook.
    altars.byId.erase(book.altarId);
    book.altarId.clear();
    return BuildUpdate(call);
}

Ptr<FUpdate> GetAltarDetails(Call& call, Ptr<FBuildingRequest> request, std::optional<std::string> passwordHash) {
    Require(request != nullptr);
    Altar& altar = AltarOf(call, *request);
    CheckAccess(call, altar, passwordHash);
    // The bot has no timer. Its rune appears when somebody with access opens the details after the
    // waiting time, and before the reply is built, so the reply already shows it.
    LetBotHelp(call, altar);
    return DetailsUpdate(call, request->id);
}

Ptr<FUpdate> PutRune(Call& call, Ptr<FBuildingRequest> request, std::optional<std::string> passwordHash, int slot) {
    Require(request != nullptr);
    Altar& altar = AltarOf(call, *request);
    CheckAccess(call, altar, passwordHash);
    CheckReach(call, altar);
    const std::vector<ItemType> runes = RunesOf(call, altar);
    // Keeps slot within the rune list, which makes the index below valid and also lets CastSpell
    // judge fullness by count alone.
    if (slot < 0 || slot >= int(runes.size())) throw Refusal("BAD_REQUEST");
    // The client shows the altar as it stands with the refusal.
    if (altar.slots.contains(slot)) throw Refusal("SLOT_TAKEN", {Describe(request->id, altar)});
    // Paid before the slot is written: if Take throws, the slot stays empty.
    Take(call, {.items = {{runes[size_t(slot)], 1}}});
    altar.slots[slot] = {UserIdOf(call), call.Own<Profile>().nickname};
    return DetailsUpdate(call, request->id);
}

Ptr<FUpdate> TakeRune(Call& call, Ptr<FBuildingRequest> request, std::optional<std::string> passwordHash, int slot) {
    Require(request != nullptr);
    Altar& altar = AltarOf(call, *request);
    CheckAccess(call, altar, passwordHash);
    const auto found = altar.slots.find(slot);
    if (found == altar.slots.end()) throw Refusal("BAD_REQUEST");
    // A rune can be taken back only by the one who put it, so the altar's owner cannot collect
    // runes that others or the bot brought.
    if (found->second.userId != UserIdOf(call)) throw Refusal("NOT_YOUR_RUNE");
    const std::vector<ItemType> runes = RunesOf(call, altar);
    // The iterator is invalid after this, so the owner check has to come first.
    altar.slots.erase(found);
    if (slot < int(runes.size())) Give(call, {.items = {{runes[size_t(slot)], 1}}});
    return DetailsUpdate(call, request->id);
}

Ptr<FAltarDetails> ChangeAltarSpell(Call& call, Ptr<FBuildingRequest> request, RecipeType recipe) {
    Require(request != nullptr);
    Altar& altar = AltarOf(call, *request);
    if (altar.ownerId != UserIdOf(call)) throw Refusal("NOT_ALTAR_OWNER");
    // Looked up before any rune moves, so asking for a recipe the player does not own leaves the
    // altar untouched.
    const int level = LevelOfRecipe(call, recipe);
    // The runes go back to their owners.
    const std::vector<ItemType> runes = RunesOf(call, altar);
    for (const auto& [slot, rune] : altar.slots)
        if (rune.userId == UserIdOf(call) && slot < int(runes.size()))
            Give(call, {.items = {{runes[size_t(slot)], 1}}});
    altar.slots.clear();
    // The recipe may change only after the slots were read against the old rune list. Otherwise a
    // rune in slot 0 would be returned as the new recipe's first rune.
    altar.recipe = recipe;
    altar.level = level;
    return Describe(request->id, altar);
}

Ptr<FUpdate> CastSpell(Call& call, Ptr<FBuildingRequest> request) {
    Require(request != nullptr);
    Altar& altar = AltarOf(call, *request);
    // Altars made by AltarOf belong to the bot, so players can put runes there but not cast.
    if (altar.ownerId != UserIdOf(call)) throw Refusal("NOT_ALTAR_OWNER");
    CheckReach(call, altar);
    const Ptr<FRecipeConfig> recipe = call.Config().FindRecipeConfig(altar.recipe, altar.level);
    Require(recipe != nullptr);
    // Comparing counts is enough, since slot numbers are unique keys and are checked against the
    // rune list when filled.
    if (int(altar.slots.size()) != int(recipe->runes.size())) throw Refusal("ALTAR_NOT_FULL");
    // The runes are spent here and not returned. The altar itself stays with its recipe and starts
    // a new round, with the bot free to help again.
    altar.slots.clear();
    altar.botHelped = false;
    altar.putAt = call.now;
    TakeEffect(call, altar.recipe, *recipe, {altar.latitude, altar.longitude});
    return BuildUpdate(call);
}

Ptr<FBagUpdate> ConvertRunes(Call& call, ItemType rune) {
    // RUNE_6 has no next rune to turn into. The step up below adds 1 to the enum value, so it
    // relies on the rune values being consecutive.
    if (!ItemTypeEx::IsRune(rune) || rune == ItemType::RUNE_6) throw Refusal("BAD_REQUEST");
    // Three runes of one kind make one of the next: three RUNE_1 become one RUNE_2. Take goes
    // first, so a refusal there gives nothing away.
    Take(call, {.items = {{rune, runesForConversion}}});
    Give(call, {.items = {{ItemType(int(rune) + 1), 1}}});
    return BuildBag(call);
}

void FillAvatar(Call& call, FAvaUpdate& avatar) {
    const Spellbook& book = call.Own<Spellbook>();
    for (const auto& [recipe, level] : book.recipes)
        avatar.recipeLevels[recipe] = level;
    // Cleared first, so an avatar without an altar does not keep coordinates set earlier.
    avatar.altarCoords = nullptr;
    if (book.altarId.empty()) return;
    const auto& altars = call.Shared<Altars>().byId;
    // Uses find rather than at, so an altarId without an entry in the shared map leaves the
    // coordinates empty instead of failing the whole avatar update.
    if (const auto found = altars.find(book.altarId); found != altars.end())
        avatar.altarCoords = New<GeoCoords>(found->second.latitude, found->second.longitude);
}

void GiveRecipes(Call& call) {
    Spellbook& book = call.Own<Spellbook>();
    // The level is the number of configured levels, so a recipe with three of them is given at
    // level 3. Recipes without levels are skipped, and running it again just writes the same
    // values.
    for (const auto& [recipe, levels] : call.Config().recipes)
        if (!levels.empty()) book.recipes[recipe] = int(levels.size());
}

} // namespace

void RegisterAltars(Features& features) {
    namespace Magic = Methods::MagicService;
    features.On(Magic::PutAltar, PutAltar);
    features.On(Magic::RemoveAltar, RemoveAltar);
    features.On(Magic::GetAltarDetails, GetAltarDetails);
    features.On(Magic::PutRune, PutRune);
    features.On(Magic::TakeRune, TakeRune);
    features.On(Magic::ChangeAltarSpell, ChangeAltarSpell);
    features.On(Magic::CastSpell, CastSpell);
    features.On(Magic::ConvertRunes, ConvertRunes);
    features.onAvatarUpdate.push_back(FillAvatar);
    features.onStocked.push_back(GiveRecipes);
    features.On(Methods::DevModeService::AddRecipes, [](Call& call) {
        GiveRecipes(call);
        return BuildAvaUpdate(call);
    });
    features.AddControl("give recipes", "every recipe of the configuration, at its highest level",
                        [](Call& call, Words&) { GiveRecipes(call); });
    features.AddControl("bot rune", "lets the bot put its rune into the player's altar now", [](Call& call, Words&) {
        Spellbook& book = call.Own<Spellbook>();
        Require(!book.altarId.empty());
        Altar& altar = call.Shared<Altars>().byId.at(book.altarId);
        // Moves the start back so that the time check passes at once. The other conditions of
        // LetBotHelp still hold: a private altar, or one the bot has already helped, gets nothing.
        altar.putAt = call.now - botHelpsAfter;
        LetBotHelp(call, altar);
    });
}

} // namespace sandbox
