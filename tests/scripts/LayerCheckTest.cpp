/*
 * Runs scripts/check-layers.sh in bash on a small source tree and on the repository itself, and
 * judges it by its exit status and printed text. The fixture writes a tree that passes; one test
 * then plants a single bad include at a time and expects just that one to be reported. The tests
 * expect status 0 for a tree that passes, 1 for a broken layer and 2 for a directory without the
 * right layout.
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

// A small tree laid out like the repository, whose includes keep the layers: the rules include
// a header ARCHITECTURE.md lists, the framework and the player's state, and the engine its own
// internal header.
class LayerCheck : public ::testing::Test {
protected:
    // Clears the directory first because write() appends: files left from an earlier run would
    // grow and shift the line numbers the tests expect.
    void SetUp() override {
        root = fs::path(std::getenv("M3_WRITABLE_PATH")) / "layers";
        fs::remove_all(root);
        // The second bullet names turn/StateMachine.h under another heading. The plant that
        // includes it from Classes/board/Logic.cpp must still fail, so a bullet outside the
        // section does not count as permission.
        write("ARCHITECTURE.md",
              "# Architecture\n\n### Headers the rules include from above\n\n"
              "- `view/GameBoardView.h`: the view field.\n\n## The frame\n\n"
              "- `turn/StateMachine.h`: outside the section, so not listed.\n");
        write("Classes/board/Logic.h", "#pragma once\n#include \"board/Cell.h\"\n");
        write("Classes/board/Logic.cpp",
              "#include \"board/Logic.h\"\n\n#include <vector>\n\n#include \"engine/nodes/Node.h\"\n"
              "#include \"player/GameData.h\"\n#include \"resolve/Rule.h\"\n#include \"view/GameBoardView.h\"\n"
              "#include \"zubCore/SingletonT.h\"\n");
        write("Classes/resolve/Rule.cpp", "#include \"board/Logic.h\"\n#include \"view/GameBoardView.h\"\n");
        write("Classes/zubCore/Form.cpp", "#include \"zubCore/Form.h\"\n#include \"engine/base/Log.h\"\n");
        write("Classes/turn/State.cpp", "#include \"board/Logic.h\"\n#include \"view/GameBoardView.h\"\n");
        write("Classes/app/Tools.h", "#pragma once\n");
        write("Classes/player/GameData.h", "#pragma once\n");
        write("platform/engine/actions/internal/ByteClamp.h", "#pragma once\n");
        write("platform/engine/actions/FadeTo.cpp", "#include \"engine/actions/internal/ByteClamp.h\"\n");
        write("platform/engine/nodes/Node.cpp", "#include \"engine/nodes/Node.h\"\n#include \"os/Random.h\"\n");
    }

    void TearDown() override { fs::remove_all(root); }

    // Appends, creating the file and its folders when missing, so the same call builds the tree
    // and plants a line at the end. The temporary stream closes with the statement, so the text is
    // written out before the script reads it.
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::app) << text;
    }

    m3test::ProgramRun check(const fs::path& tree) {
        return m3test::runProgram({"bash", std::string(M3_SOURCE_ROOT) + "/scripts/check-layers.sh", tree.string()});
    }

    fs::path root;
};

TEST_F(LayerCheck, ATreeThatKeepsTheLayersPasses) {
    m3test::ProgramRun run = check(root);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "layers hold\n");
}

TEST_F(LayerCheck, EachPlantedIncludeFailsWithItsLine) {
    struct Plant {
        const char* file;
        const char* include;
        const char* line;  // where the include lands in the file
        const char* why;
    };
    // The expected number is the file's line count plus one: Logic.cpp has nine lines, blank ones
    // included, and gives 10, while platform/os/Random.cpp is not in the tree yet and gives 1.
    const Plant plants[] = {
        {"platform/engine/nodes/Node.cpp", "#include \"board/Logic.h\"", "3", "the platform includes the game"},
        {"platform/os/Random.cpp", "#include \"../../Classes/board/Logic.h\"", "1", "the platform includes"},
        {"Classes/zubCore/Form.cpp", "#include \"turn/State.h\"", "3", "the framework includes a game folder"},
        {"Classes/board/Logic.cpp", "#include \"turn/StateMachine.h\"", "10", "the rules include turn/"},
        {"Classes/resolve/Rule.cpp", "#include \"../view/ItemView.h\"", "3", "the rules include view/"},
        {"Classes/resolve/Rule.cpp", "#include <app/Tools.h>", "3", "the rules include app/"},
        {"Classes/board/Logic.h", "#include \"resolve/Rule.h\"", "3", "a header of the model includes resolve/"},
        {"Classes/turn/State.cpp", "#include \"engine/actions/internal/ByteClamp.h\"", "3",
         "internal header is used outside the engine"},
    };
    for (const Plant& plant : plants) {
        SetUp();
        write(plant.file, std::string(plant.include) + "\n");
        m3test::ProgramRun run = check(root);
        EXPECT_EQ(run.status, 1) << plant.include << "\n" << run.out;
        EXPECT_NE(run.out.find(std::string(plant.file) + ":" + plant.line + ": "), std::string::npos)
            << plant.include << "\n" << run.out;
        EXPECT_NE(run.out.find(plant.why), std::string::npos) << plant.include << "\n" << run.out;
        EXPECT_NE(run.out.find("  " + std::string(plant.include) + "\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("1 include(s) break"), std::string::npos) << run.out;
    }
}

TEST_F(LayerCheck, ATreeWithoutTheRepositoryLayoutIsRefused) {
    // The Classes folder holds no Classes folder of its own, so it stands for a wrong path. The
    // complaint is looked for in the error stream, not in the normal output.
    m3test::ProgramRun run = check(root / "Classes");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find("holds no Classes/"), std::string::npos) << run.err;
}

TEST_F(LayerCheck, TheRepositoryKeepsItsLayers) {
    m3test::ProgramRun run = check(M3_SOURCE_ROOT);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

}  // namespace
