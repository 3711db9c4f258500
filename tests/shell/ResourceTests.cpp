/*
 * Looks pictures up by key and checks what comes back when a key is unknown or leads out of its
 * folder. Sprite lookups answer with the common default picture, creature lookups with the
 * creature icon called _default, and GetBuff throws. The remaining tests listen for reports of
 * missing resources and go through the pictures that the code names itself.
 */
#include "engine/storage/Resources.h"
#include "protocol/EnumTraits.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Sprites.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

using testing::HasSubstr;

using Catalogue = ShellTest;

TEST_F(Catalogue, AKeyFromTheServerNamesOnlyAPictureOfItsOwnFamily) {
    const TexturePtr fallback = Sprites::GetCommonTexture("_default");
    ASSERT_TRUE(fallback);
    EXPECT_NE(Sprites::GetCommonTexture("coin_78x78"), fallback);
    // This proves that the candy picture exists, so the paths to it below are refused for their
    // form and not for want of a file.
    EXPECT_NE(Sprites::GetCandyByName(CreatureType::MONSTER_FIRE_1), fallback);
    for (const std::string_view key : {"../Candy/MONSTER_FIRE_1", "..", "Candy/MONSTER_FIRE_1", "Candy\\MONSTER_FIRE_1",
                                       "/etc/passwd", "", "nope"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Sprites::GetCommonTexture(key), fallback);
        EXPECT_EQ(Sprites::GetRecipeByName(key), fallback);
        EXPECT_EQ(Sprites::GetRewardedVideoOption(key), fallback);
    }
    EXPECT_EQ(Sprites::GetItemByName("../../monsters/icons/MONSTER_FIRE_1"), fallback);
    EXPECT_EQ(Sprites::GetTier(99), fallback);
    // Asked again, because a repeated miss has to give the same picture as the first one.
    EXPECT_EQ(Sprites::GetTier(99), fallback);
    EXPECT_TRUE(Sprites::GetAttackerTypeSmall(true)); // drawn with the collection's badges
    EXPECT_THROW(Sprites::GetBuff("NO_SUCH_BUFF"), std::invalid_argument);

    Creatures& creatures = Prefabs::creatures();
    const TexturePtr wisp = creatures.GetIconByName("_default", false);
    EXPECT_NE(creatures.GetIconByName("MONSTER_FIRE_1", false), wisp);
    EXPECT_EQ(creatures.GetIconByName("../silhouettes/MONSTER_FIRE_1", false), wisp);
    EXPECT_EQ(creatures.GetSilhouetteByName("MONSTER_FIRE_1/../MONSTER_FIRE_2"), wisp);
    // The list must match exactly, so the lookups that found their icon may log nothing.
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(HasSubstr("Creature icon not found. Name: ../silhouettes"),
                                                       HasSubstr("Creature silhouette not found")));
}

TEST_F(Catalogue, AMissingPictureIsLookedForOnce) {
    std::vector<std::string> missing;
    Resources::OnMissing().AddListener(Bind(&log, [&](std::string_view path) { missing.emplace_back(path); }));
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(Sprites::GetTierLight(97), Sprites::GetCommonTexture("_default"));
        EXPECT_EQ(Sprites::GetTier(96), Sprites::GetCommonTexture("_default"));
    }
    // Four lookups in two rounds report two paths, since the second round no longer searches.
    EXPECT_THAT(missing, testing::ElementsAre("UI/Sprites/TiersLight/97", "UI/Sprites/Tiers/96"));
}

TEST_F(Catalogue, EveryFixedPictureShips) {
    const Sprites& sprites = Prefabs::sprites;
    for (const Texture2DAsset& asset :
         {sprites.menuBestiary, sprites.menuDate, sprites.menuGroup1, sprites.menuGroup2, sprites.menuGroup3,
          sprites.menuName, sprites.menuCp, sprites.menuHeal, sprites.defaultQuestIcon, sprites.loadingBackground,
          sprites.libraryIcon, sprites.wizardBattleIcon})
        EXPECT_TRUE(asset.Get()) << asset.path;
    int journalIcons = 0;
    // A null picture counts 0, so events without an icon pass and the sum is the number that have
    // one.
    for (const EventLogType event : EnumValues<EventLogType>())
        journalIcons += bool(Sprites::JournalIcons(event));
    EXPECT_EQ(journalIcons, 11);
}

} // namespace
} // namespace KorvelithGo
