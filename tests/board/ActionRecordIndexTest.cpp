/*
 * Runs ActionRecordIndex beside a std::map through the same random inserts and erases and compares
 * the two, then checks that null never gets in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "board/ActionRecordIndex.h"

namespace {

// The index never reads a record, so made-up addresses serve as keys; a
// small pool of them makes the table's runs collide and wrap.
const GameBoardActionDataSet* key(uintptr_t n) {
    // Starting above zero keeps every key distinct from null, and the step of 16 spaces them like
    // aligned objects.
    return reinterpret_cast<const GameBoardActionDataSet*>(0x10000 + 16 * n);
}

TEST(ActionRecordIndex, AgreesWithAMapThroughRandomInsertsAndErases) {
    std::mt19937 random(5);
    ActionRecordIndex index;
    std::map<const GameBoardActionDataSet*, int> reference;
    for (int step = 0; step < 20000; ++step) {
        // Forty keys at first force many repeats, then 400 make the table grow.
        const GameBoardActionDataSet* k = key(random() % (step < 10000 ? 40 : 400));
        if (random() % 3 == 0) {
            // The key is often absent, and erasing it must then change nothing.
            index.erase(k);
            reference.erase(k);
        } else {
            int list = static_cast<int>(random() % 6);
            // Inserting a key that is already there replaces its list and must not raise the size.
            index.insert(k, {list, {}});
            reference[k] = list;
        }
        ASSERT_EQ(index.size(), reference.size()) << "step " << step;
    }
    for (uintptr_t n = 0; n < 400; ++n) {
        auto found = reference.find(key(n));
        const ActionRecordIndex::Place* place = index.find(key(n));
        if (found == reference.end()) {
            EXPECT_EQ(place, nullptr) << n;
        } else {
            ASSERT_NE(place, nullptr) << n;
            EXPECT_EQ(place->list, found->second) << n;
        }
    }
}

TEST(ActionRecordIndex, NullIsNeverIndexed) {
    ActionRecordIndex index;
    index.insert(nullptr, {1, {}});
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.find(nullptr), nullptr);
    index.erase(key(1));
    EXPECT_EQ(index.size(), 0u);
}

}  // namespace
