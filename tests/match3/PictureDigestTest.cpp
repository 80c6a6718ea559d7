// Fixed pictures drawn by match3 from bundled levels, compared by the digest of their decoded
// pixels with the digests in tests/data/pictures/digests.txt: a change to drawing, to the PNG
// writer or to what a fixture shows turns up here. Re-making them: docs/rendering.md.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RunMatch3.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "tests/support/PictureDigest.h"

namespace {

struct Fixture {
    const char* name;
    std::vector<std::string> words;  // "OUT" stands for the folder the pictures go to
    const char* file;                // the picture, in that folder
};

const Fixture FIXTURES[] = {
    {"board-level-4-setup", {"levels", "4", "--setup", "--seed", "1", "--png", "OUT/board.png"}, "board.png"},
    {"board-level-5-setup", {"levels", "5", "--setup", "--seed", "1", "--png", "OUT/board.png"}, "board.png"},
    // Not square: 11 rows.
    {"board-level-11-setup", {"levels", "11", "--setup", "--seed", "1", "--png", "OUT/board.png"}, "board.png"},
    // Pieces falling between cells and cleared cells fading out.
    {"board-level-4-play-frame-100",
     {"play", "4", "--seed", "1", "--moves", "1", "--quiet", "--png-every", "100", "OUT"},
     "frame-000100.png"},
    // The level screen, its board scaled, pieces falling, the HUD's labels and bars.
    {"screen-level-4-frame-260",
     {"play", "4", "--seed", "1", "--moves", "1", "--quiet", "--form", "--png-every", "260", "OUT"},
     "frame-000260.png"},
};

std::string freshFolder(const std::string& name) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
    mkdir(path.c_str(), 0755);
    for (const std::string& file : m3test::filesIn(path)) std::remove((path + "/" + file).c_str());
    return path;
}

TEST(PictureDigest, EachFixtureDrawsTheStoredPixels) {
    for (const Fixture& fixture : FIXTURES) {
        SCOPED_TRACE(fixture.name);
        const std::string folder = freshFolder(std::string("digest-") + fixture.name);
        std::vector<std::string> words;
        for (const std::string& word : fixture.words)
            words.push_back(word.compare(0, 3, "OUT") == 0 ? folder + word.substr(3) : word);
        const m3test::ProgramRun run = m3test::runMatch3(words);
        ASSERT_EQ(run.status, 0) << run.err;
        eng::Image image;
        ASSERT_TRUE(image.initWithImageFile(folder + "/" + fixture.file)) << m3test::filesIn(folder).size();
        const std::string digest =
            m3test::pictureDigest(image.getData(), image.getDataLen(), image.getWidth(), image.getHeight());
        const std::string failure = m3test::checkPictureDigest(fixture.name, digest);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

}  // namespace
