// Reads captured traffic: one value in hexadecimal a line goes in, and one line comes out for each.

#include "protocol/Hex.h"
#include "protocol/Json.h"
#include "protocol/SerializerContext.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace KorvelithGo;

int main(int argc, char** argv) {
    CLI::App app("Reads values of the game's protocol from standard input, one hexadecimal string a line.");
    const CLI::App* decode = app.add_subcommand("decode", "Print each as JSON");
    app.add_subcommand("recode", "Print each encoded again, in hexadecimal");
    // Exactly one subcommand must be given, which is why the loop asks only about decode and takes
    // recode otherwise.
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    const SerializerContext& portal = SerializerContext::PORTAL;
    for (std::string line; std::getline(std::cin, line);) {
        // The try stands inside the loop, so a bad value costs its own line and the reading goes
        // on.
        try {
            const WireValue value = portal.Deserialize(FromHex(line));
            // The text is complete before it is written, so a failure leaves no half line before
            // the error.
            std::cout << (decode->parsed() ? ToJson(value) : ToHex(portal.Serialize(value))) << '\n';
        } catch (const WireError& error) {
            std::cout << "error: " << error.what() << '\n';
        }
    }
    // Only failed output gives 1; lines that answered with an error do not change the exit code.
    return std::cout.flush() ? 0 : 1;
}
