/*
 * Splits a text into lines, copies a paragraph for each and turns marked addresses into taps.
 * AddressIn finds the address and LinkTo attaches it; EulaDialog uses LinkTo by itself for its
 * rows.
 */
#include "shell/dialogs/LicenceDialog.h"

#include "engine/format/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/Links.h"
#include "shell/GameObjectEx.h"

namespace KorvelithGo::LicenceDialog {
namespace {

constexpr std::string_view linkStart = "<a>", linkEnd = "</a>";

// With linkStart, three characters long, at 4 and linkEnd at 12, the result is the five characters
// from 7. Only the first of each marker counts, and a missing or reversed pair gives none.
std::optional<std::string> AddressIn(const std::string& line) {
    const size_t start = line.find(linkStart), end = line.find(linkEnd);
    if (start == line.npos || end == line.npos || end < start) return std::nullopt;
    return line.substr(start + linkStart.size(), end - start - linkStart.size());
}

} // namespace

void fillRtfContent(const std::string& text, const Template& paragraph, GameObject& container) {
    GameObjectEx::ClearChildren(container);
    for (std::string line : strings::Split(text, "\n")) {
        GameObject& row = paragraph.Instantiate(&container);
        if (const std::optional<std::string> address = AddressIn(line)) {
            const bool opens = phone::Links::CanOpen(*address);
            // The address was read before this, as the markers go here. They are dropped even when
            // the link cannot be opened.
            line = strings::Replace(strings::Replace(line, linkStart, opens ? "<color=#0000ff>" : ""), linkEnd,
                                    opens ? "</color>" : "");
            LinkTo(row, *address);
        }
        row.FindInChildren<Text>()->SetText(std::move(line));
    }
}

// The listener holds its own copy of the address, since it outlives this call. Every call adds
// another listener, so link an object once.
void LinkTo(GameObject& object, const std::string& address) {
    if (!phone::Links::CanOpen(address)) return;
    object.FindInChildren<Graphic>()->rayTarget = true;
    object.GetOrAdd<Button>().onClick.AddListener([address] { phone::Get<phone::Links>().Open(address); });
}

} // namespace KorvelithGo::LicenceDialog
