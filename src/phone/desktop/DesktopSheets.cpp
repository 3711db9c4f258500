#include "phone/desktop/DesktopSheets.h"

#include "engine/core/Logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace phone {

void DesktopSheets::Present(Sheet sheet) {
    presented.push_back(sheet.title);
    const size_t declined = sheet.choices.size() - 1;

    if (!_answers.empty()) {
        const std::string answer = std::move(_answers.front());
        _answers.pop_front();
        const auto choice = size_t(std::ranges::find(sheet.choices, answer) - sheet.choices.begin());
        if (choice > declined) engine::Logger::Error(fmt::format("\"{}\" has no choice \"{}\"", sheet.title, answer));
        return sheet.onAnswer(std::min(choice, declined));
    }
    if (!presenter) return sheet.onAnswer(declined);

    sheet.onAnswer = [onAnswer = sheet.onAnswer](size_t choice) mutable { std::exchange(onAnswer, nullptr)(choice); };
    presenter(sheet);
}

} // namespace phone
