/*
 * Decodes the game's WAV files through SDL and tests the waveforms for loudness, clipping and
 * clicks. Load splits a file into channels scaled to about -1 to 1, and ExpectClean holds each
 * channel it is given to limits on Peak and SharpestStep. Effects get silence appended first,
 * while tunes are judged as they stand, with the end running into the start.
 */
#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Channel = std::vector<double>;

std::vector<fs::path> FilesIn(const char* folder) {
    const fs::path resources = fs::read_symlink("/proc/self/exe").parent_path() / "../resources";
    return {fs::directory_iterator(resources / "SoundManager" / folder), {}};
}

std::vector<Channel> Load(const fs::path& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw std::runtime_error(SDL_GetError());
    std::vector<Channel> channels(format.channels);
    for (size_t i = 0; i < size / 2; ++i)
        channels[i % channels.size()].push_back(reinterpret_cast<const int16_t*>(bytes)[i] / 32768.0);
    SDL_FreeWAV(bytes);
    return channels;
}

double Peak(const Channel& samples) {
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*low, *high);
}

/// The height of the sharpest step when the samples are played in a loop. Differencing again and again leaves only the
/// very highest frequencies, which no instrument of ours has and every click does.
double SharpestStep(Channel samples) {
    constexpr int order = 12;
    // The first pass turns a step of height 1 into a single spike. The other 11 spread it into
    // binomial coefficients of alternating sign, the largest being C(11,5) = 462, so dividing by
    // that gives the step's height back.
    constexpr double gainOfAStep = 462;
    for (int pass = 0; pass < order; ++pass) {
        double before = samples.back();
        for (double *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample) {
            const double current = *sample;
            *sample -= before;
            before = current;
        }
    }
    return Peak(samples) / gainOfAStep;
}

void ExpectClean(const Channel& samples) {
    EXPECT_GT(Peak(samples), 0.2);
    EXPECT_LT(Peak(samples), 0.9);
    EXPECT_LT(SharpestStep(samples), 0.01);
}

TEST(Sounds, EffectsRiseFromSilenceAndReturnWithoutClicksOrClipping) {
    const auto files = FilesIn("SoundEffects");
    EXPECT_EQ(files.size(), 32u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename());
        Channel samples = Load(file).at(0);
        // With silence between the end and the looped start, an effect that begins or ends away
        // from zero shows up as a step.
        samples.resize(samples.size() + 100);
        ExpectClean(samples);
    }
}

TEST(Sounds, TunesLoopWithoutAClickOrAGap) {
    const auto files = FilesIn("Music");
    EXPECT_EQ(files.size(), 4u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename());
        for (const Channel& samples : Load(file)) {
            ExpectClean(samples);
            EXPECT_GT(Peak({samples.end() - 1000, samples.end()}), 0.01);
        }
    }
}

} // namespace
