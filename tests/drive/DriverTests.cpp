/*
 * Runs the driver's sample program as a separate process on short scripts and judges it by its
 * exit code and printed output. The Driver fixture writes the script into a scratch folder, runs
 * the program there through the shell and keeps the output for the test to search. Two tables hold
 * the plain cases, scripts that must pass and scripts that must fail with a given complaint. The
 * remaining tests cover what needs options, several runs or files: restarts, final lines, seeds,
 * the printed tree, pictures and a machine that cannot draw.
 */
#include "engine/format/Json.h"
#include "engine/format/Strings.h"
#include "engine/render/Picture.h"
#include "engine/storage/Files.h"
#include "tests/support/ScratchFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using engine::Files;
using testing::HasSubstr;
using testing::Not;

class Driver : public testing::Test {
protected:
    /// Its lines are parted by "; ". Gives the exit code, and keeps what was printed.
    int Run(std::string_view script, std::string_view options = "", bool piped = false,
            std::string_view environment = "") {
        const std::string folder = scratch.path.string();
        EXPECT_TRUE(Files::Write(folder + "/test.journey", engine::strings::Replace(script, "; ", "\n")));
        // The folder becomes the working directory, so relative names in options and shots land in
        // it. The environment prefix stands right before the program, so it changes that process
        // and not cat, and both output streams go to one file in the order they are written.
        const int status = std::system(fmt::format("cd '{}' && {} {} '{}' --shots . {} {} >output 2>&1", folder,
                                                   piped ? "cat test.journey |" : "", environment, DRIVE_SAMPLE,
                                                   options, piped ? "-" : "test.journey")
                                           .c_str());
        output = Files::ReadText(folder + "/output").value_or("");
        // -1 marks a shell that did not exit normally, which no test takes for a pass or an
        // ordinary failure.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    support::ScratchFolder scratch;
    // Each Run replaces this, so a test that compares two runs has to copy it in between.
    std::string output;
};

// Without a complaint the script must succeed; with one it must exit with 1 and print that text
// somewhere.
struct Case {
    const char *name, *script, *complaint = nullptr;
};

class Scripts : public Driver, public testing::WithParamInterface<Case> {};

TEST_P(Scripts, Run) {
    const char* complaint = GetParam().complaint;
    // The output is added to the message because the exit code alone would not tell which line
    // went wrong.
    ASSERT_EQ(Run(GetParam().script), complaint ? 1 : 0) << output;
    if (complaint) EXPECT_THAT(output, HasSubstr(complaint));
}

// The names become part of the test names, so they must be unique within a table and made of
// letters and digits.
const auto byName = [](const auto& each) { return std::string(each.param.name); };

// Several scripts prove their steps by a count or an echo. The first taps one button by name,
// path, shown text in another case, both together and by point, which makes 5 taps. In Typing the
// # within quotes belongs to the text, and Backspace takes the x away again.
const Case passing[] = {
    {"ByNamePathTextAndPoint", R"(start; tap Count; tap /Screen/Count # again; tap "count!"; tap Screen/"Count!"; )"
                               "tap 180,1700; expect-text 5 taps"},
    {"ByIndex", "start; tap Row[3]; expect-text chose row 3"},
    {"InTheWorld", "start; tap Chest; expect-text opened Chest"},
    {"WaitingForWhatComesLater",
     "start; tap Open; expect Dialog; expect Count; back; expect-no Dialog; tap Open; tap Quit; expect-quit"},
    {"Typing", R"(start; tap Name; type "Ann #1x"; key Backspace; key Enter; expect-text "hello, Ann #1")"},
    {"Dragging", R"(start; drag List 0,250 0.2; expect "row 12"; expect-no "row 1"; expect-no-text chose)"},
    {"ScrollingThroughRecycledRows", R"(start; scroll-to "row 47"; tap "row 47"; expect-text chose row 47; )"
                                     R"(scroll-to "row 2"; tap "row 2"; expect-text chose row 2)"},
    {"AnExpectedError", "start; tap Error; wait 1; restart; expect-error roof; expect-state Disabled disabled"},
    {"TheMonkey", "behave; start; monkey 150"},
    {"BackByTheBackKey", "start; tap Open; expect Dialog; back-to Count; expect-no Dialog"},
    {"AFigureWhileInView", "start; expect Statue; expect Head; expect Bust; expect-no Faraway; expect-no Packed; "
                           "tap Open; tap Darken; expect-no Statue"},
    {"TwoThingsApart", "start; expect-apart Count Open"},
    {"AFigureThroughout", "start; expect-throughout Statue 3; tap Open; expect-no-throughout Dialog 1.5"},
    {"TwoFiguresThroughout", "start; expect-throughout Statue Bust Chest 1; expect-no-throughout Faraway Packed 1"},
};
INSTANTIATE_TEST_SUITE_P(Pass, Scripts, testing::ValuesIn(passing), byName);

const Case failing[] = {
    {"Covered", "start; tap Open; expect Dialog; tap Count", "Count is covered by /Screen/Dialog"},
    {"CoveredInTheWorld", "start; tap Eclipsed", "is covered by /Chest/TapArea"},
    {"HiddenByAPanel", "start; tap Open; tap Darken; expect Count", "Count is covered by /Screen/Dialog"},
    {"OutOfView", "start; tap Outside", "Outside is out of view"},
    {"BehindTheCamera", "start; tap Astern", "Astern is out of view"},
    {"DrawnOutOfView", "start; tree all; tap Ledge", "Ledge (is out of view)\n"},
    {"Disabled", "start; tap Disabled", "Disabled is disabled"},
    {"NoRayTarget", "start; tap Hollow", "lets the pointer pass"},
    {"WrongAncestor", "start; expect List/Count", "there is no List/Count"},
    {"NotInTheList", R"(start; scroll-to "row 61")", R"(there is no "row 61")"},
    {"StillThere", "start; expect-no Count", "Count is still there"},
    {"HiddenPartWay", "start; tap Open; tap Darken; back; tap Open; expect-throughout Statue 3",
     "after 1.90 of 3 s: Statue is out of view"},
    {"OneOfTwoHiddenPartWay", "start; tap Open; tap Darken; back; tap Open; expect-throughout Statue Bust 3",
     "after 1.90 of 3 s: Statue is out of view"},
    {"ShownPartWay", "start; tap Open; expect-no-throughout Dialog 3", "after 1.90 of 3 s: Dialog is there"},
    {"NoSuchText", "start; expect-text row 30", "no text holds"},
    {"WrongState", "start; expect-state Count disabled", "Count is not disabled"},
    {"OneOverTheOther", R"(start; expect-apart Count "Count!")", R"(Count lies over "Count!")"},
    {"ApartFromWhatIsCovered", "start; tap Open; tap Darken; expect-apart Open Count",
     "Open is covered by /Screen/Dialog"},
    {"NoField", "start; type Ann", "no field"},
    {"LoggedError", "start; tap Error; wait 1", ":2: FAILED tap Error\n  logged: the roof leaks"},
    {"Exception", "start; tap Throw", "runtime_error: the floor gave way"},
    {"MissingKey", "start; tap Key", "missing text: key.nowhere"},
    {"MissingResource", "start; tap Resource", "missing resource: Nowhere.txt"},
    {"SpillingText", "start; tap Spill; shot spill.png", "spills out of its box:\n    /Screen/Status/Label"},
    {"AnErrorThatNeverCame", "start; expect-error roof", "no such error"},
    {"AnErrorAfterItsExpectation", "start; tap Error; expect-error roof; tap Error", ":4: FAILED"},
    {"AfterQuitting", "start; tap Open; tap Quit; wait 1", "the game has quit"},
    {"AfterARestart", "start; restart; tap Error", ":3: FAILED"},
    {"TheMonkeyFindsAFault", "start; monkey 300", "at step"},
    {"NoWayBack", "start; tap Note; back-to Outside", "Outside is out of view after 30 moves: back, tap /Screen/"},
    {"BeforeStarting", "tap Count", "has not been started"},
    {"UnknownCommand", "start; tap Error; tip Count", ":3: FAILED tip Count"},
    {"SurplusArgument", "start; wait 1 2", "too many"},
};
INSTANTIATE_TEST_SUITE_P(Fail, Scripts, testing::ValuesIn(failing), byName);

TEST_F(Driver, ARestartIsANewProcessWithTheSameDataClockAndSettings) {
    // A piped script cannot be read again from its start, so the lines after a restart have to
    // survive the change of process by another way than for a file.
    for (const bool piped : {false, true}) {
        EXPECT_EQ(
            Run("behave; start; tap Count; wait 100; restart; wait 20; restart; expect-no Wrong; tree", "", piped), 0)
            << output;
        // The waits of 100 and 20 s add up to 120 across both restarts and the one tap is still
        // there, while the launch count reads 1 as in a fresh process.
        EXPECT_THAT(output, HasSubstr("launch 1, 120 s after noon, 1 taps kept"));
    }
    EXPECT_EQ(Run("start; tap Error; restart; wait 1", "", true), 1) << "an error is not lost on the way";
}

TEST_F(Driver, AFailedLineHandsTheRestToTheFinalLinesInWhichOnlyWhatIsForgivenMayGoWrong) {
    // Writes the final lines and gives the option that names them. It runs as an argument, so the
    // file exists before Run starts the program, and the bare name works because Run changes into
    // the same folder.
    const auto finally = [this](std::string_view lines) {
        EXPECT_TRUE(Files::Write(scratch.path / "finally.journey", engine::strings::Replace(lines, "; ", "\n")));
        return "--finally finally.journey";
    };
    EXPECT_EQ(Run("start; expect-no Count; tap Throw", finally("tap Count; expect-text 1 taps")), 0) << output;
    EXPECT_THAT(output, HasSubstr(":2: CHANGED COURSE expect-no Count"));
    // The final lines are not reached here: tap Throw among them would turn the 0 into 1.
    EXPECT_EQ(Run("start; tap Count", finally("tap Throw")), 0) << "a script that holds its course ends as it does";

    EXPECT_EQ(Run("start; expect-no Count", finally("expect-no Count")), 1);
    EXPECT_THAT(output, HasSubstr("finally.journey:1: FAILED expect-no Count"));
    EXPECT_EQ(Run("start; tap Error; wait 1", finally("tap Count")), 1) << "a fault is no change of course";
    EXPECT_EQ(Run("start; expect-no Count", finally("tap Error; wait 1")), 1);
    // The final lines log the same error as in the case before, and only --forgive, matching "the
    // roof leaks", makes the difference. The string is needed because the lambda returns a plain
    // character pointer.
    EXPECT_EQ(Run("start; tap Error; expect-no Count", std::string(finally("tap Error; wait 1")) + " --forgive roof"),
              0)
        << output;
}

TEST_F(Driver, TheSeedDecidesTheRun) {
    const auto play = [this](std::string_view options) {
        EXPECT_EQ(Run("# options: --seed 5; behave; start; monkey 40; wait 3; back; tap Count; tree", options), 0)
            << output;
        // Returned by value, so the next run does not overwrite the output it is compared with.
        return output;
    };
    // The script's first line sets seed 5, so giving 5 again changes nothing, while 6 on the
    // command line must win over it.
    EXPECT_EQ(play(""), play("--seed 5"));
    EXPECT_NE(play(""), play("--seed 6"));
}

TEST_F(Driver, TheWayBackTakesTheOnlyButtonAndThenTheOneThatCloses) {
    // The success is not enough here: the moves are listed with --verbose, and their order shows
    // when back was tried and which button was pressed after it.
    ASSERT_EQ(Run("start; tap Note; expect Onwards; back-to Count", "--verbose"), 0) << output;
    EXPECT_THAT(output, HasSubstr("back at Count after back, tap /Screen/NotePage/Onwards, back, "
                                  "tap /Screen/NotePage/CloseNote\n"));
}

TEST_F(Driver, TheTreeTellsWhatShowsAndWhatCanBePressed) {
    ASSERT_EQ(Run("behave; start; tree; tap Open; expect Dialog; tree"), 0) << output;
    // The first lines come from the tree before the dialog opens and the last from the one after
    // it, where the list is reduced to a single line.
    for (const char* line : {"\n  Count \"Count!\" [tap]  180,1700 320x100\n", "Disabled!\" [tap, disabled]",
                             "\n    Row \"row 6\" [tap]", "\n  List (behind Dialog)\n"})
        EXPECT_THAT(output, HasSubstr(line));
    // The output holds both trees, so these names may appear in neither.
    for (const char* absent : {"row 8", "Outside", "Error", "Content", "Faraway"})
        EXPECT_THAT(output, Not(HasSubstr(absent)));
}

// A line for each model that can be seen, however many meshes it has and whether or not a collider is there: the
// world's, the one that a camera draws into a picture of the interface, and none of those that are switched off, out
// of view or behind an opaque page.
TEST_F(Driver, TheTreeListsWhatTheWorldShows) {
    ASSERT_EQ(Run("behave; start; tree; tap Note; expect Onwards; tree"), 0) << output;
    // The first part starts at the first world section and runs to the end of the output, the
    // second starts at the last one. Names absent from the first part are thus absent from both
    // trees. If no section were printed, substr would throw and the test would fail.
    const std::string world = "(world)\n", before = output.substr(output.find(world)),
                      after = output.substr(output.rfind(world));
    EXPECT_THAT(before, HasSubstr("\n  Statue  286,"));
    EXPECT_THAT(before, HasSubstr("\n  Bust  900,960 "));
    EXPECT_THAT(before, HasSubstr("\n  Lamp  1"));
    EXPECT_THAT(before, HasSubstr("\n  Chest [tap]  706,960\n"));
    // Ledge's tap area is in view, but nothing of what it draws: it cannot be tapped, and the tree says so.
    for (const char* absent : {"Body", "Head", "Faraway", "Packed", "Astern", "Stage", "Ledge"})
        EXPECT_THAT(before, Not(HasSubstr(absent)));
    // These three were found above and are missing here, so they can only have come from the first
    // tree.
    EXPECT_THAT(after, Not(HasSubstr("Statue")));
    EXPECT_THAT(after, Not(HasSubstr("Bust")));
    EXPECT_THAT(after, Not(HasSubstr("Lamp")));
}

TEST_F(Driver, DrawsShotsAndStatsAndShowsTheScreenOfAFailure) {
    // The last command fails on purpose: it makes the program exit with 1, print the tree and save
    // a picture named after the script.
    ASSERT_EQ(Run("start; wait 1; stats; shot a/b.png; expect Nothing", "--size 270x480"), 1);
    // The statistics are the first line printed, one JSON object, and the tree of the failure
    // follows later.
    const auto stats = engine::json::ReadObject(output.substr(0, output.find('\n')));
    // One second of waiting gives 60 frames, so the count does not depend on the machine's speed.
    EXPECT_EQ(stats.at("frames"), "60");
    EXPECT_NE(stats.at("triangles"), "0");
    EXPECT_THAT(output, HasSubstr("Count \"Count!\""));

    // Both the requested shot, whose folder does not exist beforehand, and the one saved at the
    // failure must show the same screen.
    for (const char* file : {"a/b.png", "test-failed.png"}) {
        const auto shot = engine::Picture::Decode(Files::ReadBytes(scratch.path / file).value());
        EXPECT_EQ(shot.value().Size(), engine::Vec2i(270, 480));
        // Blue is compared as a fraction, 170 / 255 = 0.667, with room for about five steps of a
        // byte.
        EXPECT_NEAR(shot->At(10, 55).b, 0xAA / 255.0, 0.02) << "the first button";
    }
}

TEST_F(Driver, AMachineThatCannotDrawGetsOneSentence) {
    struct Case {
        const char *environment, *options, *sentence;
    };
    // The first case takes the display variables away and asks for a window; the second makes Mesa
    // report version 2.0. That sentence is matched only up to its bracket, since what follows
    // depends on the driver.
    for (const Case& c : {Case{"env -u DISPLAY -u WAYLAND_DISPLAY", "--window",
                               "There is no display to open a window on: start the game from a desktop.\n"},
                          Case{"env MESA_GLES_VERSION_OVERRIDE=2.0", "",
                               "The game needs OpenGL ES 3, which the graphics driver does not offer ("}}) {
        EXPECT_EQ(Run("start; wait 1", c.options, false, c.environment), 1);
        EXPECT_TRUE(output.starts_with(c.sentence)) << output;
        // One line break means that nothing else was printed, neither a tree nor a library's own
        // messages.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

} // namespace
