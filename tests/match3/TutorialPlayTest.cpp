/*
 * Plays levels with `--tutorial` and checks the printed record of guides, lesson steps, moves and
 * forms. The output is cut into lines, and tests look at fixed positions: guide lines come first,
 * then lesson steps if the level has a lesson, then the moves. Other runs with `--form` serve as a
 * comparison, to show that the taught swap matches without the lesson and that a level without
 * guide or lesson plays the same. The remaining tests cover a guide that cannot be closed, quiet
 * output and the usage text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunMatch3.h"

namespace {

using Lines = std::vector<std::string>;

// What a first-time player of level 6 sees before the moves: the guide, then the skin-skill lesson.
const Lines LEVEL_SIX_OPENING = {
    "guide 6: shown",
    "guide 6: closed",
    "tutorial 0 step 0: type 4",
    "tutorial 0 step 1: type 8 swap 6,2-6,3 outside stayed",
    "tutorial 0 step 2: type 2",
    "tutorial 0 step 3: type 6 control battleui/bt5 outside stayed",
    "tutorial 0 step 4: type 7 cells 4,4 outside stayed",
    "tutorial 0 step 5: type 3",
    "tutorial 0: ended",
};

// Only text that ends in a newline counts as a line: "a\nb" gives just "a".
Lines linesOf(const std::string& text) {
    Lines lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

bool startsWith(const std::string& text, const std::string& start) {
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // text is not scanned.
    return text.rfind(start, 0) == 0;
}

// The score a move line reports.
int scoreOf(const std::string& moveLine) {
    const size_t at = moveLine.find(" score ");
    // The 7 skips " score " itself, so "move 1: 6,2-6,3 score 120" gives 120. A line without a
    // score gives -1, which fails the checks for more than 0.
    return at == std::string::npos ? -1 : std::atoi(moveLine.c_str() + at + 7);
}

// The first line that lists the opened forms, or an empty string when there is none.
std::string formsLineOf(const Lines& lines) {
    for (const std::string& line : lines)
        if (startsWith(line, "forms: ")) return line;
    return "";
}

TEST(TutorialPlay, LevelSixAnswersItsGuideAndTheSkinLessonThenPrintsTheTaughtSwapAsTheFirstMove) {
    const m3test::ProgramRun first = m3test::runMatch3({"play", "6", "--tutorial"});
    const m3test::ProgramRun again = m3test::runMatch3({"play", "6", "--tutorial"});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_EQ(first.out, again.out) << "the same bytes twice";
    const Lines lines = linesOf(first.out);
    // Guards the indexing below: the opening has nine lines, so the taught move is lines[9].
    ASSERT_GT(lines.size(), LEVEL_SIX_OPENING.size() + 1) << first.out;
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + LEVEL_SIX_OPENING.size()), LEVEL_SIX_OPENING) << first.out;
    const std::string& taught = lines[LEVEL_SIX_OPENING.size()];
    EXPECT_TRUE(startsWith(taught, "move 1: 6,2-6,3 score ")) << taught;
    EXPECT_GT(scoreOf(taught), 0) << "the taught swap matched: " << taught;
    EXPECT_TRUE(startsWith(formsLineOf(lines), "forms: goal,basic_th_1,")) << first.out;
}

// The swap the lesson names matches on level 6 as the level sets itself up, without a tutorial too.
TEST(TutorialPlay, TheLessonsSwapMatchesOnLevelSixAsItsOwnSeedSetsItUp) {
    const Lines tutorial = linesOf(m3test::runMatch3({"play", "6", "--tutorial"}).out);
    ASSERT_GT(tutorial.size(), 3u);
    // Two guide lines and step 0 come before it, so index 3 is step 1, the step that names the
    // swap.
    const std::string& step = tutorial[3];
    const size_t at = step.find(" swap ");
    ASSERT_NE(at, std::string::npos) << step;
    // Takes the word after " swap ", which is 6 characters long, up to the next space: "swap
    // 6,2-6,3 outside stayed" gives "6,2-6,3".
    const std::string swap = step.substr(at + 6, step.find(' ', at + 6) - at - 6);
    // The swap is read from the lesson's output and no seed is given, so the test follows the
    // level if its lesson changes.
    const m3test::ProgramRun played = m3test::runMatch3({"play", "6", "--form", "--moves", "1", "--swap", swap});
    ASSERT_EQ(played.status, 0) << played.out << played.err;
    const Lines lines = linesOf(played.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(startsWith(lines[0], "move 1: " + swap + " score ")) << lines[0];
    EXPECT_GT(scoreOf(lines[0]), 0) << lines[0];
}

TEST(TutorialPlay, LevelOneShowsItsGuideAndNoTutorial) {
    const m3test::ProgramRun run = m3test::runMatch3({"play", "1", "--tutorial"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const Lines lines = linesOf(run.out);
    ASSERT_GT(lines.size(), 3u) << run.out;
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), (Lines{"guide 1: shown", "guide 1: closed"}));
    EXPECT_TRUE(startsWith(lines[2], "move 1: ")) << lines[2];
    // The whole output is searched, since a lesson could also start after the first move.
    EXPECT_EQ(run.out.find("tutorial"), std::string::npos) << run.out;
    EXPECT_EQ(formsLineOf(lines), "forms: goal,basic_th_1,map") << "a teaching level goes back to the map";
}

TEST(TutorialPlay, ALevelWithoutGuideOrTutorialPlaysAsWithTheScreenAlone) {
    // Both runs need the same seed, or their boards and moves could differ for reasons other than
    // the flag.
    const m3test::ProgramRun tutorial = m3test::runMatch3({"play", "7", "--seed", "2", "--tutorial"});
    const m3test::ProgramRun form = m3test::runMatch3({"play", "7", "--seed", "2", "--form"});
    ASSERT_EQ(tutorial.status, 0) << tutorial.err;
    EXPECT_EQ(tutorial.status, form.status);
    EXPECT_EQ(tutorial.out, form.out);
}

// A guide form whose close button is missing can never be closed: the run names it and stops.
TEST(TutorialPlay, AGuideThatIsNeverClosedStopsTheRunWithExitTwo) {
    const std::string assets = std::string(std::getenv("M3_WRITABLE_PATH")) + "assets-no-close/";
    // The copy below does not overwrite, so files left from an earlier run would make it throw.
    std::filesystem::remove_all(assets);
    std::filesystem::copy(M3_TEST_ASSETS, assets, std::filesystem::copy_options::recursive);
    // Replaces one form in the copy only; the shared test assets stay as they are.
    std::ofstream(assets + "UI/forms/basic_th_1.json")
        << R"({"name": "basic_th_1", "elements": [{"name": "or5", "type": 0, "blocks": {"17": 1, "9": 0,)"
        << R"( "10": 0, "11": 100, "12": 100}, "fields": [-1, -1, "", 41, 0, 1]}]})";
    const m3test::ProgramRun run = m3test::runMatch3({"--assets", assets, "play", "1", "--tutorial"});
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    const Lines lines = linesOf(run.out);
    // Two lines mean that no "closed" line and no move followed the guide.
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0], "guide 1: shown");
    EXPECT_EQ(lines[1], "level 1: guide 1 is not closed within 5000 frames");
}

TEST(TutorialPlay, AQuietRunPrintsNoStepAndLeavesNoTemporaryFolder) {
    const std::string tmp = std::string(std::getenv("M3_WRITABLE_PATH")) + "tutorial-tmp";
    mkdir(tmp.c_str(), 0755);
    const char* before = std::getenv("TMPDIR");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string restore = before ? before : "";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const m3test::ProgramRun quiet = m3test::runMatch3({"play", "6", "--tutorial", "--quiet"});
    // Put back before the first ASSERT, which would leave the test at once and keep the changed
    // TMPDIR for later ones.
    before ? ::setenv("TMPDIR", restore.c_str(), 1) : ::unsetenv("TMPDIR");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    const Lines lines = linesOf(quiet.out);
    // Quiet drops the guide, step, move and forms lines; the result alone remains.
    ASSERT_EQ(lines.size(), 1u) << quiet.out;
    EXPECT_TRUE(startsWith(lines[0], "result: won")) << lines[0];
    EXPECT_TRUE(m3test::filesIn(tmp).empty());
}

TEST(TutorialPlay, TheUsageNamesTheFlag) {
    // Without a level number the run is refused with the usage text, and its status is 1, unlike
    // the 2 of a guide that stays open.
    const m3test::ProgramRun refused = m3test::runMatch3({"play"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--tutorial"), std::string::npos) << refused.err;
}

}  // namespace
