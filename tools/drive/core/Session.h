// The game in one process of a run, with its clock, its window and its scene. Commands act through it.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/render/Window.h"
#include "tools/drive/core/Faults.h"
#include "tools/drive/core/RunOptions.h"
#include "tools/drive/core/Subject.h"

#include <chrono>

namespace drive {

struct Handover;

/// Wall time spent on frames, waiting for replies included.
struct FrameTimes {
    int count = 0;
    double totalMilliseconds = 0, longestMilliseconds = 0;
};

class Session {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    /// How long an expectation waits, in virtual seconds.
    static constexpr double patience = 30;

    Session(const RunOptions& runOptions, Subject& driven, const Handover& handover);
    Session(const Session&) = delete;
    ~Session();

    /// Builds the first scene, and runs no frame yet. Nothing happens when it has been built.
    void Boot();
    bool IsBooted() const { return _booted; }
    /// Whether the game has asked to end; frames then do nothing.
    bool HasQuit() const { return _scene && _scene->IsQuitRequested(); }
    /// Runs the quit hooks and destroys the scene.
    void End();

    /// Fails on a fault that is not foreseen.
    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until the condition holds, and tells whether it came to that.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = patience);
    /// The same, but it fails with what `complaint` says.
    void Expect(const std::function<bool()>& condition, const std::function<std::string()>& complaint);

    /// A relative path is within the folder of shots. Gives the whole path.
    std::filesystem::path SaveShot(const std::filesystem::path& file);
    FrameTimes TakeFrameTimes() { return std::exchange(_frameTimes, {}); }

    const RunOptions& options;
    Subject& subject;
    const std::shared_ptr<engine::ManualClock> clock;
    /// Whether an earlier process of this run has played.
    const bool isRestart;
    Faults faults;
    engine::Random random; ///< the driver's own, so that it leaves the game's alone
    bool wantsRestart = false;
    size_t lineNumber = 0; ///< of the line being played

private:
    void KeepPace();

    engine::Window _window;
    std::optional<engine::Scene> _scene;
    FrameTimes _frameTimes;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _booted = false;
};

} // namespace drive
