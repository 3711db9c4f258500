/*
 * Plays the profile's dialogs as a player would, calling the panels' own handlers and then
 * checking widgets, stored settings and the calls the sandbox server recorded. Fixtures open a
 * panel or build journal records, server.Command prepares the server's side, and RunSeconds lets
 * replies and animations finish before an assertion. The journal is tested twice: with hand-made
 * records that cannot be drawn, and with records the sandbox writes while PlayedJournal plays real
 * flows. State is shared through UserProfile, engine settings and static members, so several tests
 * set their starting value explicitly.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/profile/info/InfoPanel.h"
#include "game/profile/journal/JournalController.h"
#include "game/profile/nickname/NicknamePanel.h"
#include "game/profile/rateus/RateUsController.h"
#include "game/profile/settings/SettingsPanel.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FChestUpdate.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FJournalRecord.h"
#include "protocol/messages/FJournalUpdate.h"
#include "protocol/messages/FRateUsUpdate.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "service/Services.h"
#include "shell/audio/AudioInterfaces.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/tabs/MultiScrollSnapRect.h"
#include "shell/tabs/TabNavigator.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "tests/game/profile/ProfileTest.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using D = LogDetailsType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Nickname : public ProfileTest {
protected:
    // The callback handed to Show counts closings, which lets a test tell a rename that closed the
    // panel once from one that left it open.
    Nickname() : panel(context.NicknamePanel()) {
        panel.Show([this] { ++closed; });
        RunSeconds(0.5);
    }

    // Calls the handler directly and not through the button, so a disabled button does not stop
    // it. The second of simulated time covers the server's answer.
    void Send(const std::string& nickname) {
        panel.Input->SetText(nickname);
        panel.ChangeNickname();
        RunSeconds(1);
    }

    NicknamePanel& panel;
    int closed = 0;
};

TEST_F(Nickname, ATakenNameShowsTheSuggestionOnlyWhenTheServerSentOne) {
    server.Command("nickname-taken Moonfern");
    Send("Moonfern");
    EXPECT_TRUE(panel.DuplicateError->IsActive());
    EXPECT_TRUE(panel.SuggestionRow->IsActive());
    EXPECT_EQ(panel.SuggestedNickname->GetText(), "Moonfern1");
    EXPECT_FALSE(panel.RenameBtn->IsInteractable());

    // The same refusal with no suggestion must not offer the one before.
    server.Command("fail 1 changeNickname cause NICKNAME_DUPLICATE");
    // The failure is set for one call: this rename is refused, and the rename to Moonfern1 below
    // goes through.
    Send("Another");
    EXPECT_TRUE(panel.DuplicateError->IsActive());
    EXPECT_FALSE(panel.SuggestionRow->IsActive());

    // Changing the text is enough to turn the button back on after the refusal. The rename that
    // follows has to store the name, call back exactly once and deactivate the panel.
    panel.Input->SetText("Moonfern1");
    EXPECT_TRUE(panel.RenameBtn->IsInteractable());
    panel.ChangeNickname();
    RunSeconds(1);
    EXPECT_EQ(UserProfile::userInfo->nickname, "Moonfern1");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(Nickname, OtherRefusalsShowTheirTextInPlaceAndAPlayerWhoMayNotRenameSendsNothing) {
    // The 15 at the end travels with the refusal and has to turn up in the text shown to the
    // player.
    server.Command("fail 1 changeNickname cause NICKNAME_TOO_LONG 15");
    Send("Sunbeam");
    EXPECT_TRUE(panel.OtherError->IsActive());
    EXPECT_THAT(panel.OtherError->GetText(), HasSubstr("15"));
    EXPECT_FALSE(panel.SuggestionRow->IsActive());

    // The button stays off after a refusal until the text changes.
    EXPECT_FALSE(panel.RenameBtn->IsInteractable());
    // Permission is withdrawn in the local profile only after the button is known to work. The
    // button still turns on for the new text, so it is ChangeNickname itself that must hold the
    // request back.
    UserProfile::userInfo->renameAllowed = false;
    panel.Input->SetText("Sunbeams");
    ASSERT_TRUE(panel.RenameBtn->IsInteractable());
    // The refused attempt above went through the same method, so the test compares the count
    // before and after instead of expecting an empty list.
    const size_t before = Calls("PlayerService.changeNickname").size();
    panel.ChangeNickname();
    RunSeconds(1);
    EXPECT_EQ(Calls("PlayerService.changeNickname").size(), before);
}

TEST_F(Nickname, ABrokenPatternFromTheServerLeavesTheEntryUsable) {
    // The bracket is never closed, so the expression does not compile. The local check then has no
    // verdict: no error is shown and the button stays on, leaving the decision to the server.
    UserProfile::config->nicknameRegex = "([A-Z";
    panel.Input->SetText("Sunbeam");
    EXPECT_FALSE(panel.OtherError->IsActive());
    EXPECT_TRUE(panel.RenameBtn->IsInteractable());
    log.TakeWarnings();
}

class Journal : public ProfileTest {
protected:
    // Builds a record dated at the test clock's present moment. The details are taken over as
    // given, so a test can leave out or spoil whichever one it wants.
    Ptr<FJournalRecord> Record(EventLogType type, OrderedMap<LogDetailsType, std::string> details) {
        const auto record = New<FJournalRecord>();
        record->type = type;
        record->date = clock->UtcMilliseconds();
        record->detailsMap = std::move(details);
        return record;
    }

    /// The names of the rows that show, in order.
    std::vector<std::string> Shown(const Ptr<FJournalUpdate>& update) {
        // The qualified call opens the dialog without going through JournalController's own Show,
        // so the rows come from the given update and not from the server's journal.
        JournalController& journal = context.JournalPanel();
        journal.DialogBehaviour::Show();
        journal.UpdateModel(update);
        RunFrames(2);
        std::vector<std::string> names;
        // A record that failed to draw may still have its row among the children, switched off.
        // Filtering on IsActive gives what the player would see.
        for (GameObject& row : journal.records->Children())
            if (row.IsActive()) names.push_back(row.Name());
        return names;
    }
};

TEST_F(Journal, ARecordThatCannotBeDrawnIsHiddenAndTheOthersShow) {
    const auto update = New<FJournalUpdate>();
    // Of these six, three must vanish: the level-up has no loot, the battle's victory flag is
    // neither true nor false, and the egg's distance has a decimal comma. Type 40 is unknown but
    // still gets a row, under the plain name Record.
    update->records = {
        Record(EventLogType::LEVEL_UP, {{D::LEVEL, "3"}}), // no loot at all
        Record(EventLogType::WIZARD_BATTLE_LIMIT_ENHANCED, {{D::COINS, "40"}}),
        Record(EventLogType::WIZARD_BATTLE,
               {{D::IS_VICTORY, "maybe"}, {D::ENEMY_NICKNAME, "Ana"}, {D::ENEMY_LEVEL, "3"}}),
        Record(EventLogType(40), {}),
        Record(EventLogType::EGG_HATCHED,
               {{D::CREATURE_NAME, "MONSTER_WATER_1"}, {D::CREATURE_CP, "10"}, {D::EGG_DISTANCE, "5,0"}}),
        Record(EventLogType::UPGRADE_BAG_BOUGHT, {{D::COINS, "200"}}),
    };
    // A kind from a newer server keeps only its time.
    EXPECT_THAT(Shown(update), ElementsAre("WIZARD_BATTLE_LIMIT_ENHANCED", "Record", "UPGRADE_BAG_BOUGHT"));
    // One fault for each hidden record. The unknown type is reported as a warning instead, so it
    // must not add a fourth.
    EXPECT_EQ(log.TakeFaults().size(), 3u);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("Unknown event type: 40")));
}

TEST_F(Journal, TheSandboxKeepsWhatThePlayerDidWithAllNineLootDetails) {
    // Enough experience to raise the level, which makes the sandbox write a LEVEL_UP record. It is
    // the latest event, and the journal lists the newest first, so it must be the first child.
    server.Command("give experience 100000");
    JournalController& journal = context.JournalPanel();
    journal.Show();
    RunSeconds(1);
    ASSERT_GT(journal.records->ChildCount(), 0);
    GameObject& newest = *journal.records->Children().begin();
    EXPECT_EQ(newest.Name(), "LEVEL_UP");
    EXPECT_TRUE(newest.IsActive());
    // A missing loot detail makes the loot rules throw, so an empty fault list shows that the
    // sandbox wrote every detail the row reads.
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
}

/// The flows of the sandbox that write a record, played through the client's own calls.
class PlayedJournal : public Journal {
protected:
    void OpenAChest() {
        server.Command("chests 1");
        const Ptr<FUpdate> update = RefreshAt(here);
        ASSERT_TRUE(update);
        Ptr<FChest> chest;
        // The refresh may list other chests around the player, so the one made by the command is
        // recognised by its id prefix. If several match, the last one is taken.
        for (const auto& item : update->items)
            if (const auto chests = item.As<FChestUpdate>())
                for (const Ptr<FChest>& each : chests->chests)
                    if (each->id.starts_with("gift-")) chest = each;
        // A failed ASSERT leaves just this helper, and the calling test carries on. It keeps the
        // null chest out of the calls below, and it compiles only because the helper returns void.
        ASSERT_TRUE(chest);
        // Opening takes two calls in this order: the first starts it, the second asks for the
        // result.
        Services::map.StartOpeningChest(chest);
        Services::map.OpenChestResult(chest);
        RunSeconds(1);
    }

    void HatchAnEgg() {
        server.Command("hatch EGG_KM_5");
        std::string incubator;
        // The callback writes to a local by reference. That works because the time run below
        // delivers the reply before this function returns.
        Services::userCreature.GetHatchingInfo().OnSuccess([&](const Ptr<FUserHatchingInfo>& info) {
            for (const auto& each : info->incubators)
                if (each->eggId) incubator = each->incubatorId;
        });
        RunSeconds(1);
        ASSERT_FALSE(incubator.empty());
        Services::userCreature.OpenHatchedEgg(incubator);
        RunSeconds(1);
    }

    /// A tier-one buddy finds its candy after a kilometre, walked at 10 m/s.
    void WalkABuddy() {
        server.Command("give creature MONSTER_FIRE_1");
        server.Command("buddy MONSTER_FIRE_1");
        // Twelve reports give eleven stretches of 100 m, 1100 m in all, since the first one only
        // marks the start. That leaves 100 m to spare over the kilometre. Metres become degrees of
        // latitude by dividing by 111195, the length of one degree.
        for (int step = 0; step <= 11; ++step) {
            RefreshAt({here.latitude + step * 100 / 111'195.0, here.longitude});
            RunSeconds(9);
        }
    }

    // Returns the first building of the type in the order of the tiles, or null when the update
    // has none, so callers assert on the result. The update itself must not be null.
    static Ptr<FBuilding> FindBuilding(const Ptr<FUpdate>& update, BuildingType type) {
        for (const auto& item : update->items)
            if (const auto buildings = item.As<FBuildingUpdate>())
                for (const auto& [tile, state] : buildings->tileBuildings)
                    for (const Ptr<FBuilding>& each : state->buildings)
                        if (each->type == type) return each;
        return nullptr;
    }

    static Ptr<FBuildingRequest> Request(const FBuilding& building) {
        return New<FBuildingRequest>(building.id, building.coords, std::nullopt);
    }

    /// The trader in a dungeon takes the player's artifact, runes, dust and coins for the next one.
    void TradeInADungeon() {
        RefreshAt(here); // where the portal opens
        for (const char* control : {"portal", "give RUNE_6 4", "give buff CRIMSON_VISION 100 3600"})
            server.Command(control);
        // Each place is visible only in a fresh update: the portal after the command that opens
        // it, and the trader after the portal has been used. Reusing an earlier update would not
        // find them.
        const Ptr<FBuilding> portal = FindBuilding(RefreshAt(here), BuildingType::PORTAL);
        ASSERT_TRUE(portal);
        Services::map.TryUseBuilding(FClientRequest::CurrentLocation(), Request(*portal));
        RunSeconds(1);
        const Ptr<FBuilding> trader = FindBuilding(RefreshAt(here), BuildingType::DUNGEON_SHOP);
        ASSERT_TRUE(trader);
        Services::player.BuyArtifactInDungeonShop(FClientRequest::CurrentLocation(), Request(*trader));
        RunSeconds(1);
    }

    void Shop() {
        Ptr<FShopConfig> offers;
        // Fills a local through the reference, so the second of simulated time has to pass before
        // offers is read.
        Services::player.GetShopConfig().OnSuccess([&](Ptr<FShopConfig> config) { offers = config; });
        RunSeconds(1);
        // Guards the first element: the sale set bought below is taken from this list, which must
        // have arrived and hold at least one.
        ASSERT_TRUE(offers && !offers->saleSets.empty());
        Services::player.UpgradeBag();
        Services::player.UpgradeCreatureStorage();
        Services::player.Buy(ItemType::LURE, 1, 150);
        Services::player.BuySaleSet(offers->saleSets[0]);
        Services::player.BuyArtifactInShop(ArtifactName::ARTIFACT_TELEPATHY_1);
        Services::player.GetFreeFromStore("welcome.gift");
        Services::player.GetFreeFromStore("creature.water");
        RunSeconds(2);
    }

    const maps::Coordinates here{50.7761, 6.0841};
};

// Plays each flow once and then opens the journal on what the sandbox wrote. A record that cannot
// be drawn would show up twice, as an inactive row and as a fault. The names are compared as a
// superset because the flows may write further records, such as several level-ups.
TEST_F(PlayedJournal, EveryRecordThatTheSandboxWritesForWhatThePlayerDidIsDrawn) {
    // The coins must be there before Shop spends them, and the experience accounts for the
    // LEVEL_UP row.
    for (const char* control : {"developer ON", "give coins 5000", "give experience 5000"})
        server.Command(control);
    OpenAChest();
    HatchAnEgg();
    ASSERT_TRUE(LoseADefenderAt("hall", here));
    WalkABuddy();
    Shop();
    Services::devMode.AddReferralDragon();
    RunSeconds(1);
    // Comes after Shop, which buys an artifact; the trader asks for one in exchange.
    TradeInADungeon();

    JournalController& journal = context.JournalPanel();
    journal.Show();
    RunSeconds(1);
    std::vector<std::string> shown;
    for (GameObject& row : journal.records->Children()) {
        EXPECT_TRUE(row.IsActive()) << row.Name();
        shown.push_back(row.Name());
    }
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
    EXPECT_THAT(
        shown, testing::IsSupersetOf({"LEVEL_UP", "CHEST_OPENED", "EGG_HATCHED", "ARENA_LOST_CONTROL",
                                      "BUDDY_FOUND_CANDY", "UPGRADE_BAG_BOUGHT", "UPGRADE_STORAGE_BOUGHT",
                                      "ITEM_BOUGHT", "SHOP_ITEM_PACK_BOUGHT", "ARTIFACT_BOUGHT", "SHOP_CREATURE_BOUGHT",
                                      "MENTORSHIP_AWARD_CREATURE", "ARTIFACT_BOUGHT_FROM_OFFER"}));
    EXPECT_EQ(std::ranges::count(shown, "SHOP_ITEM_PACK_BOUGHT"), 2) << "the sale set and the free pack";
}

class Settings : public ProfileTest {
protected:
    // The panel is open and settled before a test body starts, so an option reported by the
    // opening itself would already be in the call list.
    Settings() : panel(context.SettingsPanel()) {
        panel.Show();
        RunSeconds(0.5);
    }
    SettingsPanel& panel;
};

TEST_F(Settings, OpeningReportsNothingAndMusicOffIsReportedWithItsDefault) {
    EXPECT_THAT(Calls("ClientEventService.optionChanged"), IsEmpty());
    panel.musicToggle->SetOn(false);
    RunSeconds(1);
    // The arguments are the option's name, its new value and its default, all as text: music is
    // now False where True is the default.
    EXPECT_THAT(Calls("ClientEventService.optionChanged"), ElementsAre(R"(["Music","False","True"])"));
    EXPECT_FALSE(context.audioController().MusicEnabled());
}

TEST_F(Settings, SwitchingTheDeveloperInterfaceTwiceLeavesItAsItWasAndAnnouncesTwice) {
    int announced = 0;
    EventBus::USER_INFO_CHANGED.Subscribe([&](const Ptr<FUserInfo>&) { ++announced; });
    const int before = engine::Settings::GetInt(SettingsPanel::devModeDisabledKey, 0);
    // The setting stores disabled, not enabled, and the return value is the new disabled state.
    // Starting from 0, the first call returns true and leaves a value other than 0, and the second
    // brings the 0 back.
    EXPECT_EQ(SettingsPanel::ToggleDevMode(), before == 0);
    EXPECT_NE(engine::Settings::GetInt(SettingsPanel::devModeDisabledKey, 0), before);
    SettingsPanel::ToggleDevMode();
    EXPECT_EQ(engine::Settings::GetInt(SettingsPanel::devModeDisabledKey, 0), before);
    EXPECT_EQ(announced, 2);
}

TEST_F(Settings, TheLanguageListOpensWithTheCurrentLanguageInView) {
    const std::span<const phone::Language> languages = LocalizationManager::SupportedLanguages();
    ScrollView& list = *panel.languageScrollRect;
    const RectTransform& view = RectTransform::Of(list.Object());
    // The first, middle and last languages need different scroll positions, so a list that always
    // opened at its top would fail for the later ones.
    for (const phone::Language language : {languages.front(), languages[languages.size() / 2], languages.back()}) {
        LocalizationManager::SetLanguage(language);
        panel.OnLanguageSelectClick();
        RunSeconds(0.5);
        GameObject& row = *panel.languageOptionsList->Find(phone::ToString(language));
        const Rect shown = view.LocalRect();
        // The row and the view have different local spaces. Both corners of the row go through
        // screen space into the view's, where they can be compared with its own rectangle; half a
        // unit of tolerance absorbs rounding.
        const Rect rowRect{view.ScreenToLocal(RectTransform::Of(row).ScreenRect().min),
                           view.ScreenToLocal(RectTransform::Of(row).ScreenRect().max)};
        EXPECT_GE(rowRect.min.y, shown.min.y - 0.5f) << phone::ToString(language);
        EXPECT_LE(rowRect.max.y, shown.max.y + 0.5f) << phone::ToString(language);
        panel.CloseLanguageSelect();
    }
    // Were the list to fit in its view, every row would be visible without scrolling and the
    // checks above would prove nothing.
    EXPECT_GT(RectTransform::Of(*panel.languageOptionsList).Size().y, view.Size().y)
        << "the list is longer than its view";
    // The language is set through a static call and does not belong to the panel, so it is put
    // back after the loop.
    LocalizationManager::SetLanguage(phone::Language::English);
}

// The removal must be confirmed by typing a word, and its case matters. A wrong entry sends no
// request and raises no further dialog.
TEST_F(Settings, ALowerCaseWordRemovesNothing) {
    panel.RemoveAccount();
    RunSeconds(0.5);
    auto& input = context.GetPanel<TextInputDialog>(Prefabs::ui.TextInputDialog);
    input.TextInput->SetText("delete");
    input.Ok();
    RunSeconds(1);
    EXPECT_THAT(Calls("AuthService.removeAccount"), IsEmpty());
    EXPECT_FALSE(context.IsPanelVisible(Prefabs::ui.modalDialog));
}

TEST_F(ProfileTest, TheRatingPromptShowsAtMostOnceInTwentySecondsAndAnswers) {
    // The time of the last showing is static. Setting it one full delay before zero lets the first
    // Show through even when the clock has barely started.
    RateUsController::_lastShowTime = -RateUsController::DelaySeconds;
    RateUsController& prompt = context.RateUsController();
    prompt.Show(New<FRateUsUpdate>());
    EXPECT_TRUE(prompt.Object().IsActive());
    prompt.Dislike();
    RunSeconds(10);
    prompt.Show(New<FRateUsUpdate>());
    EXPECT_FALSE(prompt.Object().IsActive());
    // Now 25 seconds have passed since the first showing but only 15 since the refused one. The
    // prompt appears, so a refused attempt does not restart the wait.
    RunSeconds(15);
    prompt.Show(New<FRateUsUpdate>());
    EXPECT_TRUE(prompt.Object().IsActive());
    prompt.Close();
    RunSeconds(1);
    // The refused Show in the middle reports nothing, so just the two answers reach the server.
    EXPECT_THAT(Calls("PlayerService.rateUsShown"), ElementsAre(R"(["DISLIKE"])", R"(["CLOSE"])"));
}

TEST_F(ProfileTest, TheInfoDialogShowsTipsOnlyToThoseWhomTheServerShowsThemAndStoresTheLastPage) {
    InfoPanel& dialog = context.InfoPanel();
    // The order matters: the round with advice comes last, so the stored page checked after the
    // loop is the tips page, saved as true.
    for (const bool advices : {false, true}) {
        UserProfile::userInfo->showAdvices = advices;
        dialog.Show();
        RunSeconds(0.5);
        EXPECT_EQ(dialog.TabNavigator1Tab->IsActive(), !advices);
        EXPECT_EQ(dialog.TabNavigator2Tab->IsActive(), advices);
        dialog.Hide();
    }
    // The default passed here is the opposite of the expected value, so a value that was never
    // stored fails the check. The same holds for the second read below, with true as its default.
    EXPECT_TRUE(SavableValue<bool>("Pavmire.InfoPanel.lastTab", false).Value());

    dialog.Show();
    // Moves the pager itself instead of clicking a tab, so the page must be stored on any change
    // of page and not just on a click.
    dialog.tabNavigator->pager->LerpToPage(InfoPanel::infoPage);
    RunSeconds(0.5);
    EXPECT_FALSE(SavableValue<bool>("Pavmire.InfoPanel.lastTab", true).Value());
    dialog.Hide();
}

} // namespace
} // namespace KorvelithGo
