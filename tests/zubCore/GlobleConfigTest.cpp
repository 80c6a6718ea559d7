/*
 * Checks how resource paths are made from a pattern and a name, and that the design centre is half
 * the design size. formatPath reports success by its return value and leaves the path in its last
 * argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "zubCore/GlobleConfig.h"
#include "zubCore/SceneDataManager.h"

namespace {

TEST(GlobleConfig, PatternsTakeTheNameInPlace) {
    const struct {
        std::string pattern, name, path;
    } cases[] = {
        {qz::GlobleConfig::getInstance()->skeletonPathPattern, "bonus_item_show", "EFFECT/bonus_item_show.json"},
        {qz::GlobleConfig::getInstance()->atlasPathPattern, "a", "EFFECT/a.atlas"},
        {qz::GlobleConfig::getInstance()->actionTablePathPattern, "hero", "ANIMATION/hero.sp"},
        {qz::GlobleConfig::getInstance()->clipPathPattern, "hero", "ANIMATION/hero.actor"},
        {"no pattern", "x", "no pattern"},
    };
    // The last case has no place for the name; the pattern then comes back unchanged and the call
    // still succeeds.
    for (const auto& c : cases) {
        std::string path;
        EXPECT_TRUE(qz::GlobleConfig::formatPath(c.pattern, c.name, path));
        EXPECT_EQ(path, c.path);
    }
    EXPECT_EQ(qz::SceneDataManager::getSceneFilePath("town"), "Scene/town.sc");
}

TEST(GlobleConfig, APathThatWouldNotFitIsRefusedNotCut) {
    std::string path = "left over";
    // The prefix is 6 characters, so this path is exactly MAX_PATH_LENGTH long and is accepted.
    // One more character is refused, and the output is emptied instead of keeping the earlier
    // path.
    const std::string fits(qz::GlobleConfig::MAX_PATH_LENGTH - 6, 'n');  // "Scene/" + name, no ".sc"
    EXPECT_TRUE(qz::GlobleConfig::formatPath("Scene/%s", fits, path));
    EXPECT_EQ(path.size(), qz::GlobleConfig::MAX_PATH_LENGTH);
    EXPECT_FALSE(qz::GlobleConfig::formatPath("Scene/%s", fits + "n", path));
    EXPECT_TRUE(path.empty());
    // There is no success flag here, so a refusal reaches the caller as an empty path.
    EXPECT_EQ(qz::SceneDataManager::getSceneFilePath(std::string(600, 'n')), "");
}

TEST(GlobleConfig, TheCentreIsHalfTheDesignSize) {
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    EXPECT_EQ(qz::GlobleConfig::getInstance()->getCenter(), eng::Vec2(360, 640));
}

}  // namespace
