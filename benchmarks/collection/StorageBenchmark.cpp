/*
 * Measures how fast the creature storage opens on a full list, and whether the number of its live
 * tiles stays steady while it scrolls. The game is built without its server: files go to a
 * temporary folder, audio gets no device, and the creature list is put into the cache before the
 * storage is first opened. The first opening is timed apart from the repeated ones, each of which
 * starts from a hidden storage. Scrolling is checked after the timed loop, so it has no part in
 * the opening times.
 */
#include "benchmarks/support/Target.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/storage/Files.h"
#include "engine/ui/ScrollView.h"
#include "game/collection/Register.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/Shell.h"
#include "shell/boot/BootViews.h"
#include "shell/boot/GameController.h"
#include "shell/boot/ShellScreens.h"
#include "shell/creatures/Creatures.h"
#include "state/LocalizationManager.h"
#include "state/Options.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace KorvelithGo;

// Used both for the length of the list and for the storage size in the profile, so the storage is
// exactly full.
constexpr int creatureCount = 2000;

/// The species whose models ship with the game, so that no download takes part.
std::vector<CreatureType> BuiltInSpecies(const GameContext& context) {
    std::vector<CreatureType> found;
    for (const CreatureType type : EnumValues<CreatureType>())
        if (context.creaturesInit->Contains(type)) found.push_back(type);
    return found;
}

// Deals the species out in turn, so the list given must not be empty: its size is the divisor of
// the remainder below.
Ptr<FUserCreaturesList> Stock(const std::vector<CreatureType>& species) {
    auto list = New<FUserCreaturesList>();
    for (int i = 0; i < creatureCount; ++i) {
        auto creature = New<FUserCreature>();
        creature->id = fmt::format("creature-{}", i);
        creature->name = creature->candyType = species[size_t(i) % species.size()];
        // Scatters the values over 10 to 3009 in a repeatable way: creature 0 gets 10, creature 1
        // gets 1929 and creature 2 gets 848. As 7919 and 3000 share no factor, no two of the 2,000
        // values are equal, and sorting by them has no ties.
        creature->cp = 10 + (i * 7919) % 3000;
        creature->baseCp = creature->cp;
        creature->gotchaTime = i;
        creature->hp = creature->totalHp = 100;
        creature->tier = 1 + i % 3;
        list->userCreatures.push_back(creature);
    }
    return list;
}

size_t LiveTiles(StorageControllerMain& storage) {
    return storage.Object().FindAllInChildren<CreatureTileController>().size();
}

/// Opening the storage on 2,000 creatures: our own work, with drawing off, until its first frame is laid out.
void OpenAndScrollAStorageOf2000(benchmark::State& state) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "korvelith-bench-collection";
    // The redirection comes before the game's own setup, so the files that setup uses are those of
    // the temporary folder.
    engine::Files::Redirect(home);
    engine::AudioMixer::AllowDevice(false);
    Options::SetTestHost("http://127.0.0.1:1"); // nobody answers: the list is the cached one
    RegisterShell();
    RegisterCollection();
    engine::Scene scene;
    scene.Service<ShellScreens>();
    GameContext& context = GameObject::Create("Game", [](GameObject& root) {
                               root.Add<SmartCoroutineInitializer>();
                               root.Add<LocalizationManager>();
                               BuildGlobalCanvas(root.Add<GameContext>());
                               root.Add<GameController>();
                           }).Get<GameContext>();
    UserProfile::config = New<FConfig>();
    UserProfile::avaUpdate->creatureStorageSize = creatureCount;
    // The species are read from the context, so the game object must exist by now; the list must
    // be in the cache before the storage is shown.
    Cache::UserCreatures().UpdateCachedValue(Stock(BuiltInSpecies(context)));
    scene.Tick();

    StorageControllerMain& storage = context.Storage();
    // One sample is the call that shows the list and the single frame after it.
    const auto open = [&] {
        const bench::Stopwatch stopwatch;
        storage.ShowAll(nullptr, "creatures_list");
        scene.Tick();
        return stopwatch.Milliseconds();
    };
    // Kept out of the samples below, since this opening also makes the panel and would distort the
    // median.
    const double first = open();
    storage.HideSilent();
    scene.Tick();

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        milliseconds.push_back(open());
        // Hiding is kept out of the benchmark's own timing. The collected samples leave it out
        // anyway, as they come from the stopwatch inside the helper.
        state.PauseTiming();
        storage.HideSilent();
        scene.Tick();
        state.ResumeTiming();
    }
    std::ranges::sort(milliseconds);

    storage.ShowAll(nullptr, "creatures_list");
    scene.Tick();
    auto& view = *storage.GetCreaturePanel().grid->Object().FindInParents<engine::ScrollView>();
    // Both limits start from the count before any scrolling, so a jump at the very first step
    // shows in the difference.
    size_t fewest = LiveTiles(storage), most = fewest;
    for (int step = 1; step <= 200; ++step) {
        // Step 1 moves the content to 1,234 and step 200 to 246,800; the frame that follows lets
        // the list react before its tiles are counted.
        view.content->SetAnchoredPosition({0, 1234.f * float(step)});
        scene.Tick();
        fewest = std::min(fewest, LiveTiles(storage));
        most = std::max(most, LiveTiles(storage));
    }
    bench::AtMost("a storage of 2,000 opened the first time, with its panel made", first, 50, "ms");
    // Of 20 sorted samples this takes index 10, the upper of the two middle ones.
    bench::AtMost("a storage of 2,000 opened again, median", milliseconds[milliseconds.size() / 2], 50, "ms");
    bench::AtMost("live tiles while scrolling 2,000, most minus fewest", double(most - fewest), 3, "");
    state.counters["live tiles, most"] = double(most);
    // The redirection is lifted before the folder it pointed to is removed.
    engine::Files::Redirect({});
    engine::Files::Remove(home);
}
BENCHMARK(OpenAndScrollAStorageOf2000)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
