/*
 * Works the dialogs as a player would, with taps, typed text and the back key, and then looks at
 * what is open and which callbacks ran. A small test dialog stands for any panel that covers the
 * world, and a bare world screen shows whether it was switched off. Callbacks append to one list
 * of answers, so a missing, doubled or misplaced call shows up alike. The last test opens the
 * shared dialogs one after another, takes a picture of each and looks for text that does not fit.
 */
#include "engine/ui/InputField.h"
#include "phone/desktop/DesktopLinks.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/CandieNotification.h"
#include "shell/dialogs/DailyStreakPanel.h"
#include "shell/dialogs/EulaDialog.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/LoginController.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/NewsDialog.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/dialogs/ToastDialog.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/RenderTest.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;

// Counts how often it is told that it was shown, and asks for the world to be switched off while
// it is open.
class Covering final : public DialogBehaviour {
public:
    int shows = 0;

private:
    void OnShow() override { ++shows; }
    bool DeactivateWorld() const override { return true; }
};

class Dialogs : public ShellTest {
protected:
    // The builder has to be registered before the panel of that asset is asked for.
    Covering& Panel(GameObjectAsset asset) {
        asset.Register([](GameObject& root) {
            auto& dialog = root.Add<Covering>();
            kit::Page(root, {kit::CloseButton(Bind(&dialog, &Covering::Hide))});
        });
        return context.GetPanel<Covering>(asset);
    }

    // Waits 0.3 seconds first, so that a dialog opened just now is ready for the tap.
    void TapShown(std::string_view name) {
        RunSeconds(0.3);
        Tap(Shown(name));
    }

    BareWorld& world = context.ShowScreen<BareWorld>(Screen(ClientScreen::WORLD));
    std::vector<std::string> answers;
};

TEST_F(Dialogs, ACoveringDialogSwitchesTheWorldAndRunsItsCloseCallback) {
    Covering& panel = Panel({"UI/Bag"});
    panel.Show();
    panel.onClose = [&] { answers.emplace_back("cleared by the next showing"); };
    // Showing it silently drops the callback set before and does not count as a showing, so the
    // counter stays at 1.
    panel.ShowSilent();
    EXPECT_EQ(panel.shows, 1);
    EXPECT_FALSE(world.worldActive || context.CanShowSuddenDialog());

    panel.onClose = [&] { answers.emplace_back("closed"); };
    context.CloseDialogsAndShowWorld(true);
    RunSeconds(1);
    // The panel is closed already, and hiding it once more must not run the callback a second
    // time.
    panel.Hide();
    EXPECT_THAT(answers, ElementsAre("closed"));
    EXPECT_TRUE(world.worldActive && context.CanShowSuddenDialog());
}

TEST_F(Dialogs, TheBackKeyTakesOneThingAPressTopmostFirstAndEndsAtTheQuitQuestion) {
    Covering &shop = Panel({"UI/Shop"}), &bag = Panel({"UI/Bag"});
    bag.Show();
    shop.Show();
    ModalDialog::Show("Buy?", nullptr, [&] { answers.emplace_back("no"); });
    FadeNotification::ShowError("Too poor");

    // One digit each for notice, question, shop and bag, the topmost first. All four are open at
    // the start, which would read 1111.
    const auto open = [&] {
        return fmt::format("{:d}{:d}{:d}{:d}", FadeNotification::IsShown(), ModalDialog::IsOpen(), shop.IsActive(),
                           bag.IsActive());
    };
    // Four presses close one thing each. The fifth finds nothing open and asks whether to quit,
    // the sixth takes that question away and the seventh asks again, so that it can be answered
    // below.
    for (const std::string_view expected : {"0111", "0011", "0001", "0000", "0100", "0000", "0100"}) {
        PressBack();
        EXPECT_EQ(open(), expected);
    }
    // Closing the question with the back key counts as a no, and is reported once.
    EXPECT_THAT(answers, ElementsAre("no"));
    EXPECT_FALSE(scene.IsQuitRequested());
    TapShown("Yes");
    EXPECT_TRUE(scene.IsQuitRequested());
}

TEST_F(Dialogs, PrioritiesCanBeReorderedAndAGreyButtonSwallowsThePress) {
    Covering &shop = Panel({"UI/Shop"}), &bag = Panel({"UI/Bag"});
    bag.Show();
    shop.Show();
    // With this order the bag comes before the shop, although the shop was shown last.
    BackButtonBehaviour::SetPriorityOrder("/Shop", "/Bag");
    Button& close = *bag.Object().FindInChildren<Button>();
    // A grey close button uses up the press: the bag stays open, and the shop behind it must not
    // get the press instead.
    close.SetInteractable(false);
    PressBack();
    EXPECT_TRUE(bag.IsActive() && shop.IsActive());
    close.SetInteractable(true);
    PressBack();
    EXPECT_TRUE(!bag.IsActive() && shop.IsActive());
}

TEST_F(Dialogs, AnAnswerMayAskTheNextQuestionAndASecondQuestionReplacesTheFirst) {
    // Replaced before it was answered, so its callback never runs.
    ModalDialog::Show("Dropped", [&] { answers.emplace_back("dropped"); });
    // The answer opens a new question from within the callback of the old one. If the dialog
    // closed itself only after the callback, it would take the second question down with it.
    ModalDialog::Show("First", [&] { ModalDialog::Show("Second", [&] { answers.emplace_back("second"); }); });
    TapShown("Yes");
    EXPECT_TRUE(ModalDialog::IsOpen());
    TapShown("Yes");
    EXPECT_THAT(answers, ElementsAre("second"));
    EXPECT_FALSE(ModalDialog::IsOpen());
}

TEST_F(Dialogs, ThePromptTakesTypingAtOnce) {
    context.TextInputDialog().Show("Name", "Pl", [&](const std::string& text) { answers.push_back(text); });
    // No tap on the field comes first: it must have the focus as soon as it is shown, with the
    // caret behind the Pl already there. The ï is more than one byte in UTF-8 and has to survive
    // whole.
    Input::FeedText("ïp");
    Input::FeedKey(Key::Enter, true);
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("Plïp"));
    EXPECT_TRUE(context.CanShowSuddenDialog());
}

TEST_F(Dialogs, ANoticeIsAsWideAsItsTextIsLongAndANewOneStartsItsLifeOver) {
    // The steps lie after 50, 60 and 70 letters: 50 still gets 650, while 51 to 60 get 750, 61 to
    // 70 get 850 and 71 gets 960.
    for (const auto& [length, width] : {std::pair(50, 650), {51, 750}, {60, 750}, {61, 850}, {70, 850}, {71, 960}}) {
        FadeNotification::Show(std::string(size_t(length), 'i'));
        RunFrames();
        EXPECT_EQ(Shown("FadeNotification").Get<FadeNotification>().background->Frame().Size().x, float(width));
    }
    RunSeconds(3);
    const FadeNotification& notice = Shown("FadeNotification").Get<FadeNotification>();
    // Three seconds after the last notice it is half faded.
    EXPECT_NEAR(notice.Label->Alpha(), 0.5, 0.05);

    FadeNotification::ShowError("Oh");
    RunSeconds(2.4);
    // Read through the old reference, so the new notice must reuse the same object. Had its time
    // run on, it would now be 5.4 seconds old and gone; instead it is 2.4 seconds old and still
    // opaque.
    EXPECT_EQ(notice.Label->Alpha(), 1);
    EXPECT_EQ(notice.background->GetColor(), FadeNotification::Error);
    // 3.6 seconds after its start the notice has ended.
    RunSeconds(1.2);
    EXPECT_FALSE(FadeNotification::IsShown());
}

TEST_F(Dialogs, OnlyWebAndMailLinksInTheNewsCanBeTapped) {
    // Each line becomes a paragraph of its own, the empty one too. The tags vanish around any
    // link, but only the web address is coloured; tags in the wrong order stay as plain text.
    const NewsDialog& news = NewsDialog::Show(
        "News", "See <a>https://example.org/a</a>\n<a>file:///etc/passwd</a>\n</a>odd<a>\n\n<a>--help</a>", nullptr);
    RunSeconds(0.3);
    std::vector<std::string> lines;
    for (GameObject* paragraph : news.longBodyContainer->ChildList()) {
        lines.push_back(paragraph->Get<Text>().GetText());
        // Every paragraph is tapped, so the single opened link shows that the others do not react.
        Tap(*paragraph);
    }
    EXPECT_THAT(lines, ElementsAre("See <color=#0000ff>https://example.org/a</color>", "file:///etc/passwd",
                                   "</a>odd<a>", "", "--help"));
    EXPECT_THAT(phone::Get<phone::DesktopLinks>().opened, ElementsAre("https://example.org/a"));
}

TEST_F(Dialogs, TheTermsAreAcceptedOnceAndCanStillBeViewed) {
    EulaDialog::ShowDialog(false);
    // Terms not yet accepted cannot be dismissed with the back key.
    PressBack();
    EXPECT_TRUE(EulaDialog::i->IsActive());
    TapShown("Accept");
    // After the acceptance the same call opens nothing.
    EulaDialog::ShowDialog(false);
    EXPECT_TRUE(context.CanShowSuddenDialog());

    // With true the terms are only for reading: there is no button to accept them, and the back
    // key closes them.
    EulaDialog::ShowDialog(true);
    EXPECT_FALSE(scene.Find("Accept"));
    PressBack();
    EXPECT_TRUE(context.CanShowSuddenDialog());
}

TEST_F(Dialogs, ALostSessionTakesTheCloseButtonOffAnOpenSignIn) {
    context.Login().Show();
    EXPECT_TRUE(scene.Find("Close"));
    // Acts on the sign-in that is open already, and from then on the back key cannot close it.
    context.Login().ShowModal();
    PressBack();
    EXPECT_TRUE(context.Login().IsActive());
}

using DialogLooks = ShellTestOn<support::RenderTest>;

TEST_F(DialogLooks, NoTextOfTheSharedDialogsSpills) {
    // The dialogs below take their numbers and texts from this profile, which the test fills in by
    // hand.
    UserProfile::config->stopLootStreakDuration = 5;
    UserProfile::config->eula = {{"terms", "https://example.org/terms"}};
    UserProfile::config->clientTexts = {{"eula.terms.text", "Terms of service"}};
    const std::string story =
        "The river sprites are on the move. Look for them by the water this weekend, and bring plenty of balls.";
    // The name becomes that of the picture, the action brings the dialog up.
    const std::pair<std::string_view, Action> cases[]{
        {"loading", [&] { context.LoadingScreen()->UpdateLoadedTiles(3, 4); }},
        {"loading-error", [&] { context.LoadingScreen()->ShowError("key.error.protocol_version_mismatch", false); }},
        {"question", [] { GameController::ShowCloseAppDialog(); }},
        {"message", [] { ToastDialog::Show(Localized("startup.warning")); }},
        {"news",
         [&] { NewsDialog::Show("Water weekend", story + "\n\nMore at <a>https://example.org/water</a>", nullptr); }},
        {"prompt", [&] { context.TextInputDialog().Show("Give it a name", "Plipple", nullptr); }},
        {"terms", [] { EulaDialog::ShowDialog(false); }},
        {"sign-in", [&] { context.Login().Show(); }},
        {"sign-in-expired", [&] { context.Login().ShowModal(); }},
        {"notice",
         [] {
             FadeNotification::ShowError("Your bag is full.");
             CandieNotification::Show(CreatureType::MONSTER_WATER_1, 3, "Your buddy found candies!", 5, 6);
         }},
        {"banner", [&] { IngameNotification::Show("Water weekend", story); }},
        {"streak", [] { DailyStreakPanel::Show(2); }},
    };
    for (const auto& [name, show] : cases) {
        // Clears away the dialog of the round before, so that a text is blamed on the right case.
        context.ClearContext();
        context.ShowLoadingScreenOnTop();
        show();
        RunSeconds(0.3);
        Shoot(fmt::format("shell/{}", name));
        // Looks through every root, so notices and banners outside the dialog panel are covered as
        // well. A text that begins with <key fails like one that spills.
        for (GameObject* root : scene.Roots())
            for (Text* text : root->FindAllInChildren<Text>())
                EXPECT_FALSE(text->Spills() || text->GetText().starts_with("<key"))
                    << text->Object().Path() << ": " << text->GetText();
    }
}

} // namespace
} // namespace KorvelithGo
