// The interface's pictures as the build left them: who made each, and whether it fits its square.
#include "tools/art/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace art
