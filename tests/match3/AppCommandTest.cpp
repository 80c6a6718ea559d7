/*
 * Runs the match3 program's app command with scripted touches, keys, dates and screen sizes, and
 * checks the exit status and the printed text. Output lines of the form "frame F event" are cut
 * down to the event when the order matters, and are compared whole when the frame matters too. The
 * fixture points M3_WRITABLE_PATH at a fresh folder for each test, so runs within one test share a
 * profile and runs of different tests do not.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunMatch3.h"

namespace {

// Text after the last newline is dropped, so "a\nb" gives just "a", and empty output gives an
// empty list.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The lines without their "frame F " head, for the order of what happened.
std::vector<std::string> events(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : linesOf(text)) {
        // The space matters: it keeps out the closing "frames 480 scene level" line, which has an
        // s in that place.
        if (line.compare(0, 6, "frame ") != 0) continue;
        // In "frame 400 switch level leaves" the search from position 6 finds the space after 400,
        // and the rest is "switch level leaves".
        out.push_back(line.substr(line.find(' ', 6) + 1));
    }
    return out;
}

// The stream is a temporary, closed at the end of this statement, so the file is complete before a
// program is started on it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Compares whole entries, so "load 1" is not found in "load 11".
bool has(const std::vector<std::string>& list, const std::string& item) {
    for (const std::string& entry : list)
        if (entry == item) return true;
    return false;
}

// Each case runs in a writable folder of its own, so the profile starts as a fresh install.
class AppCommand : public ::testing::Test {
protected:
    // The program picks the folder up from the environment. The old value is joined without a
    // separator and so has to end in a slash; what an interrupted run left under the same test
    // name is removed first.
    void SetUp() override {
        saved = std::getenv("M3_WRITABLE_PATH") ? std::getenv("M3_WRITABLE_PATH") : "";
        folder = saved + "app-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ::setenv("M3_WRITABLE_PATH", folder.c_str(), 1);
    }
    // GoogleTest calls this after a failed ASSERT too, so the variable does not leak into the next
    // test.
    void TearDown() override {
        ::setenv("M3_WRITABLE_PATH", saved.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    static m3test::ProgramRun app(std::vector<std::string> words) {
        // The command word goes in front of the options. An option that belongs before it, such as
        // --assets, needs a direct call of runMatch3.
        words.insert(words.begin(), "app");
        return m3test::runMatch3(words);
    }
    std::string saved;
    std::string folder;
};

// The first tap comes before the buttons are bound (2.5 s after the title has loaded) and does
// nothing; the second leaves.
TEST_F(AppCommand, FromTheTitleAPlayTapReachesTheFirstLevelBehindTheLeaves) {
    const m3test::ProgramRun run =
        app({"--frames", "480", "--seed", "3", "--touch", "cover/bt4@60", "--touch", "cover/bt4@400"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "screen 480x854 type 0 fixed-width");
    EXPECT_EQ(lines.back(), "frames 480 scene level");
    const std::vector<std::string> seen = events(run.out);
    // Eleven events, the scene and ten loading steps, fill positions 0 to 10. The daily reset is
    // then at 11, steps 11 and 12 and the title at 12 to 14, and what the taps cause starts at 15.
    std::vector<std::string> expected = {"scene preload"};
    for (int step = 1; step <= 10; ++step) expected.push_back("load " + std::to_string(step));
    ASSERT_GE(seen.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 11), expected);
    // No --date is given, so the day number changes with the day of the run; just the 16
    // characters before it are compared.
    EXPECT_EQ(seen[11].compare(0, 16, "daily reset day "), 0) << seen[11];
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 12, seen.begin() + 15),
              (std::vector<std::string>{"load 11", "load 12", "scene title"}));
    const std::vector<std::string> after(seen.begin() + 15, seen.end());
    ASSERT_GE(after.size(), 3u) << run.out;
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 4),
              (std::vector<std::string>{"touch cover/bt4 360,260", "touch cover/bt4 360,260", "switch level leaves",
                                        "scene level"}))
        << run.out;
    // The switch starts in the very frame of the second tap, while the scene itself must come in a
    // later one.
    EXPECT_TRUE(has(lines, "frame 400 switch level leaves")) << run.out;
    EXPECT_FALSE(has(lines, "frame 400 scene level")) << "the level comes once the leaves have closed: " << run.out;
    EXPECT_FALSE(has(after, "scene map")) << run.out;
}

// The start interstitial waits for a later day than the first, and the remote switch.
TEST_F(AppCommand, TheStartInterstitialShowsFromTheSecondDayWhenTheScriptSwitchesItOn) {
    const std::string script = folder + "show.json";
    // The remote value is itself JSON held in a string, hence the escaped quotes; the raw literal
    // passes the backslashes on to the file.
    writeText(script, R"({"remote": {"show_openinter": "{\"show\": true, \"times\": 3}"}})");
    // This run has to come first: it creates the profile on January 1, and the second run finds it
    // in the same folder a day later.
    const m3test::ProgramRun first = app({"--frames", "260", "--date", "2026-01-01", "--java", script});
    const m3test::ProgramRun next = app({"--frames", "260", "--date", "2026-01-02", "--java", script});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(next.status, 0) << next.err;
    for (const char* call : {"sdk showFullAd(startad)", "sdk trackEvent(gameopen)"}) {
        EXPECT_FALSE(has(events(first.out), call)) << "the first day: " << first.out;
        EXPECT_TRUE(has(events(next.out), call)) << next.out;
    }
}

TEST_F(AppCommand, ALoggedInPlayerPlaysWithTheOtherButton) {
    const std::string script = folder + "in.json";
    // As with the remote switch, the value of "me" is a string that holds JSON.
    writeText(script, R"({"switches": {"login": true},
        "me": "{\"id\": \"42\", \"name\": \"Ann\", \"picture\": \"https://example.com/42.png\"}"})");
    const m3test::ProgramRun run = app({"--frames", "300", "--java", script, "--touch", "cover/bt5@250"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> seen = events(run.out);
    EXPECT_TRUE(has(seen, "switch level leaves")) << run.out;
    EXPECT_FALSE(has(seen, "sdk login()")) << "already logged in";
}

// A fresh install is offline: the map form's queue shows the offline notice first, which the first
// press closes; the second opens the quit dialog.
TEST_F(AppCommand, TheBackKeyOnTheMapOpensTheQuitDialog) {
    // The presses are 20 frames apart so that the first can close the notice before the second
    // arrives.
    const m3test::ProgramRun run =
        app({"--frames", "200", "--switch", "map@50", "--key", "back@150", "--key", "back@170"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> seen = events(run.out);
    // Taken from the end, so the quit dialog must be the last event of the run, and nothing else
    // may come between the eight.
    const std::vector<std::string> tail(seen.end() - 8, seen.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"scene title", "switch map leaves", "scene map", "popup tips_cover",
                                              "key back", "closed tips_cover", "key back", "popup quit"}))
        << run.out;
    // The first press must act at its own frame, and the second must open the dialog in the same
    // frame it is pressed.
    EXPECT_TRUE(has(linesOf(run.out), "frame 150 key back")) << run.out;
    EXPECT_TRUE(has(linesOf(run.out), "frame 170 popup quit")) << run.out;
}

// Without a tap or a --switch, the level must be reached within 80 frames and with no title scene
// on the way.
TEST_F(AppCommand, AJumpLevelGoesStraightIn) {
    const m3test::ProgramRun run = app({"--frames", "80", "--level", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> seen = events(run.out);
    EXPECT_FALSE(has(seen, "scene title"));
    EXPECT_TRUE(has(seen, "scene level")) << run.out;
    EXPECT_EQ(linesOf(run.out).back(), "frames 80 scene level");
}

TEST_F(AppCommand, TheDailyResetRunsOnceADay) {
    // The same words are used twice, so the second run meets a profile whose reset for that date
    // is already done.
    const std::vector<std::string> words = {"--frames", "50", "--date", "2024-02-29"};
    const m3test::ProgramRun first = app(words);
    const m3test::ProgramRun again = app(words);
    const m3test::ProgramRun tomorrow = app({"--frames", "50", "--date", "2024-03-01"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(has(events(first.out), "daily reset day 738944")) << first.out;
    EXPECT_EQ(again.status, 0) << again.err;
    // Searches the whole output, so a reset with any day number would fail.
    EXPECT_EQ(again.out.find("daily reset"), std::string::npos) << again.out;
    // February 29 and March 1, 2024 are neighbouring days, so the number rises by exactly one,
    // from 738944 to 738945.
    EXPECT_TRUE(has(events(tomorrow.out), "daily reset day 738945")) << tomorrow.out;
}

TEST_F(AppCommand, AnEmptyAssetsRootStopsTheLaunch) {
    const std::string empty = folder + "empty-assets";
    std::filesystem::create_directories(empty);
    // Called directly because --assets stands before the command word, where the app helper cannot
    // put it.
    const m3test::ProgramRun run = m3test::runMatch3({"--assets", empty, "app", "--frames", "100"});
    // Status 2 marks a launch that began and failed, unlike the 1 and 3 of words refused before
    // anything runs.
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_TRUE(has(events(run.out), "load failed UI/forms.json")) << run.out;
    EXPECT_FALSE(has(events(run.out), "load 3")) << "no later step";
    // Even a failed launch must close with its "frames " summary line.
    EXPECT_EQ(linesOf(run.out).back().compare(0, 7, "frames "), 0);
}

TEST_F(AppCommand, PicturesChangeNothingPrinted) {
    const std::string pictures = folder + "pictures";
    std::filesystem::create_directories(pictures);
    const std::vector<std::string> words = {"--frames", "150", "--seed", "2", "--touch", "cover/bt4@50"};
    const m3test::ProgramRun plain = app(words);
    // Puts the second run on the same footing as the first. With the settings of the first run
    // left in place, lines such as the daily reset could differ and the outputs would not match.
    std::filesystem::remove_all(folder + "settings.json");
    std::vector<std::string> drawn = words;
    drawn.insert(drawn.end(), {"--png-every", "50", pictures});
    const m3test::ProgramRun withPictures = app(drawn);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(withPictures.status, 0) << withPictures.err;
    // The two outputs can be equal because the note about the pictures goes to the error stream,
    // checked below.
    EXPECT_EQ(plain.out, withPictures.out);
    // 150 frames with a picture every 50 give three, the last frame included and no frame 0.
    EXPECT_EQ(m3test::filesIn(pictures),
              (std::vector<std::string>{"frame-000050.png", "frame-000100.png", "frame-000150.png"}));
    EXPECT_NE(withPictures.err.find("pictures=3 " + pictures), std::string::npos) << withPictures.err;
}

// Covers a zero count or interval, incomplete touches, an unknown key and scene, dates that do not
// exist such as February 30, a malformed size and a stray word. Status 3 is for a picture folder
// that does not exist.
TEST_F(AppCommand, BadWordsAreRefusedWithTheUsage) {
    const struct {
        std::vector<std::string> words;
        int status;
    } cases[] = {
        {{"--png-every", "0", "."}, 1},
        {{"--touch", "10@5"}, 1},
        {{"--touch", "cover/@5"}, 1},
        {{"--touch", "1,2"}, 1},
        {{"--key", "home@5"}, 1},
        {{"--switch", "title@5"}, 1},
        {{"--date", "2024-02-30"}, 1},
        {{"--date", "2023-13-01"}, 1},
        {{"--screen", "1080by1920"}, 1},
        {{"--frames", "0"}, 1},
        {{"extra"}, 1},
        {{"--png-every", "5", "/no/such/folder"}, 3},
        {{"--java", "/no/such/script.json"}, 1},
    };
    for (const auto& c : cases) {
        const m3test::ProgramRun run = app(c.words);
        EXPECT_EQ(run.status, c.status) << c.words[0] << " " << (c.words.size() > 1 ? c.words[1] : "");
        EXPECT_TRUE(run.out.empty()) << "nothing is run";
        // The usage text is expected for badly formed words. A missing script or picture folder is
        // a problem with a file, so there just the status and the empty output are checked.
        if (c.status == 1 && c.words[0] != "--java") {
            EXPECT_NE(run.err.find("usage: match3 app"), std::string::npos) << run.err;
        }
    }
}

TEST_F(AppCommand, AHostViewSetsTheType) {
    // One frame is enough, as the screen line is printed first. The title test gets type 0,
    // fixed-width, at 480x854; this wider shape, 1200 to 1920 or 0.625, must give type 1.
    const m3test::ProgramRun run = app({"--frames", "1", "--screen", "1200x1920"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out).front(), "screen 1200x1920 type 1 fixed-height");
}

}  // namespace
