// The whole client, on the current scene: whoever makes one then only has to tick that scene.
#pragma once

namespace KorvelithGo {

class Game {
public:
    /// Registers the features, the first time in a process, and builds the first scene.
    Game();
};

} // namespace KorvelithGo
