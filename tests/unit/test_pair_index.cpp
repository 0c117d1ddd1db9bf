/*
 * Runs PairIndex side by side with std::unordered_map through the same random operations and
 * demands the same answers after each step. A last pass looks up every candidate key in both, then
 * the index is cleared. A separate test covers key 0, which the index refuses.
 */
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "platform/physics/PairIndex.h"

namespace {

// Random inserts, overwrites and erases against the standard map, with keys crowded into few
// home slots so that probe runs wrap around the table's end and erases shift members back.
TEST(PairIndex, AgreesWithStandardMapThroughGrowthAndErases) {
    ql::PairIndex index;
    std::unordered_map<uint64_t, uint32_t> model;
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(11);
    std::vector<uint64_t> keys;
    // Makes 40 × 30 = 1200 keys with a in the high half and b in the low half; a = 1, b = 2 gives
    // 0x100000002. As a starts at 1, no key is 0.
    for (uint64_t a = 1; a <= 40; ++a)
        for (uint64_t b = a + 1; b <= a + 30; ++b) keys.push_back((a << 32) | b);
    for (int step = 0; step < 60000; ++step) {
        const uint64_t key = keys[random() % keys.size()];
        const uint32_t value = static_cast<uint32_t>(random());
        switch (random() % 4) {
            case 0:
            case 1: {
                auto [slot, added] = index.Insert(key, value);
                // try_emplace keeps the value of a key that is already there, so the index must
                // likewise return the old value and not overwrite it.
                auto [it, modelAdded] = model.try_emplace(key, value);
                ASSERT_EQ(added, modelAdded);
                ASSERT_EQ(*slot, it->second);
                break;
            }
            case 2:
                if (uint32_t* v = index.Find(key)) {
                    *v = value;
                    model[key] = value;
                }
                break;
            default:
                // The key is often absent here; erasing it must then leave the size unchanged,
                // which the check after the switch confirms.
                index.Erase(key);
                model.erase(key);
        }
        ASSERT_EQ(index.size(), model.size());
    }
    for (uint64_t key : keys) {
        const auto it = model.find(key);
        const uint32_t* v = index.Find(key);
        ASSERT_EQ(v != nullptr, it != model.end()) << key;
        if (v) {
            EXPECT_EQ(*v, it->second);
        }
    }
    index.Clear();
    EXPECT_EQ(index.size(), 0u);
    EXPECT_FALSE(index.Contains(keys[0]));
}

TEST(PairIndex, KeyZeroIsNeverStored) {
    ql::PairIndex index;
    // Insert reports that nothing was added, and the lookup, erase and size below must agree that
    // key 0 has no entry.
    EXPECT_FALSE(index.Insert(0, 5).second);
    EXPECT_FALSE(index.Contains(0));
    index.Erase(0);
    EXPECT_EQ(index.size(), 0u);
}

}  // namespace
