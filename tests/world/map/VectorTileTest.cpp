/*
 * Writes small vector tiles with protozero and checks what DecodeTile makes of them. RawLayer
 * holds a layer that decodes well, and a test spoils one of its fields to see whether the fault
 * costs that layer or the whole tile. The last test decodes a stored real tile and compares
 * feature counts.
 */
#include "map/tile/VectorTile.h"
#include "tests/support/RealTiles.h"

#include <protozero/pbf_writer.hpp>

namespace maps {
namespace {

using Words = std::vector<uint32_t>;

// The low three bits hold the command and the rest its repeat count, so MoveTo(1) is 9 and
// LineTo(1) is 10.
constexpr uint32_t MoveTo(uint32_t count) {
    return count << 3 | 1;
}

constexpr uint32_t LineTo(uint32_t count) {
    return count << 3 | 2;
}

// Parameters are zigzag-coded steps: 200 means +100 and 100 means +50. With an extent of 100 the
// line runs from (0, 0) to (1, 0.5).
const Words goodLine{MoveTo(1), 0, 0, LineTo(1), 200, 100};

struct RawLayer {
    std::string name = "roads";
    uint32_t version = 2, extent = 100, type = 2;
    // Tags are pairs of a key index and a value index; {0, 0} reads as kind = path.
    Words tags{0, 0}, geometry = goodLine;

    std::string Bytes() const {
        std::string bytes;
        protozero::pbf_writer tile(bytes), layer(tile, 3);
        {
            // The scope ends the feature, which writes its length, before the layer's next field
            // is added.
            protozero::pbf_writer feature(layer, 2);
            feature.add_packed_uint32(2, tags.begin(), tags.end());
            feature.add_uint32(3, type);
            feature.add_packed_uint32(4, geometry.begin(), geometry.end());
        }
        layer.add_string(1, name);
        layer.add_string(3, "kind");
        protozero::pbf_writer(layer, 4).add_string(1, "path");
        layer.add_uint32(5, extent);
        layer.add_uint32(15, version);
        // The length of the layer must stand in the bytes before they are returned, not first when
        // the writers are destroyed.
        layer.commit();
        return bytes;
    }
};

TEST(VectorTile, AFaultyFeatureOrLayerCostsOnlyItself) {
    // The huge count is the largest that fits into the 29 bits above the command, so it must be
    // checked against the words present before anything is reserved for it.
    const std::pair<const char*, RawLayer> cases[] = {
        {"unknown layer", {.name = "transit"}},
        {"future version", {.version = 99}},
        {"no extent", {.extent = 0}},
        {"unknown shape", {.type = 8}},
        {"odd tags", {.tags = {0}}},
        {"no such key", {.tags = {7, 0}}},
        {"no such value", {.tags = {0, 7}}},
        {"no geometry", {.geometry = {}}},
        {"line before move", {.geometry = {LineTo(2), 2, 2, 4, 4}}},
        {"unknown command", {.geometry = {MoveTo(1), 0, 0, 1 << 3 | 4, 2, 2}}},
        {"huge count", {.geometry = {MoveTo(1), 0, 0, LineTo((1 << 29) - 1), 2, 2}}},
        {"a line of one point", {.geometry = {MoveTo(1), 2, 2, LineTo(1), 0, 0}}},
    };
    for (const auto& [fault, layer] : cases) {
        SCOPED_TRACE(fault);
        // Protobuf messages joined end to end merge into one, here a tile of two layers. The
        // faulty one comes first, so decoding has to go on past it.
        const auto tile = DecodeTile(layer.Bytes() + RawLayer().Bytes());
        ASSERT_TRUE(tile);
        ASSERT_EQ(tile->features.size(), 1u);
        EXPECT_EQ(tile->features[0].kind, "path");
        EXPECT_EQ(tile->features[0].paths, (std::vector<Path>{{{0, 0}, {1, 0.5}}}));
    }
}

TEST(VectorTile, RefusesWhatIsNoTile) {
    const std::string good = RawLayer().Bytes();
    // Starts at 1 because zero bytes are a valid, empty tile.
    for (size_t length = 1; length < good.size(); ++length)
        EXPECT_FALSE(DecodeTile(good.substr(0, length))) << length;
    EXPECT_FALSE(DecodeTile("<html>Bad gateway</html>"));

    RawLayer endless{.geometry = {MoveTo(1), 0, 0, LineTo(500'000)}};
    // The first four words stay and 2, a step of +1, fills the rest: 4 + 2 * 500,000 - 0 words.
    // The count matches the data, so the refusal comes from the size alone.
    endless.geometry.resize(1'000'004, 2);
    EXPECT_FALSE(DecodeTile(endless.Bytes()));
    EXPECT_TRUE(DecodeTile("")) << "a tile may be empty";
}

TEST(VectorTile, ReadsARealTile) {
    if (!aachen::IsPresent()) GTEST_SKIP() << aachen::absent;
    const auto tile = DecodeTile(aachen::Read(aachen::market.TileAt(16)));
    ASSERT_TRUE(tile);
    const auto& features = tile->features;
    EXPECT_EQ(std::ranges::count(features, Layer::Buildings, &Feature::layer), 435);
    EXPECT_EQ(std::ranges::count(features, Layer::Pois, &Feature::layer), 107);
    EXPECT_EQ(std::ranges::count_if(features, [](const Feature& feature) { return feature.height > 0; }), 160);
}

} // namespace
} // namespace maps
