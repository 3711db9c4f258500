/*
 * Signs a player in without a real provider. Ask shows a sheet, Remember writes the chosen name to
 * a key-value file, and Account rebuilds the other details from that name. The token is drawn once
 * in the constructor, so it stays the same for the life of the object.
 */
#include "phone/desktop/SimulatedIdentity.h"

#include "engine/format/Crypto.h"
#include "engine/format/Strings.h"
#include "phone/desktop/DesktopSheets.h"

#include <array>

namespace phone {
namespace {

constexpr std::array accounts = {"Robin", "Sam"};
constexpr auto accountKey = "account";

} // namespace

SimulatedIdentity::SimulatedIdentity(std::string provider)
    : _provider(std::move(provider)), _token("simulated-" + engine::crypto::RandomUuid()),
      _kept(engine::strings::ToLower(_provider) + "-account.json") {}

void SimulatedIdentity::Ask(engine::Callback<void(Outcome)> onOutcome) {
    const auto onAnswer = [this, onOutcome](size_t choice) {
        // The answer is an index into the choices below: 0 and 1 are accounts, 2 equals
        // accounts.size() and means failure, and 3 or more cancels.
        if (choice >= accounts.size())
            return onOutcome(choice == accounts.size() ? Outcome::Failed : Outcome::Cancelled);
        // Stored before the callback runs, so Account already gives the new account there.
        Remember(accounts.at(choice));
        onOutcome(Outcome::SignedIn);
    };
    Get<DesktopSheets>().Present({.title = "phone.signIn.title",
                                  .text = "phone.signIn.text",
                                  .arguments = {_provider},
                                  .choices = {accounts[0], accounts[1], "phone.signIn.fail", "key.button.cancel.pure"},
                                  .onAnswer = engine::Bind(this, onAnswer)});
}

std::optional<SimulatedAccount> SimulatedIdentity::Account() const {
    const std::string name = _kept.Get<std::string>(accountKey).value_or("");
    // Signing out stores an empty name, so that counts as nobody, like a missing key.
    if (name.empty()) return std::nullopt;
    return SimulatedAccount{.name = name,
                            .profileId = engine::strings::ToLower(_provider + "-" + name),
                            .email = engine::strings::ToLower(name) + "@example.org",
                            .token = _token};
}

void SimulatedIdentity::Remember(const std::string& name) {
    _kept.Set(accountKey, name);
    _kept.Save();
}

} // namespace phone
