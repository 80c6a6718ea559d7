/*
 * Kills a child while it rewrites one large settings value, then opens the store in the parent as
 * the next start would. The value carries its own write number, so the parent can tell which write
 * it found, whether it is complete and whether an acknowledged one was lost. The parent destroys
 * its store after each round, so every child and every check opens the file anew.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "tests/kill/KilledWriter.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;

constexpr int ROUNDS = 25;
constexpr unsigned MOST_WRITES_PER_ROUND = 30;
// Large enough that a kill often lands inside a write.
const std::string PADDING(64 * 1024, 'x');

// valueOf(7) is "7:" and 65536 times x. The colon ends the number for strtoul, and rebuilding the
// text from that number shows up any cut or mixed value.
std::string valueOf(unsigned n) {
    return std::to_string(n) + ":" + PADDING;
}

bool hasTemporary(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".settings.json.tmp-", 0) == 0) return true;
    }
    return false;
}

TEST(KilledSettingsWriter, LeavesAValidFileWithEveryAcknowledgedWriteAndNoTemporaryAfterTheNextStart) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::string saved = eng::FileUtils::getInstance()->getWritablePath();
    const std::string folder = saved + "killed-settings/";
    fs::create_directories(folder);
    eng::FileUtils::getInstance()->setWritablePath(folder);
    SettingsStore::destroyInstance();

    m3test::KilledWriter writer(random);
    int roundsLeavingATemporary = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const unsigned acknowledged = writer.runAndKill(
            [](unsigned n) {
                // A kill needs no sync to keep what was renamed into place.
                eng::AtomicFile::setSyncToDisk(false);
                SettingsStore::getInstance()->setStringForKey("last", valueOf(n));
                // A store that is still dirty has not written the value, so the write must not be
                // acknowledged.
                return !SettingsStore::getInstance()->isDirty();
            },
            MOST_WRITES_PER_ROUND);
        ASSERT_GT(acknowledged, 0u) << "the writer did not run until killed";
        // Has to be asked before the store is opened below, since opening is expected to clear the
        // temporary away.
        if (hasTemporary(folder)) ++roundsLeavingATemporary;

        // Leaves in the log just what this round's opening of the store reports.
        eng::Log::clear();
        const std::string last = SettingsStore::getInstance()->getStringForKey("last");
        EXPECT_FALSE(eng::Log::contains("damaged"));
        EXPECT_FALSE(fs::exists(folder + "settings.json.damaged-1"));
        const unsigned found = static_cast<unsigned>(std::strtoul(last.c_str(), nullptr, 10));
        EXPECT_EQ(last, valueOf(found));
        // Greater is allowed: a write may be in place while its acknowledgement was never sent.
        EXPECT_GE(found, acknowledged);
        EXPECT_FALSE(hasTemporary(folder));
        // Without this the next child would inherit an open store through the fork, and the next
        // check would read the parent's memory instead of the file.
        SettingsStore::destroyInstance();
    }
    std::printf("%d of %d kills left a temporary behind\n", roundsLeavingATemporary, ROUNDS);

    eng::FileUtils::getInstance()->setWritablePath(saved);
    std::error_code error;
    fs::remove_all(folder, error);
}

}  // namespace
