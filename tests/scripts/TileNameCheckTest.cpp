/*
 * Runs scripts/check-tile-names.sh in bash on a small tree and on the repository, and checks that
 * constants which repeat a kind from Classes/board/TileConst.h are reported. The fixture's tree
 * passes as written, and each planted line must turn status 0 into 1 with its file, line number
 * and reason. A tree without the kind table must give status 2.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ProgramRun.h"

#ifndef M3_SOURCE_ROOT
#error "M3_SOURCE_ROOT must name the repository"
#endif

namespace {

namespace fs = std::filesystem;

// A small tree with a table of kind names and code that uses them, or holds numbers that only
// happen to equal a kind.
class TileNameCheck : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(std::getenv("M3_WRITABLE_PATH")) / "tile-names";
        fs::remove_all(root);
        // The plants depend on these values: 57 must be reported as Bird and 160 as HoneyPuddle,
        // while 110 and 54 match no entry.
        write("Classes/board/TileConst.h",
              "namespace Tile {\nconstexpr TileConst Animal = 1;\nconstexpr TileConst Bird = 57;\n"
              "constexpr TileConst HoneyPuddle = 160;\nconstexpr TileConst DyeFloor = 111;  // 111..116\n"
              "constexpr TileConst Score = 10000;\n}  // namespace Tile\n");
        write("Classes/sprites/Sprite.cpp",
              "namespace {\nconstexpr int FLIGHT_Z = 10000;\nconstexpr int NEXT = 1;\n"
              "constexpr TileConst FIRST = Tile::DyeFloor - 1;  // one below colour 1\n"
              "constexpr float BIRD_SPEED = 57;\n}  // namespace\n");
        // A TileConst from a bare number passes here under tests/, as long as it equals no kind.
        // The same form under Classes/ must fail, as the FIRST_KIND plant shows.
        write("tests/sprites/SpriteTest.cpp", "constexpr TileConst FIXTURE_KIND = 9001;\n");
    }

    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::app) << text;
    }

    m3test::ProgramRun check(const fs::path& tree) {
        return m3test::runProgram(
            {"bash", std::string(M3_SOURCE_ROOT) + "/scripts/check-tile-names.sh", tree.string()});
    }

    fs::path root;
};

TEST_F(TileNameCheck, NumbersThatOnlyEqualAKindPass) {
    m3test::ProgramRun run = check(root);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "tile kinds named once\n");
}

TEST_F(TileNameCheck, EachPlantedRenameFailsWithItsLine) {
    struct Plant {
        const char* file;
        const char* line;  // the planted text, on a line of its own
        const char* at;    // its line number
        const char* why;
    };
    // The cases vary the type, the indentation, a trailing comment and the place in the statement:
    // in "LINE = 54, BIRD = 57" the second name must be found too. HONEY_PUDDLE is an int, yet
    // unlike NEXT it must be reported.
    const Plant plants[] = {
        {"Classes/sprites/Sprite.cpp", "constexpr TileConst HONEY = 160;", "7", "HONEY = 160 renames Tile::HoneyPuddle"},
        {"Classes/sprites/Sprite.cpp", "    static constexpr int HONEY_PUDDLE = 160;", "7",
         "HONEY_PUDDLE = 160 renames Tile::HoneyPuddle"},
        {"Classes/view/View.h", "static const unsigned COLOR_BIRD = 57;  // the bird", "1",
         "COLOR_BIRD = 57 renames Tile::Bird"},
        {"Classes/view/View.cpp", "    const TileConst kind = 57;", "1", "kind = 57 renames Tile::Bird"},
        {"Classes/turn/State.cpp", "constexpr TileConst LINE = 54, BIRD = 57;", "1", "BIRD = 57 renames Tile::Bird"},
        {"Classes/sprites/Floor.cpp", "constexpr TileConst FIRST_KIND = 110;", "1",
         "FIRST_KIND = 110 is a TileConst from a bare number"},
        {"tests/view/ViewTest.cpp", "constexpr TileConst COLOR_BOMB = 57;", "1", "COLOR_BOMB = 57 renames Tile::Bird"},
    };
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.line);
        SetUp();
        write(plant.file, std::string(plant.line) + "\n");
        m3test::ProgramRun run = check(root);
        EXPECT_EQ(run.status, 1) << run.out;
        // File, line and reason are matched as one string, so a right reason at a wrong place does
        // not pass.
        EXPECT_NE(run.out.find(std::string(plant.file) + ":" + plant.at + ": " + plant.why), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("  " + std::string(plant.line) + "\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("name a tile kind outside"), std::string::npos) << run.out;
    }
}

TEST_F(TileNameCheck, ATreeWithoutTheKindTableIsRefused) {
    m3test::ProgramRun run = check(root / "Classes");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find("holds no Classes/board/TileConst.h"), std::string::npos) << run.err;
}

TEST_F(TileNameCheck, TheRepositoryNamesEachKindOnce) {
    m3test::ProgramRun run = check(M3_SOURCE_ROOT);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

}  // namespace
