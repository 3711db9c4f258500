/*
 * Fills creature tiles and the details panel from creatures built by hand and reads back colours,
 * fill amounts, texts and which objects are active. Plain gives a creature in a neutral state, and
 * a test changes the fields it is about before handing it to Tile or Panel. Both helpers run the
 * real prefab or screen, so the checks see what the widgets hold after filling. The profile set in
 * the fixture's constructor is static state that stands behind every panel.
 */
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FFightCreature.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "state/UserProfile.h"
#include "tests/game/collection/CollectionTest.h"

namespace KorvelithGo {
namespace {

// The baseline has cp equal to baseCp, hp equal to totalHp, tier 1 and attack and stamina of 3, so
// nothing is buffed, hurt or above a cap. Changing a default here can shift expectations in
// several tests at once, such as the fill of 0.4 that comes from a totalHp of 50.
Ptr<FUserCreature> Plain() {
    auto creature = New<FUserCreature>();
    creature->id = "plain";
    creature->name = creature->candyType = CreatureType::MONSTER_FIRE_1;
    creature->cp = creature->baseCp = 300;
    creature->hp = creature->totalHp = 50;
    creature->level = 15;
    creature->tier = 1;
    creature->mainSkill = "CINDER_CLAW";
    creature->chargedSkill = "FIRESTORM";
    creature->attackValue = creature->staminaValue = 3;
    return creature;
}

class Filling : public CollectionTest {
protected:
    Filling() {
        UserProfile::config->monsterLevelPerUserLevel = 1;
        UserProfile::avaUpdate->level = 30;
        UserProfile::avaUpdate->dust = 5000;
    }

    // Configure runs before SetModel, so the battle mode is already known when the creature's
    // fields are filled in.
    CreatureTileController& Tile(bool battleMode, const Ptr<FUserCreature>& creature) {
        auto& tile = Prefabs::ui.items.creatureTile.Instantiate().Get<CreatureTileController>();
        tile.Configure(battleMode, false);
        tile.SetModel(creature);
        return tile;
    }

    // The screen gets the creature as a server update with no second object, then two frames run
    // before anything is read. The reference belongs to the screen, not to the caller.
    CreatureDetailsPanel& Panel(const Ptr<FUserCreature>& creature) {
        auto& screen = context.ShowScreen<CreatureDetailsScreen>(Screen(ClientScreen::CREATURE_DETAILS));
        screen.OnServerUpdate(creature, nullptr, false);
        RunFrames(2);
        return *screen.detailsPanel;
    }
};

TEST_F(Filling, ATileColoursItsStrengthShowsTheHealButtonOnlyInBattleAndLightsHigherTiers) {
    auto buffed = Plain();
    // 320 against a baseCp of 300 asks for the buff colour, and 20 of 50 health gives the fill of
    // 0.4 checked below.
    buffed->cp = 320;
    buffed->hp = 20;
    buffed->tier = 2;
    CreatureTileController& tile = Tile(false, buffed);
    EXPECT_EQ(tile.cp->GetColor(), CreatureTileController::CpBuffColor);
    EXPECT_FALSE(tile.healBtn->Object().IsActiveSelf());
    EXPECT_TRUE(tile.tierBg->GetTexture());
    EXPECT_FLOAT_EQ(tile.hpFiller->FillAmount(), 0.4f);

    // The same hurt creature in battle mode gets its heal button. Being hurt is not enough by
    // itself: the dead creature below, with hp 0, has none, and neither has one at full health.
    EXPECT_TRUE(Tile(true, buffed).healBtn->Object().IsActiveSelf());
    auto dead = Plain();
    dead->hp = 0;
    EXPECT_FALSE(Tile(true, dead).healBtn->Object().IsActiveSelf());
    CreatureTileController& plain = Tile(true, Plain());
    EXPECT_FALSE(plain.healBtn->Object().IsActiveSelf());
    EXPECT_EQ(plain.cp->GetColor(), CreatureTileController::CpBaseColor);
    EXPECT_FALSE(plain.tierBg->GetTexture());

    // 400 over a base of 300 would also pass for a plain buff, so this shows that the artifact
    // flag wins over it. The tile is reused, which also shows that a new model of another type
    // replaces the old colour.
    auto fighter = New<FFightCreature>();
    fighter->cp = 400;
    fighter->baseCp = 300;
    fighter->increasedCpByArtifact = true;
    fighter->totalHp = fighter->hp = 10;
    plain.SetModel(fighter);
    EXPECT_EQ(plain.cp->GetColor(), CreatureTileController::CpArtifactColor);
}

TEST_F(Filling, AMarkedTileIsGreenAndAnEmptyOneShowsNothingOfACreature) {
    CreatureTileController& tile = Tile(true, Plain());
    tile.MarkTileWithTick(true);
    EXPECT_EQ(tile.creatureName->GetColor(), CreatureTileController::MarkedColor);
    EXPECT_TRUE(tile.MarkIcon->Object().IsActiveSelf());
    tile.MarkTileWithTick(false);
    EXPECT_EQ(tile.creatureName->GetColor(), CreatureTileController::DefaultColor);
    EXPECT_FALSE(tile.MarkIcon->Object().IsActiveSelf());

    // ToggleSelected returns the state after the change, so a selected tile answers false. It is
    // selected again afterwards so that SetEmpty has a selection to clear.
    tile.SetSelected(true);
    EXPECT_FALSE(tile.ToggleSelected());
    tile.SetSelected(true);
    tile.SetEmpty(true);
    EXPECT_TRUE(tile.IsEmpty() && !tile.IsSelected());
    EXPECT_FALSE(tile.creatureName->Object().IsActiveSelf() || tile.healthBar->IsActiveSelf() ||
                 tile.healBtn->Object().IsActiveSelf());
    // The picture's object stays active on an empty tile, unlike the name, health bar and heal
    // button.
    EXPECT_TRUE(tile.creatureImg->Object().IsActiveSelf());
}

TEST_F(Filling, AHealFillsTheBarToAtMostFullAndASecondOneCancelsTheFirst) {
    auto hurt = Plain();
    hurt->hp = 10;
    CreatureTileController& tile = Tile(true, hurt);
    std::vector<std::string> healed;
    tile.PlayHealAnim(ItemType::POTION_HEAL_1, false, 500, [&] { healed.emplace_back("first"); });
    // The second heal starts 0.3 s into the first. At 1.2 s the first would have run 1.2 s and the
    // second only 0.9 s, and still nobody has reported. By 1.4 s the second has run 1.1 s and
    // reports alone, so the first was cancelled and not merely late.
    RunSeconds(0.3);
    tile.PlayHealAnim(ItemType::POTION_RESURRECTION_1, false, 500, [&] { healed.emplace_back("second"); });
    RunSeconds(0.9);
    EXPECT_TRUE(healed.empty());
    RunSeconds(0.2);
    EXPECT_EQ(healed, std::vector<std::string>{"second"});
    // 10 health plus 500 is far beyond the total of 50, yet the bar stops at 1.
    EXPECT_FLOAT_EQ(tile.hpFiller->FillAmount(), 1);
    // A ball is no healing item: its callback is not called even after two seconds, so the count
    // stays at 1.
    tile.PlayHealAnim(ItemType::MAGIC_BALL_SIMPLE, false, 500, [&] { healed.emplace_back("ball"); });
    RunSeconds(2);
    EXPECT_EQ(healed.size(), 1u);
}

TEST_F(Filling, TheDetailsRoundAndCapTheirFiguresAsThePlayerReadsThem) {
    struct Case {
        float dps, eps, resist;
        std::string shownDps, shownEps, shownResist;
    };
    // Exact halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4, 12.5% as 12% and 37.5%
    // as 38%. These inputs are exact in binary, so they are true ties. Damage and energy also have
    // a floor of 1, which is why 0.4 reads "1" and 0.3 reads "1.0".
    for (const auto& [dps, eps, resist, shownDps, shownEps, shownResist] : {Case{0.4f, 0.3f, 0.125f, "1", "1.0", "12%"},
                                                                            {2.5f, 1.26f, 0.375f, "2", "1.3", "38%"},
                                                                            {3.5f, 2, 0.5f, "4", "2.0", "50%"}}) {
        auto creature = Plain();
        creature->mainSkillDps = creature->chargedSkillDps = dps;
        creature->mainSkillEps = eps;
        creature->resist = resist;
        CreatureDetailsPanel& panel = Panel(creature);
        EXPECT_EQ(panel.mainSkillDps->GetText(), shownDps);
        EXPECT_EQ(panel.mainSkillEps->GetText(), shownEps);
        EXPECT_EQ(panel.resistValue->GetText(), shownResist);
    }
    auto strong = Plain();
    // An attack of 7 is shown as 5 with the luxury mark on. Stamina at exactly 5 has no mark, so
    // the mark needs a value above the cap.
    strong->attackValue = 7;
    strong->staminaValue = 5;
    CreatureDetailsPanel& panel = Panel(strong);
    EXPECT_FLOAT_EQ(panel.cpFiller->FillAmount(), 0.5f);
    EXPECT_EQ(panel.attackValue->GetText(), "5");
    EXPECT_TRUE(panel.attackLuxury->IsActiveSelf());
    EXPECT_FALSE(panel.staminaLuxury->IsActiveSelf());
    EXPECT_FALSE(panel.evolveRow->IsActiveSelf());
    EXPECT_EQ(panel.cpValue->GetColor(), CreatureDetailsPanel::COLOR_CP_BASE_WHITE);
}

TEST_F(Filling, ADeadCreatureOrADefenderCannotGrowAndAFavouriteStays) {
    auto dead = Plain();
    dead->hp = 0;
    // Improvable and with an evolution at hand, the creature has only its hp of 0 to hold the
    // buttons back.
    dead->improvable = true;
    dead->possibleEvolutions = {{CreatureType::MONSTER_FIRE_2, 0}};
    CreatureDetailsPanel& panel = Panel(dead);
    EXPECT_TRUE(panel.healButton->Object().IsActiveSelf());
    EXPECT_FALSE(panel.powerUpButton->IsInteractable() || panel.evolveButton->IsInteractable() ||
                 panel.resistDetailsButton->IsInteractable());

    auto defender = Plain();
    defender->isArenaDefender = true;
    defender->improvable = true;
    defender->possibleEvolutions = {{CreatureType::MONSTER_FIRE_2, 0}};
    // The checks go on reading through the first reference, which relies on ShowScreen giving back
    // the same screen and panel.
    Panel(defender);
    EXPECT_FALSE(panel.powerUpButton->IsInteractable() || panel.evolveButton->IsInteractable());
    // The price keeps its affordable colour although the button is shut: being a defender is not
    // shown as a lack of dust.
    EXPECT_EQ(panel.powerUpDustPrice->GetColor(), CreatureDetailsPanel::AvailablePriceColor);

    auto favourite = Plain();
    favourite->group = 2;
    Panel(favourite);
    panel.OnMenuClick();
    // The refusal comes as a fading notice, and no dialog opens that could confirm the transfer.
    panel.OnTransfer();
    EXPECT_TRUE(FadeNotification::IsShown());
    EXPECT_FALSE(ModalDialog::IsOpen());
}

} // namespace
} // namespace KorvelithGo
