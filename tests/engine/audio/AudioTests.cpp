/*
 * Checks loading of sound clips, the playback clock of sources and the sharing of a limited number
 * of voices. Most tests run with no audio device, so the time played follows the simulated frames
 * and can be compared exactly. The voice test switches on a device that discards its output, and
 * the fixture's destructor switches it off again because that permission is static.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/storage/Resources.h"
#include "tests/support/SceneTest.h"

#include <cstdlib>

namespace engine {
namespace {

class AudioTest : public support::SceneTest {
protected:
    ~AudioTest() override { AudioMixer::AllowDevice(false); }

    // Makes a silent mono clip at 8000 samples a second, so 2 seconds are 16000 zeros. Each call
    // adds another source to the same object.
    AudioSource& Play(double seconds) {
        auto& source = object.Add<AudioSource>();
        source.clip = std::make_shared<AudioClip>(std::vector<int16_t>(size_t(seconds * 8000)), 1, 8000);
        source.Play();
        return source;
    }

    /// One that mixes and throws the sound away.
    static void UseMuteDevice() {
        // OpenAL Soft reads this variable when it picks its output, so it must be set before a
        // device is allowed.
        setenv("ALSOFT_DRIVERS", "null", 1);
        AudioMixer::AllowDevice(true);
    }

    GameObject& object = GameObject::Create("Audio");
};

TEST_F(AudioTest, LoadsAWavOnceAndRefusesOtherBytes) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; an ordinary C string would end at the first one.
    const std::string wav = "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1F\0\0\0\x7D\0\0\x04\0\x10\0"
                            "data\x08\0\0\0\x01\0\x02\0\x03\0\xFF\xFF"s;
    const std::vector<uint8_t> bytes(wav.begin(), wav.end());
    const Files::Path shipped = Resources::Folder();
    Resources::Redirect(Files::DataFolder());
    ASSERT_TRUE(Files::Write(Files::DataFolder() / "Sounds/Tick.wav", wav));
    const AudioClipPtr clip = AudioClip::Load("Sounds/Tick");
    // The same pointer comes back, so the second load does not decode the file again.
    EXPECT_EQ(AudioClip::Load("Sounds/Tick"), clip);
    EXPECT_FALSE(AudioClip::Load("Sounds/Tock"));
    // Put back before the next assertion, which would leave the test if the clip were null.
    Resources::Redirect(shipped);
    ASSERT_TRUE(clip);
    EXPECT_THAT(clip->Samples(), testing::ElementsAre(1, 2, 3, -1));
    // Four samples over two channels make two moments in time.
    EXPECT_DOUBLE_EQ(clip->Seconds(), 2.0 / 8000);
    EXPECT_EQ(clip->Name(), "Sounds/Tick");

    EXPECT_FALSE(AudioClip::Decode(std::span(bytes).first(30)));
    EXPECT_FALSE(AudioClip::Decode({}));
}

TEST_F(AudioTest, TellsOfEachStartButNotOfAResumeNorOfASourceWithoutAClip) {
    int starts = 0;
    AudioSource::OnEachStart([&](const AudioSource&) { ++starts; });
    AudioSource& source = Play(2);
    source.Pause();
    source.Resume();
    source.Play();
    object.Add<AudioSource>().Play();
    // The hook is static and its lambda refers to a local variable, so it is cleared before the
    // test ends. The two starts counted are the helper's and the repeated Play.
    AudioSource::OnEachStart(nullptr);
    source.Play();
    EXPECT_EQ(starts, 2);
}

TEST_F(AudioTest, KeepsTimeThroughAPauseAndAChangeOfPitchWithNoDevice) {
    AudioSource& source = Play(2);
    RunSeconds(0.5);
    EXPECT_FALSE(AudioMixer::Get().HasVoice(source));
    source.Pause();
    RunSeconds(5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.SecondsPlayed(), 0.5, 1e-6);

    source.pitch = 2;
    source.Resume();
    RunSeconds(0.7);
    EXPECT_TRUE(source.IsPlaying());
    // Pitch scales the clock: 0.5 + 0.7 * 2 = 1.9. Another 0.1 seconds would reach 2.1, so the
    // source stops and its time is held at the clip's 2 seconds.
    EXPECT_NEAR(source.SecondsPlayed(), 1.9, 1e-6);
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.SecondsPlayed(), 2);
}

TEST_F(AudioTest, ALoopCountsOnUntilItIsRestartedOrSwitchedOff) {
    AudioSource& source = Play(1);
    source.loop = true;
    RunSeconds(3.5);
    // The count runs on across turns instead of wrapping back to 0.5.
    EXPECT_NEAR(source.SecondsPlayed(), 3.5, 1e-6);

    source.Play();
    EXPECT_EQ(source.SecondsPlayed(), 0);
    // Switching the object off ends the sound for good; switching it on does not resume it.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());

    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheLeastImportantSoundGivesUpItsVoiceAndGetsItBack) {
    UseMuteDevice();
    AudioSource& hum = Play(10);
    // A higher number means less important. With the sources added below, every voice is taken, so
    // the fanfare needs one of theirs.
    hum.priority = 200;
    for (size_t i = 1; i < AudioDevice::voiceCount; ++i)
        Play(10);
    RunFrames();
    EXPECT_TRUE(AudioMixer::Get().HasVoice(hum));

    AudioSource& fanfare = Play(1);
    fanfare.priority = 0;
    RunFrames();
    EXPECT_TRUE(AudioMixer::Get().HasVoice(fanfare));
    EXPECT_FALSE(AudioMixer::Get().HasVoice(hum));
    // Losing its voice makes a source inaudible but does not stop it, which is why it can get the
    // voice back later.
    EXPECT_TRUE(hum.IsPlaying());

    fanfare.Remove();
    RunFrames(2);
    EXPECT_TRUE(AudioMixer::Get().HasVoice(hum));
}

} // namespace
} // namespace engine
