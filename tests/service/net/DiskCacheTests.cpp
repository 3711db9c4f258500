/*
 * Checks that a disk cache stays within its byte limit by dropping the least recently used entry.
 */
#include "engine/net/DiskCache.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DiskCache, KeepsTheRecentlyUsedWithinItsRoomAndItsFolder) {
    const support::ScratchFolder scratch;
    const DiskCache cache(scratch.path / "bundles", 25);
    const Bytes ten(10, 7);
    cache.Write("../a", ten);
    cache.Write("b", ten);
    EXPECT_FALSE(Files::Exists(scratch.path / "a"));
    // This read also makes "../a" the more recent, so when "c" would bring 30 bytes into a room of
    // 25, "b" goes.
    EXPECT_EQ(cache.Read("../a"), ten);

    cache.Write("c", ten);
    cache.Write("oversized", Bytes(26));
    EXPECT_FALSE(cache.Read("b") || cache.Read("oversized"));
    EXPECT_TRUE(cache.Read("../a") && cache.Read("c"));

    cache.Evict("c");
    EXPECT_FALSE(cache.Read("c"));
}
