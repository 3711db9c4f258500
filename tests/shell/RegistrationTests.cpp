// What the whole game registers, once all its features are in.

#include "app/Game.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/encoding/FGameObjects.h"
#include "protocol/messages/FBaseItemUpdate.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

using RegisteredGame = ShellTest;

TEST_F(RegisteredGame, EveryItemUpdateThatTheServerMaySendHasAMainHandler) {
    Game game(Game::Start::ThrowPractice); // registers every feature, without the first scene
    std::vector<std::string> items, unhandled;
    for (const ClassInfo& info : FGameObjects::CLASSES) {
        if (!info.create || info.id == FBaseItemUpdate::classId || !info.IsA(FBaseItemUpdate::classId)) continue;
        items.push_back(std::string(info.name));
        if (!UpdateHandlers::Has(info.id, UpdateStep::Main)) unhandled.push_back(std::string(info.name));
    }
    EXPECT_EQ(items.size(), 38u);
    EXPECT_THAT(unhandled, testing::IsEmpty());
}

} // namespace
} // namespace KorvelithGo
