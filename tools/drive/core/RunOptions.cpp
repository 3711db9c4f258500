/*
 * Turns the command line and the first line of a script into one RunOptions, or into an exit code.
 * ParseOptions parses twice: the first pass finds which script is meant, the second puts that
 * script's own options before those of the command line. As the later of two values wins, the
 * command line overrules the script.
 */
#include "tools/drive/core/RunOptions.h"

#include "engine/storage/Files.h"
#include "tools/drive/core/Script.h"

#include <CLI/CLI.hpp>

namespace drive {
namespace {

constexpr std::string_view optionsMark = "# options:";

constexpr const char* targetHelp = R"(
A TARGET is a name (Close), a name below others (ShopPanel/Close), or a whole visible text ("Buy", ShopPanel/"Buy").
Cell[2] is the second match in reading order. X,Y is a point of the screen: 1080 wide, from the bottom left.
A script may begin with a line such as "# options: --seed 3".)";

// Standard input is not looked at, since a line read here would be lost to the run. A first line
// "# options: --seed 3" gives "--seed" and "3"; an empty script gives nothing.
std::vector<std::string> OptionsOfScript(const std::string& path) {
    const std::string first = path == "-" ? "" : Script(path).Next().value_or("");
    return first.starts_with(optionsMark) ? CLI::detail::split_up(first.substr(optionsMark.size()))
                                          : std::vector<std::string>();
}

// Made absolute first, as a bare run.txt has no parent folder to name: started in /games/shop, it
// gives shots/shop. Scripts of one folder share their shots.
std::filesystem::path DefaultShotFolder(const std::string& script) {
    const std::filesystem::path shots = engine::Files::InstallFolder() / "shots";
    return script == "-" ? shots : shots / std::filesystem::absolute(script).parent_path().filename();
}

void Describe(CLI::App& app, RunOptions& options) {
    using Size = std::pair<int, int>;
    using Place = std::pair<double, double>;
    // Holds only for options added after it, so it comes first; without it a value given twice is
    // an error.
    app.option_defaults()->take_last();
    app.add_option("script", options.script, "One command a line; - reads standard input")->required();
    app.add_option("--data", options.data, "Where settings, caches and accounts are kept; else a temporary folder");
    app.add_option("--shots", options.shots, "Where shots go; else build/shots/ and the name of the script's folder");
    app.add_option("--seed", options.seed, "Of the world, and of the client's random numbers");
    // 540x960 is split at the x, and each of the two numbers must lie within 16 to 8192.
    app.add_option_function<Size>(
           "--size", [&](Size size) { options.size = {size.first, size.second}; }, "Of a shot")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192))
        ->option_text("540x960");
    app.add_option_function<Place>(
           "--at", [&](Place at) { options.at = {at.first, at.second}; }, "Where to start")
        ->delimiter(',')
        ->option_text("LAT,LON");
    app.add_option("--tiles", options.tiles, "A folder of real map tiles")->check(CLI::ExistingDirectory);
    app.add_option("--language", options.language, "The game's language, such as German");
    app.add_option("--server", options.server, "The URL of a server to use in place of the sandbox");
    app.add_flag("--window", options.window, "Shows the run, at the pace of real time");
    app.add_flag("--verbose", options.verbose, "Prints each line, and the whole log");
    app.add_option("--finally", options.finally, "A script played in place of the rest once a line has failed")
        ->check(CLI::ExistingFile);
    // Here no value replaces another: the texts of the script and of the command line all count.
    app.add_option("--forgive", options.forgiven, "A fault that contains this text fails nothing; may be repeated")
        ->take_all();
    app.add_flag("--report-calls", options.reportCalls,
                 "Prints each server call with the line that sent it, and whether the player saw each failure");
    app.add_option("--resume", options.resume)->group("");
}

} // namespace

std::variant<RunOptions, int> ParseOptions(const std::vector<std::string>& arguments, const std::string& commandHelp) {
    RunOptions options;
    CLI::App app("Plays the game from a script, on a virtual clock and with no display.", "korvelith-drive");
    app.footer("Commands:\n" + commandHelp + targetHelp);
    Describe(app, options);
    try {
        app.parse(std::vector(arguments.rbegin(), arguments.rend())); // it reads from the back
        // With --seed 3 in the script and --seed 5 on the command line, the parser sees 3, then 5,
        // and keeps 5.
        std::vector<std::string> all = OptionsOfScript(options.script);
        all.insert(all.end(), arguments.begin(), arguments.end());
        app.parse(std::vector(all.rbegin(), all.rend()));
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    // Only after both passes, since the script's line may name the folder too.
    if (options.shots.empty()) options.shots = DefaultShotFolder(options.script);
    return options;
}

} // namespace drive
