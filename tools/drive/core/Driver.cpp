/*
 * Plays a script in one process or in several that follow each other. Run parses the options,
 * reads the handover from the data folder, has a Player play its share and writes the handover
 * back; on a restart the process is then replaced by a new one. Writing must come first, because
 * nothing in memory outlives that step. Player turns a failed line into a report on stderr and an
 * Outcome, and fills the handover with what its successor needs: clock, lines done, pending faults
 * and settings. Exceptions that get past both end in Drive as a message and a failing exit code.
 */
#include "tools/drive/core/Driver.h"

#include "engine/core/Logger.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Handover.h"
#include "tools/drive/core/Script.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Tree.h"
#include "tools/drive/core/commands/Commands.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace drive {
namespace {

namespace fs = std::filesystem;

enum class Outcome { Passed, Failed, Restart };

/// The share of a run that one process plays.
class Player {
public:
    Player(const RunOptions& options, const CommandTable& commands, Subject& subject, Handover& handover)
        : _commands(commands), _handover(handover), _script(options.script, handover.linesDone),
          _session(options, subject, handover) {
        // The faults ask back here, since only the script knows whether a line still to come will
        // expect one.
        _session.faults.isForeseen = [this](const std::string& fault) { return IsForeseen(fault); };
        _session.faults.forgiven = options.forgiven;
    }

    Outcome Play() {
        const bool played = Attempt([this] { PlayLines(); }, AfterwardsToo() ? "CHANGED COURSE" : "FAILED");
        const bool finished = played || (AfterwardsToo() && !HasUnforeseenFaults() && PlayFinally());
        const Outcome outcome = finished ? Finish() : Outcome::Failed;
        // Read only after Finish, since ending the session can still log faults that the next
        // process has to know of.
        _handover.utcMilliseconds = _session.clock->UtcMilliseconds();
        _handover.linesDone = _script.LineNumber();
        _handover.faults = _session.faults.Pending();
        return outcome;
    }

private:
    void PlayLines() {
        CheckSpelling();
        // The list is emptied before the loop because PlayLine adds each setting again once it has
        // been done. Looping over the handover's own list would make it grow while it is being
        // walked.
        for (const std::string& setting : std::exchange(_handover.settings, {}))
            PlayLine(setting);
        // After the settings, so that they are already in place when the game comes up again. In a
        // first process this step is skipped.
        if (_session.isRestart) _session.Boot();
        while (!_session.wantsRestart) {
            const std::optional<std::string> line = _script.Next();
            if (!line) return;
            PlayLine(*line);
        }
    }

    bool AfterwardsToo() const { return !_session.options.finally.empty(); }

    /// The lines that take the place of the rest of the script once a line of it has failed. Only what is forgiven may
    /// go wrong in them.
    bool PlayFinally() {
        _finally = true;
        _playing = false;
        Script script(_session.options.finally.string(), 0);
        return Attempt([&] {
            while (const std::optional<std::string> line = script.Next()) {
                _finallyLine = script.LineNumber();
                PlayLine(*line);
            }
        });
    }

    bool HasUnforeseenFaults() const {
        return std::ranges::any_of(_session.faults.Pending(),
                                   [&](const std::string& fault) { return !_session.faults.IsForgiven(fault); });
    }

    /// So that a slip at the end of a long journey does not take the whole journey to find.
    void CheckSpelling() {
        // Both fields move along with the check so that a report names the misspelt line: with 3
        // lines done, the first one ahead is reported as 4. Empty lines count too. Only command
        // names are looked up; wrong arguments show when the line is played.
        _lineNumber = _script.LineNumber();
        for (const std::string& line : _script.Ahead().value_or(std::span<const std::string>())) {
            _line = line;
            ++_lineNumber;
            if (Words words(line); !words.IsEmpty()) _commands.Find(words);
        }
    }

    void PlayLine(const std::string& line) {
        Words words(line);
        if (words.IsEmpty()) return;
        _line = line;
        _lineNumber = _finally ? _finallyLine : _script.LineNumber();
        _session.lineNumber = _lineNumber;
        if (_session.options.verbose) fmt::print(stderr, "> {}\n", line);

        const Command& command = _commands.Find(words);
        if (command.kind == Command::Kind::Play && !_session.IsBooted()) Fail("the game has not been started");
        if (command.kind == Command::Kind::Play && _session.HasQuit()) Fail("the game has quit");
        // While this is set, an `expect-error` line foresees the fault that it is itself waiting
        // for.
        _playing = true;
        command.run(_session, words);
        words.End();
        // Reached only when the command has succeeded, so a setting that failed is not repeated
        // after a restart.
        if (command.kind == Command::Kind::Setting) _handover.settings.push_back(line);
        std::fflush(stdout);

        // Cleared before the check, so the line just played no longer foresees anything: what it
        // left unclaimed must be forgiven or expected further on.
        _playing = false;
        _session.faults.Check();
    }

    /// What the game logs as it ends counts too.
    Outcome Finish() {
        if (!_session.wantsRestart) _line = "at the end";
        _session.End();
        // At the end no line is left to claim a fault, so all that are not forgiven count. Before
        // a restart the callback stays, as lines after it may still expect one.
        if (!_session.wantsRestart) _session.faults.isForeseen = nullptr;
        if (!Attempt([this] { _session.faults.Check(); })) return Outcome::Failed;
        return _session.wantsRestart ? Outcome::Restart : Outcome::Passed;
    }

    /// On standard input any fault may yet be expected, so there they count only at the end.
    bool IsForeseen(const std::string& fault) const {
        // A later `expect-error missing text` foresees the fault `missing text: Title`. With no
        // text after the command it foresees nothing, where an empty search would have matched
        // every fault.
        const auto expects = [&](const std::string& line) {
            Words words(line);
            return words.Take("expect-error") && !words.IsEmpty() && fault.find(words.Text()) != fault.npos;
        };
        // The rest of the main script is not played any more, so its expectations no longer count.
        if (_finally) return false;
        const auto ahead = _script.Ahead();
        return !ahead || (_playing && expects(_line)) || std::ranges::any_of(*ahead, expects);
    }

    bool Attempt(const std::function<void()>& step, std::string_view verdict = "FAILED") {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            Report(verdict, error.what());
            return false;
        }
    }

    void Report(std::string_view verdict, std::string_view reason) {
        std::fflush(stdout);
        const std::string script = _finally ? _session.options.finally.string() : _session.options.script;
        fmt::print(stderr, "{}:{}: {} {}\n  {}\n", script, _lineNumber, verdict, _line, reason);
        // The reason may already quote some of the pending faults, as it does when Check threw it;
        // only the others are added.
        for (const std::string& fault : _session.faults.Pending())
            if (reason.find(fault) == reason.npos) fmt::print(stderr, "  also {}\n", fault);
        if (!_session.IsBooted() || !engine::Scene::Exists()) return;

        // A script `trips/shop.txt` leaves `shop-failed.png`.
        const std::string name = script == "-" ? "failed.png" : fs::path(script).stem().string() + "-failed.png";
        engine::Guarded([&] {
            fmt::print(stderr, "\n{}\n", DescribeScreen());
            fmt::print(stderr, "{}\n", _session.SaveShot(name).string());
        });
    }

    const CommandTable& _commands;
    Handover& _handover;
    Script _script;
    Session _session;
    std::string _line; // the one begun last
    size_t _lineNumber = 0;
    bool _playing = false;
    bool _finally = false; ///< playing the lines that follow the script
    size_t _finallyLine = 0;
};

fs::path MakeTemporaryFolder() {
    // mkdtemp writes the chosen name over the six X's, so it needs a buffer of its own that may be
    // changed.
    std::string pattern = fs::temp_directory_path() / "korvelith-drive-XXXXXX";
    if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder: {}", std::strerror(errno));
    return pattern;
}

[[noreturn]] void StartOver(std::span<char* const> arguments, const RunOptions& options) {
    std::string resume = "--resume=" + options.data.string();
    std::vector<char*> passed(arguments.begin(), arguments.end());
    // Put right after the program's name, and only by the first process: a resumed one already has
    // it among its arguments, so they do not grow with each restart.
    if (options.resume.empty()) passed.insert(passed.begin() + 1, resume.data());
    passed.push_back(nullptr);
    // execv drops whatever stdio still holds in its buffers.
    std::fflush(nullptr);
    // The link leads to the running program whatever the working directory or the first argument.
    // execv returns only when it has failed.
    execv(fs::read_symlink("/proc/self/exe").c_str(), passed.data());
    Fail("cannot restart: {}", std::strerror(errno));
}

int Run(Subject& subject, std::span<char* const> arguments) {
    CommandTable commands;
    AddCommonCommands(commands);
    subject.AddCommands(commands);
    auto parsed = ParseOptions({arguments.begin() + 1, arguments.end()}, commands.Help());
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    auto& options = std::get<RunOptions>(parsed);
    // Holds in a resumed process too when no data folder was given: it takes over the first one's
    // temporary folder, and whichever process ends the run removes it.
    const bool temporary = options.data.empty();
    if (temporary) options.data = options.resume.empty() ? MakeTemporaryFolder() : options.resume;
    // Another run on the same data goes on with its clock, and with nothing else.
    Handover handover = Handover::Read(options.data);
    if (options.resume.empty()) handover = {.utcMilliseconds = handover.utcMilliseconds};

    Outcome outcome = Outcome::Failed;
    engine::Guarded([&] {
        try {
            outcome = Player(options, commands, subject, handover).Play();
        } catch (const engine::WindowError& error) {
            fmt::print(stderr, "{}\n", error.what()); // the machine's fault, not the game's: no trace
        }
    });
    ++handover.restarts;
    handover.Write(options.data);
    if (outcome == Outcome::Restart) StartOver(arguments, options);
    if (temporary) engine::Files::Remove(options.data);
    return outcome == Outcome::Passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int Drive(Subject& subject, std::span<char* const> arguments) {
    try {
        return Run(subject, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace drive
