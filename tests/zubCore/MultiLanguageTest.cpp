/*
 * Exercises the text table singleton by writing JSON tables into a fresh temporary directory,
 * loading them through initWithFile and reading texts back by key. The last test loads no file of
 * its own, so its text has to come from the bundled table.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/MultiLanguageManager.h"

namespace fwtest {
namespace {

class MultiLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m3test::startFreshScene();
        dir = makeTempDir();
    }
    qz::MultiLanguageManager* texts() { return qz::MultiLanguageManager::getInstance(); }
    std::string dir;
};

TEST_F(MultiLanguageTest, TextsComeByKeyAndAnUnknownKeyGivesAnEmptyText) {
    writeText(dir + "texts.json", R"({"texts": {"tabs": "A|B|C", "empty": "", "odd": 3}})");
    ASSERT_TRUE(texts()->initWithFile(dir + "texts.json"));
    EXPECT_EQ(texts()->getString("tabs", 1, true), "A|B|C");
    EXPECT_EQ(texts()->getString("empty", 1, true), "");
    EXPECT_EQ(texts()->getString("nope", 1, true), "");
    EXPECT_FALSE(texts()->hasString("odd"));  // not a text: left out
}

TEST_F(MultiLanguageTest, ADamagedTableLeavesNoTextsAndSaysWhy) {
    const struct {
        const char* name;
        const char* content;  // null: no file
    } cases[] = {
        {"missing", nullptr},
        {"not json", "{\"texts\": {"},
        {"no texts object", R"({"texts": ["A"]})"},
        {"a list", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A good table goes in first on each round, so the empty "k" after the failed load shows
        // that the old texts were dropped.
        writeText(dir + "good.json", R"({"texts": {"k": "v"}})");
        ASSERT_TRUE(texts()->initWithFile(dir + "good.json"));
        const std::string path = dir + "bad.json";
        // The rows share this name, so a leftover goes first: the row without content needs no
        // file here, wherever it stands in the table.
        std::remove(path.c_str());
        if (c.content) writeText(path, c.content);
        // Cleared after the good load, so the entry found below comes from the failed one.
        eng::Log::clear();
        EXPECT_FALSE(texts()->initWithFile(path));
        EXPECT_EQ(texts()->getString("k"), "");
        EXPECT_TRUE(eng::Log::contains("bad.json"));
    }
}

TEST_F(MultiLanguageTest, TheBundledTableIsReadOnFirstUse) {
    EXPECT_EQ(texts()->getString("sample_tab_titles"), "Levels|Friends|Shop");
}

}  // namespace
}  // namespace fwtest
