/*
 * Checks that the settings store keeps typed values in one JSON file and loses nothing when that
 * file is damaged or cannot be written. The store reads the file on first use, answers from memory
 * after that, and writes on each change unless a batch is open. Tests therefore destroy the
 * instance to force a fresh read, and look at the folder directly to see what reached the disk.
 * The store and FileUtils are shared instances, so the fixture points both at a private folder and
 * puts the path back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;

// Each test gets an empty writable folder and a store that has not read anything yet.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWritable = eng::FileUtils::getInstance()->getWritablePath();
        std::string pattern = savedWritable + "settings-XXXXXX";
        // mkdtemp writes the generated name over the six X's, so it needs the string's own buffer.
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        folder = pattern + "/";
        eng::FileUtils::getInstance()->setWritablePath(folder);
        // Drops a store that may still hold values from another test; the next one is created with
        // the new path in place.
        SettingsStore::destroyInstance();
        // Tests search the log for messages, so it must not hold any from earlier on.
        eng::Log::clear();
    }

    void TearDown() override {
        SettingsStore::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath(savedWritable);
        std::error_code error;
        // The overload with an error code does not throw, which matters for tests that have
        // removed the folder themselves.
        fs::remove_all(folder, error);
    }

    // Asks for the instance on each call, because a pointer kept across reload would dangle.
    static SettingsStore* store() { return SettingsStore::getInstance(); }

    // Only drops the instance; the file is read again when the store is next used.
    static void reload() { SettingsStore::destroyInstance(); }

    std::string file() const { return folder + SettingsStore::kFileName; }

    void put(const std::string& path, const std::string& content) const {
        // The stream is a temporary, so it is flushed and closed by the end of the statement and
        // the store can read the whole content.
        std::ofstream(path, std::ios::binary) << content;
    }

    // A file that cannot be opened reads as an empty string, so tests that care about existence
    // ask for it separately.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Includes hidden names, so a temporary left behind by a write shows up here.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    std::string folder;
    std::string savedWritable;
};

TEST_F(SettingsStoreTest, MissingKeysAnswerTheDefault) {
    EXPECT_TRUE(store()->getBoolForKey("UserDefault_isRateOver", true));
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_life", 5), 5);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("f", 0.3f), 0.3f);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store()->getStringForKey("s", "none"), "none");
    EXPECT_FALSE(store()->hasKey("s"));
    EXPECT_FALSE(fs::exists(file()));  // reading writes nothing
}

TEST_F(SettingsStoreTest, ValuesSurviveAReload) {
    const char raw[] = "quote\" back\\ nul\0 high\xff end";
    // The length is given because the text contains a zero byte, at which a plain conversion would
    // stop. The 1 taken off is the closing terminator.
    const std::string awkward(raw, sizeof raw - 1);
    const float tenth = 0.1f;
    store()->setBoolForKey("flag", true);
    store()->setIntegerForKey("min", INT_MIN);
    store()->setIntegerForKey("max", INT_MAX);
    store()->setFloatForKey("tenth", tenth);
    store()->setDoubleForKey("third", 1.0 / 3.0);
    store()->setDoubleForKey("whole", 2.0);
    store()->setDoubleForKey("nan", std::nan(""));
    store()->setDoubleForKey("inf", -std::numeric_limits<double>::infinity());
    store()->setStringForKey("awkward", awkward);
    store()->setStringForKey("empty", "");
    store()->setStringForKey("key with \"quotes\"", "v");
    reload();

    EXPECT_TRUE(store()->getBoolForKey("flag"));
    EXPECT_EQ(store()->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(store()->getIntegerForKey("max"), INT_MAX);
    // Exact comparison: the written text must have enough digits to give back the same float, and
    // likewise the double below.
    EXPECT_EQ(store()->getFloatForKey("tenth"), tenth);
    EXPECT_EQ(store()->getDoubleForKey("third"), 1.0 / 3.0);
    EXPECT_EQ(store()->getDoubleForKey("whole"), 2.0);
    // NaN is unequal to itself, so it cannot be compared. JSON has no number for NaN or infinity,
    // yet both must come back as doubles.
    EXPECT_TRUE(std::isnan(store()->getDoubleForKey("nan")));
    EXPECT_EQ(store()->getDoubleForKey("inf"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(store()->getStringForKey("awkward"), awkward);
    // A stored empty string counts as a value and must not be taken for a missing key.
    EXPECT_EQ(store()->getStringForKey("empty", "default"), "");
    EXPECT_EQ(store()->getStringForKey("key with \"quotes\""), "v");
}

TEST_F(SettingsStoreTest, EverySetReachesTheDiskAtOnce) {
    store()->setIntegerForKey("UserDefault_level", 12);
    EXPECT_FALSE(store()->isDirty());
    EXPECT_NE(slurp(file()).find("UserDefault_level"), std::string::npos);
    store()->setIntegerForKey("UserDefault_level", 13);
    store()->deleteValueForKey("UserDefault_level");
    // Nothing but the settings file is left, so no write leaves its temporary behind.
    EXPECT_EQ(entries(), std::set<std::string>{SettingsStore::kFileName});
    reload();
    EXPECT_FALSE(store()->hasKey("UserDefault_level"));
}

TEST_F(SettingsStoreTest, LoadsFromTheWritablePathOfItsFirstUse) {
    // Getting the instance does not fix the path. The first read or write does, which is why the
    // path changed on the next lines still takes effect.
    SettingsStore* early = store();
    const std::string later = folder + "later/";
    eng::FileUtils::getInstance()->setWritablePath(later);
    early->setStringForKey("k", "v");
    EXPECT_EQ(early->filePath(), later + SettingsStore::kFileName);
    EXPECT_TRUE(fs::exists(later + SettingsStore::kFileName));
}

TEST_F(SettingsStoreTest, ARelativeWritablePathIsTakenFromTheWorkingFolderOnce) {
    const fs::path working = fs::current_path();
    const std::string assets = eng::FileUtils::getInstance()->getAssetsRoot();
    // Kept so that the end of the test can restore the variable for later tests.
    const std::string environment = std::getenv("M3_WRITABLE_PATH");
    const struct {
        const char* relative;
        bool fromEnvironment;
    } cases[] = {{"rel", false}, {"env/rel", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        fs::current_path(folder);
        if (c.fromEnvironment) {
            ::setenv("M3_WRITABLE_PATH", c.relative, 1);
            // The variable is taken up by a new FileUtils instance. That one has lost the assets
            // root, so it is set again.
            eng::FileUtils::destroyInstance();
            eng::FileUtils::getInstance()->setAssetsRoot(assets);
        } else {
            eng::FileUtils::getInstance()->setWritablePath(c.relative);
        }
        // The path is already absolute here. It has to be, because the working folder changes next
        // and a path resolved at write time would then lead elsewhere.
        EXPECT_EQ(eng::FileUtils::getInstance()->getWritablePath(), folder + c.relative + "/");
        // Another working folder later moves nothing.
        fs::current_path(working);
        reload();
        store()->setIntegerForKey("coins", 7);
        EXPECT_FALSE(store()->isDirty());
        reload();
        EXPECT_EQ(store()->getIntegerForKey("coins"), 7);
        EXPECT_TRUE(fs::exists(folder + c.relative + "/" + SettingsStore::kFileName));
    }
    ::setenv("M3_WRITABLE_PATH", environment.c_str(), 1);
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "{\"UserDefault_life\": 5",  // cut short
        "",                          // empty
        "[1, 2]",                    // not an object
        "{\"a\": null}",             // a value that was never written
        "{\"a\": [1]}",              //
        "{\"a\": 1} {\"b\": 2}",     // trailing content
        "{\"a\": 01}",              // numbers JSON does not allow
        "{\"a\": 1.}",              //
        "{\"a\": .5}",              //
        "{\"a\": 1e}",              //
        "{\"a\": 01e400}",          //
        "{\"a\": {\"b\": 1}}",      // nested
        "5e400",                    // a number, not an object
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        std::error_code error;
        // Starts each case with an empty folder, so that the copy kept aside has the number 1 each
        // time.
        fs::remove_all(folder, error);
        fs::create_directories(folder);
        put(file(), content);
        reload();
        eng::Log::clear();

        // The first sample holds 5 under this key before it breaks off. Getting -1 shows that no
        // part of a damaged file is used.
        EXPECT_EQ(store()->getIntegerForKey("UserDefault_life", -1), -1);
        EXPECT_FALSE(store()->hasKey("a"));
        EXPECT_TRUE(eng::Log::contains("damaged"));
        // The file is moved rather than copied, and its bytes stay as they were.
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_EQ(slurp(file() + ".damaged-1"), content);
    }
}

TEST_F(SettingsStoreTest, DamagedCopiesAreNeverOverwritten) {
    put(file(), "first damage");
    // This first use loads before it stores: the damaged file is moved aside, then a new one is
    // written under the normal name.
    store()->setIntegerForKey("after", 1);  // a fresh file beside the kept copy
    EXPECT_EQ(slurp(file() + ".damaged-1"), "first damage");
    EXPECT_EQ(store()->getIntegerForKey("after"), 1);

    put(file(), "second damage");
    reload();
    EXPECT_FALSE(store()->hasKey("after"));
    EXPECT_EQ(slurp(file() + ".damaged-1"), "first damage");
    // Number 1 is taken, so the next free number is used and the older copy survives.
    EXPECT_EQ(slurp(file() + ".damaged-2"), "second damage");
}

TEST_F(SettingsStoreTest, FailedWriteIsRetriedByFlush) {
    store()->setIntegerForKey("coins", 10);
    // Without its folder the write fails. The store keeps the new value in memory and marks itself
    // dirty instead of going back to 10.
    fs::remove_all(folder);
    store()->setIntegerForKey("coins", 20);
    EXPECT_TRUE(store()->isDirty());
    EXPECT_TRUE(eng::Log::contains("cannot write"));
    EXPECT_EQ(store()->getIntegerForKey("coins"), 20);

    fs::create_directories(folder);
    // No value is set again: the dirty mark alone makes flush write.
    store()->flush();
    EXPECT_FALSE(store()->isDirty());
    reload();
    EXPECT_EQ(store()->getIntegerForKey("coins"), 20);
}

TEST_F(SettingsStoreTest, EveryJsonNumberReadsAsJsonReadersReadItAndTheFileIsKept) {
    const double inf = std::numeric_limits<double>::infinity();
    // Numbers too large for a double become infinity and those too small become zero. Neither
    // makes the file damaged, so settings are not lost over one extreme value.
    const struct {
        std::string json;
        double value;
    } cases[] = {
        {"0e86", 0.0},
        {"-0e66", -0.0},
        {"0.0e400", 0.0},
        {"0E-400", 0.0},
        {"0.0000000000000000000000000", 0.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"1.5e+3", 1500.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"0.1", 0.1},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1" + std::string(400, '0'), inf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string content = "{\"v\": " + c.json + ", \"after\": 1}";
        put(file(), content);
        reload();
        // The default of -7 occurs in no row, so a key that was dropped cannot pass for a value.
        EXPECT_EQ(store()->getDoubleForKey("v", -7.0), c.value);
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(store()->getDoubleForKey("v")), std::signbit(c.value));
        // Shows that the parser stopped exactly at the end of the number and read on.
        EXPECT_EQ(store()->getIntegerForKey("after"), 1);
        EXPECT_EQ(slurp(file()), content);
        EXPECT_FALSE(fs::exists(file() + ".damaged-1"));
    }
}

TEST_F(SettingsStoreTest, FirstUseRemovesTheTemporariesOfUnfinishedWritesAndNothingElse) {
    // Near misses that must survive. A temporary is the hidden settings file name, ".tmp-" and
    // exactly six letters or digits; a looser match would delete files the store does not own.
    const std::set<std::string> kept = {
        ".settings.json.tmp-Ab12C",    // one short
        ".settings.json.tmp-Ab12Cde",  // one long
        ".settings.json.tmp-Ab_2Cd",   // not what a temporary is named
        ".other.json.tmp-Ab12Cd",      // another file's
        "settings.json.tmp-Ab12Cd",    // not hidden
        SettingsStore::kFileName,
    };
    for (const std::string& name : kept) put(folder + name, "{}");
    // These two match the pattern and have to go. The first also holds a half-written key, which
    // must not be loaded.
    put(folder + ".settings.json.tmp-Ab12Cd", "{\"half\":");
    put(folder + ".settings.json.tmp-000000", "");
    // The name fits, with six letters after the dash, but it is a folder, and only files are
    // removed.
    fs::create_directory(folder + ".settings.json.tmp-Folder");
    reload();
    EXPECT_FALSE(store()->hasKey("half"));
    std::set<std::string> expected = kept;
    expected.insert(".settings.json.tmp-Folder");
    EXPECT_EQ(entries(), expected);
}

TEST_F(SettingsStoreTest, ReadsAnotherTypeWhereItConverts) {
    store()->setIntegerForKey("int", 5);
    store()->setIntegerForKey("zero", 0);
    store()->setBoolForKey("bool", true);
    store()->setDoubleForKey("double", 3.9);
    store()->setDoubleForKey("huge", 1e20);
    store()->setDoubleForKey("nan", std::nan(""));
    store()->setFloatForKey("half", 0.5f);
    store()->setStringForKey("numeric", "12");
    store()->setStringForKey("decimal", "2.5");
    store()->setStringForKey("mixed", "12abc");
    store()->setStringForKey("true", "true");
    store()->setStringForKey("word", "yes");
    reload();  // conversions hold for values read back from the file too

    EXPECT_TRUE(store()->getBoolForKey("int"));
    // A stored 0 is false even though the default is true: the default is for missing or
    // unreadable values.
    EXPECT_FALSE(store()->getBoolForKey("zero", true));
    EXPECT_FLOAT_EQ(store()->getFloatForKey("int"), 5.0f);
    EXPECT_EQ(store()->getStringForKey("int"), "5");
    EXPECT_EQ(store()->getIntegerForKey("bool"), 1);
    EXPECT_EQ(store()->getStringForKey("bool"), "true");
    // Fractions are cut off, not rounded: 3.9 gives 3. A value beyond the int range stops at its
    // end, as 1e20 does, while NaN has no nearest int and gives the default.
    EXPECT_EQ(store()->getIntegerForKey("double"), 3);
    EXPECT_EQ(store()->getIntegerForKey("huge"), INT_MAX);
    EXPECT_EQ(store()->getIntegerForKey("nan", -7), -7);
    // Text uses the short form of a number, without trailing zeros.
    EXPECT_EQ(store()->getStringForKey("half"), "0.5");
    EXPECT_EQ(store()->getStringForKey("double"), "3.9");
    EXPECT_EQ(store()->getIntegerForKey("numeric"), 12);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("decimal"), 2.5);
    // A string has to be a whole int from start to end. Neither "2.5" nor "12abc" is cut down to
    // its leading digits; both give the default.
    EXPECT_EQ(store()->getIntegerForKey("decimal", -1), -1);
    EXPECT_EQ(store()->getIntegerForKey("mixed", -1), -1);
    EXPECT_TRUE(store()->getBoolForKey("true"));
    // Asked with both defaults, since one alone could not tell a converted word from the default.
    EXPECT_TRUE(store()->getBoolForKey("word", true));
    EXPECT_FALSE(store()->getBoolForKey("word", false));
}

TEST_F(SettingsStoreTest, ABatchWritesOnceWhenTheOutermostBatchEnds) {
    // Makes sure the file exists, so that the search for "a" further down looks into real content.
    store()->setIntegerForKey("before", 1);
    const int writes = store()->writeCount();
    {
        SettingsStore::Batch outer;
        store()->setIntegerForKey("a", 1);
        {
            SettingsStore::Batch inner;
            store()->setIntegerForKey("b", 2);
        }
        // The count must not move when the inner scope closes: batches nest, and only the end of
        // the outermost one writes.
        EXPECT_EQ(store()->writeCount(), writes) << "the inner batch wrote";
        EXPECT_TRUE(store()->isDirty());
        EXPECT_EQ(slurp(file()).find("\"a\""), std::string::npos);
        // Set after the inner batch has ended, and still held back by the outer one.
        store()->setStringForKey("c", "3");
    }
    // Three sets, one write.
    EXPECT_EQ(store()->writeCount(), writes + 1);
    EXPECT_FALSE(store()->isDirty());
    reload();
    EXPECT_EQ(store()->getIntegerForKey("a"), 1);
    EXPECT_EQ(store()->getIntegerForKey("b"), 2);
    EXPECT_EQ(store()->getStringForKey("c"), "3");
}

TEST_F(SettingsStoreTest, ABatchOfUnchangedValuesWritesNothingButEveryCallIsRecorded) {
    store()->setIntegerForKey("a", 1);
    store()->setStringForKey("b", "");
    store()->recordSetCalls(true);
    const int writes = store()->writeCount();
    {
        SettingsStore::Batch batch;
        // Setting the value a key already has does not make the store dirty, so the end of the
        // batch finds nothing to write.
        store()->setIntegerForKey("a", 1);
        store()->setStringForKey("b", "");
        store()->setIntegerForKey("a", 1);
    }
    EXPECT_EQ(store()->writeCount(), writes);
    // The record takes calls, not changes, so the repeated set of "a" appears twice, in call
    // order.
    ASSERT_EQ(store()->setCalls().size(), 3u);
    EXPECT_EQ(store()->setCalls()[0].key, "a");
    EXPECT_EQ(store()->setCalls()[0].value, eng::Value(1));
    EXPECT_EQ(store()->setCalls()[1].key, "b");
    EXPECT_EQ(store()->setCalls()[2].value, eng::Value(1));
}

TEST_F(SettingsStoreTest, AFailedBatchIsLoggedAndGoesOutWithTheNextWrite) {
    store()->setIntegerForKey("coins", 10);
    fs::remove_all(folder);
    {
        SettingsStore::Batch batch;
        store()->setIntegerForKey("coins", 20);
        store()->setIntegerForKey("gems", 2);
    }
    // The write happens as the batch goes out of scope, where no result can be returned; this flag
    // and the log are how the failure is told.
    EXPECT_TRUE(store()->lastWriteFailed());
    EXPECT_TRUE(eng::Log::contains("cannot write"));
    fs::create_directories(folder);
    // A write puts out the whole store, so saving one new key also brings the two values of the
    // failed batch to disk.
    store()->setIntegerForKey("lives", 5);
    EXPECT_FALSE(store()->lastWriteFailed());
    reload();
    EXPECT_EQ(store()->getIntegerForKey("coins"), 20);
    EXPECT_EQ(store()->getIntegerForKey("gems"), 2);
}

TEST_F(SettingsStoreTest, TellsWhichFileItKeptAside) {
    // Empty when nothing was moved aside, here because there was no file at all.
    EXPECT_EQ(store()->keptAsidePath(), "");
    reload();
    put(file(), "{broken");
    // This lookup triggers the load, and the path is known only after that.
    EXPECT_FALSE(store()->hasKey("x"));
    EXPECT_EQ(store()->keptAsidePath(), file() + ".damaged-1");
}

}  // namespace
