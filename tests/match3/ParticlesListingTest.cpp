/*
 * Runs the particles sub-command on the bundled library, on a copy cut short by one byte and with
 * wrong words. The listing is compared as a whole, so a change to the library's contents or to
 * their order shows up here.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/match3/RunMatch3.h"

namespace {

TEST(ParticlesListing, TheBundledLibraryListsItsGroupsInNameOrder) {
    m3test::ProgramRun run = m3test::runMatch3({"particles"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The totals agree with the lines below them: eight groups, whose emitters 1+1+1+1+2+1+1+2 add
    // up to 10.
    EXPECT_EQ(run.out,
              "library ParticleEx/particle.bin version 106 groups 8 emitters 10 paths 1\n"
              "group holm_dianji layers 1 emitters 1 unbound 0\n"
              "group holm_star2 layers 1 emitters 1 unbound 0\n"
              "group holm_tuiche layers 1 emitters 1 unbound 0\n"
              "group holm_tuiche2 layers 1 emitters 1 unbound 0\n"
              "group sample_glow layers 1 emitters 2 unbound 0\n"
              "group sample_pop layers 1 emitters 1 unbound 0\n"
              "group sample_pop_dust layers 1 emitters 1 unbound 0\n"
              "group sample_trail layers 1 emitters 2 unbound 0\n");
}

TEST(ParticlesListing, ATruncatedCopyIsRefusedWithItsReason) {
    std::ifstream bundled(std::string(M3_GENERATED_ASSETS) + "/ParticleEx/particle.bin", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(bundled)), std::istreambuf_iterator<char>());
    // Also catches a library that could not be opened: for empty bytes, size() - 1 below would
    // wrap around to a huge number.
    ASSERT_GT(bytes.size(), 100u);
    const std::string path = std::string(std::getenv("M3_WRITABLE_PATH")) + "truncated-particle.bin";
    // Dropping one byte is the smallest cut, so the reader has to notice even a missing last byte.
    // The stream closes with the statement, before match3 reads the file.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 1);
    m3test::ProgramRun run = m3test::runMatch3({"particles", "--file", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The text stops before the offset, so the test does not depend on where the reader notices
    // the cut.
    EXPECT_NE(run.err.find("match3 particles: refused " + path + ": truncated at byte "), std::string::npos) << run.err;
}

TEST(ParticlesListing, AWrongCommandLineGivesTheUsage) {
    // The first set lacks the value for --file; the second has a word the command does not take.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"particles", "--file"}, std::vector<std::string>{"particles", "extra"}}) {
        m3test::ProgramRun run = m3test::runMatch3(words);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: match3 particles [--file F]"), std::string::npos) << run.err;
    }
    // The list of commands printed for a run without words must name this one too.
    EXPECT_NE(m3test::runMatch3({}).out.find("match3 particles [--file F]"), std::string::npos);
}

}  // namespace
