/*
 * Runs match3 with and without a request for pictures and compares the exit status and the printed
 * text of the runs. A finished picture is also decoded with eng::Image and probed at single
 * pixels, and the expected animal colours are read from the placeholder art's JSON source rather
 * than written into the test. The last test starts no program: it loads the sprite sheet into the
 * test's own process, looks up frames by name and then resets the engine's shared objects.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunMatch3.h"
#include "board/BoardNotation.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/nodes/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "rapidjson/document.h"

#ifndef M3_ART_SOURCE
#error "M3_ART_SOURCE must name the placeholder art's source"
#endif

namespace {

// Callers append a file name without a separator, so the path has to end in a slash.
std::string folder() {
    return eng::FileUtils::getInstance()->getWritablePath();
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pixel at (x, y) from the top-left corner.
std::vector<unsigned char> probe(const eng::Image& image, int x, int y) {
    // Four bytes per pixel, rows packed from the top: (2, 2) in a picture 642 wide starts at byte
    // (2 * 642 + 2) * 4 = 5144. Nothing checks the range, so x and y must lie inside the image.
    const unsigned char* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Takes the first entry of the given part whose key has the value, and adds an alpha of 255 to its
// three fill numbers. With no such entry the result is empty, which can't equal a four-byte probe,
// so the comparison fails instead of passing by accident.
std::vector<unsigned char> artColour(const char* part, const char* key, int value) {
    rapidjson::Document art;
    art.Parse(eng::FileUtils::getInstance()->getStringFromFile(M3_ART_SOURCE).c_str());
    for (const auto& entry : art[part].GetArray()) {
        if (entry[key].GetInt() != value) continue;
        const auto& fill = entry["fill"];
        return {static_cast<unsigned char>(fill[0].GetInt()), static_cast<unsigned char>(fill[1].GetInt()),
                static_cast<unsigned char>(fill[2].GetInt()), 255};
    }
    return {};
}

TEST(BoardPicture, TheSameBoardGivesTheSameBytesOfThePrintedSize) {
    const std::string first = folder() + "level4-a.png", second = folder() + "level4-b.png";
    const m3test::ProgramRun plain = m3test::runMatch3({"levels", "4", "--setup", "--seed", "1"});
    const m3test::ProgramRun a = m3test::runMatch3({"levels", "4", "--setup", "--seed", "1", "--png", first});
    const m3test::ProgramRun b = m3test::runMatch3({"levels", "4", "--setup", "--seed", "1", "--png", second});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    // What it printed before, then the picture's line: 9 x 9 cells of 70 inside a border of 6.
    EXPECT_EQ(a.out, plain.out + "picture=" + first + " 642x642\n");
    const std::string bytes = fileBytes(first);
    // Two unreadable files would both come back as empty strings and compare equal, so the first
    // is checked for content before the comparison.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, fileBytes(second));

    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(first));
    EXPECT_EQ(image.getWidth(), 642);
    EXPECT_EQ(image.getHeight(), 642);
    const std::vector<unsigned char> background{40, 44, 52, 255};
    // (2, 2) lies within the border of 6, where no cell is drawn.
    EXPECT_EQ(probe(image, 2, 2), background);
    // Row 0, column 0 is off the board; row 2, column 1 holds a plain animal of colour 4, drawn by
    // its sprite (away from the image's code in the middle).
    EXPECT_EQ(probe(image, 6 + 35, 6 + 35), background);
    // Column 1 starts at x = 6 + 70 and row 2 at y = 6 + 140, so the two probes are (88, 158) and
    // (88, 204): near the left edge of the cell, 12 and 58 pixels down its 70.
    EXPECT_EQ(probe(image, 6 + 70 + 12, 6 + 140 + 12), artColour("animals", "colour", 4));
    EXPECT_EQ(probe(image, 6 + 70 + 12, 6 + 140 + 58), artColour("animals", "colour", 4));
}

TEST(BoardPicture, AnUnwritableFileIsReportedAfterTheBoard) {
    const m3test::ProgramRun plain = m3test::runMatch3({"levels", "3", "--setup", "--seed", "1"});
    const m3test::ProgramRun run = m3test::runMatch3({"levels", "3", "--setup", "--seed", "1", "--png", "/nonexistent-folder/b.png"});
    EXPECT_EQ(run.status, 3);
    // The failed write must leave the printed board as it was; it shows in the status and on
    // stderr.
    EXPECT_EQ(run.out, plain.out);
    EXPECT_NE(run.err.find("cannot write the picture /nonexistent-folder/b.png"), std::string::npos) << run.err;
}

TEST(BoardPicture, APictureWithoutTheSetUpIsAUsageError) {
    // The folder is a writable one, so the refusal comes from the missing --setup and not from the
    // path.
    const m3test::ProgramRun run = m3test::runMatch3({"levels", "3", "--png", folder() + "x.png"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: match3 levels"), std::string::npos);
}

TEST(BoardPicture, PlayPrintsTheSameWithPicturesAskedEverySecond) {
    for (const char* level : {"1", "7"}) {
        SCOPED_TRACE(level);
        const m3test::ProgramRun plain = m3test::runMatch3({"play", level, "--seed", "2"});
        const m3test::ProgramRun drawn = m3test::runMatch3({"play", level, "--seed", "2", "--capture", "60"});
        EXPECT_EQ(plain.status, drawn.status);
        EXPECT_EQ(plain.out, drawn.out);
        // Without this, two runs that printed nothing would count as equal.
        EXPECT_FALSE(plain.out.empty());
    }
}

TEST(BoardPicture, EveryKindTheNotationNamesHasAnImage) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The lookups below depend on this sheet, so a failed load stops the test here instead of
    // failing once per name.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("plist/placeholder.plist"));
    for (const BoardNotation::KindName& kind : BoardNotation::kindNames())
        EXPECT_TRUE(frames->hasSpriteFrame(std::string("kind/") + kind.name + ".png")) << kind.name;
    for (int colour = 0; colour <= 6; ++colour)
        EXPECT_TRUE(frames->hasSpriteFrame("animal/" + std::to_string(colour) + ".png")) << colour;
    for (const char* mark : {"L", "C", "W", "B"})
        EXPECT_TRUE(frames->hasSpriteFrame(std::string("special/") + mark + ".png")) << mark;
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist("fonts/gamefront.fnt"));
    // The cache and the director are shared by the whole process, so they are cleared for whatever
    // test runs next. The frames pointer must not be used after this.
    eng::SpriteFrameCache::destroyInstance();
    eng::Director::getInstance()->reset();
}

}  // namespace
