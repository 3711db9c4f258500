// The whole client, on the current scene: whoever makes one then only has to tick that scene.
#pragma once

namespace KorvelithGo {

class Game {
public:
    enum class Start { Normally, ThrowPractice };

    /// Registers the features, the first time in a process, and builds the first scene, or the throw-practice scene
    /// that runs without the rest of the game.
    explicit Game(Start start = Start::Normally);
};

} // namespace KorvelithGo
