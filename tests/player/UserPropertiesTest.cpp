/*
 * Tests how UserProperties fills its advertising rules and its daily counters. A rule's text comes
 * from a remote value served by a scripted Java side, or else from a JSON file under data/ in the
 * assets root, so a case sets up both sources first and then calls loaded(), which runs loadSDK()
 * on the singleton. Later tests call the single parsing steps directly, and the last ones check
 * the counter text that Tools reads and writes without a fixture.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/Tools.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/QuarvSDK.h"
#include "player/UserProperties.h"

namespace fs = std::filesystem;

namespace {

const char* const kRemoteMethod = "getRemoteConfigString";
// In JNI notation, one String argument and a String result. Name and signature together pick the
// Java method, so both are needed to remove it.
const char* const kRemoteSignature = "(Ljava/lang/String;)Ljava/lang/String;";

// A data folder of its own holding the fallback files a case gives.
class UserPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = eng::FileUtils::getInstance();
        savedAssets = files->getAssetsRoot();
        std::string pattern = files->getWritablePath() + "adrules-XXXXXX";
        // mkdtemp() replaces the six X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder name afterwards.
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        folder = pattern + "/";
        fs::create_directories(folder + "data");
        // Fallback files are looked up below the assets root, so this hides the shipped ones; a
        // test that wants those sets savedAssets again.
        files->setAssetsRoot(folder);
        // Destroyed here as well as in TearDown(), so rules loaded by an earlier test cannot show
        // through.
        UserProperties::destroyInstance();
    }

    void TearDown() override {
        files->setAssetsRoot(savedAssets);
        std::error_code error;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not stop the remaining cleanup.
        fs::remove_all(folder, error);
        UserProperties::destroyInstance();
        jvm::ScriptedQuarv::get()->reset();
    }

    void fallback(const std::string& tag, const std::string& text) {
        // The stream is a temporary: it is closed at the end of the statement, so the file is
        // complete when this returns.
        std::ofstream(folder + "data/" + tag + ".json", std::ios::binary) << text;
    }

    static void remote(std::map<std::string, std::string> values) {
        jvm::ScriptedQuarv::Settings settings;
        for (const auto& [key, value] : values) settings.remote[key] = value;
        jvm::ScriptedQuarv::get()->apply(settings);
    }

    // Call this after fallback() and remote(), as the sources are read during loadSDK().
    static UserProperties* loaded() {
        UserProperties* properties = UserProperties::getInstance();
        properties->loadSDK();
        return properties;
    }

    eng::FileUtils* files = nullptr;
    std::string folder;
    std::string savedAssets;
};

TEST_F(UserPropertiesTest, RulesComeFromTheFallbackFilesWhenThereIsNoRemoteValue) {
    fallback("show_inter_victory", R"({"show": true, "level": 12, "times": 3, "percent": 40})");
    fallback("show_inter_fail", R"({"show": false, "level": 20})");
    fallback("show_homecustom", R"({"show": true, "times": 30})");
    fallback("show_exitinter", R"({"show": true, "times": 2})");
    fallback("show_openinter", R"({"show": true, "time": 5, "times": 4})");
    remote({{"show_inter_fail", ""}});  // an empty remote value counts as none
    UserProperties* p = loaded();
    // The order is fixed: entry 0 holds the victory rule and entry 1 the fail rule.
    ASSERT_EQ(p->interstitials.size(), 2u);
    EXPECT_TRUE(p->interstitials[0].show);
    EXPECT_EQ(p->interstitials[0].level, 12);
    EXPECT_EQ(p->interstitials[0].times, 3);
    EXPECT_EQ(p->interstitials[0].percent, 40);
    EXPECT_FALSE(p->interstitials[1].show);
    EXPECT_EQ(p->interstitials[1].level, 20);
    EXPECT_EQ(p->homecustom, UserProperties::Rule(true, 30));
    EXPECT_EQ(p->exitInter, UserProperties::Rule(true, 2));
    EXPECT_TRUE(p->openInterRule.show);
    // The members time and times are two separate values, 5 and 4 here, and easy to swap.
    EXPECT_EQ(p->openInterRule.time, 5);
    EXPECT_EQ(p->openInterRule.times, 4);
}

TEST_F(UserPropertiesTest, ARemoteValueWinsOverItsFallback) {
    fallback("show_exitinter", R"({"show": false, "times": 1})");
    fallback("show_inter_victory", R"({"show": false, "level": 1})");
    remote({{"show_exitinter", R"({"show": true, "times": 9})"},
            {"show_inter_victory", R"({"show": true, "level": 7, "extra": [1, 2], "more": {}})"}});
    // The remote text replaces the file, and members the rule does not know, even an array or an
    // object, do not spoil the rest.
    UserProperties* p = loaded();
    EXPECT_EQ(p->exitInter, UserProperties::Rule(true, 9));
    EXPECT_TRUE(p->interstitials[0].show);
    EXPECT_EQ(p->interstitials[0].level, 7);
}

// What each record holds after one remote text for every tag; no fallback files.
struct RemoteCase {
    const char* name;
    const char* text;
    // The pair columns are checked against both homecustom and exitInter, the ad columns against
    // the victory entry.
    bool pairShow;
    int pairTimes;
    bool adShow;
    int adLevel;
};

TEST_F(UserPropertiesTest, OddRemoteTextsLeaveRulesOff) {
    // A member counts only when it has the right JSON type: "yes" is not true, "3" is not 3, and
    // 2.5 is no level. Members that are absent leave false and 0, so show alone switches a rule on
    // with 0 times.
    const RemoteCase cases[] = {
        {"an object without members", "{}", false, 0, false, 0},
        {"not JSON", "show=true", false, 0, false, 0},
        {"show alone", R"({"show": true})", true, 0, true, 0},
        {"an array root", "[1, 2]", false, 0, false, 0},
        {"members of the wrong type", R"({"show": "yes", "times": "3", "level": 2.5})", false, 0, false, 0},
    };
    for (const RemoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance per case, so that a rule left on by one text cannot pass for the result
        // of the next.
        UserProperties::destroyInstance();
        const std::string text = c.text;
        remote({{"show_inter_victory", text}, {"show_homecustom", text}, {"show_exitinter", text}});
        UserProperties* p = loaded();
        EXPECT_EQ(p->homecustom, UserProperties::Rule(c.pairShow, c.pairTimes));
        EXPECT_EQ(p->exitInter, UserProperties::Rule(c.pairShow, c.pairTimes));
        EXPECT_EQ(p->interstitials[0].show, c.adShow);
        EXPECT_EQ(p->interstitials[0].level, c.adLevel);
    }
}

TEST_F(UserPropertiesTest, NonJsonLeavesTheOpenRuleAsItWasButResetsAPair) {
    UserProperties* p = UserProperties::getInstance();
    p->openInterRule.times = 3;
    p->homecustom = {true, 5};
    // The second argument is the fallback text. With no remote value set it is what gets parsed,
    // so here both calls meet text that is not JSON.
    p->openInter("show_openinter", "not json", p->openInterRule);
    p->homecustomData("show_homecustom", "not json", "show", "times", p->homecustom);
    EXPECT_EQ(p->openInterRule.times, 3);
    EXPECT_EQ(p->homecustom, UserProperties::Rule(false, 0));
    p->homecustom = {true, 5};
    // Empty text is treated differently from bad text: it stops before the pair is reset, so
    // {true, 5} survives.
    p->homecustomData("show_homecustom", "", "show", "times", p->homecustom);
    EXPECT_EQ(p->homecustom, UserProperties::Rule(true, 5)) << "no fallback and no remote value keeps the pair";
}

TEST_F(UserPropertiesTest, AMissingJavaMethodAnswersAnEmptyObject) {
    fallback("show_homecustom", R"({"show": true, "times": 30})");
    jvm::JavaSide::get()->removeMethod(QuarvSDK::SDK_CLASS_NAME_, kRemoteMethod, kRemoteSignature);
    // The caller's own fallback is not returned in this case. The answer is an empty object, which
    // counts as a remote value, so the file with show true and 30 times is passed over and the
    // rule stays off.
    EXPECT_EQ(QuarvSDK::getRemoteConfigString("show_homecustom", "fallback"), "{}");
    EXPECT_EQ(loaded()->homecustom, UserProperties::Rule(false, 0));
}

TEST_F(UserPropertiesTest, TheShippedFallbacksShowNoInterstitial) {
    // Points back at the real assets, so a shipped file edited to switch a rule on makes this test
    // fail.
    files->setAssetsRoot(savedAssets);
    UserProperties* p = loaded();
    for (const auto& ad : p->interstitials) EXPECT_FALSE(ad.show);
    EXPECT_FALSE(p->homecustom.first);
    EXPECT_FALSE(p->exitInter.first);
    EXPECT_FALSE(p->openInterRule.show);
    EXPECT_EQ(p->openInterRule.times, 0);
}

TEST_F(UserPropertiesTest, DailyCountersPersistInKeyOrderAndClearToEmptyText) {
    eng::SettingsStore* store = eng::SettingsStore::getInstance();
    // Stored out of key order on purpose: the map sorts the names, and the next save writes them
    // back sorted.
    store->setStringForKey(UserProperties::kCountersKey, "showOpenInter_2,showExitInter_1,");
    UserProperties* p = loaded();
    EXPECT_EQ(p->everyDayTimes, (std::map<std::string, int>{{"showExitInter", 1}, {"showOpenInter", 2}}));
    // Changing one counter rewrites the text of the whole map, which is why showExitInter_1 is
    // still in it.
    p->setTimes(UserProperties::kOpenInterCount, 3);
    EXPECT_EQ(store->getStringForKey(UserProperties::kCountersKey), "showExitInter_1,showOpenInter_3,");
    p->clearTimes();
    EXPECT_TRUE(store->hasKey(UserProperties::kCountersKey));
    // Clearing keeps the key and empties its text; the default "unset" would appear if the key had
    // been removed.
    EXPECT_EQ(store->getStringForKey(UserProperties::kCountersKey, "unset"), "");
    EXPECT_TRUE(p->everyDayTimes.empty());
}

TEST_F(UserPropertiesTest, OneMemberReadsIntoATargetOfItsOwnType) {
    remote({{"cfg", R"({"on": true, "n": 7, "f": 2.5, "s": "hi", "wrong": "7"})"}});
    UserProperties* p = UserProperties::getInstance();
    bool on = false;
    int n = 0;
    int untouched = 4;
    float f = 0;
    std::string s;
    p->readSdkRemoteConfig("cfg", "", "on", on);
    p->readSdkRemoteConfig("cfg", "", "n", n);
    // The member is the text "7" and the target an int, so the target keeps its 4 instead of
    // getting a converted 7 or a 0.
    p->readSdkRemoteConfig("cfg", "", "wrong", untouched);
    p->readSdkRemoteConfig("cfg", "", "f", f);
    p->readSdkRemoteConfig("cfg", "", "s", s);
    EXPECT_TRUE(on);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(untouched, 4);
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_EQ(s, "hi");
}

TEST(CounterText, ReadsDamagedPiecesWithoutFailing) {
    struct Case {
        const char* text;
        std::map<std::string, int> counts;
    };
    // Empty pieces between commas are skipped, and a missing or unreadable count becomes 0. For a
    // repeated name the last count wins, and in a_3_4 what follows the second underscore is
    // ignored. Counts beyond int stop at its limits; the lowest is written as a subtraction
    // because 2147483648 itself does not fit an int.
    const Case cases[] = {
        {"", {}},
        {"a_1,b_2,", {{"a", 1}, {"b", 2}}},
        {"a_1,a_4", {{"a", 4}}},
        {"lonely", {{"lonely", 0}}},
        {",,,a_x,", {{"a", 0}}},
        {"a_99999999999", {{"a", 2147483647}}},
        {"a_-99999999999", {{"a", -2147483647 - 1}}},
        {"a_3_4", {{"a", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::map<std::string, int> counts;
        Tools::praseString(c.text, counts);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(CounterText, WritesEveryEntryInKeyOrderWithATrailingComma) {
    EXPECT_EQ(Tools::toString({{"b", 2}, {"a", 1}}), "a_1,b_2,");
    EXPECT_EQ(Tools::toString({}), "");
    std::map<std::string, int> back;
    // Reading back what was written must give the same map, with negative and zero counts kept.
    Tools::praseString(Tools::toString({{"x", -3}, {"y", 0}}), back);
    EXPECT_EQ(back, (std::map<std::string, int>{{"x", -3}, {"y", 0}}));
}

}  // namespace
