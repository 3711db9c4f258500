/*
 * Fixes the exact bytes of records whose parts are absent, empty or kept off the wire. Expected
 * bytes are written with spaces for reading and passed through FromHex and ToHex, which brings
 * them into the form that Hex gives for a serialized value.
 */
#include "protocol/Hex.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FCreadexEntry.h"
#include "protocol/messages/FUpdateRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using testing::EndsWith;

// Binding a reference does not read the object, so the order in which globals are constructed does
// not matter here.
const SerializerContext& portal = SerializerContext::PORTAL;

std::string Hex(const WireValue& value) {
    return ToHex(portal.Serialize(value));
}

TEST(RecordBytes, AbsentPartsAreSingleZeroBytes) {
    auto stop = New<FBuilding>();
    stop->coords = New<GeoCoords>(0, 0);
    // Zero coordinates are zero bytes too, so nothing after the leading 50 differs from zero.
    EXPECT_EQ(Hex(stop), ToHex(FromHex("50 00 00 00 00 00 00000000000000000000000000000000 00 0000000000000000 0000 00 "
                                       "0000")));

    FUpdateRequest refresh;
    refresh.clientRequest = New<FClientRequest>();
    refresh.clientRequest->coordsWithAccuracy = GeoCoordsWithAccuracy::UNKNOWN;
    EXPECT_THAT(Hex(New<FUpdateRequest>(refresh)), EndsWith("0000000000000000000000"));
    refresh.updateBuildingType = BuildingType::ARENA;
    // Setting the type replaces the last zero byte by three bytes, 180001. Comparing just the ends
    // leaves the earlier fields out of the test.
    EXPECT_THAT(Hex(New<FUpdateRequest>(refresh)), EndsWith("00000000000000000000180001"));
}

TEST(RecordBytes, ABestiaryChainIsAbsentOrAListEvenWhenEmpty) {
    FCreadexEntry entry;
    const std::string before = "67 00000000 ", after = " 0000 00 00 0000 00 00000000";
    // No chain is written as 00, an empty chain as 0D 0000. The bytes around it are the same in
    // both cases, and reading must keep the two apart.
    for (const auto& [chain, hex] : {std::pair{std::optional<std::vector<Ptr<FCreadexChain>>>(), "00"},
                                     {std::vector<Ptr<FCreadexChain>>{}, "0D 0000"}}) {
        entry.chain = chain;
        const std::string bytes = ToHex(FromHex(before + hex + after));
        EXPECT_EQ(Hex(New<FCreadexEntry>(entry)), bytes);
        const auto read = portal.Deserialize(FromHex(bytes)).As<Ptr<FCreadexEntry>>();
        EXPECT_EQ(read->chain.has_value(), chain.has_value());
    }
}

TEST(RecordBytes, AChestsMarkStaysOnTheClient) {
    auto chest = New<FChest>();
    chest->coords = New<GeoCoords>(1, 2);
    const std::string unmarked = Hex(chest);
    // The marked chest must give the same bytes as before, and reading them must give an unmarked
    // one.
    chest->skip = true;
    EXPECT_EQ(Hex(chest), unmarked);
    EXPECT_FALSE(portal.Deserialize(FromHex(unmarked)).As<Ptr<FChest>>()->skip);
}

} // namespace
} // namespace KorvelithGo
