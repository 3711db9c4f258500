/*
 * Fixes the stored form of saved values byte for byte, so that values already saved can still be
 * loaded after a change to the code. A SavableValue writes itself to Settings under its key as
 * Base64 text, and a new object with the same key reads it back. The tests go through both
 * directions, then feed in damaged text and expect the default.
 */
#include "engine/format/Crypto.h"
#include "tests/support/SceneTest.h"
#include "util/Prelude.h"
#include "util/SavableValue.h"

namespace KorvelithGo {

enum class SampleOrder { First, Second };

// This stands outside the unnamed namespace because a template can be specialised only in a
// namespace that encloses it. The class name becomes part of the stored bytes, and the count makes
// 0 and 1 the valid values.
template <>
struct StoredEnum<SampleOrder> {
    static constexpr std::string_view className = "Order";
    static constexpr int count = 2;
};

namespace {

using namespace testing;
using StoredValue = support::SceneTest;

std::string Hex(std::string_view text) {
    return crypto::ToHex(AsBytes(text));
}

/// What is stored for `value`, between the stream's header and its end; and it must load back.
template <class T>
std::string StoredRoot(const T& value) {
    SavableValue<T>("key", T()).SetValue(value);
    // A second object is built so that the value comes from Settings and not from the memory of
    // the first.
    EXPECT_EQ(SavableValue<T>("key", T()).Value(), value);
    const std::string stream = crypto::ToHex(crypto::FromBase64(Settings::GetString("key")).value());
    // Without this the next type would find the previous type's bytes under the same key.
    Settings::DeleteKey("key");
    const std::string header = "0001000000ffffffff0100000000000000";
    EXPECT_THAT(stream, AllOf(StartsWith(header), EndsWith("0b")));
    // The 2 taken off at the end is the closing byte 0b, which is two hex digits long.
    return stream.substr(header.size(), stream.size() - header.size() - 2);
}

TEST_F(StoredValue, EachTypeHasItsExactBytes) {
    // Names are preceded by their length, here 07 for the seven letters of m_value.
    const std::string member = "0100000007" + Hex("m_value") + "00";
    EXPECT_EQ(StoredRoot(true), "04010000000e" + Hex("System.Boolean") + member + "0101");
    // Numbers are stored lowest byte first: -2 is fffffffe and appears as feffffff.
    EXPECT_EQ(StoredRoot(-2), "04010000000c" + Hex("System.Int32") + member + "08feffffff");
    EXPECT_EQ(StoredRoot(int64_t(1) << 32), "04010000000c" + Hex("System.Int64") + member + "090000000001000000");
    EXPECT_EQ(StoredRoot(0.5f), "04010000000d" + Hex("System.Single") + member + "0b0000003f");
    EXPECT_EQ(StoredRoot(std::string()), "060100000000");
    // A length above 127 takes two bytes, seven bits in each with the low ones first: 200 is 72 +
    // 128, giving 48 with the top bit set, c8, and then 01.
    EXPECT_EQ(StoredRoot(std::string(200, 'x')), "0601000000c801" + Hex(std::string(200, 'x')));
    EXPECT_THAT(StoredRoot(SampleOrder::Second),
                AllOf(StartsWith("0c02000000"), EndsWith("050100000005" + Hex("Order") + "0100000007" + Hex("value__") +
                                                         "00080200000001000000")));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(StoredValue, TrueIsStoredAsTheFiftyThreeBytesOfTheStream) {
    // Building the object is enough to write the default; the temporary is gone before the text is
    // read.
    SavableValue<bool>("flag", true);
    const std::string text = Settings::GetString("flag");
    // 53 bytes make 17 groups of three and two left over, so 18 groups of four characters, 72 in
    // all, with one padding sign.
    EXPECT_EQ(text.size(), 72);
    EXPECT_THAT(text, AllOf(EndsWith("="), Not(EndsWith("=="))));
    EXPECT_EQ(crypto::ToHex(crypto::FromBase64(text).value()), "0001000000ffffffff010000000000000004010000000e" +
                                                                   Hex("System.Boolean") + "0100000007" +
                                                                   Hex("m_value") + "0001010b");
}

TEST_F(StoredValue, EveryWriteNotifiesAndALoadIsNoChange) {
    SavableValue<float> volume("volume", 1);
    EXPECT_TRUE(Settings::HasKey("volume"));
    int changes = 0;
    volume.OnChanged.AddListener([&] { ++changes; });
    volume.SetValue(0.5f);
    // Setting the same value again still notifies, and it moves 0.5 into the previous value as
    // well.
    volume.SetValue(0.5f);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(volume.PrevValue(), 0.5f);
    // The stored value is 0.5, yet after a load the previous value is the default, 1.
    EXPECT_EQ(SavableValue<float>("volume", 1).PrevValue(), 1);
    EXPECT_THAT([] { SavableValue<int>("", 0); },
                ThrowsMessage<std::invalid_argument>("empty playerPrefsPath in savebleValue"));
}

TEST_F(StoredValue, ADamagedValueIsReplacedByTheDefault) {
    const std::string good = StoredForm::EncodeEnum("Order", 0);
    // The first five are not Base64, of another type, one past the last value, below zero, and of
    // another class. The default is Second while the good text holds 0, so a text accepted by
    // mistake would show as First.
    std::vector<std::string> damaged{"not Base64", StoredForm::Encode(0), StoredForm::EncodeEnum("Order", 2),
                                     StoredForm::EncodeEnum("Order", -1), StoredForm::EncodeEnum("Other", 0)};
    // Cuts at multiples of four stay valid Base64, so these test a stream that ends early: 24
    // characters hold 18 bytes, one more than the header.
    for (const size_t length : {size_t(0), size_t(24), good.size() - 4})
        damaged.push_back(good.substr(0, length));

    for (const std::string& text : damaged) {
        Settings::SetString("order", text);
        // The first object warns and overwrites the bad text with the default; the second then
        // loads cleanly, which is why one warning is expected for two starts.
        for (int start = 0; start < 2; ++start)
            EXPECT_EQ(SavableValue("order", SampleOrder::Second).Value(), SampleOrder::Second) << text;
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1)) << text;
    }
}

} // namespace
} // namespace KorvelithGo
