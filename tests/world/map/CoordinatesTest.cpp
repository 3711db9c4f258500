/*
 * Checks conversions between latitude and longitude, tile numbers and world units, the last of
 * which depend on one shared origin that must be set first.
 */
#include "map/Coordinates.h"

namespace maps {
namespace {

const Coordinates market{50.7763, 6.0836};

TEST(Coordinates, FindsItsTileAnywhere) {
    EXPECT_EQ(market.TileAt(16), (TileId{33875, 22004, 16}));
    EXPECT_EQ(market.TileCenter(15).TileAt(15), (TileId{16937, 11002, 15}));
    EXPECT_EQ((Coordinates{90, 180}.TileAt(16)), (TileId{0, 0, 16}));
    // Latitude is clamped to the last row, while longitude wraps: -180.001 becomes 179.999, in the
    // last column.
    EXPECT_EQ((Coordinates{-90, -180.001}.TileAt(16)), (TileId{65535, 65535, 16}));
    EXPECT_TRUE((Coordinates{NAN, INFINITY}.TileAt(16)).IsValid());
}

TEST(Coordinates, AWorldUnitIsAMetreAroundTheOrigin) {
    for (const Coordinates& origin :
         {market, Coordinates{-33.9, 151.2}, Coordinates{78, 15}, Coordinates{0, 179.9999}}) {
        Coordinates::SetWorldOrigin(origin);
        // 300 and 400 are the legs of a right triangle with hypotenuse 500; the height of 7 does
        // not count.
        const Coordinates place = Coordinates::Of({300, 7, 400});
        EXPECT_GT(place.latitude, origin.latitude);
        EXPECT_NEAR(origin.DistanceTo(place), 500, 0.1);
        EXPECT_NEAR(origin.WorldDistanceTo(place), 500, 1e-6);
        EXPECT_LT(glm::distance(place.convertCoordinateToVector(2), engine::Vec3(300, 2, 400)), 1e-4);
        EXPECT_LT(origin.Moved(300, 400).DistanceTo(place), 1e-6);
    }
}

TEST(Coordinates, EqualityCountsTimeAndAccuracy) {
    const Coordinates fix{1, 2, 3, 4, 5};
    // The tolerance lies between 1e-11 and 1e-9 degrees.
    EXPECT_TRUE((fix == Coordinates{1 + 1e-11, 2, 3, 4, 5}));
    EXPECT_FALSE((fix == Coordinates{1 + 1e-9, 2, 3, 4, 5}));
    EXPECT_FALSE((fix == Coordinates{1, 2, 3, 4.5, 5}));
    EXPECT_FALSE((Coordinates{1, 2, 3, 4, 0} == Coordinates{1, 2, 3, 4}));
}

} // namespace
} // namespace maps
