// The small things that creatures grow, wear and carry. Any motif fits any slot that arranges motifs.
#pragma once

#include "tools/art/Mesh.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string_view>

namespace art {

/// A trait with its colours looked up.
struct Look {
    std::string_view kind;
    Color main, second;
    float size = 1;
};

/// Standing on the origin, about 1 high, facing +z. One that bends does so towards +x, which is outwards.
Mesh Motif(const Look& look);
/// For a head of radius 1 whose top is at the origin.
Mesh Hat(const Look& look);
/// Reaching from the origin along +x, about 1 long. Any other kind than the few whole wings is a fan of motifs.
Mesh Wing(const Look& look);

/// Richer and darker, where Color::Darker would turn grey.
constexpr Color Deep(Color color, float amount = 0.5f) {
    return Lerp(color, color * color * Color{0.9f, 0.88f, 0.95f, 1}, amount);
}

template <class Entry>
using Catalogue = std::map<std::string_view, Entry>;

template <class Entry>
const Entry& Pick(const Catalogue<Entry>& catalogue, std::string_view kind) {
    if (!catalogue.contains(kind)) throw std::invalid_argument(fmt::format("no such kind: \"{}\"", kind));
    return catalogue.at(kind);
}

} // namespace art
