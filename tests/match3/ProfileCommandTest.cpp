/*
 * Checks `match3 profile` and its `--reset` through three things: the exit status, the exact
 * printed text and the set of files left in the folder. The fixture points M3_WRITABLE_PATH at an
 * empty folder before each test, and a test then seeds files there and runs the program. Showing a
 * profile must leave a good file untouched, whereas a damaged or reset file is renamed with a
 * numbered ending and not deleted. The exact file sets matter as much as the output, since they
 * show that nothing extra was written.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/match3/RunMatch3.h"

namespace {

namespace fs = std::filesystem;

// The lines printed below the settings line when no saved values apply; the fresh, damaged and
// reset cases all end with them.
const char* const FRESH =
    "level 1 map 0 lives 5 primary 0 secondary 1000 stars 0\n"
    "unlimited lives until 0\n"
    "boosters: none\n"
    "scores: none\n";

// A new user's empty folder as the writable path of every run.
class ProfileCommand : public ::testing::Test {
protected:
    void SetUp() override {
        saved = std::getenv("M3_WRITABLE_PATH");
        // The paths are joined without a separator, so M3_WRITABLE_PATH must be set and end in a
        // slash.
        folder = saved + "profile-command/";
        // Clears what an interrupted earlier run may have left, since the reset numbers depend on
        // the files present.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::setenv("M3_WRITABLE_PATH", folder.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("M3_WRITABLE_PATH", saved.c_str(), 1);
        fs::remove_all(folder);
    }

    std::string settings() const { return folder + "settings.json"; }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    void seed(const std::string& json) const { std::ofstream(settings(), std::ios::binary) << json; }
    // Names only, in a set, so the order in which the folder is read does not matter.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    std::string saved;
    std::string folder;
};

TEST_F(ProfileCommand, AFreshFolderShowsAFreshProfileAndWritesNothing) {
    m3test::ProgramRun run = m3test::runMatch3({"profile"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "settings: " + settings() + " (not written yet)\n" + FRESH);
    EXPECT_TRUE(files().empty());
}

TEST_F(ProfileCommand, ASeededFileIsShownAsSaved) {
    // Secondary currency and stars are left out on purpose of the check on defaults: they print as
    // 1000 and 0. Both lists end in a comma, which must not produce an empty entry.
    const std::string json =
        "{\"UserDefault_TopLevelId\": 12, \"UserDefault_MapId\": 1, \"UserDefault_Energy\": 3,"
        " \"UserDefault_PrimaryCurrency\": -2, \"UserDefault_NotConsumeEnergyBuff\": 1700000000,"
        " \"UserDefault_Props\": \"5_2,3_1,\", \"UserDefault_Score\": \"10_900,2_50,\"}\n";
    seed(json);
    m3test::ProgramRun run = m3test::runMatch3({"profile"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Boosters keep their saved order, 5 before 3, but scores are sorted by number: "10_900,2_50,"
    // prints as 2:50,10:900. Sorted as text, 10 would come first.
    EXPECT_EQ(run.out, "settings: " + settings() +
                           "\n"
                           "level 12 map 1 lives 3 primary -2 secondary 1000 stars 0\n"
                           "unlimited lives until 1700000000\n"
                           "boosters: 5:2,3:1\n"
                           "scores: 2:50,10:900\n");
    std::ifstream in(settings(), std::ios::binary);
    // Compared byte for byte, so even rewriting the same values in another layout would fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), json);
}

TEST_F(ProfileCommand, ADamagedFileIsKeptAsideAndTheProfileIsFresh) {
    // The closing brace is missing, so the text does not parse.
    seed("{\"UserDefault_TopLevelId\": 12");
    m3test::ProgramRun run = m3test::runMatch3({"profile"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "settings: " + settings() + " (damaged, kept as " + settings() + ".damaged-1)\n" + FRESH);
    // One name in the set shows that the file was moved, not copied, and that no new settings file
    // was written.
    EXPECT_EQ(files(), std::set<std::string>{"settings.json.damaged-1"});
}

TEST_F(ProfileCommand, ResetKeepsEachFileAsideUnderTheNextFreeNumber) {
    seed("{\"UserDefault_TopLevelId\": 12}");
    m3test::ProgramRun first = m3test::runMatch3({"profile", "--reset"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "settings: " + settings() + "\nreset: kept as " + settings() + ".reset-1\n" + FRESH);
    // With the settings file already moved away, a reset still succeeds and uses up no number.
    m3test::ProgramRun none = m3test::runMatch3({"profile", "--reset"});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "settings: " + settings() + " (not written yet)\nreset: no settings file\n" + FRESH);
    seed("{}");
    m3test::ProgramRun second = m3test::runMatch3({"profile", "--reset"});
    // The ending .reset-1 is taken by the first run, so this one gets 2.
    EXPECT_EQ(second.out, "settings: " + settings() + "\nreset: kept as " + settings() + ".reset-2\n" + FRESH);
    EXPECT_EQ(files(), (std::set<std::string>{"settings.json.reset-1", "settings.json.reset-2"}));
}

TEST_F(ProfileCommand, ResetKeepsTheTagFileAsideToo) {
    const std::string tags = folder + "LDA.json";
    seed("{}");
    std::ofstream(tags, std::ios::binary) << "{\"launchRecord\": []}";
    m3test::ProgramRun first = m3test::runMatch3({"profile", "--reset"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "settings: " + settings() + "\nreset: kept as " + settings() +
                             ".reset-1\nreset: tag file kept as " + tags + ".reset-1\n" + FRESH);
    // Text that is not JSON does not stop the reset from moving the tag file.
    std::ofstream(tags, std::ios::binary) << "not json";
    m3test::ProgramRun second = m3test::runMatch3({"profile", "--reset"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "settings: " + settings() + " (not written yet)\nreset: no settings file\n" +
                              "reset: tag file kept as " + tags + ".reset-2\n" + FRESH);
    // Each file has its own numbering: the tag file reaches 2 while the settings file stays at 1.
    EXPECT_EQ(files(), (std::set<std::string>{"settings.json.reset-1", "LDA.json.reset-1", "LDA.json.reset-2"}));
}

TEST_F(ProfileCommand, AResetThatCannotMoveTheFileChangesNothing) {
    seed("{}");
    // Renaming a file needs write permission on its folder; read and execute still let the program
    // find and read the settings.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    m3test::ProgramRun run = m3test::runMatch3({"profile", "--reset"});
    // Restored before any check, so that a failure or the skip below still leaves a folder
    // TearDown can remove.
    fs::permissions(folder, fs::perms::owner_all);
    if (::geteuid() == 0) GTEST_SKIP() << "root moves files in a read-only folder";
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot move"), std::string::npos) << run.err;
    EXPECT_EQ(files(), std::set<std::string>{"settings.json"});
}

// A folder where the settings file goes is no fresh profile: it is named, left alone and refused.
TEST_F(ProfileCommand, AFolderInPlaceOfTheSettingsFileIsRefused) {
    fs::create_directory(settings());
    // With and without the reset, the answer must be the same single line, with no profile after
    // it.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"profile"}, std::vector<std::string>{"profile", "--reset"}}) {
        m3test::ProgramRun run = m3test::runMatch3(words);
        EXPECT_EQ(run.status, 1) << words.size();
        EXPECT_EQ(run.out, "settings: " + settings() + " is a folder, not a settings file\n");
        EXPECT_TRUE(fs::is_directory(settings()));
        EXPECT_EQ(files(), std::set<std::string>{"settings.json"});
    }
}

TEST_F(ProfileCommand, BadArgumentsGiveTheUsage) {
    // One surplus word and one near miss of the flag; neither may be taken for a plain `profile`.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"profile", "extra"},
                                                  std::vector<std::string>{"profile", "--rest"}}) {
        m3test::ProgramRun run = m3test::runMatch3(words);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: match3 profile [--reset]"), std::string::npos) << run.err;
    }
    // Without any words the program lists its commands on standard output, not on the error
    // stream.
    m3test::ProgramRun listed = m3test::runMatch3({});
    EXPECT_NE(listed.out.find("match3 profile [--reset]"), std::string::npos);
}

}  // namespace
