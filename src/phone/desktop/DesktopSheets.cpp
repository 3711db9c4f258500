/*
 * Settles a sheet in the first of three ways that applies: a queued answer, a decline for want of
 * a presenter, or the presenter, with the back key as another way to answer.
 */
#include "phone/desktop/DesktopSheets.h"

#include "engine/core/Logger.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>

namespace phone {

void DesktopSheets::Present(Sheet sheet) {
    presented.push_back(sheet.title);
    const size_t declined = sheet.choices.size() - 1;

    if (!_answers.empty()) {
        const std::string answer = std::move(_answers.front());
        _answers.pop_front();
        // A name not found gives the index past the end: with two choices that is 2, above
        // `declined` at 1, so it is logged and clamped to a decline.
        const auto choice = size_t(std::ranges::find(sheet.choices, answer) - sheet.choices.begin());
        if (choice > declined) engine::Logger::Error(fmt::format("\"{}\" has no choice \"{}\"", sheet.title, answer));
        return sheet.onAnswer(std::min(choice, declined));
    }
    if (!presenter) return sheet.onAnswer(declined);

    auto answer = std::make_shared<engine::Callback<void(size_t)>>(std::move(sheet.onAnswer));
    sheet.onAnswer = [sheets = engine::Ref<DesktopSheets>(this), answer](size_t choice) {
        // If a newer sheet has taken over _showing, its withdraw and key filter must stay in
        // place.
        if (sheets && sheets->_showing == answer) {
            sheets->_showing.reset();
            sheets->withdraw = nullptr;
            engine::Input::SetKeyFilter(nullptr);
        }
        std::exchange(*answer, nullptr)(choice);
    };
    _showing = answer;
    engine::Input::SetKeyFilter(
        engine::Bind(this, [this, decline = sheet.onAnswer, declined](engine::Key key, bool held) {
            if (key != engine::Key::Back) return false;
            if (!held) {
                if (const engine::Action taken = std::exchange(withdraw, nullptr)) taken();
                decline(declined);
            }
            return true;
        }));
    presenter(sheet);
}

} // namespace phone
