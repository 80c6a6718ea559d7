/*
 * Loads the online configuration, first from the bundled file and then from temporary files placed
 * ahead of it, and compares the two player-facing texts. Anything that isn't a text must come out
 * as an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "online/OnlineConfig.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/TestFiles.h"

namespace {

class OnlineConfigTest : public ::testing::Test {
protected:
    void SetUp() override { m3test::startFreshScene(); }
    // A data/online.json found before the bundled one.
    static void useFile(const std::string& text) {
        const std::string dir = fwtest::makeTempDir();
        fwtest::writeText(dir + "data/online.json", text);
        // The second argument puts the directory at the front of the search order; behind the
        // bundled one, its file would not be found first.
        eng::FileUtils::getInstance()->addSearchPath(dir, true);
    }
};

TEST_F(OnlineConfigTest, TheBundledFileLeavesThePlayerAddressesEmpty) {
    eng::Log::clear();
    OnlineConfig* config = OnlineConfig::getInstance();
    config->load();
    EXPECT_FALSE(eng::Log::contains("not a JSON object")) << "the bundled file reads";
    EXPECT_EQ(config->supportMail, "");
    EXPECT_EQ(config->socialPage, "");
}

TEST_F(OnlineConfigTest, TheSupportMailAndSocialPageAreReadAsTexts) {
    const struct {
        const char* text;
        const char* mail;
        const char* page;
    } cases[] = {
        {R"({"supportMail": "help@example.org", "socialPage": "https://social.example/t"})", "help@example.org",
         "https://social.example/t"},
        {R"({"supportMail": 5, "socialPage": null})", "", ""},
        {"not json", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Search paths and singletons outlive a loop pass, so each row starts from a reset
        // process. Otherwise the file of an earlier row could still be found.
        m3test::resetProcessState();
        m3test::startFreshScene();
        useFile(c.text);
        OnlineConfig* config = OnlineConfig::getInstance();
        // Both fields start with a text that no row expects. A load that merely skipped a number,
        // a null or an unreadable file would leave it behind and fail.
        config->supportMail = config->socialPage = "left over";
        config->load();
        EXPECT_EQ(config->supportMail, c.mail);
        EXPECT_EQ(config->socialPage, c.page);
    }
}

}  // namespace
