/*
 * Exercises settings, credentials and resources against real files. Settings change in memory
 * first, a save writes them out, and Reload drops what was not saved and reads the file again,
 * which is how the tests tell memory from disk. Credentials reach the disk without a separate
 * save, and resources are read from a folder that a test can redirect.
 */
#include "engine/storage/Credentials.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "tests/support/SceneTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace engine {
namespace {

using namespace testing;

class Storage : public support::SceneTest {
protected:
    const Files::Path settingsFile = Files::DataFolder() / "settings.json";
};

TEST_F(Storage, SettingsKeepTheirTypesAndAreSavedOnPause) {
    Settings::SetString("text", "é\n\"");
    Settings::SetInt("int", INT_MIN);
    Settings::SetFloat("float", 2);
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");
    // Pausing is what writes the file here, so the value set after it is lost on Reload while the
    // deletion made before it lasts.
    scene.SetPaused(true);
    Settings::SetInt("unsaved", 1);
    Settings::Reload();

    EXPECT_EQ(Settings::GetString("text"), "é\n\"");
    EXPECT_EQ(Settings::GetInt("int"), INT_MIN);
    EXPECT_EQ(Settings::GetFloat("float"), 2);
    // A number stored as a float is not converted for GetInt: the caller's default, 9, comes back
    // instead of 2.
    EXPECT_EQ(Settings::GetInt("float", 9), 9);
    EXPECT_FALSE(Settings::HasKey("gone") || Settings::HasKey("unsaved"));
}

TEST_F(Storage, DamagedSettingsGiveAWarningAndTheDefault) {
    // The last number is 2^32 + 1, which would turn into 1 if it were cut to 32 bits; the default
    // of 7 shows that it is refused instead.
    for (const char* content : {"", R"({"a": 1)", "[1]", "\xFF\xFE", R"({"a": {}})", R"({"a": 4294967297})"}) {
        ASSERT_TRUE(Files::Write(settingsFile, content));
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("a", 7), 7) << content;
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1)) << content;
    }
}

TEST_F(Storage, AFailedSaveIsTriedAgain) {
    // A folder with something in it at the file's own path makes the save fail.
    std::filesystem::create_directories(settingsFile / "in the way");
    Settings::SetInt("a", 1);
    Settings::Save();
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));

    Files::Remove(settingsFile);
    // Nothing is set between the two saves, so the failed one must have left the value marked as
    // still to be written.
    Settings::Save();
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("a"), 1);
}

[[noreturn]] void SaveInTurnForEver(std::span<const std::string> values) {
    // Counting from 1 makes the first write values[1], which differs from the values[0] already on
    // disk.
    for (size_t turn = 1;; ++turn) {
        Settings::SetString("value", values[turn % values.size()]);
        Settings::Save();
    }
}

TEST_F(Storage, AKillDuringASaveLeavesTheOldSettingsOrTheNew) {
    // The two values differ in letter and in length, so a file that is cut short or mixed from
    // both matches neither.
    const std::array values{std::string(300'000, 'a'), std::string(200'000, 'b')};
    Settings::SetString("value", values[0]);
    Settings::Save();

    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child must not return from here, or it would go on running the rest of the test as a
        // second process.
        if (saver == 0) SaveInTurnForEver(values);
        // The delay grows from 2000 to 14129 microseconds over the 40 rounds, so the kill lands at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + round * 311));
        kill(saver, SIGKILL);
        // Waiting makes sure the child is gone before its file is read, and leaves no zombie
        // process behind.
        waitpid(saver, nullptr, 0);
        Settings::Reload();
        ASSERT_EQ(std::ranges::count(values, Settings::GetString("value")), 1) << "round " << round;
    }
}

TEST_F(Storage, CredentialsAreSavedAtOnceForTheirOwnerOnly) {
    using std::filesystem::perms;
    const Files::Path file = Files::DataFolder() / "credentials.json";
    Credentials::Set("token", "secret");
    EXPECT_THAT(Files::ReadText(file), Optional(HasSubstr("secret")));
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(Settings::HasKey("token"));

    Credentials::Delete("token");
    EXPECT_THAT(Files::ReadText(file), Optional(Not(HasSubstr("secret"))));
}

TEST_F(Storage, ResourcesAreConfinedAndAMissingOneIsReported) {
    ASSERT_TRUE(Files::Write(home.path / "resources/a/b.txt", "inside"));
    ASSERT_TRUE(Files::Write(home.path / "secret.txt", "outside"));
    const Files::Path shipped = Resources::Folder();
    Resources::Redirect(home.path / "resources");
    std::vector<std::string> missing;
    Resources::OnMissing().AddListener(Bind(&log, [&](std::string_view path) { missing.emplace_back(path); }));

    EXPECT_EQ(Resources::ReadText("a/b.txt"), "inside");
    // These climb out of the folder, name an absolute path, a folder, nothing, and a file that
    // does not exist. The last needs its length of 12 spelled out: without it the string would end
    // at the zero byte and name a/b.txt, which exists.
    const std::vector<std::string> paths{
        "a/../../secret.txt", home.path / "secret.txt", "a", "", "c.txt", std::string("a/b.txt\0.png", 12)};
    for (const std::string& path : paths) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::ReadBytes(path)) << path;
    }
    // Each path is asked for twice above but reported once.
    EXPECT_EQ(missing, paths);
    Resources::Redirect(shipped);
}

} // namespace
} // namespace engine
