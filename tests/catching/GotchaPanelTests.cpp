/*
 * Builds a reward panel by hand from bare objects, fills it with a catch result and reads back
 * what it shows. The fixture wires each text and row into the panel's public fields and counts the
 * player updates that reach a handler, so one test can follow a result from Show to the labels and
 * on to the update. The other test closes the panel without showing a result and checks which
 * screen follows.
 */
#include "engine/ui/Text.h"
#include "game/catching/GotchaPanel.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FCatchCreatureResult.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

class RewardPanel : public ShellTest {
protected:
    RewardPanel() {
        GameObject& root = GameObject::Create("GotchaPanel");
        panel = &root.Add<GotchaPanel>();
        // Each value sits inside its own row, so switching a row off takes its text with it.
        for (auto [text, row] : {std::pair{&GotchaPanel::expMonsterNew, &GotchaPanel::expMonsterNewRow},
                                 {&GotchaPanel::expMonster, &GotchaPanel::expMonsterRow},
                                 {&GotchaPanel::expAccurate, &GotchaPanel::expAccurateRaw},
                                 {&GotchaPanel::expSpin, &GotchaPanel::expSpinRow},
                                 {&GotchaPanel::strike, &GotchaPanel::strikeRow}}) {
            GameObject& line = root.AddChild("Row");
            panel->*row = &line;
            panel->*text = &line.AddChild("Value").Add<Text>();
        }
        for (Ref<Text> GotchaPanel::* text :
             {&GotchaPanel::dustValue, &GotchaPanel::candiesValue, &GotchaPanel::totalExp})
            panel->*text = &root.AddChild("Value").Add<Text>();
        UpdateHandlers::Add<FAvaUpdate>([this](const Ptr<FAvaUpdate>&) { ++playerUpdates; });
    }
    // The handler holds this fixture's address, so it must be gone before the fixture is.
    ~RewardPanel() override { UpdateHandlers::Clear(); }

    GotchaPanel* panel = nullptr;
    int playerUpdates = 0;
};

TEST_F(RewardPanel, RowsOfNothingAreHiddenAndTheTotalAddsAllFourExperiences) {
    auto result = New<FCatchCreatureResult>();
    result->dust = 100;
    result->candies = 3;
    result->expCreatureExisting = 100;
    result->expAccurate = 50;
    // Nothing was earned here, so the row must hide; the total is 100 + 50 + 0 = 150, without the
    // streak's dust.
    result->expSpin = 0;
    result->streakDust = 5;
    result->avaUpdate = New<FAvaUpdate>();
    panel->Show(result);
    EXPECT_FALSE(panel->expMonsterNewRow->IsActiveSelf());
    EXPECT_TRUE(panel->expMonsterRow->IsActiveSelf());
    EXPECT_EQ(panel->expMonster->GetText(), "100 XP");
    EXPECT_EQ(panel->expAccurate->GetText(), "50 XP");
    EXPECT_FALSE(panel->expSpinRow->IsActiveSelf());
    EXPECT_TRUE(panel->strikeRow->IsActiveSelf());
    EXPECT_EQ(panel->strike->GetText(), "5");
    EXPECT_EQ(panel->totalExp->GetText(), "150XP") << "close up, unlike the rows";
    EXPECT_EQ(panel->dustValue->GetText(), "100");
    EXPECT_EQ(panel->candiesValue->GetText(), "3");
    EXPECT_EQ(playerUpdates, 1) << "the player's new state is applied";
}

TEST_F(RewardPanel, ClosedWithoutACatchItLeadsToTheWorld) {
    context.ShowScreen(Screen(ClientScreen::LOADING));
    RunSeconds(1);
    // Without this, Close could pass on a world that was already showing.
    ASSERT_NE(context.GetShownScreen(), ClientScreen::WORLD);
    panel->Close();
    RunSeconds(2);
    EXPECT_EQ(context.GetShownScreen(), ClientScreen::WORLD);
}

} // namespace
} // namespace KorvelithGo
