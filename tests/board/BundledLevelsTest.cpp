/*
 * Loads the bundled levels through LevelManager and checks them as a set: each one loads with sane
 * limits and targets, together they cover the main mechanics, and their columns can refill. The
 * fixture gives every test a newly initialised store, and a level's tiles, rules and targets are
 * read only after load() has been called on it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace {

class BundledLevels : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing first means that the error lines checked later come from this test's own
        // initialize and load calls.
        eng::Log::clear();
        ASSERT_TRUE(store.initialize());
    }
    LevelManager store;
};

TEST_F(BundledLevels, EveryLevelLoadsAndPassesTheChecks) {
    EXPECT_GE(store.size(), 12u);
    EXPECT_TRUE(store.getSkipped().empty());
    for (auto& [number, level] : store.levels) {
        EXPECT_TRUE(level.load()) << level.errors;
        EXPECT_GE(level.moveLimit, 1) << number;
        EXPECT_FALSE(level.targets.empty()) << number;
        EXPECT_EQ(level.tiles.width, 9) << number;
        for (const GameTarget& target : level.targets.targets) {
            EXPECT_NE(target.kind, 0) << number << " " << target.key;
            EXPECT_GT(target.total, 0) << number << " " << target.key;
        }
    }
    // Loading can succeed and still log an error, so the log is searched as well as the return
    // values.
    for (const eng::LogLine& line : eng::Log::lines()) {
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    }
}

TEST_F(BundledLevels, TogetherTheyUseTheMainMechanics) {
    std::set<std::string> seen;
    for (auto& [number, level] : store.levels) {
        // The result is not asserted here, because EveryLevelLoadsAndPassesTheChecks already does
        // so.
        level.load();
        const GameTileBook& tiles = level.tiles;
        if (tiles.hasAny(90, 94)) seen.insert("ice");
        if (tiles.hasAny(7)) seen.insert("locker");
        if (tiles.hasAny(25, 28)) seen.insert("wall");
        if (tiles.hasAny(170, 202)) seen.insert("fence");
        if (tiles.hasAny(11) && tiles.hasAny(12)) seen.insert("portal");
        if (tiles.hasAny(86) && tiles.hasAny(87)) seen.insert("worm hole");
        if (tiles.hasAny(311, 319) && !level.cannonRules.empty()) seen.insert("cannonRules");
        if (tiles.hasAny(40) && !level.dropRules.empty()) seen.insert("dropRules");
        if (level.ingredients > 0 && level.targets.get(Tile::Ingredient) != nullptr) seen.insert("Dropdown");
        for (const auto& row : level.specialAnimalMap) {
            for (int def : row) {
                // The mask 0x780 covers bits 7 to 10 and 0x800 is bit 11, so a def of 0x100 counts
                // as special only, and 0x800 as butterfly only.
                if (def & 0x780) seen.insert("special");
                if (def & 0x800) seen.insert("butterfly");
            }
        }
        if (level.targets.get(Tile::Score) != nullptr) seen.insert("score");
        if (tiles.height == 10) seen.insert("10 rows");
        if (tiles.height == 11) seen.insert("11 rows");
        if (!level.routes.empty()) seen.insert("route");
    }
    // The expected set names every label inserted above, so the test fails as soon as one mechanic
    // is found in no level. A new insert needs its label here too.
    EXPECT_EQ(seen, (std::set<std::string>{"10 rows", "11 rows", "Dropdown", "butterfly", "cannonRules",
                                           "dropRules", "fence", "ice", "locker", "portal", "route", "score",
                                           "special", "wall", "worm hole"}));
}

// Without a source at the top of each column a cleared board never fills up
// again and no level can be finished.
TEST_F(BundledLevels, TheTopCellOfEveryColumnRefillsIt) {
    // A column passes if its first real cell has at least one of these kinds.
    const std::vector<TileConst> sources = {38,  39,  40,  104, 105, 106, 311, 312, 313, 314,
                                            315, 316, 317, 318, 319, 12,  53,  59,  87};
    for (auto& [number, level] : store.levels) {
        ASSERT_TRUE(level.load()) << number;
        const GameTileBook& tiles = level.tiles;
        for (int column = 0; column < tiles.width; ++column) {
            for (int row = 0; row < tiles.height; ++row) {
                const GameTile* tile = tiles.at(row, column);
                // Missing, empty and NoCell tiles are passed over, so a column that starts with
                // two holes is judged by its third row.
                if (!tile || tile->empty() || tile->hasAny(Tile::NoCell)) continue;
                EXPECT_TRUE(tile->hasAny(sources)) << "level " << number << " column " << column;
                // Only the topmost real cell matters; a column with no real cell is never checked.
                break;
            }
        }
    }
}

}  // namespace
