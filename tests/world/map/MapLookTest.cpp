/*
 * Renders a staged map and judges the pixels and the drawing costs. One test looks for gaps and
 * compares day with night on a generated town; the other turns the camera around a real centre and
 * holds each view to a budget, and is skipped without its data.
 */
#include "tests/support/RealTiles.h"
#include "tests/support/RenderTest.h"
#include "tests/world/map/MapStage.h"

namespace maps {
namespace {

using namespace engine;
using MapLook = support::RenderTest;

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

TEST_F(MapLook, TheTownIsDrawnToTheHorizonByDayAndByNight) {
    MapStage stage(sandbox::TileSource(1), aachen::market.Moved(-230, -130)); // in the river
    const Color hole{1, 0, 1};
    // A colour the map does not use, so a sampled pixel that still has it was covered by nothing.
    stage.camera.background = hole;
    stage.Look(0, 120);
    const Picture day = Shoot("world/town-day");
    stage.Wear(MapStyle::Night());
    const Picture night = Shoot("world/town-night");

    // The figure stands in the river, so its screen position must show water.
    const Color water = support::Probe(day, stage.camera.WorldToScreen(stage.GetCurrentPosition()));
    EXPECT_GT(water.b, water.r + 0.3f);
    int holes = 0, stillBright = 0;
    for (int y = 0; y < day.Size().y; y += 3) {
        for (int x = 0; x < day.Size().x; x += 3) {
            holes += day.At(x, y) == hole;
            stillBright += Brightness(night.At(x, y)) >= Brightness(day.At(x, y));
        }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_LT(stillBright, 600) << "a hundredth: windows and stars";
}

TEST_F(MapLook, AachensCentreKeepsToItsShareOfTheFrame) {
    if (!aachen::IsPresent()) GTEST_SKIP() << aachen::absent;
    MapStage stage(sandbox::TileSource(1, aachen::folder), aachen::market);
    for (int heading = 0; heading < 360; heading += 45) {
        stage.Look(float(heading), heading % 90 == 0 ? 120 : 190);
        // Every heading is drawn, as LastCounts speaks of the latest frame, but only the first
        // picture gets a name.
        heading == 0 ? Shoot("world/aachen-day") : Shoot();
        EXPECT_LE(renderer.LastCounts().triangles, 50'000) << heading;
        EXPECT_LE(renderer.LastCounts().drawCalls, 70) << heading;
    }
}

} // namespace
} // namespace maps
