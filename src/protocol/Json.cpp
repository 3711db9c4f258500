/*
 * Writes a wire value as JSON text. Write visits the content and picks the WriteContent overload
 * for its type; messages and collections call Write again for what they hold. Everything is
 * appended to one string, so the order of calls is the order of the output.
 */
#include "protocol/Json.h"

#include "protocol/encoding/ModifiedUtf8.h"

#include <fmt/format.h>

#include <cmath>

namespace KorvelithGo {
namespace {

/// Our JSON library refuses lone surrogates and widens floats, hence this writer.
class JsonWriter {
public:
    void Write(const WireValue& value) {
        std::visit([this](const auto& content) { WriteContent(content); }, value.Content());
    }

    std::string text;

private:
    void WriteContent(std::monostate) { text += "null"; }
    void WriteContent(std::integral auto number) { text += fmt::to_string(number); }
    void WriteContent(const std::string& string) { WriteString(string); }
    // An ordinal without a member becomes an empty string.
    void WriteContent(EnumMember member) { WriteString(MemberName(member.enumeration, member.ordinal)); }

    void WriteContent(std::floating_point auto number) {
        // JSON has no literals for NaN and the infinities, so they become strings.
        if (std::isnan(number)) return WriteString("NaN");
        if (std::isinf(number)) return WriteString(number > 0 ? "Infinity" : "-Infinity");
        // These are the shortest digits that read back as the same type: the float 0.1f gives 0.1,
        // where widening to double would give 0.10000000149011612.
        const std::string digits = fmt::to_string(number);
        text += digits;
        if (digits.find_first_of(".e") == std::string::npos) text += ".0"; // or -0 would be read as the integer 0
    }

    void WriteContent(const Ptr<FObject>& message) {
        std::vector<NamedValue> fields;
        message->ListFields(fields);
        text += R"({"$type":)";
        WriteString(message->ClassName());
        for (const auto& [name, value] : fields) {
            text += fmt::format(R"(,"{}":)", name);
            Write(value);
        }
        text += '}';
    }

    void WriteContent(const Ptr<Bytes>& bytes) {
        // The cast makes the byte 0xFF appear as -1.
        WriteArray(bytes->size(), [&](std::size_t position) { WriteContent(std::int8_t((*bytes)[position])); });
    }

    void WriteContent(const Ptr<WireCollection>& collection) {
        const std::vector<WireValue>& items = collection->items;
        if (!collection->IsMap())
            return WriteArray(items.size(), [&](std::size_t position) { Write(items[position]); });
        // Keys and values alternate in one flat list, so entry 1 is made of items 2 and 3.
        WriteArray(items.size() / 2, [&](std::size_t entry) {
            WriteArray(2, [&](std::size_t half) { Write(items[2 * entry + half]); });
        });
    }

    template <class WriteElement>
    void WriteArray(std::size_t size, WriteElement writeElement) {
        text += '[';
        for (std::size_t position = 0; position < size; ++position) {
            if (position > 0) text += ',';
            writeElement(position);
        }
        text += ']';
    }

    void WriteString(std::string_view rest) {
        text += '"';
        while (!rest.empty()) {
            // TakeCharacter shortens rest, so the difference in length from this copy tells how
            // many bytes the character took. Those bytes are copied unchanged when no escape is
            // needed.
            const std::string_view before = rest;
            const char32_t character = ModifiedUtf8::TakeCharacter(rest);
            if (NeedsEscape(character)) {
                text += fmt::format("\\u{:04x}", unsigned(character));
            } else {
                if (character == '"' || character == '\\') text += '\\';
                text += before.substr(0, before.size() - rest.size());
            }
        }
        text += '"';
    }

    /// What could steer a terminal or break the line, and what has no bytes of its own in UTF-8.
    static bool NeedsEscape(char32_t character) {
        const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
        // The Unicode line and paragraph separators, which some readers treat as line ends.
        const bool separator = character == 0x2028 || character == 0x2029;
        const bool surrogate = character >= 0xD800 && character < 0xE000;
        return control || separator || surrogate || character == 0xFFFD;
    }
};

} // namespace

std::string ToJson(const WireValue& value) {
    JsonWriter writer;
    writer.Write(value);
    // Returning a member would copy it without the explicit move.
    return std::move(writer.text);
}

} // namespace KorvelithGo
