/*
 * Kills a child while it saves the player profile over and over, then reloads the profile in the
 * parent and checks that all its numbers come from the same save. Store and user manager are
 * singletons that a fork copies, so the parent drops both before each reload to read the disk
 * rather than its own memory. Rounds share one folder, each child saving over what the last one
 * left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "player/UserManager.h"
#include "tests/kill/KilledWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 15;
constexpr unsigned MOST_SAVES_PER_ROUND = 40;

// One save writes generation n into every number of the core record it touches.
bool saveGeneration(unsigned n) {
    eng::AtomicFile::setSyncToDisk(false);
    UserRef* core = UserManager::getInstance()->getUserRef();
    const int g = static_cast<int>(n);
    core->mapId = g;
    core->energy = g;
    core->primaryCurrency = g;
    core->secondaryCurrency = g;
    // The long tail makes the record big, so that a save takes longer and a cut one shows; the
    // number in front ties the text to its generation.
    core->dateOfFirstPlay = std::to_string(g) + std::string(20000, 'd');
    // Comes after the direct assignments so that the save it is expected to make carries them all.
    // A store still dirty afterwards answers false, which ends the child and fails the round.
    UserManager::getInstance()->setTopLevelId(g);
    return !eng::SettingsStore::getInstance()->isDirty();
}

TEST(KilledProfileWriter, EveryRecordIsWholeAfterAKillDuringSaves) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::string saved = eng::FileUtils::getInstance()->getWritablePath();
    const std::string folder = saved + "killed-profile/";
    fs::create_directories(folder);
    eng::FileUtils::getInstance()->setWritablePath(folder);
    // Drops a store opened under the old path, so that the next getInstance starts in the test's
    // folder.
    eng::SettingsStore::destroyInstance();

    m3test::KilledWriter writer(random);
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const unsigned acknowledged = writer.runAndKill(saveGeneration, MOST_SAVES_PER_ROUND);
        ASSERT_GT(acknowledged, 0u) << "the writer did not run until killed";

        eng::SettingsStore::destroyInstance();
        UserManager::resetInstance();
        UserManager::getInstance()->load();
        const UserRef* core = UserManager::getInstance()->getUserRef();
        // The level id serves as the generation found: if it reads 12, every other field must read
        // 12 as well. It may be above the acknowledged number when a save finished just before the
        // kill.
        const int g = core->topLevelId;
        EXPECT_GE(g, static_cast<int>(acknowledged));
        EXPECT_EQ(core->mapId, g);
        EXPECT_EQ(core->energy, g);
        EXPECT_EQ(core->primaryCurrency, g);
        EXPECT_EQ(core->secondaryCurrency, g);
        EXPECT_EQ(core->dateOfFirstPlay, std::to_string(g) + std::string(20000, 'd'));
        // A path here would mean that the store had found an unreadable file and put it aside.
        EXPECT_TRUE(eng::SettingsStore::getInstance()->keptAsidePath().empty());
    }
    eng::SettingsStore::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath(saved);
    std::error_code error;
    fs::remove_all(folder, error);
}

}  // namespace
