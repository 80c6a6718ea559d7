/*
 * Checks AddressTable by running the same operations on a std::map and comparing the two. Random
 * inserts, overwrites and erases cover growth and collisions, eraseIf is compared with a filtering
 * loop, and a null key must leave the table empty. Fixed seeds repeat the same engine output on
 * each run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "board/AddressTable.h"

namespace {

// The table never reads what a key points to, so made-up addresses serve; a
// small pool of them makes the table's runs collide and wrap.
const void* key(uintptr_t n) {
    return reinterpret_cast<const void*>(0x10000 + 16 * n);
}

// The keys argument must cover the whole pool the caller drew from, so that leftover entries in
// the table are found as well as missing ones.
void expectSame(const AddressTable<int>& table, const std::map<const void*, int>& reference, uintptr_t keys) {
    ASSERT_EQ(table.size(), reference.size());
    for (uintptr_t n = 0; n < keys; ++n) {
        auto found = reference.find(key(n));
        const int* value = table.find(key(n));
        if (found == reference.end()) {
            EXPECT_EQ(value, nullptr) << n;
        } else {
            ASSERT_NE(value, nullptr) << n;
            EXPECT_EQ(*value, found->second) << n;
        }
    }
}

TEST(AddressTable, AgreesWithAMapThroughRandomInsertsAndErases) {
    std::mt19937 random(5);
    AddressTable<int> table;
    std::map<const void*, int> reference;
    for (int step = 0; step < 20000; ++step) {
        // The first 10000 steps draw from 40 keys, so overwrites and erases of present keys are
        // frequent; then 400 keys make the table grow.
        const void* k = key(random() % (step < 10000 ? 40 : 400));
        if (random() % 3 == 0) {
            table.erase(k);
            reference.erase(k);
        } else {
            int value = static_cast<int>(random() % 1000);
            table.insert(k, value);
            reference[k] = value;
        }
        ASSERT_EQ(table.size(), reference.size()) << "step " << step;
    }
    expectSame(table, reference, 400);
}

TEST(AddressTable, EraseIfDropsExactlyTheEntriesItIsAskedTo) {
    std::mt19937 random(9);
    for (int round = 0; round < 20; ++round) {
        AddressTable<int> table;
        std::map<const void*, int> reference;
        for (int n = 0; n < 300; ++n) {
            const void* k = key(random() % 500);
            table.insert(k, n);
            reference[k] = n;
        }
        table.eraseIf([](const void*, int value) { return value % 3 == 0; });
        // The iterator moves on only when nothing is erased, because map::erase already returns
        // the next one.
        for (auto it = reference.begin(); it != reference.end();)
            it = it->second % 3 == 0 ? reference.erase(it) : std::next(it);
        expectSame(table, reference, 500);
    }
}

TEST(AddressTable, NullIsNeverAKey) {
    AddressTable<int> table;
    table.insert(nullptr, 1);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(nullptr), nullptr);
    table.erase(key(1));
    EXPECT_EQ(table.size(), 0u);
}

}  // namespace
