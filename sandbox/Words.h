// The words of a control's line, taken one by one.
#pragma once

#include "protocol/EnumTraits.h"
#include "sandbox/Prelude.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace sandbox {

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Each way of taking a word throws a CommandError when there is none, or it is of another kind.
class Words {
public:
    explicit Words(std::string_view line);

    bool Empty() const { return _words.empty(); }
    /// Empty at the end.
    std::string_view Peek() const { return Empty() ? std::string_view() : _words.front(); }
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);

    std::string Next();
    int Int();
    int IntOr(int fallback) { return Empty() ? fallback : Int(); }
    double Number();
    /// "on" or "off".
    bool Switch();
    /// All that is left, which may be nothing.
    std::string Rest();

    template <WireEnum E>
    E Member() {
        const std::string word = Next();
        if (const std::optional<E> member = ParseEnum<E>(word)) return *member;
        throw CommandError("\"" + word + "\" is not known");
    }

private:
    std::deque<std::string> _words;
};

} // namespace sandbox
