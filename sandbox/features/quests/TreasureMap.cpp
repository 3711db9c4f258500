/*
 * Draws one cell of a treasure grid as a complete SVG string. DrawFragment turns the fragment
 * number into a Frame, a square of Mercator space with its size in pixels, reads the tiles beneath
 * it and projects each feature's paths into that frame. Shapes are gathered by layer before they
 * are joined, so the painting order does not depend on the order within the tiles. FrameOf goes
 * from a number to a cell and TreasureGrid::FragmentAt from a place to a number; both must keep
 * the same rule for rows and columns, or the cross lands in the wrong picture.
 */
#include "sandbox/features/quests/TreasureMap.h"

#include "map/tile/Paths.h"
#include "map/tile/VectorTile.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

namespace sandbox {
namespace {

/// The zoom of the tiles that the map is drawn from; its tiles are some 600 m across.
constexpr int drawingZoom = 16;

// A square window on the map: northWest falls on pixel (0, 0) and southEast on (pixels, pixels).
struct Frame {
    maps::MercatorPoint northWest, southEast;
    double pixels = 0;

    // Works on each axis separately. No flip is needed, since Mercator's y and the picture's y
    // both grow downward. Points outside the window come out below 0 or above `pixels`, which
    // PathData uses to drop paths.
    glm::dvec2 ToPixels(maps::MercatorPoint point) const {
        return (point - northWest) / (southEast - northWest) * pixels;
    }
};

// Fragment 5 is column 2, row 1: its corner lies half a cell east and half a cell north of the
// grid's centre.
Frame FrameOf(const TreasureGrid& grid, int fragment, double pixels) {
    const maps::MercatorPoint center = grid.center.ToMercator();
    // Metres become Mercator units once, at the centre's latitude, so all nine cells have one size
    // and their edges meet.
    const double cell = grid.cellMetres / maps::MetresAround(center.y);
    const int column = fragment % 3, row = fragment / 3;
    // Mercator's y grows southward; row 0 is the southern one.
    const maps::MercatorPoint northWest{center.x + (column - 1.5) * cell, center.y + (1.5 - row - 1) * cell};
    return {northWest, northWest + maps::MercatorPoint{cell, cell}, pixels};
}

/// In whole pixels, simplified to a pixel; empty when it lies wholly outside the picture.
std::string PathData(const Frame& frame, const maps::TileId& tile, const maps::Path& path, bool closed) {
    maps::Path pixels;
    // Starts inside out, so that the first point sets both corners; an empty path keeps `high` at
    // the lowest value and is dropped by the test below.
    glm::dvec2 low{std::numeric_limits<double>::max()}, high{std::numeric_limits<double>::lowest()};
    for (const maps::Point& share : path) {
        pixels.push_back(frame.ToPixels(tile.PointAt(share)));
        low = glm::min(low, pixels.back());
        high = glm::max(high, pixels.back());
    }
    // Compares the bounding box only: a path whose box touches the picture is kept whole, and the
    // SVG's own bounds cut off the rest.
    if (high.x < 0 || high.y < 0 || low.x > frame.pixels || low.y > frame.pixels) return {};
    const maps::Path points = maps::Simplified(pixels, 0.75);
    std::string data;
    // A closed triangle reads like M10 20L30 40L50 20Z, so several paths can be strung together in
    // one attribute.
    for (size_t i = 0; i < points.size(); ++i)
        data += fmt::format("{}{:.0f} {:.0f}", i == 0 ? "M" : "L", points[i].x, points[i].y);
    if (closed) data += "Z";
    return data;
}

// Colours are SVG values, with "none" for a part that is not painted.
struct Look {
    const char* fill;
    const char* stroke;
    double width; ///< in pixels; 0 for an area
};

/// By the feature's layer and kind; none for what the map leaves out.
std::optional<Look> LookOf(const maps::Feature& feature) {
    using maps::Layer;
    switch (feature.layer) {
    // Water carries its colour in `fill` even for rivers drawn as lines; DrawFragment then uses
    // the fill as the stroke.
    case Layer::Water: return Look{"#7FC4E8", "none", feature.shape == maps::Shape::Lines ? 6.0 : 0.0};
    case Layer::Landuse:
        if (feature.kind == "park" || feature.kind == "grass" || feature.kind == "wood" || feature.kind == "forest")
            return Look{"#A9CF7A", "none", 0};
        return std::nullopt;
    case Layer::Roads:
        if (feature.isTunnel) return std::nullopt;
        return Look{"none", "#FFF6E0", feature.kind == "major_road" ? 14.0 : feature.kind == "path" ? 4.0 : 9.0};
    default: return std::nullopt;
    }
}

// The result indexes the array of five strings in DrawFragment, so a higher number here needs a
// larger array there.
int DrawOrder(maps::Layer layer) {
    switch (layer) {
    case maps::Layer::Landuse: return 0;
    case maps::Layer::Water: return 1;
    case maps::Layer::Buildings: return 2;
    case maps::Layer::Roads: return 3;
    default: return 4;
    }
}

// Both corner tiles are included, so a frame that lies across a tile border gets the tiles on
// either side.
std::vector<maps::TileId> TilesUnder(const Frame& frame) {
    const maps::TileId first = maps::TileId::Containing(frame.northWest, drawingZoom);
    const maps::TileId last = maps::TileId::Containing(frame.southEast, drawingZoom);
    std::vector<maps::TileId> tiles;
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y)
            tiles.push_back({x, y, drawingZoom});
    return tiles;
}

} // namespace

std::optional<int> TreasureGrid::FragmentAt(const maps::Coordinates& place) const {
    const maps::MercatorPoint middle = center.ToMercator(), point = place.ToMercator();
    const double cell = cellMetres / maps::MetresAround(middle.y);
    // Adding 1.5 moves the origin from the grid's centre to its south-west corner: the centre
    // itself gives 1.5, hence column 1 and row 1. The floor comes before the range test because a
    // plain cast would round -0.5 to 0 and take in places just outside.
    const double column = std::floor((point.x - middle.x) / cell + 1.5);
    const double row = std::floor((middle.y - point.y) / cell + 1.5);
    if (column < 0 || column > 2 || row < 0 || row > 2) return std::nullopt;
    return int(row) * 3 + int(column);
}

std::string DrawFragment(const TileSource& tiles, const TreasureGrid& grid, int fragment,
                         const maps::Coordinates& treasure, int pixels) {
    const Frame frame = FrameOf(grid, fragment, pixels);
    // Parchment, with the map's shapes laid on in layer order.
    std::array<std::string, 5> layers; // by DrawOrder
    for (const maps::TileId& tile : TilesUnder(frame)) {
        const std::optional<std::string> bytes = tiles.Read(tile);
        const std::optional<maps::VectorTile> contents = bytes ? maps::DecodeTile(*bytes) : std::nullopt;
        // A tile that is absent or cannot be decoded leaves bare parchment in its part of the
        // picture.
        if (!contents) continue;
        for (const maps::Feature& feature : contents->features) {
            const std::optional<Look> look = LookOf(feature);
            if (!look || feature.shape == maps::Shape::Points) continue;
            const bool area = feature.shape == maps::Shape::Polygons;
            // All paths of a feature go into one element, because the even-odd rule cuts a hole
            // only when the inner ring shares the element with the outer one.
            std::string data;
            for (const maps::Path& path : feature.paths)
                data += PathData(frame, tile, path, area);
            if (data.empty()) continue;
            if (area)
                layers[size_t(DrawOrder(feature.layer))] +=
                    fmt::format(R"(<path d="{}" fill="{}" fill-rule="evenodd"/>)", data, look->fill);
            else
                layers[size_t(DrawOrder(feature.layer))] +=
                    fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.0f}" )"
                                R"(stroke-linecap="round" stroke-linejoin="round"/>)",
                                data, look->fill == std::string_view("none") ? look->stroke : look->fill, look->width);
        }
    }
    // The last piece needs the longer raw string delimiter, since the text url(#age)" would end a
    // plain one.
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" )"
                                  R"(viewBox="0 0 {0} {0}">)"
                                  R"(<defs><radialGradient id="age" cx="50%" cy="50%" r="75%">)"
                                  R"(<stop offset="0.55" stop-color="#F4E6C4"/><stop offset="1" stop-color="#D8BE8A"/>)"
                                  R"svg(</radialGradient></defs><rect width="{0}" height="{0}" fill="url(#age)"/>)svg",
                                  pixels);
    for (const std::string& layer : layers)
        svg += layer;
    // An empty optional never equals a number, so a treasure outside the grid gets no cross.
    if (grid.FragmentAt(treasure) == fragment) {
        const glm::dvec2 spot = frame.ToPixels(treasure.ToMercator());
        // At 500 pixels the arm is 35, the pale disc behind the cross has a radius of 52.5 and the
        // stroke is 15 wide.
        const double arm = pixels * 0.07;
        svg += fmt::format(R"(<circle cx="{0:.1f}" cy="{1:.1f}" r="{2:.1f}" fill="#FFFFFF" fill-opacity="0.55"/>)"
                           R"(<path d="M{3:.1f} {4:.1f} L{5:.1f} {6:.1f} M{3:.1f} {6:.1f} L{5:.1f} {4:.1f}" )"
                           R"(stroke="#C0392B" stroke-width="{7:.1f}" stroke-linecap="round"/>)",
                           spot.x, spot.y, arm * 1.5, spot.x - arm, spot.y - arm, spot.x + arm, spot.y + arm,
                           pixels * 0.03);
    }
    // A worn edge, so that the nine read as pieces of one sheet.
    svg += fmt::format(R"(<rect x="1" y="1" width="{0}" height="{0}" fill="none" stroke="#8A6D3B" stroke-width="2" )"
                       R"(stroke-opacity="0.5"/></svg>)",
                       pixels - 2);
    return svg;
}

} // namespace sandbox
