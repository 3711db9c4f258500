/*
 * Decodes pictures from PNG, JPEG and SVG bytes and checks their size, colours and transparency,
 * and that broken or oversized input gives no picture. The first two tests write a temporary file,
 * read it back and remove it before they look at the result.
 */
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "tests/support/RenderTest.h"

#include <SDL_image.h>

namespace engine {
namespace {

using support::IsColor;

std::optional<Picture> Decode(std::string_view text) {
    return Picture::Decode(Bytes(text.begin(), text.end()));
}

std::string Svg(std::string_view size) {
    return fmt::format(R"(<svg {}><rect width="4" height="4" fill="#f00" fill-opacity="0.5"/></svg>)", size);
}

TEST(Picture, SurvivesAPngFileButNotADamagedOne) {
    Picture picture({3, 2}, colors::white);
    picture.Set(2, 0, Color::Hex(0x3B9BEF, 0.4f));
    // The process number keeps test runs side by side from overwriting each other's file.
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("picture-{}.png", getpid());
    ASSERT_TRUE(picture.SavePng(file));
    Bytes bytes = Files::ReadBytes(file).value();
    std::filesystem::remove(file);

    EXPECT_THAT(Picture::Decode(bytes).value().Bytes(), testing::ElementsAreArray(picture.Bytes()));
    EXPECT_THROW(picture.At(3, 0), std::out_of_range);
    EXPECT_FALSE(Picture::Decode(std::span(bytes).first(50)));
}

TEST(Picture, ReadsAPhotograph) {
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(photo);
    SDL_FillRect(photo, nullptr, SDL_MapRGB(photo->format, 0x3B, 0x9B, 0xEF));
    const SDL_Rect left{0, 0, 8, 8};
    SDL_FillRect(photo, &left, SDL_MapRGB(photo->format, 0xF2, 0x69, 0x3B));
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("photo-{}.jpg", getpid());
    ASSERT_EQ(IMG_SaveJPG(photo, file.c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(photo);
    const Bytes bytes = Files::ReadBytes(file).value();
    std::filesystem::remove(file);

    const Picture picture = Picture::Decode(bytes).value();
    EXPECT_EQ(picture.Size(), Vec2i(16, 8));
    // JPEG is lossy, so the colours get a margin, and both points keep away from the seam at x =
    // 8.
    EXPECT_THAT(picture.At(2, 4), IsColor(Color::Hex(0xF2693B), 0.03f));
    EXPECT_THAT(picture.At(13, 4), IsColor(Color::Hex(0x3B9BEF), 0.03f));
}

TEST(Picture, ReadsADrawingWithItsColoursUnmultiplied) {
    const Picture picture = Decode(Svg(R"(width="4px" height="8" viewBox="0 0 4 8")")).value();
    EXPECT_EQ(picture.Size(), Vec2i(4, 8));
    // Red stays 1 at half alpha, where multiplied colours would give 0.5. The rectangle ends after
    // row 3, so row 6 is empty.
    EXPECT_THAT(picture.At(1, 1), IsColor({1, 0, 0, 0.5f}));
    EXPECT_EQ(picture.At(1, 6).a, 0);
}

TEST(Picture, RefusesWhatIsNoPictureOrAbsurdlyLarge) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the third text, which would otherwise end at the first
    // of them. At 96 pixels an inch, 200in makes 19200 pixels, so units have to be converted
    // before the size is judged.
    for (const std::string& text : {""s, "<html>404</html>"s, "\xFF\xD8\xFF\xC0\0\x11\x08\xF0\0\xF0\0\x03"s,
                                    Svg(R"(width="20000" height="20000")"), Svg(R"(viewBox="0,0,2e4,2e4")"),
                                    Svg(R"(width="200in" height="200in")")})
        EXPECT_FALSE(Decode(text)) << text;
}

} // namespace
} // namespace engine
