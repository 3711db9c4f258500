/*
 * Runs the game frame by frame on a clock that moves only when a frame is run, so that waits are
 * counted in frames and not in real time. Wait, WaitUntil and Expect all go through RunFrame,
 * which also checks for faults. The constructor sets up the clock, files and random numbers before
 * it creates the scene; End takes the scene down while they are still in place.
 */
#include "tools/drive/core/Session.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Logger.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Handover.h"

#include <SDL_events.h>

#include <thread>

namespace drive {

using namespace engine;
using WallClock = std::chrono::steady_clock;

Session::Session(const RunOptions& runOptions, Subject& driven, const Handover& handover)
    : options(runOptions), subject(driven), clock(std::make_shared<ManualClock>(handover.utcMilliseconds)),
      isRestart(handover.restarts > 0), faults(handover.faults),
      random(Random(options.seed).Fork("driver").Fork(uint64_t(handover.restarts))),
      _window({.title = options.script, .size = options.size, .offscreen = !options.window}) {
    Clock::Install(clock);
    Files::Redirect(options.data / "client");
    // Mixed with the virtual time, so that a process that takes over at a later time does not
    // repeat the numbers of the first.
    Random::Shared() = Random(options.seed).Fork(uint64_t(handover.utcMilliseconds));
    AudioMixer::AllowDevice(false);
    Logger::SetVerbose(options.verbose);
    _scene.emplace();
    Renderer::Current().SetDrawing(options.window);
    subject.Open(*this);
}

// The clock goes last, since the quit hooks run under it.
Session::~Session() {
    End();
    Clock::Install(nullptr);
}

void Session::Boot() {
    if (!std::exchange(_booted, true)) subject.Boot();
}

// The scene is there for the quit hooks and gone before Close. A second call finds none and does
// nothing, so the destructor may follow an explicit End.
void Session::End() {
    if (!_scene) return;
    _scene->NotifyQuit();
    subject.Quit();
    _scene.reset();
    subject.Close();
}

void Session::RunFrame() {
    if (HasQuit()) return;
    clock->Advance(frameSeconds);
    // Times the tick alone, without the sleep of KeepPace.
    const auto start = WallClock::now();
    _scene->Tick();
    const double milliseconds = std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    ++_frameTimes.count;
    _frameTimes.totalMilliseconds += milliseconds;
    _frameTimes.longestMilliseconds = std::max(_frameTimes.longestMilliseconds, milliseconds);

    if (options.window) KeepPace();
    subject.AfterFrame(*this);
    faults.Check();
}

void Session::KeepPace() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (event.type == SDL_QUIT) Fail("the window was closed");
    const auto frame = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(frameSeconds));
    // After a slow frame the schedule starts anew from now, rather than rushing the next frames to
    // catch up. The first frame, due at the clock's epoch, does not sleep either.
    _nextFrame = std::max(_nextFrame + frame, WallClock::now());
    std::this_thread::sleep_until(_nextFrame);
}

// Rounds to whole frames: 0.5 seconds are 30, and less than half a frame is none.
void Session::Wait(double seconds) {
    for (auto frames = RoundToInt<int64_t>(seconds / frameSeconds); frames > 0 && !HasQuit(); --frames)
        RunFrame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Tested before the first frame and after the last, so 0 seconds tests once and runs nothing;
    // 30 seconds allow 1800 frames.
    for (int frames = RoundToInt(seconds / frameSeconds); !condition(); --frames) {
        if (frames == 0 || HasQuit()) return false;
        RunFrame();
    }
    return true;
}

void Session::Expect(const std::function<bool()>& condition, const std::function<std::string()>& complaint) {
    // The complaint is put together only after the wait, so it can tell how things stand then.
    if (!WaitUntil(condition)) Fail("{}{}", complaint(), HasQuit() ? "; the game has quit" : "");
}

std::filesystem::path Session::SaveShot(const std::filesystem::path& file) {
    const std::filesystem::path path = options.shots / file;
    if (!Renderer::Current().Screenshot().SavePng(path)) Fail("cannot write {}", path.string());
    return path;
}

} // namespace drive
