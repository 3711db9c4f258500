// The commands that a script may use.
#pragma once

#include "tools/drive/core/Words.h"

#include <functional>
#include <vector>

namespace drive {

class Session;

struct Command {
    enum class Kind {
        Play,    ///< needs the game to be running
        Anytime, ///< also before `start`, and after the game has quit
        Setting, ///< anytime, and done again after each restart
    };

    std::string name; ///< one word or several; of two that fit a line, the longer is meant
    std::string arguments;
    std::string help;
    std::function<void(Session&, Words&)> run;
    Kind kind = Kind::Play;
};

class CommandTable {
public:
    /// Throws for a name that is taken.
    void Add(Command command);
    /// Takes the command's name off the line; fails when there is no such command.
    const Command& Find(Words& line) const;
    std::string Help() const;

private:
    std::vector<Command> _commands;
};

} // namespace drive
