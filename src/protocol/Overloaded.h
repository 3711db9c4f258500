// Makes one visitor of a variant out of several lambdas.
#pragma once

namespace KorvelithGo {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

} // namespace KorvelithGo
