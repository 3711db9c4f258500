/*
 * Keeps the commands in the order they were added, and finds the one that a line begins with by
 * trying the names against it.
 */
#include "tools/drive/core/CommandTable.h"

#include "tools/drive/core/Failure.h"

#include <algorithm>

namespace drive {

void CommandTable::Add(Command command) {
    if (std::ranges::count(_commands, command.name, &Command::name) > 0)
        throw std::logic_error("there are two commands named " + command.name);
    _commands.push_back(std::move(command));
}

const Command& CommandTable::Find(Words& line) const {
    const Command* found = nullptr;
    // Each name is tried on a copy, so a trial uses up nothing; only the longest match is then
    // taken off the caller's line.
    for (const Command& command : _commands)
        if ((!found || command.name.size() > found->name.size()) && Words(line).Take(command.name)) found = &command;
    if (!found) Fail("there is no such command; --help lists them");
    line.Take(found->name);
    return *found;
}

std::string CommandTable::Help() const {
    std::string help;
    for (const Command& command : _commands)
        help += fmt::format("  {:<36} {}\n", command.name + " " + command.arguments, command.help);
    return help;
}

} // namespace drive
