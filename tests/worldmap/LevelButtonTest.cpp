/*
 * Drives single level buttons through their looks and effects: progress, star filling, unlocking,
 * appearing, gift, coins and the tap that opens the standby form. The helper button() writes the
 * player's progress into the shared UserManager and GameData and only then gives the button its
 * level, since the look follows from that progress. Clips are judged by their action numbers,
 * sampled once a frame, so a test sees the order of actions and not their exact length. Effects
 * report their end through callbacks, which have to come even where the art is removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "os/Clock.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/LevelButton.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

using m3test::MapStage;
using zub::LevelButton;

const char* const STARS[] = {"or4", "or5", "or6"};

class LevelButtonTest : public MapStage {
protected:
    // A score of -1 leaves the stored score alone, while 0 is stored. Every button is put at the
    // same place and stays in the scene until a test removes it.
    LevelButton* button(int level, int top, bool pending = false, int score = -1) {
        UserManager::getInstance()->getUserRef()->setTopLevelId(top);
        GameData::getInstance()->newLevelUnlocked = pending;
        if (score >= 0) UserManager::getInstance()->setUserScore(level, score);
        LevelButton* made = LevelButton::create();
        EXPECT_NE(made, nullptr);
        made->setPosition(eng::Vec2(360, 640));
        scene->addChild(made);
        made->setLevel(level);
        return made;
    }
    static int action(const LevelButton* b, const std::string& element) {
        qz::AniPlayer* player = b->playerOf(element);
        // An element without a clip, or a clip without a player, gives -1, which no test expects,
        // so missing art shows as a mismatch and not as a crash.
        return player && player->getPlayer() ? player->getPlayer()->getActionID() : -1;
    }
    static std::vector<int> stars(const LevelButton* b) {
        return {action(b, "or4"), action(b, "or5"), action(b, "or6")};
    }
    static bool shown(const LevelButton* b, const std::string& element) {
        const qz::UIBase* part = b->part(element);
        return part && part->isVisible();
    }
    // The actions a clip goes through while frames run, each once in its turn.
    static std::vector<int> actionsOver(const LevelButton* b, const std::string& element, int frameCount) {
        // The list starts with the action before the first frame and grows only on a change, so a
        // clip that goes from 1 to 2 and stays there gives {1, 2}.
        std::vector<int> seen{action(b, element)};
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            if (action(b, element) != seen.back()) seen.push_back(action(b, element));
        }
        return seen;
    }
};

TEST_F(LevelButtonTest, TheProgressGivesEachButtonItsLook) {
    struct Case {
        int level, top;
        bool pending;
        int score;
        const char* state;  // "passed", "current", "locked"
        bool body;          // "or1" shown
        std::vector<int> stars;
        int face;  // the action of "bt1"
    };
    // Each star box has its own numbers: 9, 10 and 11 are the filled looks, 6, 7 and 8 the empty
    // ones. A score of 6000 on level 11 fills all three, while 3000 on level 5 gives {9, 10, 8},
    // two stars. An empty vector means that the boxes are hidden.
    const Case cases[] = {
        {11, 12, false, 6000, "passed", true, {9, 10, 11}, 6},
        {5, 12, false, 3000, "passed", true, {9, 10, 8}, 6},
        {20, 30, false, -1, "passed", true, {6, 7, 8}, 6},  // not in the level file: no star
        {12, 12, false, 0, "current", true, {6, 7, 8}, 6},
        {12, 12, true, 0, "locked", true, {}, 4},  // the unlock show opens it
        {13, 12, false, 0, "locked", true, {}, 4},
        {3, 2, false, 0, "locked", true, {}, 2},  // a first-map level's locked look
        {10001, 10001, false, 0, "current", false, {6, 7, 8}, 6},
        {10002, 10001, false, 0, "locked", false, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at top " + std::to_string(c.top));
        LevelButton* b = button(c.level, c.top, c.pending, c.score);
        EXPECT_EQ(b->stateOfProgress(), std::string(c.state) == "passed"    ? LevelButton::PASSED
                                        : std::string(c.state) == "current" ? LevelButton::CURRENT
                                                                            : LevelButton::LOCKED);
        EXPECT_EQ(shown(b, "or10"), std::string(c.state) == "current");
        EXPECT_EQ(shown(b, "or1"), c.body);
        EXPECT_EQ(shown(b, "tb1"), std::string(c.state) != "locked");
        // An unlocked button takes touches only up to level 10000: 10001 is current, yet cannot be
        // tapped.
        EXPECT_EQ(b->part("bt1")->getEnableUserTouch(), std::string(c.state) != "locked" && c.level <= 10000);
        EXPECT_EQ(b->part("bt2")->isSwallowTouches(), false);
        EXPECT_EQ(action(b, "bt1"), c.face);
        if (c.stars.empty()) {
            for (const char* box : STARS) EXPECT_FALSE(shown(b, box)) << box;
        } else {
            EXPECT_EQ(stars(b), c.stars);
            // The number is compared only if the element really is a label.
            if (auto* number = dynamic_cast<qz::UILabelBase*>(b->part("tb1"))) {
                EXPECT_EQ(number->getString(), std::to_string(c.level));
            }
        }
    }
}

TEST_F(LevelButtonTest, RunStarsFillsTheNewStarsThroughTheirActionsAndCallsBackOnce) {
    LevelButton* b = button(5, 12, false, 6000);
    // The score of 6000 is worth three stars, so with one star before, the second and third boxes
    // have to fill while the first stays at 9.
    GameData::getInstance()->prevStars = 1;
    int called = 0;
    b->runStars(nullptr, [&called] { ++called; });
    // The earlier count is used up at once, before any frame has played.
    EXPECT_EQ(GameData::getInstance()->prevStars, 0);
    std::vector<int> first{action(b, "or4")}, second{action(b, "or5")}, third{action(b, "or6")};
    for (int i = 0; i < 120; ++i) {
        frames(1);
        for (auto* seen : {&first, &second, &third}) {
            // The address of the list picks the box: first goes with "or4", second with "or5" and
            // third with "or6".
            const int now = action(b, STARS[seen == &first ? 0 : seen == &second ? 1 : 2]);
            if (now != seen->back()) seen->push_back(now);
        }
    }
    EXPECT_EQ(first, std::vector<int>({9}));
    // A new star goes from its empty look through a filling action to its filled look: 7, 4, 10
    // here and 8, 5, 11 for the third box.
    EXPECT_EQ(second, std::vector<int>({7, 4, 10}));
    EXPECT_EQ(third, std::vector<int>({8, 5, 11}));
    EXPECT_EQ(called, 1);
}

TEST_F(LevelButtonTest, RunStarsCallsBackAtOnceWhenNoBoxFills) {
    struct Case {
        const char* what;
        int score;
        int before;
    };
    // On this level 3000 is two stars, so two before leave nothing to fill; the same goes for 6000
    // with three before.
    for (const Case& c : {Case{"no star earned", 0, 0}, Case{"no more stars than before", 3000, 2},
                          Case{"three stars before", 6000, 3}}) {
        SCOPED_TRACE(c.what);
        LevelButton* b = button(5, 12, false, c.score);
        GameData::getInstance()->prevStars = c.before;
        int called = 0;
        b->runStars(nullptr, [&called] { ++called; });
        EXPECT_EQ(called, 1);
        // The callback came inside the call; these frames show that nothing calls it again later.
        frames(60);
        EXPECT_EQ(called, 1);
    }
}

TEST_F(LevelButtonTest, RunStarsWithoutTheStarClipsStillCallsBack) {
    // The art goes before the button is made, so the button is built without it. The callback may
    // then take a while, unlike in the cases above where it comes at once.
    removeArt();
    LevelButton* b = button(5, 12, false, 6000);
    int called = 0;
    b->runStars(nullptr, [&called] { ++called; });
    EXPECT_TRUE(runUntil([&called] { return called == 1; }, 2));
}

TEST_F(LevelButtonTest, ATeachingLevelPlaysItsUnlockOnlyBelowTheTeachingCount) {
    struct Case {
        int level;
        std::vector<int> face;
    };
    // Each level is the top one with its unlock pending, so it starts out locked. Level 4 begins
    // with action 0, while 5 and 6 go straight to action 5 and then to the open face 6.
    for (const Case& c : {Case{4, {0, 5, 6}}, Case{5, {5, 6}}, Case{6, {5, 6}}}) {
        SCOPED_TRACE(c.level);
        LevelButton* b = button(c.level, c.level, true);
        // The sound count runs on over the cases, so only the difference is compared.
        const int sounds = soundsOf("sounds/level_open.mp3");
        bool done = false;
        b->playUnlockEffect([&done] { done = true; });
        std::vector<int> seen{action(b, "bt1")};
        for (int i = 0; i < 120; ++i) {
            frames(1);
            if (action(b, "bt1") != seen.back()) seen.push_back(action(b, "bt1"));
        }
        EXPECT_EQ(seen, c.face);
        EXPECT_TRUE(done);
        EXPECT_EQ(soundsOf("sounds/level_open.mp3") - sounds, 1);
        // The chapter burst goes once it has played.
        for (eng::Node* child : b->part("bt1")->getChildren()) EXPECT_EQ(dynamic_cast<qz::Spine*>(child), nullptr);
    }
}

TEST_F(LevelButtonTest, TheUnlockEndsWithoutItsArt) {
    removeArt();
    LevelButton* b = button(4, 4, true);
    bool done = false;
    b->playUnlockEffect([&done] { done = true; });
    EXPECT_TRUE(runUntil([&done] { return done; }, 20));
}

TEST_F(LevelButtonTest, ALockedButtonAppearsThroughItsAppearingAction) {
    for (int level : {3, 12}) {
        SCOPED_TRACE(level);
        LevelButton* b = button(level, 2);
        b->addButtonAppearEffect();
        // Both levels are locked at top level 2, and each clip ends on the locked face of its
        // kind: 2 for level 3, 4 for level 12.
        const std::vector<int> expected = level == 3 ? std::vector<int>{1, 2} : std::vector<int>{3, 4};
        EXPECT_EQ(actionsOver(b, "bt1", 60), expected);
        // The number shows after the appearing, although a button that merely gets a locked level
        // hides it.
        EXPECT_TRUE(shown(b, "tb1"));
    }
}

TEST_F(LevelButtonTest, TheMapGiftIsMadeOnceAndGoesWithItsSchedule) {
    LevelButton* b = button(8, 12);
    b->showMapGift();
    b->showMapGift();
    int gifts = 0;
    // The comparison adds 1 for each child of that name, so the two calls above must have left a
    // single spine.
    for (eng::Node* child : b->part("or22")->getChildren()) gifts += child->getName() == "spine";
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(b->getGiftSpine()->getCurrentAnimationName(), "gift_stand");
    bool shownGift = false;
    // With a callback, the spine that is already there switches to its showing animation, and the
    // callback comes while frames run.
    b->showMapGift([&shownGift] { shownGift = true; });
    EXPECT_EQ(b->getGiftSpine()->getCurrentAnimationName(), "gift_show");
    EXPECT_TRUE(runUntil([&shownGift] { return shownGift; }, 30));
    // The end lies 100 seconds ahead, so the schedule is still running when the gift is hidden and
    // hiding has to take it off.
    b->perFrameCheckGiftChange(static_cast<long>(sys::time()) + 100);
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isScheduled(LevelButton::GIFT_SCHEDULE, b));
    b->hideMapGift();
    frames(1);
    EXPECT_EQ(b->getGiftSpine(), nullptr);
    EXPECT_FALSE(shown(b, "or22"));
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isScheduled(LevelButton::GIFT_SCHEDULE, b));
}

TEST_F(LevelButtonTest, TheGiftLabelCountsTheSecondsLeftDownToNothing) {
    // The clock is frozen in microseconds, while the gift's end is given in seconds. At 1000 an
    // end of 1003 leaves 3, at 1002 it leaves 1, and at 1010 the difference would be -7 but the
    // label stops at 0.
    sys::Seam::freezeClock(1000 * 1000000LL);
    LevelButton* b = button(8, 12);
    b->perFrameCheckGiftChange(1003);
    auto* label = dynamic_cast<qz::UILabelBase*>(b->part("tb5"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "3");
    sys::Seam::freezeClock(1002 * 1000000LL);
    frames(1);
    EXPECT_EQ(label->getString(), "1");
    sys::Seam::freezeClock(1010 * 1000000LL);
    frames(1);
    EXPECT_EQ(label->getString(), "0");
    // The schedule is allowed this further frame to take itself off after the label has reached 0.
    frames(1);
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isScheduled(LevelButton::GIFT_SCHEDULE, b));
    // An end already past shows nothing left and schedules nothing.
    b->perFrameCheckGiftChange(900);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isScheduled(LevelButton::GIFT_SCHEDULE, b));
}

TEST_F(LevelButtonTest, CoinsGatherOnTheBadgeAndLeaveWithRunCoin) {
    LevelButton* b = button(8, 12);
    b->addCoin(3);
    b->addCoin(2);
    EXPECT_EQ(b->getCoinCount(), 5);
    EXPECT_TRUE(shown(b, "or18"));
    EXPECT_EQ(dynamic_cast<qz::UILabelBase*>(b->part("tb4"))->getString(), "5");
    int called = 0;
    // No frame is played here: the callback, the emptied count and the hidden badge are all due by
    // the time runCoin returns.
    b->runCoin([&called] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(b->getCoinCount(), 0);
    EXPECT_FALSE(shown(b, "or18"));
}

TEST_F(LevelButtonTest, ATapOpensTheStandbyOfItsLevel) {
    for (int level : {7, 12}) {
        SCOPED_TRACE(level);
        // With top level 12, level 7 is passed and 12 is current; both open the form for their own
        // level.
        LevelButton* b = button(level, 12);
        frames(1);
        tap(b->part("bt1"));
        auto* standby = qz::UIManager::getInstance()->getPopUpForm<zub::UIFormStandby>("standby");
        ASSERT_NE(standby, nullptr);
        EXPECT_EQ(standby->getLevelId(), level);
        closePopUps();
        // The next button stands at the same place, so this one is taken out of the scene first.
        b->removeFromParent();
    }
    // A locked one takes no touch.
    LevelButton* locked = button(13, 12);
    frames(1);
    tap(locked->part("bt1"));
    EXPECT_FALSE(isOpen("standby"));
}

}  // namespace
