// The base of tests that need a scene: it runs on a manual clock, with jobs in lock step, and fails on a logged fault
// that nobody took.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Jobs.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace support {

/// Collects the log while it lives.
class LogCapture : public engine::Tracked {
public:
    LogCapture() { engine::Logger::AddListener(engine::Bind(this, &LogCapture::Record)); }
    ~LogCapture() override { EXPECT_THAT(_faults, testing::IsEmpty()) << "logged, and not expected"; }

    /// The errors and exceptions since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    void Record(const engine::LogEntry& entry) {
        if (entry.IsFault()) _faults.push_back(entry.text);
        if (entry.kind == engine::LogKind::Warning) _warnings.push_back(entry.text);
    }

    std::vector<std::string> _faults, _warnings;
};

class SceneTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    SceneTest() {
        engine::AudioMixer::AllowDevice(false);
        engine::Jobs::SetLockStep(true);
    }
    ~SceneTest() override { engine::Clock::Install(nullptr); }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(frameSeconds);
            scene.Tick();
        }
    }
    void RunSeconds(double seconds) { RunFrames(engine::RoundToInt(seconds / frameSeconds)); }

    ScratchHome home;
    LogCapture log;
    std::shared_ptr<engine::ManualClock> clock = InstallClock();
    engine::Scene scene;

private:
    static std::shared_ptr<engine::ManualClock> InstallClock() {
        auto manual = std::make_shared<engine::ManualClock>();
        engine::Clock::Install(manual);
        return manual;
    }
};

} // namespace support
