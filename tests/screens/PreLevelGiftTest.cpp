/*
 * Mounts the gift node on an open form, taps its named controls and steps frames by hand, then
 * reads the outcome from those controls, the revealed gift id and the recorded Java calls. Apart
 * from the static table check, the tests build the node through makeGift(), which also replaces
 * the shared holder form. Player state such as top level, ad removal and the first-node flag is
 * set before that call, because the node acts on it while being created. Frame counts stand for
 * time at 60 per second.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "screens/PrePropNode.h"
#include "sprites/TileSprite.h"
#include "tests/screens/LevelFormStage.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIAniBox.h"

namespace {

using zub::PrePropNode;

class PreLevelGiftTest : public m3test::LevelFormStage {
protected:
    // A failed create() is recorded with EXPECT, since ASSERT cannot return from a function that
    // yields a value. Callers therefore get null and must assert on it themselves.
    PrePropNode* makeGift() {
        holder = ui()->runWithFormByName("sample", 4);
        PrePropNode* node = PrePropNode::create();
        EXPECT_NE(node, nullptr);
        if (node) holder->addChild(node);
        return node;
    }
    static qz::UIBase* part(PrePropNode* node, const char* name) { return element(node->getBody(), name); }
    // The player of a box of the bundled gift clip.
    static qz::BaseAniPlayer* clip(PrePropNode* node, const char* name) {
        // dynamic_cast turns both a missing control and one of another class into null, and a box
        // without a player gives null as well. The damaged-clip test relies on that null.
        auto* box = dynamic_cast<qz::UIAniBox*>(part(node, name));
        return box && box->getAniPlayer() ? box->getAniPlayer()->getPlayer() : nullptr;
    }
    // Form opened by the latest makeGift(); refresh functions are registered against it, so it is
    // only usable after that call.
    qz::UIBase* holder = nullptr;
};

TEST_F(PreLevelGiftTest, TheRevealedBoosterPicksItsBoxAction) {
    // The mapping is not in id order, so it cannot be computed from the id. Ids that are no
    // booster, 0 and 10024, give action 0.
    const std::pair<int, int> table[] = {{10021, 2}, {10022, 3}, {10023, 1}, {0, 0}, {10024, 0}};
    for (const auto& [gift, action] : table) EXPECT_EQ(PrePropNode::revealActionOf(gift), action) << gift;
}

TEST_F(PreLevelGiftTest, OpeningRevealsOneOfThreeBoostersOnTheNextFrameFromTheLooksGenerator) {
    std::set<int> seen;
    // Fixed seeds make the draws repeatable. Twelve of them are enough for all three boosters to
    // appear, which the size check after the loop depends on.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        TileSprite::looksRandom().seed(seed);
        PrePropNode* node = makeGift();
        ASSERT_NE(node, nullptr);
        tap(node->getBody(), "bt1");
        // Checked before any frame runs: touch goes off within the tap itself, so a second tap
        // cannot open the gift again while the reveal is pending.
        EXPECT_FALSE(part(node, "bt1")->getEnableUserTouch());
        frames(2);
        const int gift = node->getGift();
        EXPECT_GE(gift, 10021);
        EXPECT_LE(gift, 10023);
        EXPECT_FALSE(part(node, "bt1")->isVisible());
        EXPECT_TRUE(part(node, "or2")->isVisible());
        const std::map<int, int> boxAction = {{10021, 2}, {10022, 3}, {10023, 1}};
        ASSERT_NE(clip(node, "or2"), nullptr);
        // at() throws for an id outside the map, and the range checks above do not stop the test,
        // so a gift of 0 ends it here.
        EXPECT_EQ(clip(node, "or2")->getActionID(), boxAction.at(gift)) << gift;
        seen.insert(gift);
        node->removeFromParent();
    }
    EXPECT_EQ(seen.size(), 3u) << "every booster comes up";
}

TEST_F(PreLevelGiftTest, TheInterstitialOnOpeningNeedsThePlayerPastTheTeachingLevelsWithAds) {
    const struct {
        int top;
        bool adsRemoved;
        size_t interstitials;
        bool tipButton;
    } cases[] = {
        {TEACHING + 2, false, 1, true},
        {TEACHING + 1, false, 0, false},
        {TEACHING + 2, true, 0, false},
    };
    for (const auto& c : cases) {
        // gtest runs SetUp() once per test, not once per row, so each row calls it before applying
        // its own level and flag.
        SetUp();
        setTopLevel(c.top);
        UserManager::getInstance()->getUserExtendRef()->isRemoveAd = c.adsRemoved;
        PrePropNode* node = makeGift();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(part(node, "bt2")->isVisible(), c.tipButton) << c.top;
        EXPECT_EQ(part(node, "bt2")->getEnableUserTouch(), c.tipButton);
        tap(node->getBody(), "bt1");
        frames(2);
        EXPECT_EQ(javaCalls("showFullAd").size(), c.interstitials) << c.top << c.adsRemoved;
        // The reveal must happen in all rows, with or without an interstitial.
        EXPECT_NE(node->getGift(), 0);
    }
}

TEST_F(PreLevelGiftTest, TheFirstNodeEverWaitsForItsIntroduction) {
    UserManager::getInstance()->setIsFirstTimeCreatePrePropNode(true);
    PrePropNode* node = makeGift();
    ASSERT_NE(node, nullptr);
    // No frame has run yet, so creation itself clears the flag. That is why the second node
    // further down skips the introduction.
    EXPECT_FALSE(UserManager::getInstance()->getUserRef()->isFirstTimeCreatePrePropNode) << "once per player";
    EXPECT_FALSE(part(node, "bt1")->getEnableUserTouch());
    EXPECT_FALSE(part(node, "bt2")->getEnableUserTouch());
    EXPECT_EQ(part(node, "bt2")->getOpacity(), 0);
    ASSERT_NE(clip(node, "or4"), nullptr);
    EXPECT_EQ(clip(node, "or4")->getActionID(), 5) << "the introduction";
    frames(10);
    EXPECT_FALSE(part(node, "bt1")->getEnableUserTouch()) << "still introducing";
    // 10 + 50 frames make 1 s. The fade takes 30 of them, so the introduction has to be over by
    // about frame 30.
    frames(50);  // the introduction ends, then "bt2" fades in over 0.5 s
    EXPECT_TRUE(part(node, "bt1")->getEnableUserTouch());
    EXPECT_TRUE(part(node, "bt2")->getEnableUserTouch());
    EXPECT_EQ(part(node, "bt2")->getOpacity(), 255);
    PrePropNode* second = makeGift();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(part(second, "bt1")->getEnableUserTouch()) << "no introduction for the second";
    EXPECT_EQ(clip(second, "or4")->getActionID(), 6);
}

TEST_F(PreLevelGiftTest, ASecondTapOnTheTipDoesNotRestartIt) {
    PrePropNode* node = makeGift();
    ASSERT_NE(node, nullptr);
    qz::UIBase* tip = part(node, "or3");
    EXPECT_FALSE(tip->isVisible());
    tap(node->getBody(), "bt2");
    frames(30);  // 0.5 s: shown
    EXPECT_TRUE(tip->isVisible());
    tap(node->getBody(), "bt2");
    // A restart at the second tap would leave the tip only about 58 frames into its run and still
    // showing.
    frames(58);  // 1.5 s after the first tap: faded out again only if it was not restarted
    EXPECT_EQ(tip->getOpacity(), 0);
    frames(30);
    tap(node->getBody(), "bt2");
    frames(20);
    EXPECT_GT(tip->getOpacity(), 0) << "ready again after it went";
}

TEST_F(PreLevelGiftTest, TheTapHintComesBelowLevel21AndAfterTheFirstIntroduction) {
    const struct {
        int top;
        bool firstNode, hint;
    } cases[] = {{20, false, true}, {21, false, false}, {21, true, true}};
    for (const auto& c : cases) {
        SetUp();
        setTopLevel(c.top);
        UserManager::getInstance()->setIsFirstTimeCreatePrePropNode(c.firstNode);
        PrePropNode* node = makeGift();
        ASSERT_NE(node, nullptr);
        frames(30);  // the first node's introduction
        // A hint that is not due leaves no skeleton in "or5" at all, so presence is tested rather
        // than visibility.
        EXPECT_EQ(skeletonIn(node->getBody(), "or5") != nullptr, c.hint) << c.top << " first " << c.firstNode;
    }
}

TEST_F(PreLevelGiftTest, OpeningTheGiftPutsTheHintAway) {
    // Still waiting to fade in (0.7 s): hidden at once; shown: faded out over 0.5 s.
    for (const auto& [wait, hiddenAtOnce] : {std::pair<int, bool>{10, true}, {90, false}}) {
        SetUp();
        PrePropNode* node = makeGift();
        ASSERT_NE(node, nullptr);
        frames(wait);
        qz::Spine* hint = skeletonIn(node->getBody(), "or5");
        ASSERT_NE(hint, nullptr);
        tap(node->getBody(), "bt1");
        EXPECT_EQ(hint->isVisible(), !hiddenAtOnce) << wait;
        // 40 frames are about 0.67 s, enough for the 0.5 s fade to finish.
        frames(40);
        // The two ways out end differently, one by hiding the hint and one by fading its opacity
        // to 0, so either counts as gone.
        EXPECT_TRUE(!hint->isVisible() || hint->getOpacity() == 0) << wait;
    }
}

TEST_F(PreLevelGiftTest, WithoutTheBoxClipTheGiftStillIntroducesAndReveals) {
    // Has to precede makeGift(), so that the node is built without its clip; the null player below
    // confirms it.
    damageClips();
    UserManager::getInstance()->setIsFirstTimeCreatePrePropNode(true);
    PrePropNode* node = makeGift();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(clip(node, "or4"), nullptr);
    // One frame for the introduction and 30 for the fade fit into 35. With the clip present the
    // same wait would be too short to rely on.
    frames(35);  // the introduction ends next frame, then "bt2" fades in
    EXPECT_TRUE(part(node, "bt1")->getEnableUserTouch());
    ui()->registerUIRefreshFunctionWithName("Refresh_showBeginBtnInStandby", holder,
                                            [this] { raised.push_back("Refresh_showBeginBtnInStandby"); });
    tap(node->getBody(), "bt1");
    frames(2);
    EXPECT_NE(node->getGift(), 0);
    // Comparing the whole list also proves the refresh was raised exactly once, within two frames
    // of the tap.
    EXPECT_EQ(raised, std::vector<std::string>{"Refresh_showBeginBtnInStandby"}) << "nothing to wait for";
}

}  // namespace
