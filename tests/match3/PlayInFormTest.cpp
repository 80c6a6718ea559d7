#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RunMatch3.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"

namespace {

constexpr int BUNDLED_LEVELS = 14;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool startsWith(const std::string& line, const std::string& head) {
    return line.compare(0, head.size(), head) == 0;
}

using m3test::filesIn;

// A fresh folder of the test's scratch space for the pictures of one run.
std::string pictureFolder(const std::string& name) {
    const char* base = std::getenv("M3_TEST_TMP");
    const std::string root = std::string(base && *base ? base : "/tmp") + "/pictures";
    mkdir(root.c_str(), 0755);
    const std::string folder = root + "/" + name;
    mkdir(folder.c_str(), 0755);
    for (const std::string& file : filesIn(folder)) std::remove((folder + "/" + file).c_str());
    return folder;
}

// Drawn, the sprites and screens play every look; pictures are taken seldom (every 1,000
// frames), for the looks run whether or not a picture is taken.
constexpr const char* SELDOM = "1000";

class PlayInForm : public ::testing::TestWithParam<int> {};

// Inside the level screen a level plays as it does alone: the same lines, the same exit, and
// one line more before the result: the forms from the goal intro to the one that ends the level.
TEST_P(PlayInForm, PrintsWhatThePlayWithoutTheScreenPrintsAndTheFormsOnTheWay) {
    const std::string level = std::to_string(GetParam());
    for (const char* seed : {"1", "2", "3"}) {
        const std::string which = "level " + level + " seed " + seed;
        const m3test::ProgramRun plain = m3test::runMatch3({"play", level, "--seed", seed});
        const m3test::ProgramRun inForm = m3test::runMatch3({"play", level, "--seed", seed, "--form"});
        const std::vector<std::string> expected = linesOf(plain.out);
        std::vector<std::string> lines = linesOf(inForm.out);
        ASSERT_FALSE(expected.empty()) << which;
        EXPECT_EQ(plain.status, inForm.status) << which << ": " << inForm.err;
        ASSERT_GE(lines.size(), 2u) << which << ": " << inForm.out;
        const std::string forms = lines[lines.size() - 2];
        EXPECT_TRUE(forms == "forms: goal,win" || forms == "forms: goal,retry" || forms == "forms: goal,map")
            << which << ": " << forms;
        lines.erase(lines.end() - 2);
        EXPECT_EQ(expected, lines) << which;
        // Drawn, alone and inside the screen, the looks change nothing of the play.
        const std::string folder = pictureFolder("play-" + level + "-" + seed);
        const m3test::ProgramRun drawn = m3test::runMatch3({"play", level, "--seed", seed, "--png-every", SELDOM, folder});
        EXPECT_EQ(plain.out, drawn.out) << which << " drawn: " << drawn.err;
        const m3test::ProgramRun drawnInForm =
            m3test::runMatch3({"play", level, "--seed", seed, "--form", "--png-every", SELDOM, folder});
        EXPECT_EQ(inForm.out, drawnInForm.out) << which << " drawn in its screen: " << drawnInForm.err;
    }
}

// Content asked for by name and missing says so in the log, once per name: a level drawn inside
// its screen names none.
bool namesMissingContent(const std::string& line) {
    for (const char* said : {"] missing ", "cannot load the texture", "cannot load the particle list", "] clip "})
        if (line.find(said) != std::string::npos) return true;
    return false;
}

TEST_P(PlayInForm, DrawnInItsScreenEveryNameItAsksForIsThere) {
    const std::string level = std::to_string(GetParam());
    const std::string folder = pictureFolder("content-" + level);
    const m3test::ProgramRun run = m3test::runMatch3({"play", level, "--seed", "1", "--form", "--png-every", SELDOM, folder});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line : linesOf(run.err)) EXPECT_FALSE(namesMissingContent(line)) << line;
}

TEST(PlayInFormLines, AQuietRunPrintsNoFormsLineAndAStoppedOneOnlyTheIntro) {
    const m3test::ProgramRun quiet = m3test::runMatch3({"play", "1", "--seed", "1", "--form", "--quiet"});
    EXPECT_EQ(quiet.status, 0) << quiet.out;
    for (const std::string& line : linesOf(quiet.out)) EXPECT_FALSE(startsWith(line, "forms:")) << quiet.out;
    const m3test::ProgramRun stopped = m3test::runMatch3({"play", "1", "--seed", "1", "--form", "--moves", "1"});
    ASSERT_EQ(stopped.status, 0) << stopped.out;
    const std::vector<std::string> lines = linesOf(stopped.out);
    ASSERT_EQ(lines.size(), 3u) << stopped.out;
    EXPECT_EQ(lines[1], "forms: goal");
    EXPECT_TRUE(startsWith(lines[2], "result: stopped")) << lines[2];
}

std::string fileText(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// A won level stores its pass; the run keeps that to itself and leaves nothing behind.
TEST(PlayInFormLines, AWonLevelLeavesTheSavedProfileAsItWasAndNoTemporaryFolder) {
    const std::string writable = std::getenv("M3_WRITABLE_PATH");
    const std::string settings = writable + "settings.json";
    const std::string saved = "{\"UserTopLevelId\": 9}";
    FILE* file = std::fopen(settings.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(saved.data(), 1, saved.size(), file);
    std::fclose(file);
    const std::string tmp = writable + "tmp";
    mkdir(tmp.c_str(), 0755);
    const char* before = std::getenv("TMPDIR");
    const std::string restore = before ? before : "";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const m3test::ProgramRun run = m3test::runMatch3({"play", "12", "--seed", "1", "--form"});
    before ? ::setenv("TMPDIR", restore.c_str(), 1) : ::unsetenv("TMPDIR");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_NE(run.out.find("forms: goal,win"), std::string::npos) << run.out;
    EXPECT_EQ(fileText(settings), saved);
    EXPECT_TRUE(filesIn(tmp).empty());
}

INSTANTIATE_TEST_SUITE_P(BundledLevels, PlayInForm, ::testing::Range(1, BUNDLED_LEVELS + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });


// Whether some pixel of the box (y downwards) is within tolerance of the colour.
bool anyNear(const eng::Image& picture, int x0, int y0, int x1, int y1, const std::vector<int>& rgb, int tolerance) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const unsigned char* p = picture.getData() + (static_cast<size_t>(y) * picture.getWidth() + x) * 4;
            if (std::abs(p[0] - rgb[0]) <= tolerance && std::abs(p[1] - rgb[1]) <= tolerance &&
                std::abs(p[2] - rgb[2]) <= tolerance)
                return true;
        }
    return false;
}

// The whole screen of level 1 at the design size, for a person to look at as well
// ($M3_TEST_TMP/pictures/level-1-form/).
TEST(PlayInFormPictures, TheWholeScreenShowsTheScoreTheMovesAndTheGoals) {
    const char* base = std::getenv("M3_TEST_TMP");
    const std::string root = std::string(base && *base ? base : "/tmp") + "/pictures";
    mkdir(root.c_str(), 0755);
    const std::string folder = root + "/level-1-form";
    mkdir(folder.c_str(), 0755);
    for (const std::string& name : filesIn(folder)) std::remove((folder + "/" + name).c_str());
    const m3test::ProgramRun run =
        m3test::runMatch3({"play", "1", "--seed", "1", "--moves", "1", "--form", "--png-every", "60", folder});
    ASSERT_EQ(0, run.status) << run.err;
    const std::vector<std::string> names = filesIn(folder);
    ASSERT_FALSE(names.empty());
    EXPECT_NE(std::string::npos, run.err.find("pictures=" + std::to_string(names.size()) + " " + folder)) << run.err;
    eng::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(folder + "/" + names.back()));
    ASSERT_EQ(picture.getWidth(), 720);
    ASSERT_EQ(picture.getHeight(), 1280);
    // Layout places (y downwards): the score's number in the top band of "or20" (white glyphs),
    // the move counter's plate in "or33", the first goal's picture ("1_3", animal colour 3) in
    // "or31".
    EXPECT_TRUE(anyNear(picture, 40, 62, 300, 108, {250, 250, 250}, 10)) << "score label";
    EXPECT_TRUE(anyNear(picture, 602, 42, 708, 168, {60, 90, 150}, 4)) << "move counter";
    EXPECT_TRUE(anyNear(picture, 332, 42, 588, 178, {255, 78, 0}, 4)) << "goal icon";
    EXPECT_FALSE(anyNear(picture, 602, 42, 708, 168, {255, 78, 0}, 4)) << "the probes tell the parts apart";
}

}  // namespace
