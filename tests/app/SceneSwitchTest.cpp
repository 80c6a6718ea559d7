/*
 * Checks how a request for another scene is carried out: behind falling leaves, directly, or not
 * at all while a switch is under way. A request goes through RuntimeConfigManager, which reports
 * it to a hook and an observer at once, while the scene itself changes on a later frame, after the
 * covering leaves have played if there are any. The tests step frames around that moment and
 * compare the scene, the touch state, the flags in GameData and the leaf animation. The last test
 * checks that a process reset frees leaves caught midway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CoverScene.h"
#include "app/GameScene.h"
#include "app/MainScene.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "player/GameData.h"
#include "tests/app/AppStage.h"
#include "player/UserManager.h"

namespace {

using Switch = zub::RuntimeConfigManager::Switch;
using zub::RuntimeConfigManager;

// Starts each test on the title scene with level 1 set and both records empty.
class SceneSwitch : public m3test::AppStage {
protected:
    void SetUp() override {
        AppStage::SetUp();
        ASSERT_TRUE(load(10));
        GameData::getInstance()->levelId = 1;
        enter(RuntimeConfigManager::TITLE);
        // The title is entered before the log is cleared and the hooks are set, so that requests()
        // and the two records hold just what the test itself asks for.
        RuntimeConfigManager::clearRequests();
        RuntimeConfigManager::setEnterHook([this](int state, bool withLoading) { heard.push_back({state, withLoading}); });
        RuntimeConfigManager::setSwitchObserver([this](int state, Switch how) { taken.push_back({state, how}); });
    }
    // The bundled resource lists load, then the title's buttons are bound at 2.5 s.
    static constexpr int TITLE_FRAMES = 170;
    // The skeletons cannot be found any more (none has been read yet).
    static void hideSkeletons() { eng::FileUtils::getInstance()->setSearchPaths({}); }

    // One answer of the switch observer: the state asked for and how the request was taken. The
    // equality lets whole lists be compared, order included.
    struct Taken {
        int state;
        Switch how;
        bool operator==(const Taken& o) const { return state == o.state && how == o.how; }
    };
    // What the enter hook was told, ignored requests included; taken below also says what became
    // of them.
    std::vector<RuntimeConfigManager::SceneRequest> heard;
    std::vector<Taken> taken;
};

TEST_F(SceneSwitch, TheLeavesCoverTheOldSceneWithTouchOffUntilTheyHaveFallen) {
    qz::UIBase* cover = ui()->getMainForm(0);
    qz::UIBase* setting = ui()->popUpFormByName("setting", false);
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(setting, nullptr);
    eng::Scene* title = scene();
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::WORLD_MAP, true);
    // Read before any frame has run: the observer, the touch lock and the flags are all set inside
    // the call. State 3 is the world map and 4 the level.
    EXPECT_EQ(taken, (std::vector<Taken>{{3, Switch::Leaves}}));
    EXPECT_FALSE(cover->isTouchEnable());
    EXPECT_FALSE(setting->isTouchEnable());
    EXPECT_TRUE(GameData::getInstance()->isChangingScene);
    EXPECT_TRUE(GameData::getInstance()->isChangingWithLoading);
    ASSERT_EQ(leaves().size(), 1u);
    EXPECT_EQ(leafPlaying(), "loading_show");
    // Brackets the moment of the switch: two frames short of the leaves' length the title must
    // still stand, and three frames past it the map must be there.
    frames(LEAF_FRAMES - 2);
    EXPECT_EQ(scene(), title) << "no scene before the leaves have covered it";
    EXPECT_EQ(qz::GameStateManager::getInstance()->getCurrentState(), RuntimeConfigManager::TITLE);
    EXPECT_EQ(leafPlaying(), "loading_show");
    frames(5);
    EXPECT_NE(dynamic_cast<zub::MainScene*>(scene()), nullptr);
    EXPECT_FALSE(GameData::getInstance()->isChangingScene) << "the map scene clears it";
    EXPECT_EQ(leafPlaying(), "loading_dead") << "the map reveals after the leaves";
    frames(LEAF_FRAMES + 2);
    EXPECT_TRUE(leaves().empty()) << "the reveal goes when it has played";
}

TEST_F(SceneSwitch, TheMapRevealsOnlyAfterTheLeavesTheLevelAlways) {
    // The cases run on from one another, each leaving the scene that the one before entered. The
    // first goes to the map without leaves and is the one that expects no reveal.
    const struct {
        int state;
        bool withLoading;
        bool reveal;
    } cases[] = {{3, false, false}, {4, false, true}, {4, true, true}, {3, true, true}};
    for (const auto& c : cases) {
        RuntimeConfigManager::enterToNextScene(c.state, c.withLoading);
        // A switch behind leaves needs their whole fall before the state changes; a direct one is
        // done within two frames.
        frames(c.withLoading ? LEAF_FRAMES + 4 : 2);
        EXPECT_EQ(qz::GameStateManager::getInstance()->getCurrentState(), c.state);
        EXPECT_EQ(leafPlaying(), c.reveal ? "loading_dead" : "") << c.state << " " << c.withLoading;
        // Lets the reveal play out, so that its leaves are not taken for those of the next case.
        frames(LEAF_FRAMES + 2);
    }
}

TEST_F(SceneSwitch, WithoutTheLeavesTheSwitchIsDirect) {
    hideSkeletons();
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::LEVEL, true);
    // Leaves were asked for, yet the switch counts as direct and the loading flag stays off, since
    // there is no skeleton to play.
    EXPECT_EQ(taken, (std::vector<Taken>{{4, Switch::Direct}}));
    EXPECT_FALSE(GameData::getInstance()->isChangingWithLoading);
    frames(1);
    EXPECT_NE(dynamic_cast<zub::GameScene*>(scene()), nullptr);
    EXPECT_TRUE(leaves().empty()) << "no reveal either";

    bool revealed = false;
    // No frame runs between this call and the check, so the callback must have been called inside
    // it.
    RuntimeConfigManager::addLeafByOpenOrClose(false, [&revealed] { revealed = true; });
    EXPECT_TRUE(revealed) << "a reveal without its skeleton goes on at once";
}

TEST_F(SceneSwitch, AStateThatCannotBeBuiltLeavesTheSceneAsItWas) {
    qz::UIBase* cover = ui()->getMainForm(0);
    eng::Scene* title = scene();
    // No scene can be built for state 7. The wait outlasts the leaves, so the checks below see
    // what is left after the attempt: the same title object, touch on again and the flags cleared.
    RuntimeConfigManager::enterToNextScene(7, true);
    frames(LEAF_FRAMES + 4);
    EXPECT_EQ(scene(), title);
    EXPECT_FALSE(GameData::getInstance()->isChangingScene);
    EXPECT_FALSE(GameData::getInstance()->isChangingWithLoading);
    EXPECT_TRUE(leaves().empty());
    EXPECT_TRUE(cover->isTouchEnable()) << "touch comes back";
    EXPECT_FALSE(switcher()->isSwitching());
    // A switcher still marked as busy would ignore this request, as the next test shows.
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::WORLD_MAP, false);
    frames(1);
    EXPECT_NE(dynamic_cast<zub::MainScene*>(scene()), nullptr) << "the next request switches";
}

TEST_F(SceneSwitch, ARequestWhileTheLeavesFallIsIgnoredButHeard) {
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::WORLD_MAP, true);
    // Ten frames in, the leaves are still falling, so both requests below meet a switch under way,
    // the one without leaves included.
    frames(10);
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::LEVEL, true);
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::LEVEL, false);
    EXPECT_EQ(leaves().size(), 1u);
    // Ten frames past the fall in all: the map stands and the one set of leaves left is its
    // reveal.
    frames(LEAF_FRAMES);
    EXPECT_EQ(leaves().size(), 1u) << "one scene, its leaves with it";
    EXPECT_NE(dynamic_cast<zub::MainScene*>(scene()), nullptr);
    EXPECT_EQ(taken, (std::vector<Taken>{{3, Switch::Leaves}, {4, Switch::Ignored}, {4, Switch::Ignored}}));
    ASSERT_EQ(heard.size(), 3u) << "the hook hears every request";
    EXPECT_EQ(RuntimeConfigManager::requests().size(), 3u);
    EXPECT_TRUE(eng::Log::contains("ignored"));
}

TEST_F(SceneSwitch, LeavingALevelClosesTheBanner) {
    enter(RuntimeConfigManager::LEVEL);
    jvm::JavaSide::get()->clearCalls();  // the title closed it too
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::WORLD_MAP, false);
    frames(1);
    EXPECT_EQ(javaCalls("closeBanner"), 1);
}

TEST_F(SceneSwitch, TheLeavesCoverAndUncoverForAFormChange) {
    std::vector<std::string> order;
    // With false the covering loading_show plays and the callback runs at its end; with true it is
    // the uncovering loading_dead. Starting the second from the callback of the first joins them
    // without a gap.
    RuntimeConfigManager::addLeafByOpenOrClose(false, [&order] {
        order.push_back("covered with " + std::to_string(leaves().size()) + " leaves");
        RuntimeConfigManager::addLeafByOpenOrClose(true, [&order] { order.push_back("uncovered"); });
    });
    EXPECT_EQ(leafPlaying(), "loading_show");
    frames(LEAF_FRAMES + 3);
    EXPECT_EQ(order, std::vector<std::string>{"covered with 0 leaves"}) << "the covering leaves went first";
    EXPECT_EQ(leafPlaying(), "loading_dead");
    frames(LEAF_FRAMES + 3);
    EXPECT_EQ(order, (std::vector<std::string>{"covered with 0 leaves", "uncovered"}));
    EXPECT_TRUE(leaves().empty());
}

TEST_F(SceneSwitch, ThePlayButtonsOfTheTitleLeaveOnceForTheMapOrForTheFirstLevel) {
    const struct {
        bool firstTime;
        int state;
    } cases[] = {{true, RuntimeConfigManager::LEVEL}, {false, RuntimeConfigManager::WORLD_MAP}};
    for (const auto& c : cases) {
        enter(RuntimeConfigManager::TITLE);
        // The buttons are bound after 2.5 s, which is 150 frames; a tap before that would do
        // nothing, and 170 leaves some room.
        frames(TITLE_FRAMES);
        taken.clear();
        UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame = c.firstTime;
        // 9 is a mark that neither path sets: the first start must overwrite it with 1, the way to
        // the map must leave it alone.
        GameData::getInstance()->levelId = 9;
        qz::UIBase* cover = ui()->getFormByName("cover", 0);
        tap(cover, "bt4");
        // The second tap must not even reach the manager, or the observer would have an Ignored
        // entry as well.
        tap(cover, "bt4");
        EXPECT_EQ(taken, (std::vector<Taken>{{c.state, Switch::Leaves}})) << "the button goes off at once";
        EXPECT_EQ(GameData::getInstance()->levelId, c.firstTime ? 1 : 9);
        frames(LEAF_FRAMES + 2);
        EXPECT_EQ(qz::GameStateManager::getInstance()->getCurrentState(), c.state);
        // The reveal ends here, before the next case goes back to the title.
        frames(LEAF_FRAMES + 2);
    }
}

TEST_F(SceneSwitch, TheDeveloperJumpGoesToItsLevelBehindTheLeavesOnALaterPass) {
    zub::CoverScene::onJumpLevel(7);
    EXPECT_TRUE(taken.empty()) << "posted";
    // The jump is posted, so the level id and the request both come with the next frame.
    frames(1);
    EXPECT_EQ(GameData::getInstance()->levelId, 7);
    EXPECT_EQ(taken, (std::vector<Taken>{{RuntimeConfigManager::LEVEL, Switch::Leaves}}));
}

// A process reset while the leaves cover leaves no node behind.
TEST(SceneSwitchReset, LeavesThatStillCoverGoWithTheReset) {
    m3test::resetProcessState();
    // The count of nodes alive right after a reset, which the second reset has to come back to.
    const size_t before = eng::Node::getLiveCount();
    {
        // A fixture made by hand inside a plain test, so that its whole life lies between the two
        // counts. Google Test would otherwise destroy it after the body, too late to measure.
        // TestBody is defined because the base leaves it pure.
        struct Stage : m3test::AppStage {
            void TestBody() override {}
            void run() {
                SetUp();
                ASSERT_TRUE(load(10));
                enter(RuntimeConfigManager::TITLE);
                RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::WORLD_MAP, true);
                frames(10);
                ASSERT_EQ(leaves().size(), 1u);
                TearDown();
            }
        } stage;
        stage.run();
    }
    m3test::resetProcessState();
    // A leaf node still held somewhere after the reset would make this count higher than the
    // first.
    EXPECT_EQ(eng::Node::getLiveCount(), before);
}

}  // namespace
