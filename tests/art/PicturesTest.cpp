// The interface's pictures as the build left them: who made each, and whether it fits its square.
#include "tools/art/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace art {
namespace {

namespace fs = std::filesystem;

const fs::path resources = fs::path(KORVELITH_BUILD) / "resources";

/// Each file of the resources, with whatever claims to make it: a subject's generator, or "plain" for a file of
/// assets/resources. A list left by a subject that has since been removed claims nothing.
std::map<std::string, std::vector<std::string>> Makers() {
    std::map<std::string, std::vector<std::string>> makers;
    for (const auto& entry : fs::recursive_directory_iterator("assets/resources"))
        if (entry.is_regular_file())
            makers[(fs::path("resources") / relative(entry.path(), "assets/resources")).string()].push_back("plain");
    std::error_code absent;
    for (const auto& manifest : fs::directory_iterator(fs::path(KORVELITH_BUILD) / "art", absent)) {
        const std::string subject = manifest.path().stem().string();
        if (manifest.path().extension() != ".files" || !fs::is_directory("tools/art/" + subject)) continue;
        std::ifstream list(manifest.path());
        for (std::string path; std::getline(list, path);)
            if (!path.empty()) makers[path].push_back(subject);
    }
    return makers;
}

TEST(Pictures, EachHasOneMaker) {
    std::vector<std::string> twice;
    for (const auto& [path, by] : Makers())
        if (by.size() > 1) twice.push_back(fmt::format("{}: {}", path, fmt::join(by, ", ")));
    EXPECT_THAT(twice, testing::IsEmpty()) << "the build copies or writes these in no set order";
}

/// How much of the picture's edge is covered, from 0 to 1: a drawing placed off its middle is cut there.
float CoveredEdge(const fs::path& svg) {
    const std::string text = ReadFile(svg);
    SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(text.data(), int(text.size())), 1);
    if (!image) return 1;
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    const auto alpha = [&](int x, int y) { return pixels[y * image->pitch + x * 4 + 3] / 255.0f; };
    float covered = 0;
    for (int i = 0; i < image->w; ++i)
        covered += alpha(i, 0) + alpha(i, image->h - 1);
    for (int i = 0; i < image->h; ++i)
        covered += alpha(0, i) + alpha(image->w - 1, i);
    covered /= float(2 * (image->w + image->h));
    SDL_FreeSurface(image);
    return covered;
}

TEST(Pictures, AnIconKeepsClearOfItsEdges) {
    std::vector<std::string> cut;
    for (const char* family : {"Items/icons", "Common", "Menu", "Journal"})
        for (const auto& entry : fs::directory_iterator(resources / "UI/Sprites" / family))
            if (entry.path().extension() == ".svg" && CoveredEdge(entry.path()) > 0.02f)
                cut.push_back(relative(entry.path(), resources).string());
    EXPECT_THAT(cut, testing::IsEmpty());
}

/// The mean colour of the picture's opaque pixels, as 0 to 255 a channel.
std::array<float, 3> Body(const fs::path& svg) {
    const std::string text = ReadFile(svg);
    SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(text.data(), int(text.size())), 1);
    if (!image) return {};
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    std::array<float, 3> sum{};
    float count = 0;
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x)
            if (const uint8_t* pixel = pixels + y * image->pitch + x * 4; pixel[3] > 250) {
                for (int channel = 0; channel < 3; ++channel)
                    sum[size_t(channel)] += pixel[channel];
                ++count;
            }
    SDL_FreeSurface(image);
    for (float& channel : sum)
        channel /= std::max(count, 1.0f);
    return sum;
}

// While an egg warms, the egg views draw the pot of its incubator's kind; the bag's picture of that kind is of its
// clay.
TEST(Pictures, AnIncubatorInTheBagIsOfThePotThatTheEggWarmsIn) {
    const std::pair<const char*, const char*> kinds[] = {
        {"INCUBATOR_1", "incubatorCommon"},
        {"INCUBATOR_3", "incubatorCommon"},
        {"INCUBATOR_PERPETUAL", "incubatorCommon"},
        {"INCUBATOR_10", "incubator10"},
        {"INCUBATOR_20", "incubator20"},
        {"INCUBATOR_50", "incubator50"},
    };
    for (const auto& [item, pot] : kinds) {
        const auto bag = Body(resources / "UI/Sprites/Items/icons" / (std::string(item) + ".svg"));
        const auto warming = Body(resources / "UI/Sprites/Eggs" / (std::string(pot) + ".svg"));
        float apart = 0;
        for (size_t channel = 0; channel < 3; ++channel)
            apart = std::max(apart, std::abs(bag[channel] - warming[channel]));
        EXPECT_LT(apart, 24) << item << " beside " << pot;
    }
}

} // namespace
} // namespace art
