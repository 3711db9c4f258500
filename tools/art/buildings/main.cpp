// art-buildings: the buildings and the chest of the map.
#include "tools/art/Workshop.h"
#include "tools/art/buildings/Catalogue.h"

int main(int argc, char** argv) {
    using namespace art;
    // The first entry becomes the name under Buildings/. The second is a plain function pointer,
    // so only makers without parameters fit in this table.
    const std::pair<std::string, Model (*)()> models[] = {
        {"stop", FarStop},
        {"stopNear", NearStop},
        {"gemGlow", GemGlow},
        {"lure", Lure},
        {"chargeBalls", BallCharge},
        {"chargeHeals", HealCharge},
        {"chargeResurrections", ResurrectionCharge},
        {"chargeEggs", EggCharge},
        {"chargeFoods", FoodCharge},
        {"stadium", Stadium},
        {"library", Library},
        {"contest", Contest},
        {"DungeonShop", DungeonShop},
        {"obelisk", Obelisk},
        {"altar", Altar},
        {"portal", Portal},
        {"roost", Roost},
        {"elementalFire", FireTower},
        {"elementalWater", WaterTower},
        {"elementalWind", WindTower},
        {"elementalEarth", EarthTower},
        {"elementalDungeon", DungeonTower},
        {"chest", Chest},
    };
    Workshop workshop("buildings");
    // The makers are handed over uncalled, and Run gets the command line after all of them are
    // registered, so a new model must be added before it.
    for (const auto& [name, make] : models)
        workshop.Add("Buildings/" + name, make);
    // CrystalColors takes an argument, so it is wrapped in a lambda here instead of standing in
    // the table.
    workshop.Add("Buildings/CrystalUsed", [] { return CrystalColors(true); });
    return workshop.Run(argc, argv);
}
