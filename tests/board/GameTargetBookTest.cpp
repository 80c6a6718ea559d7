/*
 * Checks goals and the book that holds them: how a text key such as "4_6" becomes a kind and a
 * colour, how a goal is found again and how progress is summed. The free cases build single goals
 * from JSON or from a key. The fixture supplies three goals that have collected 12 of 10, 1 of 5
 * and 0 of 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GameTargetBook.h"
#include "board/JsonUtils.h"

namespace {

// A function that returns a value cannot use the fatal ASSERT macros, so a failed read is only
// reported and the goal still comes back as far as it was filled.
GameTarget readTarget(const std::string& json) {
    GameTarget target;
    rapidjson::Document doc;
    EXPECT_TRUE(rapidjson::Utils::read(json, doc));
    EXPECT_TRUE(target.read(doc));
    return target;
}

TEST(GameTarget, ReadsKeyAndTotalAndLooksUpTheKind) {
    GameTarget black = readTarget("{\"k\":\"4_6\",\"v\":12}");
    EXPECT_EQ(black.key, "4_6");
    EXPECT_EQ(black.total, 12);
    EXPECT_EQ(black.kind, 32);
    EXPECT_EQ(black.color, 0);
    EXPECT_EQ(black.count, 0);
    EXPECT_TRUE(black.volant());

    // Values of the wrong JSON type leave the fields at their defaults while read still answers
    // true.
    GameTarget mistyped = readTarget("{\"k\":5,\"v\":\"3\"}");
    EXPECT_EQ(mistyped.key, "");
    EXPECT_EQ(mistyped.total, 0);
    EXPECT_EQ(mistyped.kind, 0);
}

TEST(GameTarget, Types) {
    struct Case {
        const char* key;
        std::pair<int, int> type;
        bool volant;
    };
    // For the animal keys the second number of the type is one bit for the colour: "1_3" gives 1
    // << 3 = 8 and "1_6" gives 1 << 6 = 64.
    const Case cases[] = {
        {"1_3", {1, 8}, true},     {"1_6", {1, 64}, true},   {"5_7", {2, 301}, false},
        {"10000", {0, 0}, false},  {"4_7", {2, 103}, false}, {"5_3", {2, 161}, true},
        {"4_11", {2, 211}, true},  {"4_8", {2, 211}, true},  {"4_2", {2, 13}, true},
        {"4_5", {0, 0}, true},     {"57", {0, 0}, true},     {"6_0", {2, 60}, true},
        {"nothing", {0, 0}, true},
    };
    for (const Case& c : cases) {
        GameTarget target(c.key);
        EXPECT_EQ(target.getType(), c.type) << c.key;
        EXPECT_EQ(target.volant(), c.volant) << c.key;
    }
}

TEST(GameTargetBook, KeyTableAndNames) {
    EXPECT_EQ(GameTargetBook::KEY.size(), 33u);
    EXPECT_EQ(GameTargetBook::KEY.begin()->first, "10000");
    // Animals have no name by kind alone; the colour is needed to choose the key.
    EXPECT_EQ(GameTargetBook::getName(1), "");
    EXPECT_EQ(GameTargetBook::getName({1, 4}), "1_4");
    EXPECT_EQ(GameTargetBook::getName(90), "4_10");
    // "4_8" and "4_11" share the type {2, 211}, so the way back from 211 has to settle on one of
    // them.
    EXPECT_EQ(GameTargetBook::getName(211), "4_8");
    EXPECT_EQ(GameTargetBook::getName(12345), "");
    EXPECT_EQ(GameTargetBook::lookUp("4_10"), (GameTargetBook::KindColor{90, 0}));
    EXPECT_EQ(GameTargetBook::lookUp("1_5"), (GameTargetBook::KindColor{1, 5}));
}

TEST(GameTargetBook, UnknownKeysDoNotGrowTheTable) {
    GameTarget unknown("9_99", 4);
    EXPECT_EQ(unknown.kind, 0);
    EXPECT_EQ(unknown.color, 0);
    // Checked after the miss because operator[] on a standard map would have inserted the unknown
    // key.
    EXPECT_EQ(GameTargetBook::KEY.size(), 33u);
    EXPECT_EQ(GameTargetBook::KEY.count("9_99"), 0u);
}

class GameTargetBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        book.targets = {GameTarget("4_10", 10), GameTarget("1_3", 5), GameTarget("1_5", 2)};
        book.targets[0].count = 12;
        book.targets[1].count = 1;
    }
    GameTargetBook book;
};

TEST_F(GameTargetBookTest, Finding) {
    ASSERT_NE(book.get(std::array<int, 2>{4, 10}), nullptr);
    EXPECT_EQ(book.get(std::array<int, 2>{4, 10})->key, "4_10");
    EXPECT_EQ(book.get(std::array<int, 2>{4, 3}), nullptr);
    EXPECT_EQ(book.get(TileConst{1})->key, "1_3");  // the first animal goal
    EXPECT_EQ(book.get(GameTargetBook::KindColor{1, 5})->key, "1_5");
    EXPECT_EQ(book.get(GameTargetBook::KindColor{1, 4}), nullptr);
    EXPECT_EQ(book.get(TileConst{45}), nullptr);
}

TEST_F(GameTargetBookTest, Sums) {
    EXPECT_EQ(book.sum_count(), 13);
    EXPECT_EQ(book.sum_total(), 17);
    // The shortfall is 17 - 13 = 4. The surplus of 2 on the first goal is set off against the
    // others, which on their own lack 4 + 2 = 6.
    EXPECT_EQ(book.sum_short(), 4);
    GameTargetBook two;
    two.targets = {GameTarget("4_10", 10), GameTarget("4_6", 5)};
    two.targets[0].count = 12;
    two.targets[1].count = 1;
    EXPECT_EQ(two.sum_short(), 2);
}

TEST_F(GameTargetBookTest, Finished) {
    EXPECT_FALSE(book.finished());
    EXPECT_TRUE(book.finished(TileConst{90}));
    EXPECT_FALSE(book.finished(TileConst{1}));
    EXPECT_FALSE(book.finished(TileConst{45}));  // no such goal
    EXPECT_FALSE(book.finished(GameTargetBook::KindColor{1, 5}));
    book.targets[1].count = 5;
    // 3 of 2 is past the total and still counts as finished.
    book.targets[2].count = 3;
    EXPECT_TRUE(book.finished());
    // With no goals at all the book is finished, unlike the question about one missing goal above.
    EXPECT_TRUE(GameTargetBook().finished());
}

TEST_F(GameTargetBookTest, PushFrontNamesTheGoalByItsKind) {
    // Only a kind is given, so the key has to be found from it and the total stays 0.
    book.push_front(45);
    ASSERT_EQ(book.size(), 4u);
    EXPECT_EQ(book.targets[0].key, "5_8");
    EXPECT_EQ(book.targets[0].kind, 45);
    EXPECT_EQ(book.targets[0].total, 0);
    EXPECT_EQ(book.targets[1].key, "4_10");
}

}  // namespace
