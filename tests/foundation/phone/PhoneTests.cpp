/*
 * Tests the desktop phone's links, device ids and sheets. The fixture starts and ends each test
 * with a new phone, so no opener, presenter or open sheet is carried over. What must survive a
 * Reset, such as the native id, can therefore only come from the data folder.
 */
#include "engine/input/Input.h"
#include "phone/desktop/DesktopDevice.h"
#include "phone/desktop/DesktopLinks.h"
#include "phone/desktop/DesktopSheets.h"
#include "tests/support/SceneTest.h"

#include <sys/wait.h>

namespace phone {
namespace {

using namespace testing;
using engine::Files;

class DesktopPhone : public support::SceneTest {
protected:
    DesktopPhone() { Phone::Reset(); }
    ~DesktopPhone() override { Phone::Reset(); }
};

TEST_F(DesktopPhone, OpensOnlyWebAndMailLinks) {
    // The scheme has to stand at the very start: a leading space, a web address later in the text
    // or a line break is enough for refusal.
    for (const char* url :
         {"file:///etc/passwd", "--help", "/bin/sh", " https://a", "javascript:x//http://", "https://a\nb"})
        EXPECT_FALSE(Get<Links>().Open(url)) << url;
    EXPECT_TRUE(Get<Links>().Open("HTTP://127.0.0.1/terms"));
    EXPECT_TRUE(Get<Links>().Open("mailto:a@example.org?subject=Hi there"));
    EXPECT_THAT(Get<DesktopLinks>().opened, SizeIs(2));
}

TEST_F(DesktopPhone, TheOpenerGetsTheLinkAsOneUntouchedArgument) {
    const Files::Path opener = home.path / "opener";
    // The script puts brackets around each argument it gets, so a link split at its space would
    // show as two pairs. It writes beside itself, to opener.out.
    ASSERT_TRUE(Files::Write(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.out\"\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Get<DesktopLinks>().opener = opener;

    const std::string url = "https://example.org/a b;$(echo c)'\"";
    ASSERT_TRUE(Get<Links>().Open(url));
    // The opener runs as a child process, and its output is complete only once it has ended.
    wait(nullptr);
    EXPECT_EQ(Files::ReadText(home.path / "opener.out"), "[" + url + "]");
}

TEST_F(DesktopPhone, ItsIdsAreMadeOnceForEachDataFolder) {
    const std::string id = Get<Device>().NativeId();
    EXPECT_NE(id, Get<Device>().UniqueId());
    Phone::Reset();
    EXPECT_EQ(Get<Device>().NativeId(), id);
    Files::Redirect(home.path / "another");
    EXPECT_NE(Get<Device>().NativeId(), id);
}

TEST_F(DesktopPhone, TheBackKeyDeclinesTheSheetOnTheScreenAndNeverReachesTheGameBeneath) {
    using engine::Input, engine::Key;
    auto& sheets = Get<DesktopSheets>();
    int withdrawn = 0;
    engine::Callback<void(size_t)> click;
    // Presenting keeps the answer callback for later clicks and sets up withdraw, which counts the
    // sheets taken down from outside.
    sheets.presenter = [&](const Sheet& sheet) {
        click = sheet.onAnswer;
        sheets.withdraw = [&] { ++withdrawn; };
    };
    std::vector<size_t> answers;
    const auto ask = [&] {
        sheets.Present({.title = "Sign in", .choices = {"Ann", "Cancel"}, .onAnswer = [&](size_t choice) {
                            answers.push_back(choice);
                        }});
    };
    const auto press = [&](bool held) {
        Input::FeedKey(Key::Back, held);
        RunFrames();
        return held ? Input::WentDown(Key::Back) : Input::WentUp(Key::Back);
    };

    ask();
    EXPECT_TRUE(sheets.IsShowing());
    EXPECT_FALSE(press(true));
    // The sheet is already gone when the key comes up, yet the release must stay hidden too, or
    // the game would see half a key press.
    EXPECT_FALSE(press(false));
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(withdrawn, 1);
    EXPECT_FALSE(sheets.IsShowing());
    EXPECT_TRUE(press(true));
    EXPECT_TRUE(press(false));

    ask(); // answered on the sheet itself: the key is the game's again, and a late click counts for nothing
    click(0);
    click(1);
    // Only click(0) is added to the earlier answer 1. The sheet closed by its own click, so
    // nothing is withdrawn a second time.
    EXPECT_THAT(answers, ElementsAre(1, 0));
    EXPECT_EQ(withdrawn, 1);
    EXPECT_TRUE(press(true));
    EXPECT_TRUE(press(false));
}

} // namespace
} // namespace phone
