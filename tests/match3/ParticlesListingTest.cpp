#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/match3/RunMatch3.h"

namespace {

// The library grows with the placeholder content of each screen: the listing is checked for its
// form, its order and the sample groups, not for a count.
TEST(ParticlesListing, TheBundledLibraryListsItsGroupsInNameOrder) {
    m3test::ProgramRun run = m3test::runMatch3({"particles"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string head;
    ASSERT_TRUE(std::getline(lines, head));
    int groups = -1;
    ASSERT_EQ(std::sscanf(head.c_str(), "library ParticleEx/particle.bin version 106 groups %d emitters", &groups), 1)
        << head;
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        ASSERT_EQ(line.rfind("group ", 0), 0u) << line;
        names.push_back(line.substr(6, line.find(' ', 6) - 6));
    }
    EXPECT_EQ(static_cast<int>(names.size()), groups);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "each name once";
    for (const char* sample : {"group sample_glow layers 1 emitters 2 unbound 0\n",
                               "group sample_pop layers 1 emitters 1 unbound 0\n",
                               "group sample_pop_dust layers 1 emitters 1 unbound 0\n",
                               "group sample_trail layers 1 emitters 2 unbound 0\n"})
        EXPECT_NE(run.out.find(sample), std::string::npos) << sample;
}

TEST(ParticlesListing, ATruncatedCopyIsRefusedWithItsReason) {
    std::ifstream bundled(std::string(M3_GENERATED_ASSETS) + "/ParticleEx/particle.bin", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(bundled)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u);
    const std::string path = std::string(std::getenv("M3_WRITABLE_PATH")) + "truncated-particle.bin";
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 1);
    m3test::ProgramRun run = m3test::runMatch3({"particles", "--file", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("match3 particles: refused " + path + ": truncated at byte "), std::string::npos) << run.err;
}

TEST(ParticlesListing, AWrongCommandLineGivesTheUsage) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"particles", "--file"}, std::vector<std::string>{"particles", "extra"}}) {
        m3test::ProgramRun run = m3test::runMatch3(words);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: match3 particles [--file F]"), std::string::npos) << run.err;
    }
    EXPECT_NE(m3test::runMatch3({}).out.find("match3 particles [--file F]"), std::string::npos);
}

}  // namespace
