// art-preview: contact sheets of models and pictures, for looking at art without starting the game.
#include "tools/art/Files.h"
#include "tools/art/Gltf.h"
#include "tools/art/Outline.h"
#include "tools/art/Render.h"
#include "tools/art/preview/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>

namespace art {
namespace {

namespace fs = std::filesystem;

// Also the default number of columns, so that a film fills exactly one row.
constexpr int filmFrames = 6;

struct Request {
    fs::path output;
    std::vector<fs::path> inputs;
    View view;
    int columns = filmFrames;
    bool sides = false, dark = false, oneScale = false;
    std::vector<std::string> clips;
    fs::path under, over; ///< laid under and over every picture, when given
};

/// Decoded as the game decodes it, and fitted into a square.
Picture LoadPicture(const fs::path& path, int size) {
    using Image = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // SDL reads straight from this memory without copying it, so the bytes must be declared before
    // the source and outlive it.
    const std::string bytes = ReadFile(path);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                    SDL_RWclose);
    // An SVG is rasterized at the tile's size, while other formats load at their own size and are
    // shrunk below. The 0 leaves closing the source to its own deleter.
    const Image loaded(path.extension() == ".svg" ? IMG_LoadSizedSVG_RW(source.get(), size, size)
                                                  : IMG_Load_RW(source.get(), 0),
                       SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(fmt::format("{}: {}", path.string(), IMG_GetError()));
    // This format puts the bytes in the order r, g, b, a on any machine, which the cast to u8vec4
    // below relies on.
    const Image image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);

    // Only ever shrinks: at size 256, a 512 by 256 picture becomes 256 by 128, while a 64 by 64
    // one stays as it is.
    const Vec2 extent(image->w, image->h), fitted = extent * std::min(1.0f, float(size) / std::max(extent.x, extent.y));
    // An unscaled picture needs one sample a pixel. A shrunk one averages several, spread 0.35 of
    // an output pixel around the centre; dividing by the fitted size turns that into the fractions
    // in which positions are given.
    const Outline taps = fitted == extent ? Outline{{0, 0}} : Oval(0.35f / fitted, 8);
    return Picture::Drawn(int(fitted.x), int(fitted.y), [&](Vec2 at) {
        Vec4 sum(0);
        for (const Vec2& tap : taps) {
            const glm::ivec2 texel(glm::clamp((at + tap) * extent, Vec2(0), extent - 1.0f));
            // The pitch counts bytes and may include padding, so a row's length in texels is a
            // quarter of it, not the width.
            const Vec4 color = static_cast<const glm::u8vec4*>(image->pixels)[texel.y * image->pitch / 4 + texel.x];
            // Colours are weighted by their alpha, so clear texels do not tint the edges: one
            // opaque red sample and one clear one average to pure red at half alpha.
            sum += Vec4(Vec3(color) / 255.0f, 1) * (color.a / 255);
        }
        return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / float(taps.size())};
    });
}

void AddFilm(std::vector<Tile>& tiles, const Model& model, const Clip& clip, View view) {
    // Samples the middle of each sixth of the clip: a clip of 3 seconds is shown at 0.25, 0.75 and
    // so on up to 2.75.
    const auto timeOf = [&](int frame) { return clip.seconds * (float(frame) + 0.5f) / filmFrames; };
    // Starts an empty box, dropping any shared one, and grows it over all the frames. With one
    // framing for the whole film, the model's movement shows instead of being centred away.
    view.framed.emplace();
    view.fill = 1;
    for (int frame = 0; frame < filmFrames; ++frame)
        for (const Model::Part& part : model.Posed(model.PoseAt(clip, timeOf(frame))))
            view.framed->Include(part.mesh.Extent());
    for (int frame = 0; frame < filmFrames; ++frame)
        tiles.push_back({Render(model, model.PoseAt(clip, timeOf(frame)), view),
                         fmt::format("{} {:.2f} s", clip.name, timeOf(frame))});
}

void AddModel(std::vector<Tile>& tiles, const fs::path& path, const Request& request) {
    const Model model = FromGlb(ReadFile(path));
    View view = request.view;
    tiles.push_back({Render(model, view), fmt::format("{} ({})", path.stem().string(), model.TriangleCount())});
    // Asking for clips brings the side views too. With the first tile they make six, so at the
    // default six columns each film of a sheet of models starts on a new row.
    if (request.sides || !request.clips.empty()) {
        for (const Vec2& side : {Vec2(0, 0), Vec2(90, 0), Vec2(150, 15), Vec2(-60, 5), Vec2(20, 55)}) {
            view.yaw = side.x;
            view.rise = side.y;
            tiles.push_back({Render(model, view), fmt::format("yaw {:g}, rise {:g}", side.x, side.y)});
        }
    }
    // The two counts are added, so a clip asked for both by name and by "all" still appears once.
    // A name that the model lacks is passed over silently.
    for (const Clip& clip : model.clips)
        if (std::ranges::count(request.clips, clip.name) + std::ranges::count(request.clips, "all") > 0)
            AddFilm(tiles, model, clip, request.view);
}

void AddTiles(std::vector<Tile>& tiles, const fs::path& path, const Request& request) {
    if (fs::is_directory(path)) {
        // A directory iterator gives no fixed order; the set sorts the entries, so the sheet comes
        // out the same each time.
        for (const fs::path& entry : std::set<fs::path>(fs::directory_iterator(path), {}))
            AddTiles(tiles, entry, request);
    } else if (path.extension() == ".glb") {
        AddModel(tiles, path, request);
    } else if (path.extension() == ".svg" || path.extension() == ".png") {
        Picture picture = LoadPicture(path, request.view.size);
        if (!request.under.empty()) {
            Picture below = LoadPicture(request.under, request.view.size);
            below.Draw(picture);
            // The result takes the place of the picture, so the one from --over lands on top of
            // both.
            picture = std::move(below);
        }
        if (!request.over.empty()) picture.Draw(LoadPicture(request.over, request.view.size));
        tiles.push_back({std::move(picture), path.stem().string()});
    }
}

/// A box that holds every model among the inputs, standing where it stands.
Bounds Together(const std::vector<fs::path>& inputs) {
    Bounds all;
    for (const fs::path& input : inputs) {
        if (fs::is_directory(input)) {
            // The empty braces are the end iterator. The order of entries does not matter here, as
            // the box comes out the same.
            all.Include(Together({fs::directory_iterator(input), {}}));
        } else if (input.extension() == ".glb") {
            const Model model = FromGlb(ReadFile(input));
            for (const Model::Part& part : model.Posed(model.RestPose()))
                all.Include(part.mesh.Extent());
        }
    }
    return all;
}

void MakeSheet(const Request& request) {
    std::vector<Tile> tiles;
    // Only this copy gets the common box, which must be complete before the first tile is drawn.
    // Models are therefore read twice with --one-scale.
    Request shared = request;
    if (request.oneScale) shared.view.framed = Together(request.inputs);
    for (const fs::path& input : request.inputs)
        AddTiles(tiles, input, shared);
    if (tiles.empty()) throw std::runtime_error("no model or picture there");
    const Color background = Hex(request.dark ? 0x1D1B3A : 0xFBF7EF);
    WriteFile(request.output, ContactSheet(tiles, request.view.size, request.columns, background).ToPng());
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    art::Request request;
    CLI::App app("Draws models (.glb) and pictures (.svg, .png) on a contact sheet.");
    app.add_option("-o,--output", request.output, "The PNG file to write")->required();
    app.add_option("inputs", request.inputs, "Files and folders")->required()->check(CLI::ExistingPath);
    app.add_option("--size", request.view.size, "Pixels a tile")->check(CLI::Range(16, 2048));
    app.add_option("--columns", request.columns, "Tiles a row")->check(CLI::Range(1, 100));
    app.add_option("--yaw", request.view.yaw, "Degrees from a model's front");
    app.add_option("--rise", request.view.rise, "Degrees above the horizon");
    app.add_flag("--sides", request.sides, "Show each model from six sides");
    // Takes a single argument, split at commas, as in "--clips Idle,Walk Tree.glb". Without that
    // limit the option would swallow the input paths after it as clip names.
    app.add_option("--clips", request.clips, "Also show frames of these clips, or of \"all\"")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_flag("--dark", request.dark, "On a night background");
    app.add_flag("--one-scale", request.oneScale, "Draw all models at one scale, so that their sizes compare");
    app.add_option("--under", request.under, "A picture to lay under every picture")->check(CLI::ExistingFile);
    app.add_option("--over", request.over, "A picture to lay over every picture")->check(CLI::ExistingFile);
    // On a bad option, or on --help, this prints the message and returns from main.
    CLI11_PARSE(app, argc, argv);
    try {
        art::MakeSheet(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "art-preview: {}\n", error.what());
        return 1;
    }
}
