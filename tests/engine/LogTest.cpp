#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::clear(); }
    void TearDown() override { eng::Log::clear(); }
};

TEST_F(LogTest, KeepsFormattedLinesWithTheirLevel) {
    eng::logInfo("LoadFile :%s Failed!", "a.bin");
    eng::log(eng::LogLevel::Error, "code %d\n", 42);
    eng::logDebug("quiet");
    auto lines = eng::Log::lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, eng::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "LoadFile :a.bin Failed!");
    EXPECT_EQ(lines[1].level, eng::LogLevel::Error);
    EXPECT_EQ(lines[1].text, "code 42");  // the trailing newline is not part of the line
    EXPECT_TRUE(eng::Log::contains("quiet"));
    EXPECT_FALSE(eng::Log::contains("loud"));
}

TEST_F(LogTest, LongLinesAreNotCut) {
    std::string longText(5000, 'x');
    eng::logWarn("%s!", longText.c_str());
    ASSERT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_EQ(eng::Log::lines()[0].text, longText + "!");
}

TEST_F(LogTest, KeepsOnlyTheMostRecentLines) {
    const size_t extra = 5;
    for (size_t i = 0; i < eng::Log::kCapacity + extra; ++i) eng::logDebug("line %zu", i);
    auto lines = eng::Log::lines();
    ASSERT_EQ(lines.size(), eng::Log::kCapacity);
    EXPECT_EQ(lines.front().text, "line 5");
    EXPECT_EQ(lines.back().text, "line " + std::to_string(eng::Log::kCapacity + extra - 1));
    eng::Log::clear();
    EXPECT_TRUE(eng::Log::lines().empty());
}

// Content asked for by name and not there is said once per kind and name, so that a look asked
// for every frame fills no log; a clear lets it be said again.
TEST_F(LogTest, MissingContentIsSaidOncePerKindAndName) {
    for (int i = 0; i < 3; ++i) {
        eng::Log::missing("skeleton", "gem");
        eng::Log::missing("frame", "gem");
        eng::Log::missing("skeleton", "boom");
    }
    auto lines = eng::Log::lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "missing skeleton gem");
    EXPECT_EQ(lines[0].level, eng::LogLevel::Warn);
    EXPECT_EQ(lines[1].text, "missing frame gem");
    EXPECT_EQ(lines[2].text, "missing skeleton boom");
    eng::Log::clear();
    eng::Log::missing("skeleton", "gem");
    EXPECT_EQ(eng::Log::lines().size(), 1u);
}

}  // namespace
