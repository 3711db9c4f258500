// korvelith: the game in a phone-shaped window, against the server that the build or a marker file names.
#include "app/Game.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"
#include "phone/desktop/DesktopInput.h"
#include "phone/desktop/DesktopLocation.h"
#include "phone/desktop/DesktopPhone.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// Printed to the console once the window has opened.
constexpr std::string_view keys = "Walk with W A S D or the arrow keys, the way the camera looks; hold Shift to run.\n"
                                  "Drag to turn the camera, and scroll to come nearer. Escape is the back key.\n";

// A position in degrees, as --at gives it.
struct Place {
    double latitude = 0, longitude = 0;
};

// CLI11 reads the text of --at through this operator, and refuses the argument when the stream has
// failed.
std::istringstream& operator>>(std::istringstream& in, Place& place) {
    char comma = 0;
    in >> place.latitude >> comma >> place.longitude;
    // "52.5,13.4" passes, while "91,0" fails on its latitude. When the latitude can't be read,
    // `comma` stays 0 and the test fails as well.
    if (comma != ',' || std::abs(place.latitude) > 85 || std::abs(place.longitude) > 180)
        in.setstate(std::ios::failbit);
    return in;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("KorvelithGo, a game of the creatures that live around you.");
    // Empty unless --at is given, so that SetPosition is called only for a place that was asked
    // for.
    std::optional<Place> at;
    std::string gpsd;
    app.add_option("--at", at, "Where the phone stands at the start")->type_name("LAT,LON");
    app.add_option("--gpsd", gpsd, "Reads the position from a gpsd daemon")->type_name("HOST:PORT");
    bool throwPractice = false;
    app.add_flag("--throw-practice", throwPractice,
                 "Opens the scene for tuning the throw, without the rest of the game");
    // Returns from main on a bad argument and after --help, before any window opens.
    CLI11_PARSE(app, argc, argv);

    // An optional, so that it can be made inside the `try` and still outlive it. Declared before
    // the scene, it is destroyed after it.
    std::optional<engine::Window> window;
    try {
        window.emplace(engine::WindowOptions{.title = "KorvelithGo"});
    } catch (const engine::WindowError& error) {
        fmt::print(stderr, "KorvelithGo cannot start: {}\n", error.what());
        return 1;
    }
    phone::ConnectToDesktop();
    auto& location = phone::Get<phone::DesktopLocation>();
    location.KeepPositionIn((engine::Files::DataFolder() / "phone-position.txt").string());
    // Comes after KeepPositionIn, so the place from the command line is the later of the two to be
    // applied.
    if (at) location.SetPosition(at->latitude, at->longitude);
    if (!gpsd.empty() && !location.UseGpsd(gpsd)) {
        fmt::print(stderr, "--gpsd wants HOST:PORT, not {}\n", gpsd);
        return 2;
    }
    fmt::print("{}", keys);
    // Output to a pipe or a file is buffered, and the text would otherwise wait there while the
    // game runs.
    std::fflush(stdout);

    engine::Scene scene;
    phone::DesktopInput::Get(); // the mouse, the keys and the window's own events, from the first frame on
    {
        // The block ends the game's life as soon as the loop returns, while the scene and the
        // window still exist and before the location is stopped.
        KorvelithGo::Game game(throwPractice ? KorvelithGo::Game::Start::ThrowPractice
                                             : KorvelithGo::Game::Start::Normally);
        engine::RunFrameLoop(scene);
    }
    location.Stop(); // keeps the last position
    return 0;
}
