// The ways into the catching scene while no map leads there: the throw-practice scene, and a wild creature that is
// opened as a tap on the map would open it. And which objects are its ball and its creature.
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchCreatureController.h"
#include "game/catching/ThrowBallController.h"
#include "phone/Phone.h"
#include "phone/desktop/DesktopScreen.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FWildCreature.h"
#include "sandbox/rules/Species.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Client.h"
#include "tools/drive/game/Commands.h"

#include <fmt/format.h>

namespace drive {
namespace {

/// Swipes are measured in inches: the density is the desktop phone's, as its window gives it.
void UsePhoneDensity() {
    engine::Screen::Describe(engine::Screen::Size(), phone::Get<phone::DesktopScreen>().dpi);
}

void StartThrowPractice(Session& session, Words& words) {
    words.End();
    Client::startWith = KorvelithGo::Game::Start::ThrowPractice;
    session.Boot();
    UsePhoneDensity();
}

void Catch(Session& session, Words& words) {
    static int opened = 0;
    const std::string modifiers = [&] {
        std::string those;
        for (const char* word : {"ancient", "aggressive", "calm"})
            if (words.Take(word)) those += std::string(word) + " ";
        return those;
    }();
    const std::string species = words.Text();
    const auto type = KorvelithGo::ParseEnum<KorvelithGo::CreatureType>(species);
    if (!type) Fail("{} is no species", species);
    const std::string id = fmt::format("wild-{}", ++opened);
    Client::Sandbox(session).Command(fmt::format("wild {} {}{}", id, modifiers, species));
    auto wild = KorvelithGo::New<KorvelithGo::FWildCreature>();
    wild->id = id;
    wild->name = *type;
    wild->ancient = modifiers.find("ancient") != std::string::npos;
    wild->tier = sandbox::SpeciesOf(*type).tier; // as the map has it
    UsePhoneDensity();
    // What the map's tap does with the creature that it was given.
    KorvelithGo::CatchCreatureController::StartCatching(wild);
    session.RunFrame();
}

} // namespace

void AddCatchingCommands(CommandTable& table) {
    table.Add({"start throw-practice", "", "builds the throw-practice scene in place of the game", StartThrowPractice,
               Command::Kind::Anytime});
    table.Add({"catch", "[ancient] [aggressive] [calm] SPECIES",
               "opens a wild creature for catching, as a tap on it on the map would", Catch});
}

} // namespace drive
