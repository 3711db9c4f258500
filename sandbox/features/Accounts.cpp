// Signing in, linking identities, the terms of use, and removing an account.

#include "engine/format/Crypto.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FAuthData.h"
#include "protocol/messages/FClientInfo.h"
#include "protocol/messages/FRegistrationInfo.h"
#include "sandbox/rules/Outfit.h"
#include "sandbox/rules/Profile.h"
#include "sandbox/rules/Realm.h"

namespace sandbox {
namespace {

// Leads from one credential to its account. It is stored among the world's records under the name
// that IdentityName makes, as it must be found before anyone is signed in. With noAccount it
// belongs to nobody.
struct Identity {
    static constexpr std::string_view key = "identity";

    AccountId account = noAccount;

    void Fields(auto&& field) { field("account", account); }
};

/// A device's id is its only credential, so just a digest is kept.
std::string IdentityName(AuthType provider, const std::string& profileId) {
    // Both Apple types get the same name, so either of them opens the same account.
    if (provider == AuthType::APPLE_NATIVE) provider = AuthType::APPLE;
    return fmt::format("{}:{}", provider, engine::crypto::ToHex(engine::crypto::Sha256(engine::AsBytes(profileId))));
}

/// The providers are simulated, so there is nobody to ask about a token: any that is there will do.
std::string ProvenIdentity(const AuthData& proof) {
    // An empty id is refused for every provider, since all such callers would share one identity.
    // A token is demanded only of social ones.
    Require(!proof.profileId.empty());
    if (proof.IsSocial() && proof.token.value_or("").empty()) throw Refusal("AUTH_ERROR_EXPIRED");
    return IdentityName(proof.authType, proof.profileId);
}

// Writes both directions of the link: the profile lists the identity, and the identity names the
// account. They must agree, as sign-in follows one and DeleteAccount the other.
void Attach(Call& call, const std::string& identity) {
    call.Own<Profile>().identities.insert(identity);
    call.Shared<Identity>(identity).account = call.account;
}

// The identity may belong to an account other than the caller's, so the profile is reached through
// the recorded owner and not through Own. For an unclaimed identity only the record is erased.
void Detach(Call& call, const std::string& identity) {
    if (const AccountId owner = call.Shared<Identity>(identity).account; owner != noAccount)
        call.records.Get<Profile>(owner).identities.erase(identity);
    call.records.Erase<Identity>(noAccount, identity);
}

void CreateAccount(Call& call) {
    Realm& realm = call.Shared<Realm>();
    // Own works on call.account, so this must be set before the profile is written. It also signs
    // the session in. The counter is not lowered when an account is deleted, so a number is not
    // given out again.
    call.account = ++realm.accountsMade;
    call.Own<Profile>() = {.userId = fmt::format("user-{}", call.account),
                           .nickname = fmt::format("Wanderer{}", call.account),
                           .registered = call.now,
                           .licenceAccepted = call.Shared<Licence>().version};
    OutfitBeginner(call);
    // The exchange clears the flag as it is read, so one "player" command stocks a single new
    // account.
    if (std::exchange(realm.stocksNextAccount, false)) OutfitVeteran(call);
}

void DeleteAccount(Call& call) {
    // Loops over a copy, because Detach erases from the very set that is being walked.
    for (const std::string& identity : std::set(call.Own<Profile>().identities))
        Detach(call, identity);
    // Comes after the loop, as Detach still needs the profile.
    call.records.EraseAllOf(call.account);
    // Otherwise later controls would run for an account that is gone.
    call.Shared<Realm>().lastSignedIn = noAccount;
}

// The account that the device's own identity opens, if there is one. After a social sign-in it can
// differ from the account in use.
std::optional<std::string> DeviceUserId(Call& call, const FClientInfo& device) {
    const AccountId account = call.Shared<Identity>(IdentityName(AuthType::DEVICE, device.deviceId)).account;
    return account == noAccount ? std::nullopt : std::optional(call.records.Get<Profile>(account).userId);
}

Ptr<FAccount> SignIn(Call& call, Ptr<AuthData> proof, Ptr<FClientInfo> device, std::optional<std::string> /*email*/) {
    const std::string identity = ProvenIdentity(*proof);
    const auto result = New<FAccount>();
    // An unclaimed identity gives noAccount here, and that alone decides that a new account is
    // made.
    call.account = call.Shared<Identity>(identity).account;
    result->createdJustNow = call.account == noAccount;
    if (result->createdJustNow) {
        CreateAccount(call);
        // Must follow CreateAccount, which assigns the whole profile and would wipe an identity
        // added earlier.
        Attach(call, identity);
    }
    call.Shared<Realm>().lastSignedIn = call.account;
    call.Own<Profile>().language = device->language;
    result->user = BuildUserInfo(call);
    result->deviceUserId = DeviceUserId(call, *device);
    return result;
}

Ptr<FAuthData> LinkTo(Call& call, Ptr<AuthData> proof, Ptr<FClientInfo> device, Ptr<FRegistrationInfo>, bool force) {
    const Profile& profile = call.Own<Profile>();
    Require(proof->IsSocial());
    const std::string identity = ProvenIdentity(*proof);
    const AccountId owner = call.Shared<Identity>(identity).account;
    // An identity that is unclaimed or already the caller's passes; one that belongs to somebody
    // else needs `force`.
    if (owner != noAccount && owner != call.account && !force) throw Refusal("ACCOUNT_ALREADY_USED");
    // Detaching first takes the identity out of the previous owner's profile, so that two profiles
    // never list it. If it was the caller's already, it is simply removed and added again.
    Detach(call, identity);
    Attach(call, identity);

    // From now on the device alone no longer opens the account; the client forgets it too.
    const std::string deviceIdentity = IdentityName(AuthType::DEVICE, device->deviceId);
    // The device's identity may open a different account, and that link must stay, so it is
    // removed only if this profile lists it. `profile` is a reference and already shows the
    // changes made above.
    if (profile.identities.contains(deviceIdentity)) Detach(call, deviceIdentity);

    const auto result = New<FAuthData>();
    result->info = BuildUserInfo(call);
    return result;
}

Ptr<FUserInfo> AcceptLicence(Call& call, int version) {
    int& accepted = call.Own<Profile>().licenceAccepted;
    // The inner min stops a client from accepting terms that do not exist yet, and the outer max
    // keeps the value from falling. With current version 1 and nothing accepted, a 5 is stored as
    // 1, and a later 0 leaves it at 1.
    accepted = std::max(accepted, std::min(version, call.Shared<Licence>().version));
    return BuildUserInfo(call);
}

void SaveAppearance(Call& call, int appearance) {
    Require(appearance >= 0);
    call.Own<Profile>().appearance = appearance;
}

// With nobody signed in it only leaves a mark for CreateAccount, so the command can be given
// before the client starts, as the walking benchmark does.
void MakeVeteran(Call& call, Words&) {
    if (call.account == noAccount)
        call.Shared<Realm>().stocksNextAccount = true;
    else
        OutfitVeteran(call);
}

} // namespace

// The dispatcher passes every argument that the schema lists, so handlers declare even those they
// ignore, such as the email of SignIn.
void RegisterAccounts(Features& features) {
    features.On(Methods::AuthService::SignIn, SignIn);
    features.On(Methods::AuthService::LinkTo, LinkTo);
    features.On(Methods::AuthService::AcceptLicence, AcceptLicence);
    features.On(Methods::AuthService::RemoveAccount, [](Call& call, Ptr<FClientInfo>) { DeleteAccount(call); });
    features.On(Methods::PlayerService::SaveUserSettings, SaveAppearance);
    features.On(Methods::PlayerService::ChangeLanguage,
                [](Call& call, std::string language) { call.Own<Profile>().language = std::move(language); });

    features.AddControl("player", "makes the account, or else the first new one, a stocked mid-level player",
                        MakeVeteran);
    // With nobody signed in, Own refuses inside DeleteAccount, and the command fails with that
    // cause.
    features.AddControl("remove-account", "its next call gets USER_NOT_FOUND",
                        [](Call& call, Words&) { DeleteAccount(call); });
    // The capitals end the control's name, so this one is found as "developer" and the switch is
    // left for the function to take.
    features.AddControl("developer ON|OFF", "lets the account use the developer tools",
                        [](Call& call, Words& words) { call.Own<Profile>().developer = words.Switch(); });
    features.AddControl("client-log ON|OFF", "asks the client for its log from its next sign-in",
                        [](Call& call, Words& words) { call.Own<Profile>().sendsLog = words.Switch(); });
    features.AddControl("new-licence", "there are new terms for the existing accounts to accept",
                        [](Call& call, Words&) { call.Shared<Licence>().version = 1; });
}

} // namespace sandbox
