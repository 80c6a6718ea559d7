/*
 * Follows LevelManager from reading a level file to swapping single levels. Most tests write JSON
 * through useFile, initialize the fixture's store from it and then look at the size, the levels,
 * the skipped elements and the log. The replacement tests also hold a Level pointer across the
 * call, which shows whether the record stays at its address. Log lines outlive a single call, so
 * the log is cleared before each test and again for each case in a loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BigIntTools.h"
#include "board/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/board/LevelJson.h"

namespace {

using leveljson::level;

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::clear(); }

    // Writes a level file under the writable path and names it as the one to read.
    void useFile(const std::string& text) {
        std::string path = eng::FileUtils::getInstance()->getWritablePath() + "levels-under-test.json";
        // A failed assertion leaves only this helper, not the calling test. The member file is set
        // after the write, so it never names a text that was not written.
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(text, path));
        file = path;
    }

    LevelManager store;
    // The level file handed to the store; empty for the bundled one.
    std::string file;
};

TEST_F(LevelManagerTest, EmptyBeforeInitialize) {
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.get(1), nullptr);
}

TEST_F(LevelManagerTest, FilesThatGiveNoLevelsAreLogged) {
    // The causes are valid JSON that is no array, an array that breaks off, and an empty file,
    // which shares its message with a missing one.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"totalLevel\":1,\"gameData\":{}}", "is not an array"},
        {"[{\"totalLevel\":1,", "does not parse"},
        {"", "missing or empty"},
    };
    for (const auto& [text, message] : cases) {
        eng::Log::clear();
        useFile(text);
        EXPECT_FALSE(store.initialize(file)) << text;
        EXPECT_EQ(store.size(), 0u) << text;
        EXPECT_TRUE(eng::Log::contains(message)) << text;
    }
}

TEST_F(LevelManagerTest, MissingFileIsLogged) {
    file = "/nonexistent/levels.json";
    EXPECT_FALSE(store.initialize(file));
    EXPECT_TRUE(eng::Log::contains("/nonexistent/levels.json is missing or empty"));
}

TEST_F(LevelManagerTest, FirstOfARepeatedNumberStays) {
    // Number 2 occurs at indexes 1 and 2. The one with limit 11 stays, the one with limit 22 is
    // reported as skipped index 2, and three levels remain.
    useFile("[" + level(1) + "," + level(2, "\"moveLimit\":11") + "," + level(2, "\"moveLimit\":22") + "," +
            level(5) + "]");
    EXPECT_TRUE(store.initialize(file));
    EXPECT_EQ(store.size(), 3u);
    ASSERT_NE(store.get(2), nullptr);
    EXPECT_TRUE(store.get(2)->load());
    EXPECT_EQ(store.get(2)->moveLimit, 11);
    EXPECT_EQ(store.get(3), nullptr);
    ASSERT_EQ(store.getSkipped().size(), 1u);
    EXPECT_EQ(store.getSkipped()[0].index, 2u);
    EXPECT_EQ(store.getSkipped()[0].number, 2);
}

TEST_F(LevelManagerTest, ElementsThatAreNoLevelAreSkippedAndLogged) {
    // Elements 0 to 2 fail for three different reasons and only element 3 is a level. One usable
    // level is enough for initialize to succeed.
    useFile("[5,{\"totalLevel\":\"2\",\"gameData\":{}},{\"gameData\":{}}," + level(4) + "]");
    EXPECT_TRUE(store.initialize(file));
    EXPECT_EQ(store.size(), 1u);
    EXPECT_NE(store.get(4), nullptr);
    ASSERT_EQ(store.getSkipped().size(), 3u);
    EXPECT_EQ(store.getSkipped()[0].reason, "not an object");
    EXPECT_EQ(store.getSkipped()[1].reason, "totalLevel is not an integer");
    EXPECT_EQ(store.getSkipped()[2].reason, "no totalLevel");
    EXPECT_TRUE(eng::Log::contains("element 0 skipped: not an object"));
    EXPECT_TRUE(eng::Log::contains("element 1 skipped: totalLevel is not an integer"));
}

TEST_F(LevelManagerTest, DefaultFileIsTheBundledOne) {
    EXPECT_TRUE(store.initialize(file));
    EXPECT_GE(store.size(), 12u);
}

TEST_F(LevelManagerTest, ReplaceKeepsTheAddressAndTakesTheVersion) {
    useFile("[" + level(1) + "," + level(2, "\"moveLimit\":11") + "]");
    ASSERT_TRUE(store.initialize(file));
    Level* before = store.get(2);
    // Building the tiles first means the replacement has to deal with a record that already holds
    // results from its old text.
    before->getTiles();
    EXPECT_TRUE(store.replaceLevel("2.5", level(2, "\"moveLimit\":33")));
    EXPECT_EQ(store.get(2), before);
    EXPECT_EQ(before->version, "2.5");
    // Read before load is called here, so replaceLevel itself must have brought in the new limit.
    EXPECT_EQ(before->moveLimit, 33);
    EXPECT_TRUE(before->load());
}

TEST_F(LevelManagerTest, ReplaceCanAddALevel) {
    useFile("[" + level(1) + "]");
    ASSERT_TRUE(store.initialize(file));
    // Number 40 is not in the store yet, so the call inserts it instead of overwriting a record.
    EXPECT_TRUE(store.replaceLevel("1.1", level(40)));
    EXPECT_EQ(store.size(), 2u);
    ASSERT_NE(store.get(40), nullptr);
    EXPECT_EQ(store.get(40)->version, "1.1");
}

TEST_F(LevelManagerTest, FailedDownloadsKeepTheStoredLevel) {
    useFile("[" + level(2, "\"moveLimit\":11") + "]");
    ASSERT_TRUE(store.initialize(file));
    Level* stored = store.get(2);
    ASSERT_TRUE(stored->load());
    const std::string text = stored->gameDataText;
    // The first four texts are no single level element: no game data, cut off, wrapped in an
    // array, empty. The other five are well-formed elements whose content is refused: no goal, an
    // unknown mode, no colours, ten columns, and a portal end outside the board.
    const std::string downloads[] = {
        "{\"totalLevel\":2}",
        "{\"totalLevel\":2,\"gameData\":",
        "[" + level(2) + "]",
        "",
        level(2, "\"orderList\":[]"),
        level(2, "\"gameModeName\":\"Mystery\""),
        level(2, "\"numberOfColours\":0"),
        level(2, "\"tileMap\":[[\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\"]]"),
        level(2, "\"portals\":[[[0,0],[20,20]]]"),
    };
    for (const std::string& download : downloads) {
        eng::Log::clear();
        EXPECT_FALSE(store.replaceLevel("9.9", download)) << download;
        EXPECT_EQ(store.get(2), stored);
        EXPECT_EQ(stored->gameDataText, text) << download;
        EXPECT_EQ(stored->version, "1.0");
        // The 81 tiles built by the load above must still be there, so a refused text may not
        // clear the stored record while it is being tried.
        EXPECT_EQ(stored->tiles.tiles.size(), 81u);
        EXPECT_TRUE(stored->load());
        EXPECT_TRUE(eng::Log::contains("the stored level stays")) << download;
    }
    // No refused text may leave an entry behind either.
    EXPECT_EQ(store.size(), 1u);
}

TEST_F(LevelManagerTest, SharedStoreAnswersTheSameObject) {
    EXPECT_EQ(LevelManager::getInstance(), LevelManager::getInstance());
    // digitsStr has to be filled by the time the shared store has been handed out.
    EXPECT_FALSE(BigIntTools::digitsStr.empty());
}

}  // namespace
