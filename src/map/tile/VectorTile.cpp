/*
 * Decodes a vector tile layer by layer: ReadTable first collects the keys, values and raw
 * features, then ReadLayer resolves each feature against that table. Text stays a view into the
 * caller's bytes until SetProperty copies it into a Feature, so the bytes must outlive the
 * decoding. A feature that makes no sense is dropped alone, while malformed encoding or a passed
 * limit throws and gives up the whole tile. The counts of entries and points run on across all
 * layers.
 */
#include "map/tile/VectorTile.h"

#include "engine/math/Math.h"
#include "map/tile/TileFormat.h"

#include <protozero/pbf_message.hpp>

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

using namespace format;
using protozero::tag_and_type;
using Wire = protozero::pbf_wire_type;
using Words = protozero::iterator_range<protozero::pbf_reader::const_uint32_iterator>;

// A dense town centre has about 3,000 features and 25,000 points in a tile of zoom 15.
constexpr size_t maxEntries = 200'000; // features, keys and values together
constexpr size_t maxPoints = 400'000;
constexpr size_t maxTextBytes = 200; // every feature may copy the same text

// Thrown from deep within the decoder to abandon the tile; DecodeTile turns it into an empty
// result.
struct TooLarge : std::exception {};

// Holds either text or a number; the other member keeps its default, so a text value read as a
// height gives 0.
struct Value {
    std::string_view text;
    double number = 0;
};

// Gathered in full before any feature is read, since features refer to keys and values by index
// and the fields of a message may come in any order.
struct LayerTable {
    std::string_view name;
    uint32_t version = 1, extent = defaultExtent;
    std::vector<std::string_view> keys;
    std::vector<Value> values;
    std::vector<protozero::data_view> features;
};

// Text over the limit becomes empty instead of being cut or left out, so the entries after it keep
// their indices.
std::string_view Text(protozero::data_view view) {
    return view.size() <= maxTextBytes ? std::string_view(view.data(), view.size()) : std::string_view();
}

Value ReadValue(protozero::pbf_message<ValueField> message) {
    Value value;
    while (message.next()) {
        // Field number and wire type are matched together, so a known field of the wrong type is
        // skipped like an unknown one.
        switch (message.tag_and_type()) {
        case tag_and_type(ValueField::String, Wire::length_delimited): value.text = Text(message.get_view()); break;
        case tag_and_type(ValueField::Float, Wire::fixed32): value.number = message.get_float(); break;
        case tag_and_type(ValueField::Double, Wire::fixed64): value.number = message.get_double(); break;
        case tag_and_type(ValueField::Int, Wire::varint): value.number = double(message.get_int64()); break;
        case tag_and_type(ValueField::Sint, Wire::varint): value.number = double(message.get_sint64()); break;
        case tag_and_type(ValueField::Uint, Wire::varint):
        case tag_and_type(ValueField::Bool, Wire::varint): value.number = double(message.get_uint64()); break;
        default: message.skip();
        }
    }
    // Infinity and NaN become 0 here, so that heights and ranks are worked out from finite numbers
    // only.
    if (!std::isfinite(value.number)) value.number = 0;
    return value;
}

void SetProperty(Feature& feature, std::string_view key, const Value& value) {
    if (key == "kind") feature.kind = value.text;
    if (key == "kind_detail") feature.kindDetail = value.text;
    if (key == "name") feature.name = value.text;
    if (key == "height") feature.height = std::max(value.number, 0.0);
    if (key == "sort_rank") feature.sortRank = engine::TruncateToInt(value.number);
    if (key == "is_tunnel") feature.isTunnel = value.number != 0;
}

// Tags come in pairs of a key index and a value index: 0, 2, 1, 0 gives key 0 the value 2 and key
// 1 the value 0. An odd count or an index outside the table refuses the whole feature.
bool ReadProperties(Words tags, const LayerTable& table, Feature& feature) {
    for (auto tag = tags.begin(); tag != tags.end();) {
        const uint32_t key = *tag++;
        if (tag == tags.end()) return false;
        const uint32_t value = *tag++;
        if (key >= table.keys.size() || value >= table.values.size()) return false;
        SetProperty(feature, table.keys[key], table.values[value]);
    }
    return true;
}

// Repeats go first, as they would hide a path that is too short: a line of two equal points
// shrinks to one and is then dropped.
void DropDegeneratePaths(Feature& feature) {
    for (Path& path : feature.paths) {
        path.erase(std::unique(path.begin(), path.end()), path.end());
        // A ring that spells out its return to the start loses that last point, since rings close
        // implicitly.
        if (feature.shape == Shape::Polygons && path.size() > 1 && path.front() == path.back()) path.pop_back();
    }
    const size_t fewest = FewestPoints(feature.shape);
    std::erase_if(feature.paths, [fewest](const Path& path) { return path.size() < fewest; });
}

class Decoder {
public:
    // Callable only on a temporary, because it moves the tile out and leaves the decoder spent.
    VectorTile Decode(std::string_view bytes) && {
        protozero::pbf_message<TileField> message(bytes.data(), bytes.size());
        while (message.next(TileField::Layer, Wire::length_delimited))
            ReadLayer(ReadTable(message.get_view()));
        return std::move(_tile);
    }

private:
    LayerTable ReadTable(protozero::pbf_message<LayerField> message) {
        LayerTable table;
        while (message.next()) {
            // Every field counts, even one that is skipped below, so unknown fields cannot get
            // past the limit.
            if (++_entries > maxEntries) throw TooLarge();
            switch (message.tag_and_type()) {
            case tag_and_type(LayerField::Name, Wire::length_delimited): table.name = Text(message.get_view()); break;
            case tag_and_type(LayerField::Version, Wire::varint): table.version = message.get_uint32(); break;
            case tag_and_type(LayerField::Extent, Wire::varint): table.extent = message.get_uint32(); break;
            case tag_and_type(LayerField::Feature, Wire::length_delimited):
                table.features.push_back(message.get_view());
                break;
            case tag_and_type(LayerField::Key, Wire::length_delimited):
                table.keys.push_back(Text(message.get_view()));
                break;
            case tag_and_type(LayerField::Value, Wire::length_delimited):
                table.values.push_back(ReadValue(message.get_view()));
                break;
            default: message.skip();
            }
        }
        return table;
    }

    void ReadLayer(const LayerTable& table) {
        const auto name = std::ranges::find(layerNames, table.name);
        // Older versions are read too. An extent of 0 is refused because coordinates are divided
        // by it.
        if (name == layerNames.end() || table.version > version || table.extent == 0) return;
        for (const protozero::data_view bytes : table.features) {
            // The position in layerNames is the value of the enum: "water" stands at 2, which is
            // Layer::Water.
            Feature feature{.layer = Layer(name - layerNames.begin())};
            if (ReadFeature(bytes, table, feature)) _tile.features.push_back(std::move(feature));
        }
    }

    bool ReadFeature(protozero::pbf_message<FeatureField> message, const LayerTable& table, Feature& feature) {
        // Tags and geometry are only noted here and decoded after the loop, when the type is known
        // too.
        Words tags, geometry;
        uint32_t type = 0;
        while (message.next()) {
            switch (message.tag_and_type()) {
            case tag_and_type(FeatureField::Id, Wire::varint): feature.id = message.get_uint64(); break;
            case tag_and_type(FeatureField::Type, Wire::varint): type = message.get_uint32(); break;
            case tag_and_type(FeatureField::Tags, Wire::length_delimited): tags = message.get_packed_uint32(); break;
            case tag_and_type(FeatureField::Geometry, Wire::length_delimited):
                geometry = message.get_packed_uint32();
                break;
            default: message.skip();
            }
        }
        // Checked before the cast, so that Shape holds only its named values. A feature without a
        // type keeps 0 and is refused.
        if (type < uint32_t(Shape::Points) || type > uint32_t(Shape::Polygons)) return false;
        feature.shape = Shape(type);
        if (!ReadProperties(tags, table, feature) || !ReadPaths(geometry, table.extent, feature.paths)) return false;
        DropDegeneratePaths(feature);
        return !feature.paths.empty();
    }

    // Each word pair moves a cursor in whole tile units, and points are stored as shares of the
    // extent. With an extent of 4096, the words 9, 4096, 2048 mean one MoveTo by (2048, 1024),
    // which gives the point (0.5, 0.25).
    bool ReadPaths(Words words, double extent, std::vector<Path>& paths) {
        // Lives outside the loop because every move is relative to the point before it, even
        // across paths.
        Point cursor{0};
        for (auto word = words.begin(); word != words.end();) {
            const auto command = Command(*word & ((1 << commandBits) - 1));
            const uint32_t count = *word++ >> commandBits;
            // Carries no coordinates, and rings close implicitly, so there is nothing to add.
            if (command == Command::ClosePath) continue;
            // A LineTo needs a path to extend, so it is refused before the first MoveTo, as are
            // unknown commands.
            if (command != Command::MoveTo && (command != Command::LineTo || paths.empty())) return false;
            for (uint32_t i = 0; i < count; ++i) {
                for (const int axis : {0, 1}) {
                    // The repeat count comes from the data and may promise more coordinates than
                    // there are.
                    if (word == words.end()) return false;
                    cursor[axis] += protozero::decode_zigzag32(*word++);
                }
                if (++_points > maxPoints) throw TooLarge();
                // Each repeat of a MoveTo starts a path of its own, so a feature of several points
                // holds one path for each.
                if (command == Command::MoveTo) paths.emplace_back().reserve(8);
                paths.back().push_back(cursor / extent);
            }
        }
        return true;
    }

    VectorTile _tile;
    size_t _entries = 0, _points = 0;
};

} // namespace

// All or nothing: layers already decoded are discarded when a later one throws.
std::optional<VectorTile> DecodeTile(std::string_view bytes) {
    try {
        return Decoder().Decode(bytes);
    } catch (const protozero::exception&) {
        return std::nullopt;
    } catch (const TooLarge&) {
        return std::nullopt;
    }
}

} // namespace maps
