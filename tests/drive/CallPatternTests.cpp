/*
 * Checks which recorded calls a pattern picks, by method name and by a piece of JSON sought in the
 * arguments.
 */
#include "tools/drive/core/CallPattern.h"
#include "tools/drive/core/Failure.h"

#include <gtest/gtest.h>

namespace drive {
namespace {

TEST(CallPattern, MatchesByNameAndByWhatTheArgumentsHold) {
    // Names match whole, with or without the service. Objects may leave keys out, and 2.0 equals
    // 2, but lists compare by position: [{"count": 2}] fails because "shop" comes first. A missing
    // key is not null.
    const struct {
        const char *name, *json;
        bool matches;
    } cases[] = {
        {"ItemService.buy", "", true},
        {"buy", R"({"type": "LURE"})", true},
        {"buy", R"(["shop", {"count": 2.0}])", true},
        {"buy", R"("LURE")", true},
        {"uy", "", false},
        {"MapService.buy", "", false},
        {"buy", R"({"type": "LURE", "count": 3})", false},
        {"buy", R"({"price": null})", false},
        {"buy", R"([{"count": 2}])", false},
        {"buy", R"(["shop", {}, 1])", false},
    };
    for (const auto& [name, json, matches] : cases)
        EXPECT_EQ(CallPattern(name, json).Matches("ItemService.buy", R"(["shop", {"type": "LURE", "count": 2}])"),
                  matches)
            << name << " " << json;
    EXPECT_THROW(CallPattern("buy", "{count: 2}"), Failure);
}

} // namespace
} // namespace drive
