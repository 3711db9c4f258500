// The shell's two entries for the program.
#pragma once

namespace KorvelithGo {

/// Registers the shell's views; once a process.
void RegisterShell();
/// Makes the objects that last as long as the scene. The game boots in the next frame.
void BuildFirstScene();

} // namespace KorvelithGo
