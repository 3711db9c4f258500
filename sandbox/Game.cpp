/*
 * Builds the hosted game and runs each piece of work under a lock and in a database transaction. A
 * typed command takes the same path as any other call, so its changes to records are saved
 * together or not at all.
 */
#include "sandbox/Game.h"

#include "engine/math/Math.h"
#include "sandbox/Call.h"
#include "sandbox/rules/Config.h"
#include "sandbox/rules/Realm.h"

namespace sandbox {
namespace {

void MoveClock(Call& call, Words& words) {
    // Widened before the multiplication, so a large number of seconds does not overflow an int.
    // Shifts add up: 60 given twice moves the time on by 120000 ms.
    call.Shared<Realm>().clockShift += int64_t(words.Int()) * 1000;
}

} // namespace

// Members are initialised in the order of their declaration, which config relies on, as it reads
// url and tiles.
Game::Game(ServerOptions chosen, std::string origin)
    : options(std::move(chosen)), clock(options.clock ? *options.clock : engine::Clock::Current()),
      url(std::move(origin)), tiles(options.seed, options.tileFolder), config(ReadConfig(url, tiles)),
      random(engine::Random(options.seed).Fork(uint64_t(clock.UtcMilliseconds()))),
      _database(options.dataFolder.empty() ? "" : options.dataFolder / "accounts.sqlite") {
    RegisterFeatures(features);
    features.AddControl("help", "lists the controls", [this](Call& call, Words&) { call.output = features.Help(); });
    features.AddControl("clock SECONDS", "moves the server's time on; the client's stays", MoveClock);
}

void Game::Transact(AccountId account, const std::function<void(Call&)>& work) {
    // Held until the commit. The mutex is not recursive, so `work` must not call Transact or
    // Command.
    const std::scoped_lock lock(_mutex);
    Database::Transaction transaction(_database);
    Records records(_database);
    Call call(*this, records, account, clock.UtcMilliseconds() + records.Get<Realm>(noAccount).clockShift);
    work(call);
    records.Save();
    transaction.Commit();
}

std::string Game::Command(std::string_view line) {
    Words words(line);
    const Features::Control& control = features.FindControl(words);
    std::string output;
    Transact(noAccount, [&](Call& call) {
        // The last account is kept in a record, so it can be looked up only once the transaction
        // is open.
        call.account = call.Shared<Realm>().lastSignedIn;
        try {
            control.run(call, words);
            if (!words.Empty()) throw CommandError("\"" + words.Rest() + "\" is too much");
        } catch (const std::runtime_error& error) {
            // Throwing out of the work skips the save and the commit, so a control that left words
            // over is undone even though it ran.
            throw CommandError(fmt::format("{}: {}", control.usage, error.what()));
        }
        output = std::move(call.output);
    });
    return output;
}

} // namespace sandbox
