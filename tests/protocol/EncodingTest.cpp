/*
 * Checks the wire format in both directions, mostly by comparing hex. Values are written with the
 * portal serializer and set against worked examples, then read and written again to show which
 * loose forms are accepted and how they are normalised. Bad input and values that cannot be sent
 * must fail with an exact message. The last tests cover the types around the format: boxed values,
 * the ordered map and the text of call arguments.
 */
#include "protocol/CallArguments.h"
#include "protocol/Hex.h"
#include "protocol/SerializerContext.h"
#include "protocol/encoding/FGameObjects.h"
#include "protocol/encoding/FInputStream.h"
#include "protocol/encoding/FOutputStream.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FItemCreatureGroup.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FWizardBattleRatingListRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using namespace std::string_literals;
using testing::StrEq;
using testing::ThrowsMessage;

const SerializerContext& portal = SerializerContext::PORTAL;

// The examples contain spaces and capitals to be readable. Passing them through bytes gives them
// the same form as ToHex's output, so that the strings can be compared.
std::string Tidy(std::string_view hex) {
    return ToHex(FromHex(hex));
}

// Reads a value and writes it again. The result equals the input only if the input was already in
// the form the writer uses.
std::string Recoded(std::string_view hex) {
    return ToHex(portal.Serialize(portal.Deserialize(FromHex(hex))));
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int done = 0; done < times; ++done)
        text += piece;
    return text;
}

// Makes a message and lets fill set its fields in place, so that a message can be written inside a
// table of examples.
template <class T, class Fill>
Ptr<T> Filled(Fill fill) {
    auto message = New<T>();
    fill(*message);
    return message;
}

TEST(Encoding, WritesAndReadsTheWorkedExamples) {
    // Each value opens with its class id, and numbers follow with the high byte first: 5 is 08,
    // then 00000005. A string's length counts encoded bytes, not characters. A zero character
    // takes two bytes, C080, and one beyond 16 bits is written as two surrogates of three bytes
    // each. So the long text has 11 + 2 + 10 = 23 bytes, or 0017.
    const std::vector<std::pair<WireValue, const char*>> examples{
        {nullptr, "00"},
        {true, "05 01"},
        {std::int16_t(-2), "07 FFFE"},
        {5, "08 00000005"},
        {std::int64_t(1), "09 0000000000000001"},
        {1.0f, "0A 3F800000"},
        {1.0, "0B 3FF0000000000000"},
        {"", "0C 0000"},
        {"A", "0C 0001 41"},
        {"\0"s, "0C 0002 C080"},
        {"long enough\0 for words"s, "0C 0017 6C6F6E6720656E6F756768 C080 20666F7220776F726473"},
        {"é", "0C 0002 C3A9"},
        {"€", "0C 0003 E282AC"},
        {"😀", "0C 0006 EDA0BD EDB880"},
        {std::vector<std::optional<int>>{1, std::nullopt}, "0D 0002 0800000001 00"},
        {OrderedSet<std::string>{"b", "a"}, "0E 0002 0C000162 0C000161"},
        {Bytes{7}, "03 01 0001 07"},
        {WireCollection{ClassId::PrimitiveArray, {1, 2}, ClassId::Int}, "03 03 0002 00000001 00000002"},
        {WireCollection{ClassId::ObjectArray, {"a", nullptr}, ClassId::String}, "02 0C 0002 0C000161 00"},
        {CallArguments{}.ToArray(), "02 04 0000"},
        {CallArguments{{"en"}}.ToArray(), "02 04 0001 0C0002656E"},
        {ItemType::BONUS_MACHINE, "20 0029"},
        {AllianceType::BLUE, "13 0001"},
        {CreatureType::MONSTER_DUNGEON_XMAS_4, "19 007F"},
        {CreatureType::MONSTER_EARTH_DEC_1, "19 010B"},
        {Filled<FUpdate>([](auto& update) { update.serverTime = 1; }), "AE 0000 0000000000000001"},
        {Filled<FServiceError>([](auto& error) { error.cause = "TRY_AGAIN_LATER"; }),
         "A1 0000 000F 5452595F414741494E5F4C41544552"},
        {Filled<AuthData>([](auto& proof) { proof.profileId = "d"; }), "30 0000 00 000164 00"},
        {New<FItemCreatureGroup>(), "7C 00 00 00 00 00 00000000"},
        {Filled<FItemCreatureGroup>([](auto& lot) { lot.items = {{{ItemType::LURE, 1}}}; }),
         "7C 00 00 00 00 0F 0001 0003 00000001 00000000"},
        {Filled<FWizardBattleRatingListRecord>([](auto& row) {
             // Two distinct numbers show the order of the fields: level comes right after the
             // class id, battleCount only after a two-byte and two four-byte fields.
             row.level = 1;
             row.battleCount = 2;
         }),
         "BA 00000001 0000 00000000 00000000  00000002 00000000 00000000"},
    };
    for (const auto& [value, hex] : examples) {
        EXPECT_EQ(ToHex(portal.Serialize(value)), Tidy(hex));
        EXPECT_EQ(Recoded(hex), Tidy(hex));
        // The ids above Any (04) up to String (0C) are the plain values, from bool to string. Only
        // these are also compared after reading; the others are checked through their bytes.
        if (value.GetClassId() <= ClassId::String && value.GetClassId() > ClassId::Any) {
            EXPECT_TRUE(portal.Deserialize(FromHex(hex)).Equals(value)) << hex;
        }
    }
}

/// The forms of a field, which no value of its own shows: the class is known to both sides.
TEST(Encoding, WritesAndReadsTheFormsOfFields) {
    const OrderedMap<std::string, int> map{{"a", 1}};
    const auto written = [](auto write) {
        FOutputStream stream;
        write(stream);
        return ToHex(stream.TakeBytes());
    };
    // A static field has no class id and starts with the count, here 0001. The dynamic form below
    // puts 0F in front, or a lone 00 when the value is absent.
    EXPECT_EQ(written([&](auto& out) { out.WriteStatic(map); }), Tidy("0001 0001 61 00000001"));
    EXPECT_EQ(written([&](auto& out) { out.WriteDynamic(std::optional(map)); }), Tidy("0F 0001 0001 61 00000001"));
    EXPECT_EQ(written([&](auto& out) { out.WriteDynamic(std::optional<decltype(map)>()); }), "00");
    EXPECT_EQ(written([](auto& out) { out.WriteDynamic(std::optional(5)); }), Tidy("08 00000005"));
    // The top bit marks a four-byte length, which leaves 31 bits for the number: 7FFFFFFF is
    // written as FFFFFFFF, and one more no longer fits.
    EXPECT_EQ(written([](auto& out) { out.WriteLength(0x7FFF'FFFF); }), "ffffffff");
    EXPECT_THROW(written([](auto& out) { out.WriteLength(0x8000'0000); }), WireError);

    // Both sides know the field's class, so a byte other than 00 just says that the value is
    // present; it need not be 0F.
    for (const std::string presence : {"0F", "01", "FF"}) {
        std::optional<OrderedMap<std::string, int>> read;
        const Bytes bytes = FromHex(presence + "0001 0001 61 00000001");
        FInputStream(bytes).ReadDynamic(read);
        EXPECT_TRUE(read && SameValue(*read, map)) << presence;
    }
}

TEST(Registry, NamesEachIdAsItsSignedByte) {
    using FGameObjects::FindClassById;
    EXPECT_EQ(FindClassById(ClassId::String).name, "string");
    EXPECT_EQ(FindClassById(ClassId(0xC1)).name, "Tile");
    EXPECT_EQ(FindClassById(ClassId(0x95)).name, "FPurchaseResult");
    EXPECT_EQ(FindClassById(ClassId(0xC0)).members.size(), 17U); // RewardedVideoStatus
    EXPECT_THAT([] { FindClassById(ClassId(1)); }, ThrowsMessage<WireError>(StrEq("unknown classId: 1")));
    // Ids are bytes, but the message shows them signed: FF is 255 - 256 = -1.
    EXPECT_THAT([] { FindClassById(ClassId(0xFF)); }, ThrowsMessage<WireError>(StrEq("unknown classId: -1")));
}

TEST(Encoding, AcceptsLooseFormsAndKeepsWhatMatters) {
    // Each input is paired with what it becomes when written again, with nullptr for no change. A
    // bool of 02 turns into 01, bytes after a complete value are dropped, and a long-form length
    // of 1 shrinks to 0001. The overlong C181 is read as the letter 41. A set keeps the first of
    // equal entries. The map with id 10 comes back sorted by key with NaN first, whereas the one
    // with id 0F keeps its order.
    const std::pair<const char*, const char*> cases[]{
        {"05 02", "05 01"},
        {"08 00000005 FF", "08 00000005"},
        {"0D 80000001 00", "0D 0001 00"},
        {"0C 0003 00 C181", "0C 0003 C080 41"},
        {"7C 00 00 00 00 63 0000 00000000", "7C 00 00 00 00 0F 0000 00000000"},
        {"0E 0003 0501 0500 0501", "0E 0002 0501 0500"},
        {"10 0003 0A40000000 00 0A7FC00000 00 0A3F800000 00", "10 0003 0A7FC00000 00 0A3F800000 00 0A40000000 00"},
        // Unchanged: a signalling NaN, -0, surrogates alone or the wrong way round, a map's order, equal byte arrays.
        {"0A 7F800001", nullptr},
        {"0B 8000000000000000", nullptr},
        {"0C 000A EDB880 EDA0BD 41 EDA0BD", nullptr},
        {"0F 0002 0602 00 0601 00", nullptr},
        {"0E 0002 0301000107 0301000107", nullptr},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(Recoded(input), Tidy(output ? output : input));
}

TEST(Encoding, RefusesBadInputWithItsReason) {
    // One whole map entry; two copies after a count of 2 give the same key twice.
    const std::string tileEntry = "00 00000001 00000002 0000000F  0000 0000000000000000";
    // Positions in malformed text count from its first byte, after the length. A bad pair reports
    // the place behind it, so C3 41 gives 2; a bad group of three reports its last byte, so 41 E2
    // 82 41 gives 3. The ordinal 010C is one above 010B, which the worked examples accept. The
    // last two inputs nest 100,000 levels deep, and the limit of 64 stops them before recursion
    // could exhaust the stack.
    const std::pair<std::string, const char*> cases[]{
        {"", "unexpected end of data"},
        {"0C 0002 C3", "unexpected end of data"},
        {"0C 0001 C3", "malformed input: partial character at end"},
        {"0C 0002 C341", "malformed input around byte 2"},
        {"0C 0004 41 E28241", "malformed input around byte 3"},
        {"0C 0001 80", "malformed input around byte 0"},
        {"0C 0004 F09F9880", "malformed input around byte 0"},
        {"01", "unknown classId: 1"},
        {"C2", "unknown classId: -62"},
        {"03 08", "Wrong id: 8"},
        {"04", "Can't instantiate FObject of class: any"},
        {"4B", "Can't instantiate FObject of class: FBaseItemUpdate"},
        {"19 010C", "Bad ordinal for enum Gen.CreatureType ordinal: 268"},
        {"A7 13 FFFF", "Bad ordinal for enum Gen.AllianceType ordinal: -1"},
        {"A7 20 0001", "invalid cast from ItemType to AllianceType"},
        {"AE 0001 86 00000001", "invalid cast from FLootItemExp to FBaseItemUpdate"},
        {"50 3E", "invalid cast from FArena to FAltar"},
        {"02 0C 0001 0501", "invalid cast from bool to string"},
        {"02 08 0001 00", "invalid cast from null to int"},
        {"0F 0002 0501 00 0502 00", "duplicate key in a map"},
        {"52 0002" + tileEntry + tileEntry, "duplicate key in a map"},
        {"0D FFFFFFFF", "unexpected end of data"},
        {"03 04 FFFFFFFF", "unexpected end of data"},
        {Repeated("0D0001", 100'000), "values nested more than 64 deep"},
        {Repeated("A10001", 100'000), "values nested more than 64 deep"},
    };
    for (const auto& [hex, reason] : cases) {
        // The message is cut to 60 characters because the nested inputs are 600,000 long.
        EXPECT_THAT([&] { portal.Deserialize(FromHex(hex)); }, ThrowsMessage<WireError>(StrEq(reason)))
            << hex.substr(0, 60);
    }
}

TEST(Encoding, RefusesToWriteWhatCannotTravel) {
    // 65535 is the most a two-byte length can hold; with the class id and the length itself that
    // makes 1 + 2 + 65535 = 65538 bytes.
    EXPECT_EQ(portal.Serialize(std::string(65535, 'a')).size(), 65538U);
    // The limit applies to encoded bytes: 21846 euro signs of three bytes each come to 65538. The
    // new building fails for another reason, a field without a class id that has no way to say it
    // is null.
    const std::pair<WireValue, const char*> cases[]{
        {std::string(65536, 'a'), "encoded string too long: 65536 bytes"},
        {Repeated("€", 21846), "encoded string too long: 65538 bytes"},
        {New<FBuilding>(), "Static object can't be null"},
    };
    for (const auto& [value, reason] : cases)
        EXPECT_THAT([&] { portal.Serialize(value); }, ThrowsMessage<WireError>(StrEq(reason)));
}

TEST(Encoding, WritesBytesThatAreNoTextAsReplacementCharacters) {
    // Every byte that fits no character gets a replacement of its own, three bytes long, so the
    // length is 1 + 3 * 3 = 10, or 000A.
    EXPECT_EQ(ToHex(portal.Serialize("a\xFF\xF0\x9F")), Tidy("0C 000A 61 EFBFBD EFBFBD EFBFBD"));
}

TEST(Encoding, LengthsTakeTheLongFormFrom32768) {
    for (const auto& [length, hex] : {std::pair{32767U, "7fff"}, {32768U, "80008000"}, {65536U, "80010000"}}) {
        const Bytes encoded = portal.Serialize(Bytes(length));
        // Cuts off the two leading id bytes and the content at the end, which leaves just the
        // length: two bytes up to 32767, and from 32768 four bytes with the top bit set.
        EXPECT_EQ(ToHex(std::span(encoded).subspan(2, encoded.size() - 2 - length)), hex);
        EXPECT_EQ(portal.Deserialize(encoded).As<Bytes>().size(), length);
    }
}

TEST(WireValue, IsTakenOnlyAsItsOwnClass) {
    EXPECT_EQ(WireValue(5).As<int>(), 5);
    // Numbers are not converted, not even to a wider type that could hold them.
    EXPECT_THROW(WireValue(5).As<std::int64_t>(), WireError);
    EXPECT_THROW(WireValue(AllianceType::RED).As<ItemType>(), WireError);
    EXPECT_THROW(WireValue().As<bool>(), WireError);
    // Null is accepted where the type can express absence, such as an optional or a Ptr; a plain
    // bool above refuses it.
    EXPECT_EQ(WireValue().As<std::optional<std::int64_t>>(), std::nullopt);
    EXPECT_FALSE(WireValue().As<Ptr<FUpdate>>());
    // A message can be taken as its base class but not as an unrelated one.
    EXPECT_TRUE(WireValue(New<FBuilding>()).As<Ptr<FBaseItemUpdate>>());
    EXPECT_THROW(WireValue(New<FBuilding>()).As<Ptr<FUpdate>>(), WireError);
    EXPECT_THROW(WireValue(OrderedSet<std::string>{"a"}).As<std::vector<std::string>>(), WireError);
    // Taking null as a Ptr succeeds; it is the use of the empty pointer that throws.
    EXPECT_THROW(WireValue().As<Ptr<FUpdate>>()->items.clear(), AbsentError);
}

TEST(OrderedMap, KeepsTheOrderOfInsertionAcrossEdits) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Erasing gives up the key's place, so c goes to the end when it is set again. Changing a in
    // place keeps its position, and 2 + 10 gives 12.
    EXPECT_TRUE(map.erase("c"));
    map["c"] = 4;
    map["a"] += 10;
    EXPECT_THAT(map, testing::ElementsAre(std::pair("a"s, 12), std::pair("b"s, 3), std::pair("c"s, 4)));
    EXPECT_EQ(map.at("b"), 3);
    // Unlike the brackets, at does not add a missing key.
    EXPECT_THROW(map.at("d"), std::out_of_range);
}

TEST(CallArguments, TextMasksSecretsAndLeavesListsClosed) {
    // Bit i of the mask hides argument i, counted from the lowest: 0b110 covers the second and
    // third. The hash becomes ***, while the null is still shown as null, since there is nothing
    // to hide. A list appears only as the word, without its contents.
    const CallArguments arguments{{"id", "hash", nullptr, ItemType::LURE, true, std::vector{"a"s}}, 0b110};
    EXPECT_EQ(arguments.ToString(), "{id,***,null,LURE,True,list}");
}

} // namespace
} // namespace KorvelithGo
