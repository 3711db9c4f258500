// The road from the first start to the start-up messages, against the sandbox.
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "phone/desktop/DesktopErrorReporter.h"
#include "phone/desktop/DesktopLinks.h"
#include "phone/desktop/DesktopPushNotifications.h"
#include "protocol/messages/FUserInfo.h"
#include "service/telemetry/ErrorReporter.h"
#include "shell/boot/GlobalInitializer.h"
#include "shell/dialogs/NewsDialog.h"
#include "shell/dialogs/ToastDialog.h"
#include "state/EventBus.h"
#include "tests/support/SandboxTest.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A first start in the sandbox, with a world that loads at once unless a test sets it otherwise.
// SignIn brings the player towards the world, and OpenText and TapOk then read and dismiss the
// dialogs one after another.
class FirstStart : public SandboxTest {
protected:
    FirstStart() { LoadWorldAtOnce(); }

    /// As a player with a figure, so that signing in leads to the world.
    void SignIn() {
        context.ShowLoadingScreenOnTop();
        SandboxTest::SignIn();
    }

    /// The text of the one-button message, or of the news, that is open.
    std::string OpenText(std::string_view dialog) {
        GameObject* open = scene.Find(dialog);
        if (!open || !open->IsActive()) return "(none)";
        std::string text;
        // Active labels are joined with a bar after each, so a title and its text arrive as
        // "News|Our guide" and so on.
        for (const Text* label : open->FindAllInChildren<Text>())
            if (label->IsActive()) text += label->GetText() + "|";
        return text;
    }

    void TapOk(std::string_view dialog) {
        // The first wait gives the dialog time to open before the tap, the second lets it close
        // and the next one follow.
        RunSeconds(0.3);
        Tap(*scene.Find(dialog)->Find("Ok"));
        RunSeconds(1);
    }
};

TEST_F(FirstStart, WarnsThenShowsTheNewsWhoseLinkOpensAndWhichComesOnlyOnce) {
    // The link tag in this text is shown as a coloured address, and a tap on that label has to
    // open the bare address.
    server.Command("news Our guide: <a>https://example.org/guide</a>");
    SignIn();
    EXPECT_THAT(OpenText("ToastDialog"), HasSubstr("Keep an eye on the real world"));
    EXPECT_EQ(OpenText("NewsDialog"), "(none)");

    TapOk("ToastDialog");
    EXPECT_THAT(OpenText("NewsDialog"), HasSubstr("News|Our guide: <color=#0000ff>https://example.org/guide</color>"));
    for (const Text* label : scene.Find("NewsDialog")->FindAllInChildren<Text>())
        if (label->GetText().starts_with("Our guide")) Tap(label->Object());
    EXPECT_THAT(phone::Get<phone::DesktopLinks>().opened, ElementsAre("https://example.org/guide"));
    TapOk("NewsDialog");
    EXPECT_EQ(SavableValue<std::string>("Pavmire.seenNews", "").Value(), "news-1,");

    // What the next start asks for.
    context.CheckNews(false);
    RunSeconds(1);
    EXPECT_EQ(OpenText("NewsDialog"), "(none)");
    // Both checks ask the server, but the second sends the saved list along, and the same article
    // is not shown again.
    EXPECT_THAT(Calls("AuthService.getNews"), ElementsAre(R"(["English",""])", R"(["English","news-1,"])"));
    EXPECT_THAT(Calls("PlayerService.onClientStarted"), testing::SizeIs(1));
}

TEST_F(FirstStart, NewTermsAreAcknowledgedAfterTheWarningInPlaceOfTheNews) {
    // Keeps the loading screen up, so that the changed terms arrive before the start-up messages.
    LoadedWorld::loaded = false;
    SignIn();
    EXPECT_EQ(context.GetShownScreen(), ClientScreen::LOADING);
    // The terms change while the world loads, and a renewed session brings the news of them.
    server.Command("new-licence");
    server.Command("expire-sessions");
    Services::player.GetAvaUpdate();
    RunSeconds(3);
    LoadedWorld::loaded = true;
    RunSeconds(1);
    TapOk("ToastDialog");
    EXPECT_THAT(OpenText("ToastDialog"), HasSubstr("Our terms have changed"));
    // Showing the terms is not yet accepting them: the call goes out after the tap.
    EXPECT_TRUE(Calls("AuthService.acceptLicence").empty());
    TapOk("ToastDialog");
    EXPECT_THAT(Calls("AuthService.acceptLicence"), ElementsAre("[1]"));
    EXPECT_TRUE(Calls("AuthService.getNews").empty());

    // The epilogue belongs to the process: a second loading screen leaves without it.
    context.ShowLoadingScreenOnTop();
    context.DestroyLoadingScreen();
    RunSeconds(1);
    EXPECT_EQ(OpenText("ToastDialog"), "(none)");
    EXPECT_THAT(Calls("PlayerService.onClientStarted"), testing::SizeIs(1));
}

TEST_F(FirstStart, EachWorldScreenLoadsTheListsAndRegistersForNoticesForItsOwnSession) {
    // Counts the calls made so far, so a later reading includes those of the earlier session.
    const auto listsAndNotices = [&] {
        return std::vector{Calls("ItemService.getUserItems").size(), Calls("UserCreatureService.getCreadex").size(),
                           Calls("UserCreatureService.getUserCreatures").size(),
                           Calls("PlayerService.updatePushRegistrationId").size()};
    };
    SignIn();
    EXPECT_THAT(listsAndNotices(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(phone::Get<phone::DesktopPushNotifications>().badgeNumber, 0);

    context.ClearContext();
    context.ShowWorldScreen(false);
    RunSeconds(1);
    phone::Get<phone::DesktopPushNotifications>().Initialize();
    RunSeconds(1);
    // The second session adds one call for each list and one registration, and the Initialize call
    // adds another registration: 1 + 1 + 1 makes 3.
    EXPECT_THAT(listsAndNotices(), ElementsAre(2, 2, 2, 3));
}

TEST_F(FirstStart, TheBootObjectKeepsItsListenersForTheNextUser) {
    context.Object().Add<GlobalInitializer>();
    RunSeconds(3);
    EXPECT_THAT(Calls("AuthService.signIn"), testing::SizeIs(1));
    // The reset ends the session, yet the listeners added by the initializer must still answer the
    // events below.
    context.ClearContext();
    const auto developer = New<FUserInfo>();
    developer->userId = "user-9";
    developer->devMode = true;
    UserProfile::userInfo = developer;
    EventBus::USER_INFO_CHANGED.Dispatch(developer);
    EXPECT_TRUE(scene.Find("FpsDisplay") && scene.Find("GpsDisplay"));

    ErrorReporter::Instance().Report("broken", "");
    // The report must carry the id of the user set after the reset.
    EXPECT_THAT(Files::ReadText(phone::DesktopErrorReporter::File()).value_or(""), testing::HasSubstr("user user-9"));

    // A user info with no id filled in changes nothing; the displays go when a user with an id but
    // without devMode arrives.
    EventBus::USER_INFO_CHANGED.Dispatch(New<FUserInfo>());
    EXPECT_TRUE(scene.Find("FpsDisplay") && scene.Find("GpsDisplay"));
    const auto player = New<FUserInfo>();
    player->userId = "user-10";
    EventBus::USER_INFO_CHANGED.Dispatch(player);
    EXPECT_FALSE(scene.Find("FpsDisplay") || scene.Find("GpsDisplay"));
}

} // namespace
} // namespace KorvelithGo
