/*
 * Calls handlers by their wire names through a dispatcher whose context is a plain string.
 * Handlers write into that string, so a test can see both that one ran and what arguments it
 * received. Accepted calls give back a boxed result, and refused ones throw an error whose reason
 * the fixture extracts for comparison.
 */
#include "sandbox/Dispatcher.h"

#include "protocol/CallArguments.h"
#include "protocol/messages/FChest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using Reason = sandbox::DispatchError::Reason;

struct DispatcherTest : testing::Test {
    DispatcherTest() {
        dispatcher.On(Methods::ItemService::DiscardItems, [](std::string& seen, ItemType type, int count) {
            seen = fmt::format("{} {}", type, count);
            return true;
        });
        // Returns nothing, unlike the handler above, so its boxed result has to be null.
        dispatcher.On(Methods::MapService::StartOpeningChest,
                      [](std::string& seen, const Ptr<FChest>& chest) { seen = chest->id; });
    }

    WireValue Invoke(const char* service, const char* method, std::vector<WireValue> arguments) {
        return dispatcher.Invoke(context, service, method, CallArguments{std::move(arguments)}.ToArray());
    }

    // Gives the reason of a refusal, or nullopt if the call went through. Other exceptions are not
    // caught and fail the test.
    std::optional<Reason> Refusal(const char* service, const char* method, std::vector<WireValue> arguments) {
        try {
            Invoke(service, method, std::move(arguments));
        } catch (const sandbox::DispatchError& error) {
            return error.reason;
        }
        return std::nullopt;
    }

    sandbox::Dispatcher<std::string> dispatcher;
    std::string context;
};

TEST_F(DispatcherTest, HandsTypedArgumentsToTheHandlerAndBoxesItsResult) {
    EXPECT_TRUE(Invoke("ItemService", "discardItems", {ItemType::LURE, 3}).As<bool>());
    EXPECT_EQ(context, "LURE 3");
    EXPECT_TRUE(Invoke("MapService", "startOpeningChest", {New<FChest>()}).IsNull());
}

TEST_F(DispatcherTest, RefusesWhatTheSchemaDoesNotAllow) {
    EXPECT_EQ(Refusal("ItemService", "discardItems", {ItemType::LURE}), Reason::BadArguments);
    // The count must be exactly an int: a 64-bit 3 is refused although its value would fit.
    EXPECT_EQ(Refusal("ItemService", "discardItems", {ItemType::LURE, std::int64_t(3)}), Reason::BadArguments);
    EXPECT_EQ(Refusal("MapService", "startOpeningChest", {nullptr}), Reason::BadArguments);
    // Names are case-sensitive. The first spelling is known but has no handler here, while the
    // second is not known at all.
    EXPECT_EQ(Refusal("DevModeService", "AddRunes", {}), Reason::NoHandler);
    EXPECT_EQ(Refusal("DevModeService", "addRunes", {}), Reason::UnknownMethod);
    // A handler that ran would have written here, so none was reached by a refused call.
    EXPECT_EQ(context, "");
}

} // namespace
} // namespace KorvelithGo
