// The real client as the driver's subject, with the sandbox that it talks to over loopback.
#pragma once

#include "app/Game.h"
#include "sandbox/Server.h"
#include "tools/drive/core/Subject.h"
#include "tools/drive/game/CallReport.h"

#include <optional>
#include <utility>

namespace drive {

class Client final : public Subject {
public:
    /// Fails in a run against another server.
    static sandbox::Server& Sandbox(Session& session);
    /// What the next boot builds.
    static inline KorvelithGo::Game::Start startWith = KorvelithGo::Game::Start::Normally;

    void AddCommands(CommandTable& table) override;
    void Open(Session& session) override;
    void Boot() override { _game.emplace(std::exchange(startWith, KorvelithGo::Game::Start::Normally)); }
    void Quit() override;
    void Close() override { _sandbox.reset(); }
    void AfterFrame(Session& session) override;
    bool IsAskingForTrouble() override;
    bool IsOffLimits(const engine::GameObject& control) override;
    std::optional<std::string> GoOnwards(Session& session) override;

private:
    std::optional<sandbox::Server> _sandbox;
    std::optional<KorvelithGo::Game> _game;
    std::optional<CallReport> _report;
};

} // namespace drive
