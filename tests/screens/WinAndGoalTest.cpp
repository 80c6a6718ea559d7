/*
 * Opens the win form and the goal intro on a level stage and follows them through stars, sounds,
 * ads and scene changes. The win form reads scores, skins, ad settings and clips as it opens, so
 * the tests prepare these first and step frames afterwards. The goal intro starts the level's
 * opening when it leaves, either directly or through pictures flying to the goal icons, and a
 * probe records the steps of that opening. Tests that loop over win form cases call SetUp again
 * for each one, to start from a fresh stage.
 */
#include <gtest/gtest.h>

#include "board/GameTargetBook.h"
#include "board/LevelManager.h"
#include "player/UserProperties.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "screens/LevelTargetPanel.h"
#include "screens/TargetBase.h"
#include "screens/LevelOpeningHost.h"
#include "screens/UIFormGoal.h"
#include "screens/UIFormWin.h"
#include "tests/screens/LevelFormStage.h"

namespace {

using zub::UIFormGoal;
using zub::UIFormWin;

class WinAndGoalTest : public m3test::LevelFormStage {
protected:
    // Reports a form that did not open but still returns null, so callers assert on the result
    // before using it.
    UIFormWin* openWin() {
        ui()->popUpFormByName("win", false);
        auto* form = ui()->getPopUpForm<UIFormWin>("win");
        EXPECT_NE(form, nullptr);
        return form;
    }
};

// Walks the chain by feeding each answer back in. For two stars, 2 gives 7, then 7 gives 4 and
// sets the flag; asking again from 4 gives 0.
TEST_F(WinAndGoalTest, TheStarClipRunsTheSequenceOfTheShownStars) {
    const struct {
        int shown;
        std::vector<int> sequence;
    } cases[] = {{1, {2, 6, 3}}, {2, {2, 7, 4}}, {3, {2, 8, 5}}};
    for (const auto& c : cases) {
        std::vector<int> played{2};
        bool last = false;
        while (!last) {
            const int next = UIFormWin::nextStarAction(c.shown, played.back(), &last);
            // A 0 before the flag is set would otherwise keep the loop going, so it ends the test
            // here.
            ASSERT_NE(next, 0) << "after " << played.back();
            played.push_back(next);
        }
        EXPECT_EQ(played, c.sequence);
        EXPECT_EQ(UIFormWin::nextStarAction(c.shown, c.sequence.back(), &last), 0) << "the last action ends it";
    }
}

// Earned stars and shown stars differ at the bottom: 50 misses the first score of 100 and earns 0,
// yet the form shows 1. Reaching a score exactly counts, so 100 earns 1.
TEST_F(WinAndGoalTest, TheWinFormSendsTheEarnedStarsAndPlaysTheirSound) {
    const struct {
        int best, stars, shown;
    } cases[] = {{50, 0, 1}, {100, 1, 1}, {250, 2, 2}, {900, 3, 3}};
    for (const auto& c : cases) {
        SetUp();
        // A reference, so the scores go into the manager's own level; a copy would leave the form
        // judging by the old ones.
        Level& level = LevelManager::getInstance()->levels[12];
        level.scores = GameScoreBook{100, 200, 300};
        UserManager::getInstance()->setUserScore(12, c.best);
        // The sum of the three counts catches an upload under whichever result, so a rise of 1
        // means one upload and no second one of another kind.
        const int wonBefore = DcUtil::levelInfo.wonCount + DcUtil::levelInfo.lostCount + DcUtil::levelInfo.leftCount;
        const int soundsBefore = soundsOf("sounds/winstar_" + std::to_string(c.shown) + ".mp3");
        UIFormWin* form = openWin();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(DcUtil::levelInfo.stars, c.stars) << c.best;
        EXPECT_EQ(form->getShownStars(), c.shown);
        EXPECT_EQ(soundsOf("sounds/winstar_" + std::to_string(c.shown) + ".mp3") - soundsBefore, 1);
        EXPECT_EQ(DcUtil::levelInfo.wonCount + DcUtil::levelInfo.lostCount + DcUtil::levelInfo.leftCount, wonBefore + 1)
            << "one upload";
        ui()->removePopUpFormByName("win");
    }
}

// The chosen skin counts from 0 and the skin names from 1, so 2 gives "skin_3"; -1 falls back to
// "skin_1".
TEST_F(WinAndGoalTest, TheWinTitleCheersInTheSkinInUse) {
    for (const auto& [chosen, skin] : {std::pair<int, const char*>{2, "skin_3"}, {-1, "skin_1"}}) {
        SetUp();
        giveSkins(3, chosen);
        ASSERT_NE(openWin(), nullptr);
        qz::Spine* title = skeletonIn(ui()->getPopUpForm<UIFormWin>("win"), "or19");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(clipsOf(title), (std::vector<std::string>{"win_show", "win_stand"}));
        EXPECT_EQ(skinOf(title), skin) << "a skin below 0 counts as the first";
        ui()->removePopUpFormByName("win");
    }
}

TEST_F(WinAndGoalTest, TheStarClipPlaysTheShownStarsBeforeContinueComes) {
    const struct {
        int best;
        std::vector<int> actions;
    } cases[] = {{50, {2, 6, 3}}, {250, {2, 7, 4}}, {900, {2, 8, 5}}};
    for (const auto& c : cases) {
        SetUp();
        LevelManager::getInstance()->levels[12].scores = GameScoreBook{100, 200, 300};
        UserManager::getInstance()->setUserScore(12, c.best);
        UIFormWin* form = openWin();
        ASSERT_NE(form, nullptr);
        auto* box = dynamic_cast<qz::UIAniBox*>(element(form, "or10"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getAniPlayer(), nullptr) << "the bundled star clip";
        qz::BaseAniPlayer* stars = box->getAniPlayer()->getPlayer();
        qz::UIBase* button = element(form, "bt2");
        // Starts with the action already running, then adds one only when it changes, so an action
        // lasting many frames is listed once.
        std::vector<int> played{stars->getActionID()};
        // The limit of 120 makes a clip that never ends fail the comparison below instead of
        // hanging the test. The tap is the only thing in the loop that can move time on.
        for (int frame = 0; frame < 120 && !button->isVisible(); ++frame) {
            EXPECT_FALSE(button->getEnableUserTouch());
            tap(form, "bt2");  // does nothing while the stars play
            if (stars->getActionID() != played.back()) played.push_back(stars->getActionID());
        }
        EXPECT_EQ(played, c.actions) << c.best;
        // The taps made while the button was hidden must not have been kept and carried out later.
        EXPECT_TRUE(sceneRequests().empty());
        frames(60);
        EXPECT_EQ(stars->getActionID(), c.actions.back()) << "the last stars hold";
        EXPECT_TRUE(button->getEnableUserTouch());
        ui()->removePopUpFormByName("win");
    }
}

TEST_F(WinAndGoalTest, WithoutTheStarClipContinueComesAtOnce) {
    // Has to come before the form opens, since the star box gets its player then; the box is left
    // without one and the wait for the stars falls away.
    damageClips();
    UIFormWin* form = openWin();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(dynamic_cast<qz::UIAniBox*>(element(form, "or10"))->getAniPlayer(), nullptr);
    frames(35);  // only the button's fade
    EXPECT_TRUE(element(form, "bt2")->getEnableUserTouch());
}

TEST_F(WinAndGoalTest, ContinueGoesToTheMapOnTheNextLevelOnceTheStarsHavePlayed) {
    UIFormWin* form = openWin();
    ASSERT_NE(form, nullptr);
    qz::UIBase* button = element(form, "bt2");
    EXPECT_FALSE(button->getEnableUserTouch()) << "hidden until the stars end";
    // The button takes touches only when its fade is over, so the wait covers both parts.
    frames(100);  // the stars, then the button's fade
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->getEnableUserTouch());
    tap(form, "bt2");
    frames(1);
    EXPECT_EQ(GameData::getInstance()->levelId, 13);
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{3, true}}));
    EXPECT_TRUE(javaCalls("showFullAd").empty()) << "the bundled rules show no interstitial";
}

// The cases sit on both sides of each limit: TEACHING + 2 against + 3, and 13 against 14. The last
// one reaches 14 with no cross-promotion banner ready, and then only the ordinary banner is
// closed.
TEST_F(WinAndGoalTest, TheWinFormsAdsFollowTheTopLevel) {
    // Past the teaching levels + 2: the "victory_times" event and the banner closed; from 14 the
    // cross-promotion banner when one is there.
    const struct {
        int top;
        bool crossBanner;
        bool counted, crossShown;
    } cases[] = {{TEACHING + 2, true, false, false}, {TEACHING + 3, true, true, false}, {13, true, true, false},
                 {14, true, true, true},             {14, false, true, false}};
    for (const auto& c : cases) {
        SetUp();
        setTopLevel(c.top);
        jvm::ScriptedQuarv::Settings settings;
        settings.mirefenBanner = c.crossBanner;
        jvm::ScriptedQuarv::get()->apply(settings);
        // Drops the calls made while preparing, so the counts below belong to opening the form.
        jvm::JavaSide::get()->clearCalls();
        ASSERT_NE(openWin(), nullptr);
        size_t victories = 0;
        for (const std::string& call : javaCalls("trackEvent")) victories += call.find("victory_times") != std::string::npos;
        EXPECT_EQ(victories, c.counted ? 1u : 0u) << c.top;
        EXPECT_EQ(javaCalls("closeBanner").size(), c.counted ? 1u : 0u) << c.top;
        EXPECT_EQ(javaCalls("showMirefenBannerAd").size(), c.crossShown ? 1u : 0u) << c.top;
        ui()->removePopUpFormByName("win");
    }
}

// Four conditions must hold together: the rule is on, its level is reached, ads are not removed
// and an ad is ready. Level 12 is being played, so a rule from 12 allows the ad and one from 13
// does not; each later case breaks one other condition or more.
TEST_F(WinAndGoalTest, ContinueShowsTheVictoryInterstitialOnlyWhenItsRuleAllows) {
    const struct {
        bool ruleOn;
        int ruleLevel;
        bool adsRemoved, adReady;
        size_t interstitials;
    } cases[] = {{true, 12, false, true, 1}, {true, 13, false, true, 0}, {false, 1, false, true, 0},
                 {true, 1, true, true, 0},   {true, 1, false, false, 0}};
    for (const auto& c : cases) {
        SetUp();
        auto& rules = UserProperties::getInstance()->interstitials;
        // Two entries, with the second switched off, so the first alone decides.
        rules.resize(2);
        rules[0].show = c.ruleOn;
        rules[0].level = c.ruleLevel;
        rules[1].show = false;
        UserManager::getInstance()->getUserExtendRef()->isRemoveAd = c.adsRemoved;
        jvm::ScriptedQuarv::Settings settings;
        settings.fullAd = c.adReady;
        jvm::ScriptedQuarv::get()->apply(settings);
        UIFormWin* form = openWin();
        ASSERT_NE(form, nullptr);
        frames(100);
        tap(form, "bt2");
        frames(1);
        EXPECT_EQ(javaCalls("showFullAd").size(), c.interstitials) << c.ruleOn << c.ruleLevel << c.adsRemoved << c.adReady;
        EXPECT_EQ(GameData::getInstance()->interstitialShown, c.interstitials == 1);
        // The cross-promotion banner is closed and the map requested whether or not an
        // interstitial came; a refused ad must not hold the player on the form.
        EXPECT_EQ(javaCalls("closeMirefenBannerAd").size(), 1u);
        EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{3, true}}));
    }
}

// A level screen stand-in: records the opening's steps.
class OpeningProbe : public qz::UIBase, public zub::LevelOpeningHost {
public:
    std::vector<std::string> steps;
    void setGameBoardViewVisibleTrue(Next next) override { step("fade", next); }
    void showOpening(Next next) override { step("opening", next); }
    void doGuide(Next next) override { step("guide", next); }
    void skinSkillTeach(Next next) override { step("skill", next); }
    void usePrevProp(Next next) override { step("boosters", next); }
    void setAllTouchEnable(bool enable) override { steps.push_back(enable ? "touch on" : "touch off"); }

private:
    void step(const char* name, const Next& next) {
        // Recorded before going on, because the next step runs inside this call; the other way
        // round the list would come out backwards, from "touch on" to "fade".
        steps.push_back(name);
        next();
    }
};

// A probe standing in for the level screen on the scene, and the goal intro opened over it.
UIFormGoal* openGoalOver(eng::Node* scene, LevelTargetPanel* panel, OpeningProbe*& probe) {
    // The scene keeps the probe alive after the release pool lets go of it, so the caller's
    // pointer is good only while that scene stands.
    probe = new OpeningProbe();
    probe->init();
    probe->autorelease();
    scene->addChild(probe);
    qz::UIManager::getInstance()->popUpFormByName("goal", false);
    auto* form = qz::UIManager::getInstance()->getPopUpForm<UIFormGoal>("goal");
    // The panel may be null, for an intro without goals. The form gets its panel and host only
    // after it has opened.
    if (form) form->initWithPanel(panel, probe);
    return form;
}

TEST_F(WinAndGoalTest, TheOpeningRunsItsStepsInOrder) {
    OpeningProbe probe;
    zub::LevelOpeningHost::runOpeningChain(&probe);
    // The whole list is compared, so a repeated step or a stray "touch off" fails too.
    EXPECT_EQ(probe.steps, (std::vector<std::string>{"fade", "opening", "guide", "skill", "boosters", "touch on"}));
}

// The two decorations exclude each other: "or3" up to and including TEACHING, "or4" from the level
// after it.
TEST_F(WinAndGoalTest, TheGoalDecorationFollowsTheTeachingCount) {
    for (int top : {TEACHING, TEACHING + 1}) {
        setTopLevel(top);
        ui()->popUpFormByName("goal", false);
        auto* form = ui()->getPopUpForm<UIFormGoal>("goal");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(element(form, "or3")->isVisible(), top <= TEACHING);
        EXPECT_EQ(element(form, "or4")->isVisible(), top > TEACHING);
        ui()->removePopUpFormByName("goal");
    }
}

// With no panel there are no pictures to fly, so no arrival can start the opening; the form's
// leaving has to do it, or touch would stay off.
TEST_F(WinAndGoalTest, AGoalIntroWithoutGoalsStillStartsTheOpeningWhenItLeaves) {
    OpeningProbe* probe = nullptr;
    UIFormGoal* form = openGoalOver(scene, nullptr, probe);
    ASSERT_NE(form, nullptr);
    frames(30);
    EXPECT_TRUE(probe->steps.empty()) << "not before the form leaves";
    frames(150);  // its stay, then its exit
    EXPECT_FALSE(isOpen("goal"));
    EXPECT_EQ(probe->steps.back(), "touch on");
}

TEST_F(WinAndGoalTest, GoalClonesStandInARowAndTheFirstArrivalStartsTheOpening) {
    for (int n : {1, 4}) {
        GameTargetBook book;
        for (int i = 0; i < n; ++i) book.targets.emplace_back("1_" + std::to_string(i + 1), 5);
        LevelTargetPanel* panel = LevelTargetPanel::create();
        scene->addChild(panel);
        panel->setTargets(book);
        ASSERT_EQ(static_cast<int>(panel->getActiveIcons().size()), n);
        OpeningProbe* probe = nullptr;
        UIFormGoal* form = openGoalOver(scene, panel, probe);
        ASSERT_NE(form, nullptr);
        qz::UIBase* row = element(form, "tb1");
        ASSERT_EQ(static_cast<int>(row->getChildrenCount()), n);
        const float w = panel->getActiveIcons().front()->getContentSize().width;
        // The row is centred on its own origin. Four clones of width w stand at -1.5w, -0.5w, 0.5w
        // and 1.5w; a single one stands at 0.
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(row->getChildren()[i]->getPosition().x, -w * (n - 1) / 2 + w * i, 1e-3) << n << " clone " << i;
        frames(300);  // its stay, its exit and the flights
        EXPECT_FALSE(isOpen("goal"));
        // Four pictures land but the steps appear once, so arrivals after the first must not start
        // the chain again.
        EXPECT_EQ(probe->steps, (std::vector<std::string>{"fade", "opening", "guide", "skill", "boosters", "touch on"}))
            << "one opening for " << n << " goals";
    }
}

// Leaving the level while the pictures fly drops the flights with their scene: the icons they fly to
// are let go all the same.
TEST_F(WinAndGoalTest, IconsAreLetGoWhenTheirFlightsGoWithTheScene) {
    GameTargetBook book;
    for (int i = 0; i < 2; ++i) book.targets.emplace_back("1_" + std::to_string(i + 1), 5);
    LevelTargetPanel* panel = LevelTargetPanel::create();
    // Holds the panel, and with it the icons, past the end of the scene; without this the counts
    // below would be read from freed objects.
    panel->retain();
    scene->addChild(panel);
    panel->setTargets(book);
    std::vector<TargetBase*> icons = panel->getActiveIcons();
    ASSERT_EQ(icons.size(), 2u);
    // Counts taken before this frame would still include references the pool is about to drop, and
    // the comparison at the end would be off.
    frames(1);  // the release pool lets go of what create made
    std::vector<unsigned> before;
    for (TargetBase* icon : icons) before.push_back(icon->getReferenceCount());
    OpeningProbe* probe = nullptr;
    ASSERT_NE(openGoalOver(scene, panel, probe), nullptr);
    ui()->removePopUpFormByName("goal");  // its exit starts the flights on the running scene
    frames(1);
    // Replaces the scene while the flights are under way, so they end without arriving; the frames
    // after it let the old scene go.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    frames(2);
    panel->removeFromParent();
    // An icon whose count is higher than before is still held by a dropped flight and would
    // outlive its panel.
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->getReferenceCount(), before[i]) << "icon " << i;
    // Gives back the hold taken at the start, and comes last because the icons can go with the
    // panel.
    panel->release();
}

}  // namespace
