/*
 * Script commands for the phone's other facilities: device facts, notices, advertising, links,
 * sheets, sharing and vibration. The settings write to the facility that Get returns, while the
 * expectations read what it has recorded and then use that record up, so one event does not
 * satisfy two of them. The advertising consent is also kept in this file, apart from the facility,
 * so that ApplyAdConsent can write it there again.
 */
#include "engine/format/Json.h"
#include "engine/storage/Resources.h"
#include "phone/desktop/DesktopDevice.h"
#include "phone/desktop/DesktopLinks.h"
#include "phone/desktop/DesktopPushNotifications.h"
#include "phone/desktop/DesktopRewardedAds.h"
#include "phone/desktop/DesktopSharing.h"
#include "phone/desktop/DesktopSheets.h"
#include "phone/desktop/DesktopVibrator.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Translation.h"
#include "tools/drive/game/Commands.h"

#include <fmt/ranges.h>

namespace drive {
namespace {

using namespace phone;

// One handler for every plain on/off flag: the member pointer picks the field and Facility the
// object that holds it. Switch<&DesktopDevice::online, DesktopDevice> with "off" sets
// Get<DesktopDevice>().online to false.
template <auto field, class Facility>
void Switch(Session&, Words& words) {
    Get<Facility>().*field = words.Switch();
}

/// A run starts with the advertising consent given, so that its question covers no other screen; "ask" brings it back.
std::optional<bool> adConsent = true;

void SetAdConsent(Session&, Words& words) {
    const std::string answer = words.Word();
    // Checked before anything is stored, so a misspelt answer changes neither the kept consent nor
    // the facility's.
    if (answer != "ask" && answer != "given" && answer != "refused") Fail("say ask, given or refused");
    // Three answers in an optional bool: "ask" gives no value, "given" true and "refused" false.
    adConsent = answer == "ask" ? std::nullopt : std::optional(answer == "given");
    Get<DesktopRewardedAds>().consent = adConsent;
}

// The command speaks of videos being there and the field of their absence, hence the negation:
// "on" sets noFill to false.
void SetAdFill(Session&, Words& words) {
    Get<DesktopRewardedAds>().noFill = !words.Switch();
}

void SetLanguage(Session&, Words& words) {
    SetPhoneLanguage(words.Word());
}

/// A run only records the links it opens, unless a script names the program that opens them.
void SetOpener(Session&, Words& words) {
    const std::string program = words.Word();
    Get<DesktopLinks>().opener = program == "none" ? "" : program;
}

/// A sheet's choice, named by its English words: the key of the phone's text that says them, or a name as it stands.
std::string ChoiceOf(const std::string& words) {
    // Read once, at the first call, and kept for the rest of the process. Without the text file
    // the table is empty, and every choice then passes through as it was written.
    static const engine::json::Object english =
        engine::json::ReadObject(engine::Resources::ReadText("Text/English.json").value_or("{}"));
    // The text must match in full, and only keys under "phone." count, so the same words elsewhere
    // in the game's texts are not taken. Where two such keys share a text, the first in the
    // table's order wins.
    for (const auto& [key, text] : english)
        if (key.starts_with("phone.") && text == words) return key;
    return words;
}

void Answer(Session&, Words& words) {
    Get<DesktopSheets>().AnswerNext(ChoiceOf(words.Text()));
}

/// Takes the entry off the record, so that it meets no second expectation.
void ExpectEntry(Session& session, std::vector<std::string>& record, const std::vector<Pieces>& wanted) {
    // Searches afresh at each use instead of keeping an iterator, which would no longer hold once
    // the record has grown.
    const auto find = [&] {
        return std::ranges::find_if(record, [&](const std::string& entry) {
            // The wanted pieces are alternatives: an entry that holds any one of them is enough.
            return std::ranges::any_of(wanted, [&](const Pieces& pieces) { return Holds(entry, pieces); });
        });
    };
    session.Expect([&] { return find() != record.end(); },
                   [&] { return fmt::format("the phone has only {}", record); });
    // Erasing end() is undefined, so this line relies on Expect coming back only when an entry was
    // found. Only the first match goes; an equal entry after it stays for the next expectation.
    record.erase(find());
}

// The text as written is the single alternative here, where ExpectShared takes its alternatives
// from WantedText.
void ExpectLink(Session& session, Words& words) {
    ExpectEntry(session, Get<DesktopLinks>().opened, {{words.Text()}});
}

void ExpectShared(Session& session, Words& words) {
    ExpectEntry(session, Get<DesktopSharing>().shared, WantedText(words.Text()));
}

void ExpectBuzz(Session& session, Words&) {
    // A reference, so that the condition sees buzzes that come later and the reset below reaches
    // the vibrator itself.
    int& buzzes = Get<DesktopVibrator>().buzzes;
    session.Expect([&] { return buzzes > 0; }, [] { return "the phone has not buzzed"; });
    // Clears the whole count: after three buzzes one expectation passes, and the next needs a new
    // buzz.
    buzzes = 0;
}

} // namespace

// The kept consent starts as given, but the facility learns of that only through this call or the
// "phone ad-consent" command.
void ApplyAdConsent() {
    Get<DesktopRewardedAds>().consent = adConsent;
}

void SetPhoneLanguage(const std::string& name) {
    const std::optional<Language> language = ParseLanguage(name);
    // The name must be known before the locale is touched; the dereference below relies on Fail
    // not returning.
    if (!language) Fail("{} is not the English name of a language", name);
    Get<DesktopDevice>().facts.locale = LocaleOf(*language);
}

void AddPhoneCommands(CommandTable& table) {
    constexpr auto setting = Command::Kind::Setting;
    table.Add({"phone online", "on|off", "whether the phone says that it has a network",
               Switch<&DesktopDevice::online, DesktopDevice>, setting});
    table.Add({"phone advertising-id", "on|off", "whether it has one",
               Switch<&DesktopDevice::hasAdvertisingId, DesktopDevice>, setting});
    table.Add({"phone push", "on|off", "whether notices are allowed",
               Switch<&DesktopPushNotifications::allowed, DesktopPushNotifications>, setting});
    table.Add({"phone language", "NAME", "the system's language", SetLanguage, setting});
    table.Add({"phone ad-consent", "ask|given|refused", "the answer to the advertising consent; given at the start",
               SetAdConsent, setting});
    table.Add(
        {"phone ad-fill", "on|off", "whether the advertiser has a video to load; on at the start", SetAdFill, setting});
    table.Add({"phone ad-late-reward", "on|off",
               "whether a watched video's reward comes after its close; off at the start",
               Switch<&DesktopRewardedAds::rewardAfterClose, DesktopRewardedAds>, setting});
    table.Add({"phone opener", "PROGRAM|none",
               "the program that is handed each link, as xdg-open is in a window; none, the start, only records them",
               SetOpener, setting});
    table.Add({"phone answer", "CHOICE", "answers the phone's next sheet unseen, by its English words", Answer,
               Command::Kind::Anytime});
    table.Add({"expect-link", "TEXT", "a link that holds this text was opened", ExpectLink});
    table.Add({"expect-shared", "TEXT", "a text that holds this one was shared", ExpectShared});
    table.Add({"expect-buzz", "", "the phone has vibrated since the last time", ExpectBuzz});
}

} // namespace drive
