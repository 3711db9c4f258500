// korvelith: the game in a phone-shaped window, against the server that the build or a marker file names.
#include "app/Game.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/Window.h"
#include "phone/desktop/DesktopInput.h"
#include "phone/desktop/DesktopPhone.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

int main() {
    std::optional<engine::Window> window;
    try {
        window.emplace(engine::WindowOptions{.title = "KorvelithGo"});
    } catch (const engine::WindowError& error) {
        fmt::print(stderr, "KorvelithGo cannot start: {}\n", error.what());
        return 1;
    }
    phone::ConnectToDesktop();
    engine::Scene scene;
    phone::DesktopInput::Get(); // the mouse, the keys and the window's own events, from the first frame on
    {
        KorvelithGo::Game game;
        engine::RunFrameLoop(scene);
    }
    return 0;
}
