/*
 * Turns one server record into a visible journal row. Init calls Fill, which picks an icon, a
 * localization key and the sentence's arguments by the record's kind; Init then adds the time and
 * shows the row. The free helpers read the record's string details, while JournalRules does the
 * parsing and lists the loot. Artifact and tutorial pictures arrive through callbacks, so a row
 * can be on screen before its picture is.
 */
#include "game/profile/journal/JournalRecordController.h"

#include "engine/core/Clock.h"
#include "engine/format/DateTime.h"
#include "engine/format/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/rules/JournalRules.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FJournalRecord.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/IconResolver.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/resources/TextureResources.h"
#include "state/BuildingAlias.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/TimeSpanEx.h"
#include "util/Log.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {
namespace {

using Kind = EventLogType;
using D = LogDetailsType;
using JournalRules::Get;
using JournalRules::ParseInteger;

/// The highest kind the client knows.
constexpr int lastKnownKind = int(EventLogType::TUTOR_QUEST_COMLPETED);

// Default sentence key of a kind: LEVEL_UP gives event.log.LEVEL_UP. Fill replaces it for kinds
// whose sentence depends on more than the kind.
std::string Key(Kind kind) {
    return fmt::format("event.log.{}", EnumName(kind));
}

// A missing detail counts as not ancient, and so does any spelling other than the exact lower-case
// "true".
bool Ancient(const FJournalRecord& record) {
    const auto found = record.details().find(D::CREATURE_ANCIENT);
    return found != record.details().end() && found->second == "true";
}

std::string CreatureTitle(const FJournalRecord& record) {
    return LocalizedTitles::Creature(std::nullopt, Get(record.details(), D::CREATURE_NAME));
}

// An absent alias is passed on as nullopt, but one that is present goes through as it is, even
// when blank; BuildingTitle is stricter.
std::string CreatureTitleWithAlias(const FJournalRecord& record) {
    const auto alias = record.details().find(D::CREATURE_ALIAS);
    return LocalizedTitles::Creature(alias == record.details().end() ? std::nullopt : std::optional(alias->second),
                                     Get(record.details(), D::CREATURE_NAME));
}

// The player's alias wins unless it is blank after trimming. Otherwise the building's name detail
// is read as a number and CombinedName turns that into the text.
std::string BuildingTitle(const FJournalRecord& record) {
    const auto alias = record.details().find(D::BUILDING_ALIAS);
    if (alias != record.details().end() && !strings::Trim(alias->second).empty())
        return std::string(strings::Trim(alias->second));
    return CombinedName::ToUserString(int(ParseInteger(Get(record.details(), D::BUILDING_NAME))));
}

// The suffix is glued to the creature's name before the lookup, which is how the upgrade purchase
// gets its separate "_upgrade" picture.
TexturePtr CreatureIcon(const FJournalRecord& record, bool ancient = false, std::string_view suffix = {}) {
    return Prefabs::creatures().GetIconByName(Get(record.details(), D::CREATURE_NAME) + std::string(suffix), ancient);
}

// Handed to JournalRules::Loot as the formatter of durations, so that the rules need not know how
// times are worded.
std::string DurationText(float seconds) {
    return TimeSpanEx::ToUserString(seconds);
}

// Artifacts get no picture here because theirs is loaded later by LoadArtifact. Dust, experience
// and coins have one fixed texture whatever the entry's name is.
TexturePtr LootPicture(const JournalRules::LootEntry& entry) {
    using LootKind = JournalRules::LootEntry::Kind;
    switch (entry.kind) {
    case LootKind::Artifact: return nullptr;
    case LootKind::Item: return Sprites::GetItemByName(entry.name);
    case LootKind::InstantUse: return Sprites::GetInstantUseItem(entry.name);
    case LootKind::Recipe: return Sprites::GetRecipeByName(entry.name);
    case LootKind::Candy: return Sprites::GetCandyByName(entry.name);
    case LootKind::Dust: return Sprites::GetCommonTexture("dust");
    case LootKind::Buff: return Sprites::GetBuff(entry.name);
    case LootKind::Exp: return Sprites::GetCommonTexture("exp");
    case LootKind::Coin: return Sprites::GetCommonTexture("coin_78x78");
    }
    return nullptr;
}

// The date is UTC milliseconds and the offset is in seconds, hence the factor of 1000: an offset
// of 7200 moves the clock time on by 7,200,000 ms, two hours. DayOf gets the unshifted date
// together with the offset, so the shift must not be applied to its argument as well. Today shows
// the time alone, yesterday puts a word before it, and earlier days show date and time.
std::string TimeText(int64_t date) {
    const Clock& clock = Clock::Current();
    const int offset = clock.UtcOffsetSeconds();
    const DateTime local = DateTime::FromMilliseconds(date + int64_t(offset) * 1000);
    switch (JournalRules::DayOf(date, clock.UtcMilliseconds(), offset)) {
    case JournalRules::Day::Today: return TimeHelper::ToTimeString(local);
    case JournalRules::Day::Yesterday:
        return fmt::format("{} {}", Localized("key.journal.yesterday"), TimeHelper::ToTimeString(local));
    case JournalRules::Day::Earlier: break;
    }
    return TimeHelper::ToDateTimeString(local);
}

} // namespace

// Relies on the caller having deactivated the row, as it does not hide it itself. When Fill
// throws, the row may be half filled, and the early return is what keeps it out of sight.
void JournalRecordController::Init(const FJournalRecord& record) {
    try {
        Fill(record);
    } catch (const std::exception& error) {
        Log::e(fmt::format("A journal record of kind {} cannot be drawn: {}", int(record.type), error.what()));
        return;
    }
    time->SetText(TimeText(record.date));
    Object().SetActive(true);
}

void JournalRecordController::SetTexture(TexturePtr texture) {
    imageIcon->SetTexture(std::move(texture));
}

// A null icon, meaning nothing was found, leaves the present picture in place.
void JournalRecordController::OnQuestIcon(const std::string& name, TexturePtr icon) {
    // A row may show another record by the time a download arrives.
    if (icon && name == _questIcon) SetTexture(std::move(icon));
}

// Returns null, and creates nothing, when the label is exactly "+0"; callers that go on to use the
// item must test for that. The comparison is on the text, so a plain "0" would still get an item.
JournalRecordItem* JournalRecordController::AddLootItemToUI(const std::string& itemName, const std::string& qty,
                                                            TexturePtr icon) {
    if (qty == "+0") return nullptr;
    GameObject& object = itemTemplate.Instantiate(&*itemsGrid);
    object.SetName(itemName);
    auto& item = object.Get<JournalRecordItem>();
    item.label->SetText(qty);
    item.image->SetTexture(std::move(icon));
    object.SetActive(true);
    return &item;
}

// The combat row is hidden when built, so kinds that do not call this show none.
void JournalRecordController::ShowCp(const FJournalRecord& record) {
    cpValue->SetText(Get(record.details(), D::CREATURE_CP));
    cpRow->SetActive(true);
}

// The target is tested when the texture arrives and not when it is asked for, since the image may
// be gone by then.
void JournalRecordController::LoadArtifact(const std::string& name, Ref<Image> target) {
    Prefabs::textures().LoadArtifactByName(name, Bind(this, [target](TexturePtr texture) {
                                               if (target) target->SetTexture(std::move(texture));
                                           }));
}

void JournalRecordController::FillLoot(const FJournalRecord& record) {
    for (const auto& entry : JournalRules::Loot(record.details(), DurationText)) {
        JournalRecordItem* item = AddLootItemToUI(entry.name, entry.label, LootPicture(entry));
        // An artifact's item is created without a picture and receives it here; a skipped "+0"
        // entry has no image to load into.
        if (item && entry.kind == JournalRules::LootEntry::Kind::Artifact) LoadArtifact(entry.name, item->image);
    }
    itemsGrid->SetActive(true);
}

void JournalRecordController::FillSpent(const FJournalRecord& record) {
    for (const auto& entry : JournalRules::Spent(record.details()))
        AddLootItemToUI(entry.name, entry.label, LootPicture(entry));
    itemsGrid->SetActive(true);
}

// The switch only collects the icon, scale, key, arguments and count, plus the extra parts some
// kinds show; the code after it applies them in one place. A new kind therefore needs a case that
// sets these values, and a sentence under its key.
void JournalRecordController::Fill(const FJournalRecord& record) {
    const auto& details = record.details();
    const Kind kind = record.type;
    if (int(kind) < 0 || int(kind) > lastKnownKind) {
        Log::w(fmt::format("Unknown event type: {}", int(kind)));
        return;
    }
    std::string key = Key(kind);
    // Forgets the picture awaited for a previous record, so that a late download for it no longer
    // matches in OnQuestIcon.
    _questIcon.clear();
    std::vector<FormatArg> args;
    TexturePtr icon;
    float scale = 0;
    // The count that the sentence's words agree with, where it has one.
    std::optional<int64_t> count;
    // Appends the detail as the next argument and also makes it the number that selects the plural
    // form. Call it after assigning args, because the assignment would discard what was appended:
    // ITEM_BOUGHT ends with title, quantity and coins, and the coins decide the form. Text that is
    // no number is still shown as it came, with a count of 0.
    auto counted = [&](D detail) {
        args.emplace_back(Get(details, detail));
        count = JournalRules::ParseIntegerOr(Get(details, detail), 0);
    };
    auto coins = [&] { counted(D::COINS); };
    switch (kind) {
    case Kind::CREATURE_CAUGHT:
        icon = CreatureIcon(record, Ancient(record));
        ShowCp(record);
        args = {CreatureTitle(record)};
        break;
    case Kind::EGG_HATCHED: {
        icon = CreatureIcon(record);
        ShowCp(record);
        // The distance is in metres and shown in whole kilometres, rounded down: 5000 gives "5"
        // and 2500 gives "2". Zero marks an egg with no distance and selects the gold wording.
        const int64_t metres = ParseInteger(Get(details, D::EGG_DISTANCE));
        const std::string kindKey = metres != 0 ? "event.log.EGG_HATCHED.distance" : "event.log.EGG_HATCHED.gold";
        args = {CreatureTitle(record), Localized(kindKey, std::to_string(metres / 1000))};
        break;
    }
    case Kind::ROOST_EGG_HATCHED:
        icon = CreatureIcon(record);
        ShowCp(record);
        args = {CreatureTitle(record), std::to_string(ParseInteger(Get(details, D::EGG_DISTANCE)) / 1000)};
        break;
    case Kind::CHEST_OPENED:
    case Kind::LEVEL_UP:
    case Kind::DAILY_QUEST_COMPLETED:
    case Kind::WEEKLY_QUEST_COMPLETED:
        // The four kinds share the icon lookup and the loot. Chests and weekly quests need no
        // arguments, so their sentence is used as it stands.
        icon = Sprites::JournalIcons(kind);
        FillLoot(record);
        if (kind == Kind::LEVEL_UP) args = {Get(details, D::LEVEL)};
        if (kind == Kind::DAILY_QUEST_COMPLETED) args = {LocalizedTitles::QuestTitle(Get(details, D::QUEST_TYPE))};
        break;
    case Kind::ENCOUNTER_VICTORY:
        icon = CreatureIcon(record);
        FillLoot(record);
        break;
    case Kind::ENCOUNTER_LOOSE:
    case Kind::ENCOUNTER_GIVE_UP: icon = CreatureIcon(record); break;
    case Kind::ARENA_LOST_CONTROL:
    case Kind::LIBRARY_LIST_CONTROL:
        icon = CreatureIcon(record);
        args = {BuildingTitle(record), CreatureTitleWithAlias(record)};
        break;
    case Kind::BUDDY_FOUND_CANDY:
        icon = CreatureIcon(record);
        args = {LocalizedTitles::Candie(Get(details, D::CANDY_TYPE)), CreatureTitleWithAlias(record)};
        break;
    case Kind::WIZARD_BATTLE_LIMIT_ENHANCED:
        icon = Sprites::JournalIcons(kind);
        scale = 0.8f;
        coins();
        break;
    case Kind::ITEM_BOUGHT:
        icon = Sprites::GetItemByName(Get(details, D::ITEM_TYPE));
        args = {LocalizedTitles::Item(Get(details, D::ITEM_TYPE)), Get(details, D::QUANTITY)};
        coins();
        break;
    case Kind::ARTIFACT_BOUGHT:
    case Kind::ARTIFACT_BOUGHT_FROM_OFFER:
        // The picture goes straight into imageIcon when loaded, so the local icon stays null and
        // the check after the switch leaves the image alone. A plain purchase puts its price into
        // the sentence, whereas an offer lists what was spent in the item grid.
        LoadArtifact(Get(details, D::ARTIFACT), imageIcon);
        args = {LocalizedTitles::Artifact(Get(details, D::ARTIFACT))};
        if (kind == Kind::ARTIFACT_BOUGHT)
            coins();
        else
            FillSpent(record);
        break;
    case Kind::UPGRADE_BAG_BOUGHT:
    case Kind::UPGRADE_STORAGE_BOUGHT:
        icon = Sprites::JournalIcons(kind);
        scale = 0.75f;
        coins();
        break;
    case Kind::WIZARD_EXTRA_BATTLES:
        // Borrows the picture of the related kind.
        icon = Sprites::JournalIcons(Kind::WIZARD_BATTLE_LIMIT_ENHANCED);
        scale = 0.8f;
        {
            // This sentence holds two numbers, and a counted lookup can agree with one. The duels
            // are therefore worded first as a phrase of their own, which leaves the count of the
            // outer sentence to the coins.
            const int64_t duels = JournalRules::ParseIntegerOr(Get(details, D::QUANTITY), 0);
            args = {LocalizedCount("event.log.WIZARD_EXTRA_BATTLES.duels", duels, Get(details, D::QUANTITY))};
        }
        coins();
        break;
    case Kind::MENTORSHIP_AWARD_CREATURE:
        icon = CreatureIcon(record);
        ShowCp(record);
        args = {CreatureTitle(record)};
        break;
    case Kind::MENTORSHIP_AWARD_CANDIES:
        icon = CreatureIcon(record);
        args = {CreatureTitle(record)};
        counted(D::QUANTITY);
        break;
    case Kind::MENTORSHIP_STUDENT_AWARD:
        icon = Sprites::GetItemByName(Get(details, D::ITEM_TYPE));
        args = {LocalizedTitles::Item(Get(details, D::ITEM_TYPE))};
        break;
    case Kind::SHOP_CREATURE_BOUGHT:
        icon = CreatureIcon(record);
        args = {CreatureTitle(record)};
        counted(D::PRICE);
        break;
    case Kind::SHOP_ITEM_PACK_BOUGHT: {
        std::string picture = Get(details, D::LOT_NAME);
        // Picture names use underscores where lot names use dots: a lot called a.b has the picture
        // a_b but keeps the title key key.shop.a.b, so only the copy is changed.
        std::ranges::replace(picture, '.', '_');
        icon = Sprites::GetItemByName(picture);
        scale = 0.75f;
        args = {Localized("key.shop." + Get(details, D::LOT_NAME))};
        counted(D::PRICE);
        break;
    }
    case Kind::WIZARD_BATTLE:
        icon = Sprites::JournalIcons(kind);
        scale = 0.8f;
        FillLoot(record);
        // Victory and defeat are separate sentences, chosen here in place of the kind's default
        // key.
        key = fmt::format("event.log.WIZARD_BATTLE{}",
                          JournalRules::ParseFlag(Get(details, D::IS_VICTORY)) ? ".victory" : ".defeat");
        args = {Get(details, D::ENEMY_NICKNAME), Get(details, D::ENEMY_LEVEL)};
        break;
    case Kind::CONTEST_COMPLETED:
        icon = Sprites::JournalIcons(kind);
        key = "key.contest.placeMessage";
        // The second text line is hidden when built, so it has to be switched on here. A score
        // that cannot be parsed is shown as 0.
        text->SetText(
            Localized("key.contest.scoreMessage", JournalRules::ParseRealOr(Get(details, D::CONTEST_SCORE), 0)));
        text->Object().SetActive(true);
        args = {Get(details, D::CONTEST_PLACE)};
        break;
    case Kind::CONTEST_RATING: {
        icon = Sprites::JournalIcons(Kind::CONTEST_COMPLETED);
        FillLoot(record);
        key = "key.contestRating.award.forMonth";
        text->SetText(Localized("key.contestRating.award.yourPlace", Get(details, D::RATING_PLACE)));
        text->Object().SetActive(true);
        // The month counts from 0 while the keys run from 1 to 12. Adding 12 between the two
        // remainders keeps negative values in range: 0 gives 1, 11 gives 12, 12 wraps to 1, and -1
        // gives 12.
        const int64_t month = JournalRules::ParseIntegerOr(Get(details, D::RATING_MONTH), 0);
        args = {Localized(fmt::format("key.month.{}", (month % 12 + 12) % 12 + 1))};
        break;
    }
    case Kind::SHOP_CREATURE_UPGRADE_BOUGHT:
        icon = CreatureIcon(record, Ancient(record), "_upgrade");
        // Reuses the sentence of a creature purchase, but fills it with the lot's title instead of
        // the creature's.
        key = Key(Kind::SHOP_CREATURE_BOUGHT);
        args = {Localized("key.shop." + Get(details, D::LOT_NAME))};
        counted(D::PRICE);
        break;
    case Kind::TUTOR_QUEST_COMLPETED: {
        // Through the icon resolver: a shipped picture, or a download that arrives later.
        _questIcon = Get(details, D::QUEST_ICON);
        // The field is set before the load begins, so that a callback made at once also passes the
        // comparison in OnQuestIcon. The lambda keeps its own copy of the name because the field
        // can change while the download runs.
        IconResolver::Load(_questIcon,
                           Bind(this, [this, name = _questIcon](TexturePtr found) { OnQuestIcon(name, found); }));
        FillLoot(record);
        std::string element;
        if (const auto found = details.find(D::QUEST_ELEMENT); found != details.end()) {
            const auto member = ParseEnum<ElementType>(found->second);
            // An element the client cannot parse is shown by its raw text, and a record without
            // one passes an empty string.
            element = member ? LocalizedTitles::Element(*member) : found->second;
        }
        args = {LocalizedTitles::TutorQuestName(Get(details, D::QUEST_NAME), {element})};
        break;
    }
    default:
        // A kind the table does not name shows its creature, or else its own picture where it has one.
        icon = details.contains(D::CREATURE_NAME) ? CreatureIcon(record) : Sprites::JournalIcons(kind);
        break;
    }
    // Zero means that the kind asked for no scaling, and the image keeps the size it has.
    if (scale > 0) imageIcon->Object().Pose().SetLocalScale(scale);
    // Null for pictures that are loaded separately; setting it would wipe one that has already
    // arrived.
    if (icon) SetTexture(icon);
    const auto sentence = count ? LocalizationManager::GetCountedValueOrNull(key, *count, args)
                                : LocalizationManager::GetLocalizedValueOrNull(key, args);
    description->SetText(sentence ? *sentence : fmt::format("???.{}", EnumName(kind)));
    Object().SetName(std::string(EnumName(kind)));
}

} // namespace KorvelithGo
