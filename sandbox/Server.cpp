/*
 * Joins the listener, the game and the site that answers requests, and forwards the public calls
 * to them.
 */
#include "sandbox/Server.h"

#include "sandbox/Game.h"
#include "sandbox/web/Listener.h"
#include "sandbox/web/Site.h"

namespace sandbox {

struct Server::Parts {
    // The listener comes first because the game needs its address, and it reads the port before
    // the options are moved away. It starts only in the body, once the site that answers its
    // requests is built.
    explicit Parts(ServerOptions options) : listener(options.port), game(std::move(options), listener.Url()) {
        listener.Start([this](const Request& request) { return site.Answer(request); });
    }

    ~Parts() {
        // Held replies are released before the listener stops, while the site and the game still
        // exist.
        site.Mishaps().ReleaseAll();
        listener.Stop();
    }

    Listener listener;
    Game game;
    Site site{game};
};

Server::Server(ServerOptions options) : _parts(std::make_unique<Parts>(std::move(options))) {}

// Defined here because deleting Parts needs its complete type.
Server::~Server() = default;

int Server::Port() const {
    return _parts->listener.Port();
}

std::string Server::Url() const {
    return _parts->listener.Url();
}

std::string Server::Command(std::string_view line) {
    return _parts->game.Command(line);
}

std::vector<CallRecord> Server::Calls() const {
    return _parts->site.Log().Calls();
}

int Server::HeldReplies() const {
    return _parts->site.Mishaps().HeldReplies();
}

std::vector<std::string> Server::TakeFaults() {
    return _parts->site.Log().TakeFaults();
}

} // namespace sandbox
