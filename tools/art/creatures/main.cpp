// art-creatures: every species of the table, with its pictures.
#include "tools/art/Files.h"
#include "tools/art/Gltf.h"
#include "tools/art/Workshop.h"
#include "tools/art/creatures/Creature.h"
#include "tools/art/creatures/Pictures.h"

#include <fmt/format.h>

#include <algorithm>

namespace art {
namespace {

constexpr const char* table = "assets/creatures/families.json";

// The icon is drawn once, and the upgrade icon and the silhouette are made from it. The candy is
// made from `first`, so all stages of a family pass the same species to it.
void SaveSpecies(Workshop& workshop, const Species& species, const Species& first) {
    const Model model = MakeCreature(species);
    const char* folder = species.builtIn ? "resources/monsters/models" : "bundles/creatures";
    workshop.SaveFile(fmt::format("{}/{}.glb", folder, species.type), ToGlb(model));
    const Picture icon = Icon(model, species);
    workshop.Save("monsters/icons/" + species.type, icon);
    workshop.Save("monsters/icons/" + species.type + "_upgrade", UpgradeIcon(icon));
    workshop.Save("monsters/silhouettes/" + species.type, Silhouette(icon));
    workshop.Save("UI/Sprites/Candy/" + species.type, Candy(first));
}

/// A pale wisp that stands in for a creature whose model or icon is not there.
void SavePlaceholder(Workshop& workshop) {
    // Fields left out keep their defaults, so the wisp has a growth of 0 and is not built in, and
    // its traits come from SetTraits alone.
    Species wisp{.type = "CreatureHolder",
                 .element = "DUNGEON",
                 .plan = "spirit",
                 .colors = ParsePalette("E4E0F7 FFFFFF B9A8F0 FFE9A8 8B7BD8")};
    SetTraits(wisp, "peak eyes:bead mouth:pout orbit:star/gold");
    const Model model = MakeCreature(wisp);
    workshop.Save("monsters/CreatureHolder", model);
    workshop.Save("monsters/icons/_default", Icon(model, wisp));
}

void AddJobs(Workshop& workshop, const std::vector<Species>& all) {
    for (const Species& species : all) {
        // Relies on each family being the type of an entry in `all`. A first stage finds itself.
        const Species& first = *std::ranges::find(all, species.family, &Species::type);
        // The job refers to entries of `all` and does not copy them, so the vector must neither
        // change nor go away before the jobs have run.
        workshop.AddJob(species.type, [&] { SaveSpecies(workshop, species, first); });
    }
    for (const std::string element : {"WATER", "WIND", "FIRE", "EARTH", "DUNGEON"}) {
        // `element` ends with its round of the loop, so these jobs take a copy where the others
        // take references.
        workshop.Add("monsters/ancient/" + element + "_bottom", [=] { return AncientBottom(ElementColor(element)); });
        workshop.Add("monsters/ancient/" + element + "_top", [=] { return AncientTop(ElementColor(element)); });
    }
    workshop.Add("monsters/Wave_unique", AncientWave);
    workshop.AddJob("monsters/CreatureHolder", [&] { SavePlaceholder(workshop); });
}

} // namespace
} // namespace art

// The try block spans the whole body, so an exception that leaves the reading, the parsing or the
// run becomes one line on stderr and exit status 1. `all` is declared before the workshop and so
// outlives it, which the jobs' references need.
int main(int argc, char** argv) try {
    const std::vector<art::Species> all = art::ParseFamilies(art::ReadFile(art::table));
    art::Workshop workshop("creatures");
    art::AddJobs(workshop, all);
    return workshop.Run(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", art::table, error.what());
    return 1;
}
