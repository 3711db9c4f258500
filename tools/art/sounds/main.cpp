/*
 * Registers one job for each effect and tune, which renders it and saves it as a WAV file, then
 * hands the command line to the workshop.
 */
#include "tools/art/Workshop.h"
#include "tools/art/sounds/Catalogue.h"

int main(int argc, char** argv) {
    art::Workshop workshop("sounds");
    const auto add = [&](const std::string& folder, const std::vector<art::sounds::Recipe>& recipes) {
        for (const art::sounds::Recipe& recipe : recipes) {
            const std::string path = "SoundManager/" + folder + "/" + recipe.name;
            // The job copies `path` and `recipe`, since both are gone by the time Run is called.
            workshop.AddJob(path,
                            [=, &workshop] { workshop.SaveFile("resources/" + path + ".wav", recipe.makeWav()); });
        }
    };
    add("SoundEffects", art::sounds::Effects());
    add("Music", art::sounds::Tunes());
    return workshop.Run(argc, argv);
}
