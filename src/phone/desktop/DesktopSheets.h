// The questions that a real phone would ask in windows of its own: which account, whether to allow something.
#pragma once

#include "engine/core/Callback.h"
#include "phone/Phone.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace phone {

/// Its words are keys of the game's texts, so that it speaks the game's language as a phone speaks its owner's.
struct Sheet {
    std::string title;
    std::string text;
    std::vector<std::string> arguments; ///< what fills the placeholders of the title and the text
    /// Keys too, or names that stand for themselves. The last one declines, and is also what the back key gives.
    std::vector<std::string> choices;
    engine::Callback<void(size_t choice)> onAnswer;
};

class DesktopSheets : public Facility {
public:
    /// Draws a sheet over everything, marked as simulated, and sees to it that it is answered, across a session reset
    /// too. Without a presenter every sheet is declined.
    engine::Callback<void(const Sheet&)> presenter;
    /// The titles' keys of all sheets so far.
    std::vector<std::string> presented;
    /// Set by the presenter while its sheet is shown: takes it off the screen without answering.
    engine::Action withdraw;

    /// The answer may come inside this call. Only the first one counts.
    void Present(Sheet sheet);
    /// The next sheet is not shown, but answered with the choice of that key or name.
    void AnswerNext(std::string choice) { _answers.push_back(std::move(choice)); }

    /// Whether a presented sheet still waits for its answer. The back key then declines it, as a phone's own window
    /// would, and the game does not see the key.
    bool IsShowing() const { return _showing != nullptr; }

private:
    std::deque<std::string> _answers;
    std::shared_ptr<engine::Callback<void(size_t)>> _showing; // the answer of the sheet on the screen
};

} // namespace phone
