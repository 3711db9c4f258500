// What the three simulated identity providers share: the sheet of accounts, and the memory of who is signed in.
#pragma once

#include "engine/core/Callback.h"
#include "engine/storage/KeyValueFile.h"

#include <optional>
#include <string>

namespace phone {

struct SimulatedAccount {
    std::string name;
    std::string profileId; ///< the same on every desktop, and another with each provider
    std::string email;
    std::string token;
};

class SimulatedIdentity : public engine::Tracked {
public:
    enum class Outcome { SignedIn, Failed, Cancelled };

    explicit SimulatedIdentity(std::string provider);

    /// Presents a sheet with the choices "Robin", "Sam", "Fail" and "Cancel".
    void Ask(engine::Callback<void(Outcome)> onOutcome);
    std::optional<SimulatedAccount> Account() const;
    void SignOut() { Remember(""); }

private:
    void Remember(const std::string& name);

    std::string _provider;
    std::string _token;
    mutable engine::KeyValueFile _kept; // reads its file on first use
};

} // namespace phone
