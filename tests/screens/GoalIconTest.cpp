/*
 * Drives a single goal icon through reported counts and checks the number it shows, the pieces in
 * flight, the landing sounds and the finished look. Cases build an icon from a key and a total,
 * send it remaining counts and then run frames by hand, so nothing flies or lands between two
 * reports. Which path a count takes depends on what exists for the key: a skeleton with its
 * animations makes pieces fly, and otherwise the number changes at once. The last cases cover
 * copies of the picture and of the whole icon.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sprites/Sprite.h"
#include "screens/OrderTarget.h"
#include "tests/screens/HudStage.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace {

class GoalIconTest : public m3test::HudStage {
protected:
    // A goal skeleton whose pieces of key and variant 0 show, stand and land in 0.25 s each.
    static void goalSkeleton(const std::string& key) {
        // A failed assertion here leaves only this helper, so the calling case still runs on and
        // reports its own failures as well.
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
            "goal", {{"goal_" + key + "_0_show"}, {"goal_" + key + "_0_stand"}, {"goal_" + key + "_0_dead"}})));
    }
    OrderTarget* icon(const std::string& key, int total) {
        OrderTarget* node = OrderTarget::create();
        GameTarget goal(key, total);
        goal.count = total;  // the remaining count, as the panel hands it over
        node->init(goal);
        node->setPosition(360, 1200);
        scene->addChild(node);
        return node;
    }
    void report(OrderTarget* node, int remaining) {
        // The callback counts into the fixture's `finishedCalls`, so calls from different icons of
        // one case add up unless the case resets it.
        node->setTargetNumber(remaining, eng::Vec2(300, 400), 0, scene, [this](bool) { ++finishedCalls; });
    }
    static bool visible(OrderTarget* node, const char* element) {
        // A missing element reads as not visible, so an expectation of false also passes when the
        // layout has no element of that name.
        auto* control = node->getBody()->findChildByName<qz::UIBase>("itemlist", element);
        return control && control->isVisible();
    }
    int finishedCalls = 0;
};

TEST_F(GoalIconTest, CountsDownOnLandingAndShowsTheFinishedLookOnce) {
    goalSkeleton("1_1");
    OrderTarget* node = icon("1_1", 4);
    ASSERT_EQ(node->getShownCount(), 4);
    // No frame runs between the four reports, so all four pieces are in the air together and the
    // icon already holds 0 when the first one lands. That is why the shown count later goes from 4
    // straight to 0 without passing 3.
    for (int remaining : {3, 2, 1, 0}) report(node, remaining);
    EXPECT_EQ(node->getInFlight(), 4);
    EXPECT_EQ(node->getShownCount(), 4) << "the count falls only on landing";
    std::vector<std::string> names;
    // The flying pieces are children of the scene, not of the icon. The name tells the piece that
    // brings the count to 0 from the others, and here that is the last one in the list.
    for (eng::Node* child : scene->getChildren())
        if (dynamic_cast<qz::Spine*>(child)) names.push_back(child->getName());
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names.back(), TargetBase::FINISH_NAME);
    EXPECT_NE(names.front(), TargetBase::FINISH_NAME);
    frames(75);
    EXPECT_EQ(node->getShownCount(), 0) << "the first landing shows the count stored then";
    // Stops at the landing frame and gives up after 30 frames. The exact stop matters, because
    // `finishedCalls` must still be 0 at that moment.
    for (int i = 0; i < 30 && node->getInFlight() > 0; ++i) frames(1);
    EXPECT_EQ(node->getInFlight(), 0);
    EXPECT_TRUE(node->isFinishShown());
    EXPECT_TRUE(visible(node, "or3"));
    EXPECT_FALSE(visible(node, "tb2"));
    EXPECT_EQ(finishedCalls, 0) << "after the second burst, 0.8 s on";
    // At 60 frames a second this is about 0.92 s, just past the 0.8 s delay.
    frames(55);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(soundsOf(TargetBase::LAND_SOUND), 4);
    report(node, 0);
    EXPECT_EQ(node->getInFlight(), 0) << "a finished goal ignores counts";
}

TEST_F(GoalIconTest, ARisingCountOnlyChangesTheNumber) {
    goalSkeleton("1_1");
    OrderTarget* node = icon("1_1", 4);
    report(node, 6);
    EXPECT_EQ(node->getShownCount(), 6);
    EXPECT_EQ(node->getInFlight(), 0);
}

TEST_F(GoalIconTest, GoalsThatDoNotFlyCountAtOnce) {
    for (const char* key : {"4_7", "5_7", "10000"}) {
        SCOPED_TRACE(key);
        // The sheet already has a picture for "10000", while the other two keys need one added
        // before their icon is built.
        if (std::string(key) != "10000") addPicture(key);
        OrderTarget* node = icon(key, 2);
        // Recorded sounds pile up over the three keys, so each round compares with its own
        // starting number.
        const int sounds = soundsOf(TargetBase::LAND_SOUND);
        report(node, 2);
        EXPECT_EQ(soundsOf(TargetBase::LAND_SOUND), sounds + 1) << "an equal count only sounds";
        report(node, 1);
        EXPECT_EQ(node->getShownCount(), 1);
        EXPECT_FALSE(node->isFinishShown());
        report(node, 0);
        EXPECT_EQ(node->getInFlight(), 0);
        EXPECT_EQ(node->getShownCount(), 0);
        EXPECT_TRUE(node->isFinishShown());
        EXPECT_TRUE(visible(node, "or3"));
        EXPECT_EQ(finishedCalls, 1);
        finishedCalls = 0;
    }
}

TEST_F(GoalIconTest, WithoutTheSkeletonTheCountLandsAtOnce) {
    ASSERT_TRUE(m3test::hideSkeletons({"goal"}));
    OrderTarget* node = icon("1_2", 2);
    report(node, 1);
    EXPECT_EQ(node->getShownCount(), 1);
    EXPECT_EQ(node->getInFlight(), 0);
    report(node, 0);
    EXPECT_EQ(node->getShownCount(), 0);
    EXPECT_TRUE(node->isFinishShown());
    EXPECT_EQ(soundsOf(TargetBase::LAND_SOUND), 2);
    // The count lands at once here, yet the finished callback is checked only after the delay has
    // run out, unlike for goals that never fly, where it has already come when the report returns.
    frames(55);
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(GoalIconTest, ASkeletonWithoutThePiecesAnimationCountsAsMissing) {
    goalSkeleton("1_1");
    // The skeleton exists but holds only the animations of "1_1", so nothing in it fits this
    // icon's key.
    OrderTarget* node = icon("1_3", 2);
    report(node, 1);
    EXPECT_EQ(node->getInFlight(), 0);
    EXPECT_EQ(node->getShownCount(), 1);
}

TEST_F(GoalIconTest, WithoutAPictureOnlyTheNumberChanges) {
    OrderTarget* node = icon("9_9", 3);
    EXPECT_EQ(node->getIcon(), nullptr);
    report(node, 2);
    EXPECT_EQ(node->getShownCount(), 2);
    EXPECT_EQ(soundsOf(TargetBase::LAND_SOUND), 0);
}

TEST_F(GoalIconTest, ItsPictureClonesAsAFreshSpriteOfTheSameFrame) {
    OrderTarget* node = icon("1_1", 5);
    auto* picture = dynamic_cast<eng::Sprite*>(node->getIcon());
    ASSERT_NE(picture, nullptr);
    eng::Sprite* copy = node->cloneIcon();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, picture);
    EXPECT_EQ(copy->getParent(), nullptr) << "the caller places it";
    EXPECT_EQ(copy->getTexture(), picture->getTexture());
    EXPECT_EQ(copy->getTextureRect(), picture->getTextureRect());
    EXPECT_EQ(icon("9_9", 3)->cloneIcon(), nullptr) << "no picture, no clone";

    // The base's own finished view is "or1"; the icon's look stays untouched by it.
    node->TargetBase::showFinishAni();
    EXPECT_TRUE(visible(node, "or1"));
    EXPECT_FALSE(visible(node, "or3"));
}

TEST_F(GoalIconTest, ACloneCarriesTheGoalAndFliesOntoItsDestination) {
    OrderTarget* node = icon("1_1", 5);
    OrderTarget* destination = icon("1_1", 5);
    // Prepares the destination to wait for its copy: "tb1" stays hidden there until the copy
    // arrives.
    destination->initTargetPanel();
    TargetBase* copy = node->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getGoal().key, "1_1");
    EXPECT_EQ(copy->getShownCount(), 5);
    scene->addChild(copy);
    int arrived = 0;
    copy->runToTarget(scene, destination, [&] { ++arrived; });
    // The checks fall at 30, 45 and 70 frames, or 0.5, 0.75 and about 1.17 s. They stand on both
    // sides of the 0.7 s arrival and then past the later callback.
    frames(30);
    EXPECT_FALSE(visible(destination, "tb1"));
    frames(15);
    EXPECT_TRUE(visible(destination, "tb1")) << "shown on arrival (0.7 s)";
    EXPECT_EQ(soundsOf(OrderTarget::ARRIVE_SOUND), 1);
    EXPECT_EQ(arrived, 0);
    frames(25);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
