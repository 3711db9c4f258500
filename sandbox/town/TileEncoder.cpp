/*
 * Writes a tile as protobuf, one layer message for each known layer name. Within a layer, each
 * feature becomes geometry words and tag words; the tags are indices into tables of keys and
 * values that fill up along the way and are written after the features. Geometry is encoded as
 * steps from point to point on an integer grid.
 */
#include "sandbox/town/TileEncoder.h"

#include "engine/math/Math.h"
#include "map/tile/TileFormat.h"

#include <protozero/pbf_builder.hpp>

#include <algorithm>
#include <map>
#include <variant>
#include <vector>

namespace sandbox {
namespace {

using namespace maps::format;
using maps::Shape;
using Value = std::variant<std::string, double, bool>;

/// Numbers the distinct entries in the order they come.
template <class Entry>
struct Table {
    // The map finds an entry's number and the vector keeps the order of arrival; an entry's number
    // must equal its position in the vector, since readers look it up by position.
    std::map<Entry, uint32_t> indices;
    std::vector<Entry> entries;

    uint32_t IndexOf(const Entry& entry) {
        // The current size is the next free number. If the entry is already known, try_emplace
        // changes nothing and the old number is returned.
        const auto [found, isNew] = indices.try_emplace(entry, entries.size());
        if (isNew) entries.push_back(entry);
        return found->second;
    }
};

std::vector<glm::ivec2> OnGrid(const maps::Path& path, Shape shape) {
    std::vector<glm::ivec2> points;
    for (const maps::Point& point : path)
        points.emplace_back(engine::RoundToInt(point.x * defaultExtent), engine::RoundToInt(point.y * defaultExtent));
    // Rounding can put neighbouring points on the same grid cell; repeats would become steps of
    // length zero.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // The closing command draws the last edge, so a ring must not repeat its first point.
    if (shape == Shape::Polygons && points.size() > 1 && points.front() == points.back()) points.pop_back();
    return points;
}

std::vector<uint32_t> GeometryWords(const maps::Feature& feature) {
    std::vector<uint32_t> words;
    // The shift binds tighter than the bitwise or: the command sits in the lowest bits and the
    // repeat count above them.
    const auto command = [&](Command which, size_t count) { words.push_back(uint32_t(which) | count << commandBits); };
    // Kept across all paths of the feature, because a new path starts relative to the last point
    // written. Closing a ring does not move it.
    glm::ivec2 cursor{0};
    for (const maps::Path& path : feature.paths) {
        const auto points = OnGrid(path, feature.shape);
        // Skipped before anything is written or the cursor moves, so the paths that follow stay in
        // place.
        if (points.size() < maps::FewestPoints(feature.shape)) continue;
        for (size_t i = 0; i < points.size(); ++i) {
            if (i == 0) command(Command::MoveTo, 1);
            if (i == 1) command(Command::LineTo, points.size() - 1);
            // Zigzag keeps small negative steps small: from (10, 10) to (12, 7) the steps 2 and -3
            // become 4 and 5.
            for (const int axis : {0, 1})
                words.push_back(protozero::encode_zigzag32(points[i][axis] - cursor[axis]));
            cursor = points[i];
        }
        if (feature.shape == Shape::Polygons) command(Command::ClosePath, 1);
    }
    return words;
}

std::vector<uint32_t> TagWords(const maps::Feature& feature, Table<std::string>& keys, Table<Value>& values) {
    std::vector<uint32_t> words;
    const auto tag = [&]<class T>(const char* key, const T& value) {
        // Empty text, zero and false are left out, so a missing tag stands for the default. The
        // key's index must come before the value's.
        if (value != T()) words.insert(words.end(), {keys.IndexOf(key), values.IndexOf(value)});
    };
    tag("kind", feature.kind);
    tag("kind_detail", feature.kindDetail);
    tag("name", feature.name);
    tag("height", feature.height);
    // Value has no integer alternative, so the rank is stored as a double.
    tag("sort_rank", double(feature.sortRank));
    tag("is_tunnel", feature.isTunnel);
    return words;
}

void WriteValue(protozero::pbf_builder<ValueField> message, const Value& value) {
    // A variant holds one alternative, so just one of these three lines writes.
    if (const auto* text = std::get_if<std::string>(&value)) message.add_string(ValueField::String, *text);
    if (const auto* number = std::get_if<double>(&value)) message.add_double(ValueField::Double, *number);
    if (const auto* flag = std::get_if<bool>(&value)) message.add_bool(ValueField::Bool, *flag);
}

void WriteLayer(protozero::pbf_builder<LayerField> message, const maps::VectorTile& tile, maps::Layer layer) {
    const std::string_view name = maps::layerNames.at(size_t(layer));
    message.add_uint32(LayerField::Version, version);
    message.add_string(LayerField::Name, name.data(), name.size());
    message.add_uint32(LayerField::Extent, defaultExtent);

    Table<std::string> keys;
    Table<Value> values;
    for (const maps::Feature& feature : tile.features) {
        if (feature.layer != layer) continue;
        const auto geometry = GeometryWords(feature);
        // Tested before the tags are made, so a feature that collapsed leaves no unused keys or
        // values in the tables.
        if (geometry.empty()) continue;
        const auto tags = TagWords(feature, keys, values);
        // A nested message that is completed when it goes out of scope at the end of the loop
        // body; the layer must not be written to before that.
        protozero::pbf_builder<FeatureField> entry(message, LayerField::Feature);
        entry.add_uint64(FeatureField::Id, feature.id);
        entry.add_packed_uint32(FeatureField::Tags, tags.begin(), tags.end());
        entry.add_uint32(FeatureField::Type, uint32_t(feature.shape));
        entry.add_packed_uint32(FeatureField::Geometry, geometry.begin(), geometry.end());
    }
    // Only now are the tables complete. They are written in order of arrival, which is what the
    // indices in the tags count.
    for (const std::string& key : keys.entries)
        message.add_string(LayerField::Key, key);
    for (const Value& value : values.entries)
        WriteValue({message, LayerField::Value}, value);
}

} // namespace

std::string EncodeTile(const maps::VectorTile& tile) {
    std::string bytes;
    protozero::pbf_builder<TileField> message(bytes);
    // A layer without features is still written, with its name, version and extent. Each temporary
    // builder ends with its statement, before the next layer begins.
    for (size_t layer = 0; layer < maps::layerNames.size(); ++layer)
        WriteLayer({message, TileField::Layer}, tile, maps::Layer(layer));
    return bytes;
}

} // namespace sandbox
