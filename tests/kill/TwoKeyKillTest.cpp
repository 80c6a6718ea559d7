/*
 * Kills a child while it saves batches of 50 cells to an SQLite database, then reopens the
 * database and checks that all the cells hold the same batch. Cell 0 names the batch found, and
 * the others are compared with it, so a half-saved batch shows as a difference. The database lives
 * through all rounds and is removed before the first and after the last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/kill/KilledWriter.h"
#include "zubCore/component/storage/KVStorage2D.h"
#include "zubCore/component/storage/SQLite.h"

namespace {

namespace fs = std::filesystem;
using qz::KVStorage2D;
using qz::SQLite;

constexpr int ROUNDS = 20;
constexpr unsigned MOST_BATCHES_PER_ROUND = 20;
// With about 2000 bytes a cell, one batch rewrites some 100 KB, which gives the kill time to land
// inside a save.
constexpr uint32_t CELLS = 50;
const std::string PADDING(2000, 'p');

std::string databasePath() {
    return eng::FileUtils::getInstance()->getWritablePath() + "killed-two-key.db";
}

std::string valueOf(unsigned batch) {
    return std::to_string(batch) + ":" + PADDING;
}

// In the child: one batch of every cell, saved in one go.
bool saveBatch(unsigned batch) {
    // Stays null in the parent, so each child opens its own connection after the fork; an SQLite
    // connection must not be carried across one.
    static std::unique_ptr<KVStorage2D> store;
    if (!store) store = std::make_unique<KVStorage2D>(std::make_shared<SQLite>(databasePath()), "batches");
    for (uint32_t cell = 0; cell < CELLS; ++cell) store->set(1, cell, valueOf(batch));
    return store->save();
}

TEST(KilledTwoKeyWriter, LeavesEveryCellFromOneBatchAndEveryAcknowledgedBatch) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Clears what an aborted earlier run left; a file that is not there is no error.
    fs::remove(databasePath());

    m3test::KilledWriter writer(random);
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const unsigned acknowledged = writer.runAndKill(saveBatch, MOST_BATCHES_PER_ROUND);
        ASSERT_GT(acknowledged, 0u) << "the writer did not run until killed";

        eng::Log::clear();
        // Local to the round, so that it is gone before the next fork.
        KVStorage2D store(std::make_shared<SQLite>(databasePath()), "batches");
        std::string first;
        // Fatal, because without cell 0 there is no batch number to compare the rest with.
        ASSERT_TRUE(store.get(1, 0, first));
        const unsigned found = static_cast<unsigned>(std::strtoul(first.c_str(), nullptr, 10));
        EXPECT_EQ(first, valueOf(found));
        EXPECT_GE(found, acknowledged);
        for (uint32_t cell = 1; cell < CELLS; ++cell) {
            std::string value;
            EXPECT_TRUE(store.get(1, cell, value)) << "cell " << cell;
            EXPECT_EQ(value, first) << "cell " << cell;
        }
        // Stricter than looking for one message: any line logged while opening or reading fails
        // the round.
        EXPECT_TRUE(eng::Log::lines().empty());
    }
    fs::remove(databasePath());
}

}  // namespace
