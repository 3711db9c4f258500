/*
 * Checks the map geometry: distances, the tile and zoom of a position, the tiles within a range,
 * and tiles as keys and as text. Most expected numbers sit close to a limit on both sides, so a
 * small shift in a formula or a rounding shows up. Odd input such as NaN, infinities and positions
 * off the map has fixed results too.
 */
#include "protocol/messages/FTile.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace KorvelithGo {
namespace {

using maps::TileId;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(GeoCoords, MeasuresWithTheSinglePrecisionDegree) {
    // The two degrees differ by 0.00086 m here, over eight times the tolerance, so the test can
    // tell them apart.
    EXPECT_NEAR(GeoCoords(0, 0).distanceTo({0, 1}), 111194.92578, 1e-4); // the exact degree gives 111194.92664
    // The cosine of 60 degrees is 0.5, so a degree of longitude is about half as long as at the
    // equator.
    EXPECT_NEAR(GeoCoords(60, 10).distanceTo({60, 11}), 55596.9, 0.1);
    EXPECT_EQ(GeoCoords(52, 13).distanceTo({52, 13}), 0);
}

TEST(GeoCoords, FindsItsTileAtTheZoomOfItsBand) {
    // Zoom 14 has 16384 columns, so longitude 30 gives (30 + 180) / 360 * 16384 = 9557.3, cut to
    // 9557. Longitude 180 wraps round to column 0, and NaN ends in tile 0, 0.
    const std::pair<GeoCoords, const char*> cases[]{
        {{0, 0}, "x=16384, y=16384, zoom=15"},  {{70, 30}, "x=9557, y=3666, zoom=14"},
        {{60.6, 0}, "x=8192, y=4702, zoom=14"}, {{0, 180}, "x=0, y=16384, zoom=15"},
        {{NAN, NAN}, "x=0, y=0, zoom=13"},
    };
    for (const auto& [position, tile] : cases)
        EXPECT_EQ(position.toTile()->ToUserString(), tile);

    // Rows count at zoom 15, from 0 to 32767, and the bands mirror at the equator: row 5527 and
    // row 32767 - 5527 = 27240 both have zoom 13.
    for (const auto& [row, zoom] : {std::pair{5527, 13}, {5528, 14}, {9409, 14}, {9410, 15}}) {
        EXPECT_EQ(Tile::calcZoom(row), zoom);
        EXPECT_EQ(Tile::calcZoom(32767 - row), zoom);
    }
}

TEST(GeoCoords, ListsTheTilesInRange) {
    // From the center an edge is 611 m away and a corner about 864 m. So 600 m stays inside, 620 m
    // adds the four side neighbours, and 870 m adds the four diagonal ones.
    const GeoCoords center = GeoCoords::centerOf(100, 16384, 15); // its sides are 1222 m long
    EXPECT_THAT(center.tilesInRangeMeters(0, 15), IsEmpty());
    EXPECT_THAT(center.tilesInRangeMeters(600, 15), ElementsAre(TileId{100, 16384, 15}));
    EXPECT_EQ(center.tilesInRangeMeters(620, 15).size(), 5U);
    EXPECT_EQ(center.tilesInRangeMeters(870, 15).size(), 9U);

    GeoCoords corner = GeoCoords::topLeftOf(0, 0, 15);
    // Moves the point about 0.1 m south, into row 0. The range of 1 m then crosses the western
    // edge, where column -1 becomes 32767, and the northern one, beyond which no tile is listed.
    corner.latitude -= 1e-6;
    EXPECT_THAT(corner.tilesInRangeMeters(1, 15), ElementsAre(TileId{32767, 0, 15}, TileId{0, 0, 15}));
}

TEST(GeoCoords, MeasuresToTheNearestEdgeOfASquareInTiles) {
    // Lengths are in tile sides, and square 0 reaches from -0.5 to 0.5. From 0.2 to the near edge
    // of square 1 is 0.3, squared 0.09; a square containing the point is at distance 0.
    const std::tuple<double, double, int, int, double> cases[]{
        {0.2, -0.1, 1, 0, 0.09},
        {0.2, -0.1, 0, 0, 0},
        {0.2, -0.1, -2, 1, 1.7 * 1.7 + 0.6 * 0.6},
        {0.6, 0, 0, 0, 0.01}, // the point lies in square 1 already
    };
    for (const auto& [fromX, fromY, squareX, squareY, distance] : cases) {
        EXPECT_NEAR(GeoCoords::distanceSqToNearestPointInSquare(fromX, fromY, squareX, squareY), distance, 1e-12)
            << fromX << ", " << fromY << " to " << squareX << ", " << squareY;
    }
}

TEST(GeoCoords, SurvivesPositionsAndRangesOffTheMap) {
    const GeoCoords center = GeoCoords::centerOf(100, 16384, 15);
    EXPECT_NO_THROW(center.tilesInRangeMeters(29'000, 15));
    // The limit lies between 29,000 and 29,500 m at this zoom. Negative infinity throws as well,
    // whereas a finite negative range, even -1e30, just finds nothing.
    for (const double range : {29'500.0, double(NAN), double(INFINITY), -double(INFINITY)}) {
        EXPECT_THAT([&] { center.tilesInRangeMeters(range, 15); },
                    testing::ThrowsMessage<std::range_error>(testing::StartsWith("range too big:")));
    }
    EXPECT_THAT(center.tilesInRangeMeters(-1e30, 15), IsEmpty());
    EXPECT_THAT(GeoCoords(NAN, NAN).tilesInRangeMeters(100, 15), IsEmpty());
    // The column would not fit an int, so it stops at the largest one. The pole lies beyond the
    // map's last row, 32767, and is not pulled back onto it.
    EXPECT_EQ(GeoCoords(0, 1e300).tileX(15), std::numeric_limits<int>::max());
    EXPECT_GT(GeoCoords(-90, 0).tileY(15), 32767);
}

TEST(GeoCoords, StandsInForWhatIsMissing) {
    EXPECT_EQ(GeoCoords::of(std::nullopt), GeoCoords::UNKNOWN);
    EXPECT_EQ(GeoCoordsWithAccuracy::of(std::nullopt)->horizontalAccuracy, -1);
    EXPECT_EQ(GeoCoordsWithAccuracy::of(maps::Coordinates{.horizontalAccuracy = 8})->horizontalAccuracy, 8);
    // The text has five decimals and no zero before the point.
    EXPECT_EQ(GeoCoords(0.5, -12.25).ToString(), ".50000 -12.25000");
}

TEST(FTile, IsAKeyByAddressAndDungeon) {
    const OrderedSet<Ptr<FTile>> keys{New<FTile>(New<Tile>(1, 2, 15))};
    // The lookup uses a newly made tile, so the set must order its pointers by what they point to,
    // not by address.
    EXPECT_TRUE(keys.contains(New<FTile>(New<Tile>(1, 2, 15))));
    EXPECT_NE(FTile(New<Tile>(1, 2, 15)), FTile(New<Tile>(1, 2, 15), ""));
    EXPECT_NE(FTile(New<Tile>(1, 2, 15)), FTile(New<Tile>(1, 2, 14)));
    EXPECT_EQ(FTile(New<Tile>(1, 2, 15)).ToString(), "zoom:15; x: 1; y: 2; dungeionId = ");
    EXPECT_EQ(FTile(New<Tile>(1, 2, 15), "d7").ToString(), "zoom:15; x: 1; y: 2; dungeionId = d7");
}

} // namespace
} // namespace KorvelithGo
