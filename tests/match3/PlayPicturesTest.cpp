/*
 * Runs the built match3 with `play --png-every` and checks the pictures it leaves behind: two runs
 * give identical files, printed output stays as without them, and a piece shows its colour at its
 * cell. Each picture test empties its own folder first, passes it as the last word of the run and
 * lists it again afterwards through filesIn. The expected colour is read from the art source
 * itself, so a change of the art needs no change here. A table of refused words covers runs that
 * must end before anything is played.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "RunMatch3.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "rapidjson/document.h"

#ifndef M3_ART_SOURCE
#error "M3_ART_SOURCE must name the placeholder art's source"
#endif

namespace {

using m3test::filesIn;

// A fresh, empty folder under the writable path.
std::string freshFolder(const std::string& name) {
    std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
    // On a repeated test run the folder is already there and mkdir simply fails; the loop then
    // removes the files left in it. The tests count and compare names, so leftovers would spoil
    // them.
    mkdir(path.c_str(), 0755);
    for (const std::string& file : filesIn(path)) std::remove((path + "/" + file).c_str());
    return path;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size check must come first: the subtraction is unsigned and would wrap round for a tail
    // longer than the text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Red, green, blue and a full alpha for the animal with this colour number, or an empty vector
// when the art has none, which is why the caller checks for four values before indexing.
std::vector<unsigned char> animalColour(int colour) {
    rapidjson::Document art;
    art.Parse(eng::FileUtils::getInstance()->getStringFromFile(M3_ART_SOURCE).c_str());
    for (const auto& entry : art["animals"].GetArray()) {
        if (entry["colour"].GetInt() != colour) continue;
        const auto& fill = entry["fill"];
        return {static_cast<unsigned char>(fill[0].GetInt()), static_cast<unsigned char>(fill[1].GetInt()),
                static_cast<unsigned char>(fill[2].GetInt()), 255};
    }
    return {};
}

TEST(PlayPictures, TwoRunsWriteTheSameFilesAndPrintAsWithoutThem) {
    const std::string a = freshFolder("pictures-a"), b = freshFolder("pictures-b");
    const m3test::ProgramRun plain = m3test::runMatch3({"play", "5", "--seed", "2", "--moves", "2"});
    const m3test::ProgramRun first =
        m3test::runMatch3({"play", "5", "--seed", "2", "--moves", "2", "--png-every", "40", a});
    const m3test::ProgramRun second =
        m3test::runMatch3({"play", "5", "--seed", "2", "--moves", "2", "--png-every", "40", b});
    ASSERT_EQ(0, first.status) << first.err;
    // Equal output here means the picture summary, checked below, goes to the error stream alone.
    EXPECT_EQ(plain.out, first.out);
    const std::vector<std::string> names = filesIn(a);
    ASSERT_FALSE(names.empty());
    // The names are zero-padded and filesIn sorts them, so the front one is the earliest frame:
    // 40, not 0.
    EXPECT_EQ("frame-000040.png", names.front());
    EXPECT_TRUE(endsWith(first.err, "pictures=" + std::to_string(names.size()) + " " + a + "\n")) << first.err;
    ASSERT_EQ(names, filesIn(b));
    for (const std::string& name : names) EXPECT_EQ(fileBytes(a + "/" + name), fileBytes(b + "/" + name)) << name;
}

TEST(PlayPictures, ThePieceAtACellShowsInItsColour) {
    const std::string folder = freshFolder("pictures-probe");
    // No move: the pictures show the board as set up, the centre cell faded in first.
    const m3test::ProgramRun setup = m3test::runMatch3({"levels", "1", "--setup", "--seed", "1"});
    const m3test::ProgramRun run =
        m3test::runMatch3({"play", "1", "--seed", "1", "--moves", "0", "--png-every", "10", folder});
    ASSERT_EQ(0, run.status) << run.err;
    std::istringstream lines(setup.out);
    std::string row;
    // Five reads leave the fifth line in row, which is row 4 counted from 0; the five token reads
    // below reach column 4 in the same way.
    for (int r = 0; r <= 4; ++r) std::getline(lines, row);
    std::istringstream tokens(row);
    std::string token;
    for (int c = 0; c <= 4; ++c) tokens >> token;
    // Only a single character from 1 to 6 can become a colour number through token[0] - '0', as
    // '3' gives 3.
    ASSERT_TRUE(token.size() == 1 && token[0] >= '1' && token[0] <= '6') << row;
    const std::vector<std::string> names = filesIn(folder);
    ASSERT_FALSE(names.empty());
    eng::Image picture;
    // The last picture is taken, because the piece is still fading in on early ones.
    ASSERT_TRUE(picture.initWithImageFile(folder + "/" + names.back()));
    // Inside row 4, column 4, clear of the code written on the piece.
    const int x = 6 + 4 * 70 + 12, y = 6 + 4 * 70 + 12;
    // Cells are 70 pixels apart after a border of 6, so x and y are both 6 + 280 + 12 = 298. The
    // pixel starts (298 * width + 298) * 4 bytes in, at four bytes a pixel.
    const unsigned char* p = picture.getData() + (static_cast<size_t>(y) * picture.getWidth() + x) * 4;
    const std::vector<unsigned char> expected = animalColour(token[0] - '0');
    ASSERT_EQ(4u, expected.size());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(expected[i], p[i], 2) << "channel " << i;
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> words;
    int status;
    // A piece of the expected error text, searched for anywhere in it.
    const char* err;
};

class PlayPicturesRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PlayPicturesRefused, NothingIsPlayed) {
    const RefusedCase& c = GetParam();
    // These words are common to the cases, so a case differs only in its picture words.
    std::vector<std::string> words{"play", "1", "--seed", "1"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const m3test::ProgramRun run = m3test::runMatch3(words);
    EXPECT_EQ(c.status, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_NE(std::string::npos, run.err.find(c.err)) << run.err;
}

// Bad words give the usage and status 1, while a well-formed call with a folder that does not
// exist gives status 3 and names the folder. The case names become part of the test names and must
// stay unique.
INSTANTIATE_TEST_SUITE_P(
    Words, PlayPicturesRefused,
    ::testing::Values(RefusedCase{"EveryZeroFrames", {"--png-every", "0", "/tmp"}, 1, "usage: match3 play"},
                      RefusedCase{"NoFolder", {"--png-every", "5"}, 1, "usage: match3 play"},
                      RefusedCase{"AMissingFolder", {"--png-every", "5", "/nonexistent-folder/pics"}, 3,
                                  "/nonexistent-folder/pics"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
