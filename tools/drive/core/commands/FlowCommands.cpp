/*
 * Moves the session itself along: building the first scene, letting time pass with or without
 * frames, and asking for a new process.
 */
#include "tools/drive/core/Session.h"
#include "tools/drive/core/commands/Commands.h"

namespace drive {
namespace {

void Start(Session& session, Words& words) {
    words.End();
    session.Boot();
}

void Wait(Session& session, Words& words) {
    session.Wait(words.Seconds());
}

void Background(Session& session, Words& words) {
    const double seconds = words.Seconds();
    engine::Scene& scene = engine::Scene::Current();
    // Resuming undoes the two steps in reverse order. The clock moves in between without any
    // frame, so the single frame at the end is the first to meet the whole gap.
    scene.SetFocused(false);
    scene.SetPaused(true);
    session.clock->Advance(seconds);
    scene.SetPaused(false);
    scene.SetFocused(true);
    session.RunFrame();
}

void Restart(Session& session, Words&) {
    // Only leaves a mark on the session; nothing is torn down here.
    session.wantsRestart = true;
}

} // namespace

void AddFlowCommands(CommandTable& table) {
    table.Add({"start", "", "builds the first scene", Start, Command::Kind::Anytime});
    table.Add({"wait", "SECONDS", "lets time pass", Wait});
    table.Add({"background", "SECONDS", "pauses the game, lets time pass without frames, and resumes", Background});
    table.Add({"restart", "", "quits, and starts a new process on the same data", Restart, Command::Kind::Anytime});
}

} // namespace drive
