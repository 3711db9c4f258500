// art-provisional: plain badges for the interface's fixed pictures, until their own art is drawn.
// Which name gets which badge is the list in assets/provisional.json.
#include "tools/art/Badges.h"
#include "tools/art/Files.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace art {
namespace {

constexpr const char* list = "assets/provisional.json";
/// A round badge in the tint.
Svg Badge(const std::string& look) {
    const auto [kind, tint] = Look(look);
    Svg badge;
    badge.Circle({128, 128}, 112, Style::Shaded(tint, 8));
    badge.Place(Emblem(kind, tint), {{128, 132}, 1.3f});
    badge.Gloss({92, 68}, {44, 20});
    return badge;
}

void AddJobs(Workshop& workshop, const nlohmann::json& table) {
    for (const auto& entry : table.at("pictures").items())
        workshop.Add(entry.key(), [look = entry.value().get<std::string>()] { return Badge(look); });
}

} // namespace
} // namespace art

int main(int argc, char** argv) try {
    const nlohmann::json table = nlohmann::json::parse(art::ReadFile(art::list));
    art::Workshop workshop("provisional");
    art::AddJobs(workshop, table);
    return workshop.Run(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", art::list, error.what());
    return 1;
}
