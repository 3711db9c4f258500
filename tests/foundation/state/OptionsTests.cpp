/*
 * Runs Options::Init again and again over different marker files on disk and checks which server
 * address comes out, then checks how a version string is shortened. The address cases share one
 * static Options, so a case holds only if Init drops what the case before it had set.
 */
#include "phone/desktop/DesktopDevice.h"
#include "state/OptionUtils.h"
#include "state/Options.h"
#include "tests/support/SceneTest.h"

namespace KorvelithGo {
namespace {

using engine::Files;
using ServerChoice = support::SceneTest;

TEST_F(ServerChoice, FollowsTheFirstMarkerThatCounts) {
    const std::string config(Options::TestMarkerFileConfig);
    const std::string second = phone::Get<phone::Device>().PrivateFolder(BuildSettings::applicationId) / config;
    const std::pair<std::map<std::string, std::string>, std::string_view> cases[] = {
        {{{"tst0", ""}}, Options::ProdServerUrl},
        {{{config, "  http://a\n"}, {"tst1", ""}}, "http://a"},
        {{{config, " \n"}, {"tst2", "http://a"}}, BuildSettings::testServer2},
        {{{"TestMarkerFile.tst.3", ""}, {"tst1", ""}}, BuildSettings::testServer3},
        {{{second, "http://b"}}, "http://b"},
        {{{config, ""}, {second, "http://b"}, {"tst1", ""}}, BuildSettings::testServer1},
        {{{config, "\xFF\xFE"}, {"tst2", ""}}, BuildSettings::testServer2},
        {{{config + "/in-a-folder", "http://a"}, {"tst3", ""}}, BuildSettings::testServer3},
    };
    Options::Init();
    EXPECT_EQ(Options::PortalHost(), Options::ProdServerUrl);
    EXPECT_FALSE(Options::IsTestEnv());

    for (const auto& [files, host] : cases) {
        // Without this wipe a marker of the case before could still win over the one under test.
        Files::Remove(Files::DataFolder());
        for (const auto& [name, content] : files)
            ASSERT_TRUE(Files::Write(Files::DataFolder() / name, content));
        Options::Init();
        EXPECT_EQ(Options::PortalHost(), host);
        EXPECT_TRUE(Options::IsTestEnv());
    }
    EXPECT_THAT(log.TakeWarnings(), testing::SizeIs(1)) << "for the marker that is no text; a folder is no marker";
}

TEST(ClientVersion, EndsBeforeTheLastDot) {
    EXPECT_EQ(OptionUtils::ShortVersion("1.2.3"), "1.2");
    EXPECT_EQ(OptionUtils::ShortVersion("7"), "7");
    EXPECT_EQ(OptionUtils::ShortVersion(".5"), "");
    std::string read;
    // The callback has to run before ReadClientVersion returns, because its result is compared
    // right after.
    OptionUtils::ReadClientVersion([&](const std::string& version) { read = version; });
    EXPECT_EQ(read, OptionUtils::ShortVersion(BuildSettings::version));
}

} // namespace
} // namespace KorvelithGo
