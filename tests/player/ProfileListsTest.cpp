/*
 * Exercises the lists the profile keeps as text such as "2_3,5_1,": boosters, scores, seen ids and
 * timed entries. Tests change them through the setters and compare the stored string, or feed text
 * to the parsers and compare what is written back. Exact strings matter because they fix the order
 * of entries and how duplicates are treated. The last test checks the JSON built from the same
 * data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/player/ProfileFixture.h"

namespace {

using m3test::ProfileTest;

std::string boosters(const UserManager* u) {
    std::string text;
    for (const PropRef& p : u->getUserProps()) text += std::to_string(p.id) + ":" + std::to_string(p.count) + " ";
    return text;
}

// Boosters stay in the order they were added. A count that falls to zero removes the entry: 3 - 3
// leaves only "5_1,", and booster 9 is then appended.
TEST_F(ProfileTest, BoosterListKeepsItsOrderAndDuplicates) {
    user()->load();
    user()->setUserPropNumber(2, 3);
    user()->setUserPropNumber(5, 1);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Props"), "2_3,5_1,");
    user()->addUserPropNumber(2, -3, false);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Props"), "5_1,");
    user()->addUserPropNumber(9, 2, false);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Props"), "5_1,9_2,");

    UserManager::resetInstance();
    user()->prasePropsVecDataFromString("3_2,3_5,");
    // With a duplicated id the getter answers from the first entry, while the setter below changes
    // both.
    EXPECT_EQ(user()->getUserPropNumber(3), 2);
    user()->setUserPropNumber(3, 7);
    EXPECT_EQ(boosters(user()), "3:7 3:7 ");
    // Id 3 is already listed, so this adds nothing; id 4 is new and goes to the end.
    user()->addUserProp({3, 1});
    user()->addUserProp({4, 1});
    EXPECT_EQ(boosters(user()), "3:7 3:7 4:1 ");
}

// Scores are sorted by level number, not by text, so 10 comes after 7. A later score replaces the
// earlier one even when lower: 1000 becomes 5.
TEST_F(ProfileTest, ScoresAreWrittenInLevelOrderAndOverwritten) {
    user()->load();
    for (int level : {10, 2, 7}) user()->setUserScore(level, level * 100);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Score"), "2_200,7_700,10_1000,");
    user()->setUserScore(10, 5);
    EXPECT_EQ(user()->getUserScore(10), 5);
    // The last duplicate wins here, unlike the booster getter. Parsing also keeps scores already
    // in memory, which is why level 2 still counts as passed below.
    user()->praseScoreVecDataFromString("7_1,7_2,");
    EXPECT_EQ(user()->getUserScore(7), 2);
    EXPECT_TRUE(user()->isLevelPass(2));
    EXPECT_FALSE(user()->isLevelPass(3));
}

TEST_F(ProfileTest, IdListsRecordOnceAndWriteOnlyWhenNew) {
    user()->load();
    user()->setTeachList(4);
    // Taken after the first save, so a repeated id that wrote again would show as a higher count.
    const int writes = store()->writeCount();
    user()->setTeachList(4);
    EXPECT_EQ(store()->writeCount(), writes);
    user()->setNewTeachList(1);
    user()->setDialogList(2);
    user()->setDialogList(3);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Teach"), "4,");
    EXPECT_EQ(store()->getStringForKey("UserDefault_NewTeach"), "1,");
    EXPECT_EQ(store()->getStringForKey("UserDefault_Dialog"), "2,3,");
    EXPECT_TRUE(user()->isNewTeached(1));
    EXPECT_FALSE(user()->isDialog(4));
}

TEST_F(ProfileTest, TimedListsSetEveryEntryOrAppend) {
    user()->load();
    user()->praseVideosVecDataFromString("1_10,1_20,");
    // Both entries with id 1 take the new time; id 2 has no entry and is appended.
    user()->setUserVideoTime(1, 30);
    user()->setUserVideoTime(2, 40);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Videos"), "1_30,1_30,2_40,");
    // A default MapGiftRef ends up in the list as id 0 with the frozen clock's time. An id that is
    // not listed reads as time 0.
    user()->addUserMapGiftTime(MapGiftRef());
    EXPECT_EQ(store()->getStringForKey("UserDefault_MapGiftTimer"), "0_" + std::to_string(NOW) + ",");
    EXPECT_EQ(user()->getUserMapGiftTime(5), 0);
}

// Every list reader, fed damaged text: it reads what exists, a missing number as 0, never past.
TEST_F(ProfileTest, DamagedListTextReadsWhatExists) {
    // Pair lists skip empty pieces, so "_5" gives id 5 with count 0, and they drop a third number.
    // Id lists read the number at the start of each entry, so "_5" gives 0 and "1_2_3" gives 1.
    // Values outside the int range stop at its limits.
    const struct {
        const char* text;
        const char* props;
        const char* scores;
        const char* ids;
    } cases[] = {
        {"3", "3_0,", "3_0,", "3,"},
        {"3_", "3_0,", "3_0,", "3,"},
        {"_5", "5_0,", "5_0,", "0,"},
        {"a_b", "0_0,", "0_0,", "0,"},
        {",,,", "", "", ""},
        {"", "", "", ""},
        {"1_2_3,4", "1_2,4_0,", "1_2,4_0,", "1,4,"},
        {"99999999999_-99999999999", "2147483647_-2147483648,", "2147483647_-2147483648,", "2147483647,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Parsed scores add to those in memory, so each row needs a new profile.
        UserManager::resetInstance();
        user()->prasePropsVecDataFromString(c.text);
        user()->praseScoreVecDataFromString(c.text);
        user()->praseDialogVecDataFromString(c.text);
        user()->praseVideosVecDataFromString(c.text);
        // The teach result is not compared; the call only has to get through the same damaged
        // text.
        user()->getUserRef()->parseTeachVecDataFromString(c.text);
        EXPECT_EQ(user()->propsVecDataToString(), c.props);
        EXPECT_EQ(user()->scoreVecDataToString(), c.scores);
        EXPECT_EQ(user()->dialogVecDataToString(), c.ids);
        EXPECT_EQ(user()->videosVecDataToString(), c.props);
    }
}

// Entries are kept by id, so text order is lost, and the second number acts as a flag: 3_7 is
// written back as 3_1.
TEST_F(ProfileTest, TeachMapReadsEitherOrder) {
    UserRef a;
    UserRef b;
    a.parseTeachVecDataFromString("3_1,5_0,");
    b.parseTeachVecDataFromString("5_0,3_7,");
    EXPECT_EQ(a.teachVec, b.teachVec);
    EXPECT_EQ(b.teachVecDataToString(), "3_1,5_0,");
}

// The comparison covers key order as well as values. Boosters become separate Item_ keys after the
// score and appear only when owned, in the order they were added (4 before 2), whereas scores are
// sorted by level.
TEST_F(ProfileTest, CloudSaveJsonIsExact) {
    user()->load();
    EXPECT_EQ(user()->buildUserDefaultInfoJson(),
              "{\"UserDefault_TopLevelId\":1,\"UserDefault_PrimaryCurrency\":0,"
              "\"UserDefault_SecondaryCurrency\":1000,\"UserDefault_isRemoveAd\":false,"
              "\"UserDefault_isLoginInFBFirstTime\":true,\"UserDefault_Score\":\"\"}");
    user()->setUserPropNumber(4, 2);
    user()->setUserPropNumber(2, 1);
    user()->setUserScore(3, 50);
    user()->setUserScore(1, 9);
    user()->setIsRemoveAd(true);
    EXPECT_EQ(user()->buildUserDefaultInfoJson(),
              "{\"UserDefault_TopLevelId\":1,\"UserDefault_PrimaryCurrency\":0,"
              "\"UserDefault_SecondaryCurrency\":1000,\"UserDefault_isRemoveAd\":true,"
              "\"UserDefault_isLoginInFBFirstTime\":true,\"UserDefault_Score\":\"1_9,3_50,\","
              "\"Item_4\":2,\"Item_2\":1}");
}

}  // namespace
