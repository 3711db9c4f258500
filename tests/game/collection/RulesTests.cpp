/*
 * Checks the collection's rules as plain functions, without a scene: sorting creatures, storing
 * the chosen order, placing a new creature in the registration strip, and deciding when a swipe
 * completes and whom it leads to. The sorting tests build creatures with Creature and compare the
 * ids that Sorted returns. The storage test is the one that touches settings, inside a scratch
 * home.
 */
#include "engine/format/Crypto.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "game/collection/storage/CreatureSorting.h"
#include "protocol/messages/FUserCreature.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using testing::ElementsAre;

Ptr<FUserCreature> Creature(std::string id, int cp, int64_t caught, int group = 0, float hp = 10) {
    auto creature = New<FUserCreature>();
    creature->id = std::move(id);
    creature->cp = cp;
    creature->gotchaTime = caught;
    creature->group = group;
    creature->hp = hp;
    creature->totalHp = 10;
    // The alias repeats the id, so sorting by name orders the ids. It is copied from the creature
    // because the parameter has been moved from.
    creature->alias = creature->id;
    return creature;
}

// The list is taken by value, so each order starts from the same unsorted creatures.
std::vector<std::string> Sorted(std::vector<Ptr<FUserCreature>> creatures, SortType type) {
    CreatureSorting::Sort(creatures, type);
    std::vector<std::string> ids;
    for (const auto& creature : creatures)
        ids.push_back(creature->id);
    return ids;
}

TEST(CreatureSorting, EachOrderBreaksItsTiesByStrengthAndThenByAge) {
    const std::vector<Ptr<FUserCreature>> creatures = {Creature("old", 500, 1), Creature("new", 500, 3),
                                                       Creature("weak", 100, 2, 2), Creature("hurt", 900, 4, 0, 2)};
    // "new" and "old" tie at 500 and the later catch goes first.
    EXPECT_THAT(Sorted(creatures, SortType::CP), ElementsAre("hurt", "new", "old", "weak"));
    EXPECT_THAT(Sorted(creatures, SortType::DATE), ElementsAre("hurt", "new", "weak", "old"));
    // Only "weak" has a group, so it leads despite the lowest cp; the rest fall back to cp and
    // then date.
    EXPECT_THAT(Sorted(creatures, SortType::F2), ElementsAre("weak", "hurt", "new", "old"));
    // The lowest share of health comes first, 2 of 10 for "hurt". The other three are full and
    // fall back to cp and date.
    EXPECT_THAT(Sorted(creatures, SortType::HP), ElementsAre("hurt", "new", "old", "weak"));
    EXPECT_THAT(Sorted(creatures, SortType::NAME), ElementsAre("hurt", "new", "old", "weak"));
}

TEST(CreatureSorting, NamesCompareAsReadersExpectAndAnEmptyHealthIsNoNaN) {
    // By bytes, "é" would come after "F" and "a" after "B", so these need a comparison that looks
    // past accents and case.
    EXPECT_LT(CreatureSorting::CompareNames("émile", "Fox"), 0);
    EXPECT_LT(CreatureSorting::CompareNames("apple", "Banana"), 0);
    EXPECT_EQ(CreatureSorting::CompareNames("Zoë", "Zoë"), 0);
    const Ptr<FUserCreature> unknown = Creature("unknown", 1, 1), full = Creature("full", 2, 2);
    // Health 10 of 0 has no usable share. It must sort as less than full: as infinity it would
    // come last, and as a tie the cp of 2 against 1 would put "full" first.
    unknown->totalHp = 0;
    EXPECT_THAT(Sorted({full, unknown}, SortType::HP), ElementsAre("unknown", "full"));
}

TEST(CreatureSorting, EachTagKeepsItsOwnOrderAcrossARestart) {
    const support::ScratchHome home;
    SavableValue<SortType>("Pavmire.UI.CreaturesList.SortOrder.tag_creatures_list", SortType::CP)
        .SetValue(SortType::NAME);
    // Orders stored by earlier installs name the enumeration so; under another name they would read as damaged.
    const auto hex = [](std::string_view text) { return engine::crypto::ToHex(engine::AsBytes(text)); };
    // The name's length goes before it as one byte, here 45 or 2d. Only the tail of the stored
    // bytes is compared, so what comes before the name is left open.
    const std::string className = "KorvelithGo.Controller.CreaturePanel+SortType";
    EXPECT_THAT(
        engine::crypto::ToHex(engine::crypto::FromBase64(
                                  engine::Settings::GetString("Pavmire.UI.CreaturesList.SortOrder.tag_creatures_list"))
                                  .value()),
        testing::EndsWith(fmt::format("{:02x}", className.size()) + hex(className) + "0100000007" + hex("value__") +
                          "000802000000" + "05000000" + "0b"));
    engine::Settings::Save();
    // Reloading makes the next read come from what was saved and not from memory.
    engine::Settings::Reload();
    EXPECT_EQ(SavableValue<SortType>("Pavmire.UI.CreaturesList.SortOrder.tag_creatures_list", SortType::CP).Value(),
              SortType::NAME);
    // The other tag was never set, so it gives its default and not the neighbour's order.
    EXPECT_EQ(SavableValue<SortType>("Pavmire.UI.CreaturesList.SortOrder.tag_transfer", SortType::CP).Value(),
              SortType::CP);
}

TEST(RegistrationStrip, TheNewCreatureStandsSeventhWhereTheBestiaryAllows) {
    struct Case {
        int position, entries, start, count;
    };
    // The window starts six before the new creature, 19 - 6 = 13, and is held within the list:
    // position 1 starts at 0, and 29 of 30 at 30 - 8 = 22. Fewer than eight entries are all shown,
    // and a position of -1 starts at 0.
    for (const auto& [position, entries, start, count] :
         {Case{19, 30, 13, 8}, {1, 30, 0, 8}, {29, 30, 22, 8}, {2, 5, 0, 5}, {-1, 30, 0, 8}, {6, 8, 0, 8}}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(RegisterCreatureScreen::StripWindow(position, entries), std::pair(start, count));
    }
}

TEST(CreatureSwipe, ItCompletesOnAFlickOnMoreThanHalfOrOnAMovingRelease) {
    constexpr float width = 1080, screen = 1080;
    // A quick 40 is enough although it is far below half the width. A slow drag needs more than
    // half, in either direction. At 0.4 of the width the fourth argument decides: 0 and 4 leave
    // the swipe undone, -5 completes it.
    EXPECT_TRUE(CreatureSwipe::Completes(0.05, 40, width, 0, screen));
    EXPECT_FALSE(CreatureSwipe::Completes(1, 0.4f * width, width, 0, screen));
    EXPECT_TRUE(CreatureSwipe::Completes(1, -0.6f * width, width, 0, screen));
    EXPECT_FALSE(CreatureSwipe::Completes(1, 0.4f * width, width, 4, screen));
    EXPECT_TRUE(CreatureSwipe::Completes(1, 0.4f * width, width, -5, screen));
}

TEST(CreatureSwipe, TheNeighboursWrapRoundAndAMissingOneStartsAtTheEnds) {
    EXPECT_EQ(CreatureSwipe::NextIndex(3, 4), 0);
    EXPECT_EQ(CreatureSwipe::PreviousIndex(0, 4), 3);
    EXPECT_EQ(CreatureSwipe::NextIndex(1, 4), 2);
    EXPECT_EQ(CreatureSwipe::NextIndex(-1, 4), 0);
    // Plain wrapping from -1 would give (-1 - 1 + 4) % 4 = 2, so a missing creature needs its own
    // case to reach the last index, 3.
    EXPECT_EQ(CreatureSwipe::PreviousIndex(-1, 4), 3);
}

} // namespace
} // namespace KorvelithGo
