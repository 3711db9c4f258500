/*
 * Stores the text controls under names derived from their usage, and matches the start of a typed
 * line against them.
 */
#include "sandbox/Features.h"

#include "engine/format/Strings.h"

namespace sandbox {

void Features::AddControl(std::string usage, std::string help, std::function<void(Call&, Words&)> run) {
    // The name ends before the first character that is no lower-case letter, hyphen or space:
    // "give coins N" becomes "give coins", and "help" is kept whole.
    const std::string name =
        engine::strings::Trim(usage.substr(0, usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz- ")));
    if (!_controls.try_emplace(name, std::move(usage), std::move(help), std::move(run)).second)
        throw std::logic_error("there are two controls \"" + name + "\"");
}

const Features::Control& Features::FindControl(Words& words) const {
    const Control* found = nullptr;
    // Reads ahead on a copy, so words are taken only up to the last match. If "give" and "give
    // coins" both exist, "give coins 5" finds the second and leaves "5".
    Words ahead = words;
    for (std::string name; !ahead.Empty(); name += ' ') {
        name += ahead.Next();
        if (const auto control = _controls.find(name); control != _controls.end()) {
            found = &control->second;
            words = ahead;
        }
    }
    if (!found) throw CommandError("\"" + words.Rest() + "\" is no control; try \"help\"");
    return *found;
}

std::string Features::Help() const {
    std::string text;
    for (const auto& [name, control] : _controls)
        text += fmt::format("{:<44} {}\n", control.usage, control.help);
    return text;
}

} // namespace sandbox
