// The stand-in game server as a program of its own. It runs until it is interrupted or terminated.

#include "engine/storage/Files.h"
#include "sandbox/Server.h"
#include "sandbox/Words.h"
#include "util/BuildSettings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

// The port is the number after the last colon of the production server's address, so "host:8080"
// would give 8080. Text that does not start with digits makes atoi return 0, which asks for a free
// port.
int DefaultPort() {
    constexpr std::string_view origin = KorvelithGo::BuildSettings::productionServer;
    return std::atoi(std::string(origin.substr(origin.rfind(':') + 1)).c_str());
}

/// Blocked before any thread starts, so that they all inherit it.
sigset_t BlockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, ending);
    // sigtimedwait can only collect signals that are blocked. Without the mask the default action
    // would end the process at once, and the server's destructor would not run.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// One line "call NAME STATUS" for each call answered since the last time.
void PrintNewCalls(const sandbox::Server& server, size_t& printed) {
    const std::vector<sandbox::CallRecord> calls = server.Calls();
    // The caller keeps `printed` between rounds, so this relies on the list of calls only growing
    // at its end.
    for (; printed < calls.size(); ++printed)
        fmt::print("call {} {}\n", calls[printed].name, calls[printed].status);
    // Output into a pipe or file is buffered in blocks, so without the flush a program reading it
    // would get the lines late.
    std::fflush(stdout);
}

void Serve(const sandbox::ServerOptions& options, const std::vector<std::string>& commands) {
    const sigset_t ending = BlockEndingSignals();
    sandbox::Server server(options);
    for (const std::string& command : commands)
        fmt::print("{}", server.Command(command));
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);

    // 200 ms. The wait doubles as the timer of the loop: a timeout returns -1 and leads to a round
    // of reports, while an ending signal returns its positive number and leaves the loop.
    constexpr timespec reportInterval{.tv_nsec = 200'000'000};
    size_t printed = 0;
    while (sigtimedwait(&ending, nullptr, &reportInterval) < 0) {
        for (const std::string& fault : server.TakeFaults())
            fmt::print(stderr, "sandbox: {}\n", fault);
        if (options.recordsCalls) PrintNewCalls(server, printed);
    }
}

/// "help" lists the controls and ends the program: a server of no account, on a free port, answers it.
bool ListControls(sandbox::ServerOptions options, const std::vector<std::string>& commands) {
    if (std::ranges::none_of(commands,
                             [](const std::string& command) { return sandbox::Words(command).Peek() == "help"; }))
        return false;
    // `options` is a copy, so these changes never reach Serve. A free port lets the list be
    // printed even while another server holds the usual one.
    options.port = 0;
    options.dataFolder.clear();
    fmt::print("{}", sandbox::Server(options).Command("help"));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    sandbox::ServerOptions options{
        .port = DefaultPort(), .dataFolder = engine::Files::DataFolder() / "sandbox", .recordsCalls = false};
    std::vector<std::string> commands;

    CLI::App app("The stand-in game server of KorvelithGo. It listens on loopback only.");
    // Options copy these defaults when they are added, so this line has to come before the first
    // add_option for the help text to show the initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataFolder, "The folder of the accounts");
    app.add_option("--seed", options.seed, "Chooses the world");
    app.add_option("--tiles", options.tileFolder, "A folder of real map tiles")->check(CLI::ExistingDirectory);
    app.add_flag("--developer", options.developer, "Let every account use the developer tools");
    app.add_flag("--print-calls", options.recordsCalls, "Print a line for each call answered");
    app.add_option("--command", commands, "Run a control before listening; \"help\" lists them");
    // The macro returns from main by itself after a parse error or --help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!ListControls(options, commands)) Serve(options, commands);
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvelith-sandbox: {}\n", error.what());
        return 1;
    }
}
