/*
 * Damages the settings file in two ways, by a write that fails partway and by text cut off in the
 * middle, and checks what the profile and the store make of it. Each test saves a good file first,
 * causes the damage, then loads again through new instances so that values come from disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "tests/player/ProfileFixture.h"

namespace {

using m3test::ProfileTest;

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A core save cut short by the file-size limit leaves the old file whole; the change waits in
// memory and lands with the next save.
TEST_F(ProfileTest, AWriteCutShortKeepsTheOldFileAndTheChangeLandsNext) {
    user()->load();
    user()->setTopLevelId(4);
    const std::string path = store()->filePath();
    const std::string before = slurp(path);

    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // The saved profile is longer than 64 bytes, so the write fails partway. SIGXFSZ is ignored
    // because its default action would end the test process.
    tight.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    user()->setTopLevelId(5);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(store()->lastWriteFailed());
    EXPECT_TRUE(eng::Log::contains("cannot write"));
    EXPECT_EQ(slurp(path), before);
    EXPECT_EQ(user()->getUserRef()->topLevelId, 5);

    // Changing an unrelated value triggers the next save, which must also carry level 5.
    user()->setIsRemoveAd(true);
    EXPECT_FALSE(store()->lastWriteFailed());
    restart();
    EXPECT_EQ(user()->getUserRef()->topLevelId, 5);
    EXPECT_TRUE(user()->getUserExtendRef()->isRemoveAd);
}

TEST_F(ProfileTest, ADamagedFileIsKeptAsideAndTheProfileStartsFresh) {
    user()->load();
    user()->setTopLevelId(30);
    const std::string path = store()->filePath();
    // The store goes first, so the next load has to read the broken text.
    eng::SettingsStore::destroyInstance();
    std::ofstream(path, std::ios::trunc) << "{\"UserDefault_TopLevelId\": 30, \"UserDefault_Energy\"";
    UserManager::resetInstance();
    eng::Log::clear();

    user()->load();
    EXPECT_EQ(user()->getUserRef()->topLevelId, 1);
    EXPECT_EQ(store()->keptAsidePath(), path + ".damaged-1");
    EXPECT_TRUE(eng::Log::contains("damaged"));
    EXPECT_NE(slurp(path + ".damaged-1").find("30"), std::string::npos);
}

}  // namespace
