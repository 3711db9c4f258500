// What the back key and the topmost closing button do, written so that the two can be set side by side.
#include "shell/dialogs/ModalDialog.h"
#include "tools/drive/core/Hand.h"
#include "tools/drive/core/Return.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Sight.h"
#include "tools/drive/core/Tree.h"
#include "tools/drive/game/Client.h"
#include "tools/drive/game/Commands.h"

#include <regex>
#include <sstream>

namespace drive {
namespace {

/// The screen by its names, texts and states, without the places and sizes, which a button's press moves a little.
std::string ScreenInWords() {
    static const std::regex place(R"(  -?\d+,-?\d+( \d+x\d+)?$)");
    std::istringstream lines(DescribeScreen());
    std::string text;
    for (std::string line; std::getline(lines, line);)
        text += std::regex_replace(line, place, "") + "\n";
    return text;
}

/// A question that opens under a cover, as the battery saver's black screen, is open all the same, though no tap
/// reaches it.
bool QuestionCovered(const std::string& screen) {
    return KorvelithGo::ModalDialog::IsOpen() && screen.find("ModalDialog") == std::string::npos;
}

void TapClose(Session& session, Words& words) {
    words.End();
    session.RunFrame();
    const Sight sight;
    if (std::ranges::any_of(sight.Elements(), [](const Element& element) {
            return element.object->Path().starts_with("/PhoneSheet/");
        })) {
        fmt::print("the phone's own sheet is shown\n");
        return;
    }
    if (QuestionCovered(ScreenInWords())) {
        fmt::print("a question is open under a cover\n");
        return;
    }
    std::optional<Exit> exit = TopmostClose();
    if (!exit && (exit = OnlyButton())) fmt::print("the only button: ");
    if (!exit) {
        fmt::print("no button that closes is shown\n");
        return;
    }
    fmt::print("tapped {}\n", exit->path);
    Hand(session).Tap(exit->point);
}

/// Prints the screen and the calls since the last record; given seconds, first lets time pass until that long after
/// the last record, so that ways of different lengths are written down at one moment.
class Recorder {
public:
    void Record(Session& session, Words& words) {
        if (!words.IsEmpty()) {
            const double until = _last + words.Number();
            words.End();
            if (const double left = until - session.clock->Seconds(); left > 0) session.Wait(left);
        }
        session.RunFrame();
        const std::vector<sandbox::CallRecord> calls = Client::Sandbox(session).Calls();
        const std::string screen = ScreenInWords();
        fmt::print("=== screen\n{}{}=== calls\n", screen, QuestionCovered(screen) ? "(a question, covered)\n" : "");
        for (size_t i = std::min(_seen, calls.size()); i < calls.size(); ++i)
            fmt::print("{} {}\n", calls[i].name, calls[i].arguments);
        fmt::print("=== end\n");
        _seen = calls.size();
        _last = session.clock->Seconds();
    }

private:
    size_t _seen = 0;
    double _last = 0;
};

} // namespace

void AddBackKeyCommands(CommandTable& table) {
    const auto recorder = std::make_shared<Recorder>();
    table.Add({"tap-close", "",
               "taps the topmost close, cancel, OK, no or leave button in view, or else the only button, or says that "
               "none is",
               TapClose});
    table.Add({"record", "[SECONDS]",
               "prints the screen by names and texts, and the calls since the last record; after SECONDS since it",
               std::bind_front(&Recorder::Record, recorder)});
}

} // namespace drive
