/*
 * Opens the level form by name through the UI manager and checks what it builds around the board:
 * logic, view, score bar, goal panel and move counter, and how a replay, the mask and the boosters
 * change them. open() returns as soon as the form exists, with touch still off; tests that need a
 * playable board step frames with untilTouchOn() first. Where a test must see inside the form, it
 * registers a subclass under the form's name, and open() then yields that subclass. Moves are made
 * by auto-play and compared with the logic's own counts.
 */
#include <gtest/gtest.h>

#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "app/HeadlessPlay.h"
#include "engine/base/Log.h"
#include "java/JavaSide.h"
#include "online/DcUtil.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/Prop.h"
#include "player/UserManager.h"
#include "screens/LevelTargetPanel.h"
#include "screens/MoveOrTimeCounter.h"
#include "screens/NewScoreProgress.h"
#include "screens/OrderTarget.h"
#include "screens/PropItemPanel.h"
#include "screens/UIFormGame.h"
#include "tests/screens/HudStage.h"
#include "turn/AutoAttackLogic.h"
#include "turn/BaseInteraction.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelFNT.h"

namespace {

using zub::UIFormGame;

// The level form, recording the score goal's reports on their way to the panel.
class ScoreReportForm : public UIFormGame {
public:
    // Notes the number before passing the call on. The base call has to stay, as it is what brings
    // the number to the icon that the tests compare afterwards. Goals of other kinds are passed on
    // unrecorded.
    void setTargetNumber(const KindColor& goal, int remaining, const eng::Vec2& from, int variant) override {
        if (goal.first == 10000) reports.push_back(remaining);
        UIFormGame::setTargetNumber(goal, remaining, from, variant);
    }
    // Remaining amounts in the order they arrived, so they should fall from one entry to the next.
    std::vector<int> reports;
};

// The level form offering a booster bar of its own, as no part of the game does yet.
class BarForm : public UIFormGame {
public:
    // The bar has to be handed over before registerInteraction() is called, since that call gives
    // the bar's boosters their flags.
    void offer(zub::PropItemPanel* bar) { setPropPanel(bar); }
};

// Fixture for the form without the end-of-level forms. A test that needs other player settings has
// to change them before open(), because the form reads them while it is built.
class LevelFormTest : public m3test::HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        zub::registerLevelScreenForms();
        ASSERT_TRUE(LevelManager::getInstance()->initialize());
        // With this flag on the pause button would be hidden and untouchable, so the one test
        // about that turns it on itself.
        UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame = false;
        // A recognisable clock value that has to reappear as the start second of the statistics
        // record.
        GameData::getInstance()->seconds = 77;
    }
    // Gives null when the container is missing, when it is empty, as after a failed level setup,
    // or when its first element is not the level form. It steps no frames.
    UIFormGame* open(int level) {
        GameData::getInstance()->levelId = level;
        qz::UIBase* container = qz::UIManager::getInstance()->runWithFormByName(UIFormGame::FORM_NAME, 0);
        if (!container || container->getElements().empty()) return nullptr;
        return dynamic_cast<UIFormGame*>(container->getElements().front());
    }
    // The panel's one icon, finished or not (a rebuild replaces it).
    static TargetBase* onlyIcon(UIFormGame* form) {
        // Gives null unless the container holds exactly one child of the icon type. Callers ask
        // again after a move instead of keeping the pointer, which a rebuild would leave dangling.
        const auto& children = form->getTargetPanel()->getContainer()->getChildren();
        return children.size() == 1 ? dynamic_cast<TargetBase*>(children.front()) : nullptr;
    }
    // The goal intro's stay, its flights and the board's opening.
    static void untilTouchOn(UIFormGame* form) {
        // Gives up silently after 600 frames, so a test that depends on touch has to check
        // isTouchOn() or something that follows from it.
        for (int i = 0; i < 600 && !form->isTouchOn(); ++i) frames(1);
    }
    template <class T = qz::UIBase>
    static T* element(UIFormGame* form, const char* name) {
        return form->findChildByName<T>(UIFormGame::FORM_NAME, name);
    }
};

TEST_F(LevelFormTest, BuildsTheLevelItsHudAndTheStatisticsRecord) {
    // A leftover from an earlier level; the 0 expected below shows that opening starts a new
    // record instead of adding to the old one.
    DcUtil::levelInfo.wonCount = 3;
    UIFormGame* form = open(1);
    ASSERT_NE(form, nullptr);
    GameBoardLogic* logic = form->getLogic();
    ASSERT_NE(logic, nullptr);
    // Logic and form refer to each other: the logic reports through this pointer, so a replay has
    // to set it on its new logic as well.
    EXPECT_EQ(logic->form, form);
    ASSERT_NE(form->getBoardView(), nullptr);
    EXPECT_EQ(form->getBoardView()->getParent(), form);
    EXPECT_EQ(form->getBoardView()->getLocalZOrder(), UIFormGame::BOARD_Z);
    EXPECT_EQ(DcUtil::levelInfo.levelId, 1);
    EXPECT_EQ(DcUtil::levelInfo.wonCount, 0);
    EXPECT_EQ(DcUtil::levelInfo.subVersion, "1.0");
    EXPECT_EQ(DcUtil::levelInfo.startSecond, 77);
    EXPECT_EQ(DcUtil::levelInfo.avgMovesRevival, -1);
    EXPECT_EQ(DcUtil::levelInfo.avgTargetRevival, -1);
    EXPECT_EQ(form->getScoreProgress()->getParent(), element(form, "or20"));
    EXPECT_EQ(form->getTargetPanel()->getParent(), element(form, "or31"));
    EXPECT_EQ(form->getMoveCounter()->getParent(), element(form, "or33"));
    // The counter takes its starting number from the logic, and a replay later returns to it.
    EXPECT_EQ(form->getMoveCounter()->getInitialCount(), logic->movesLeft);
    EXPECT_FALSE(element(form, "or55")->isVisible());
    EXPECT_EQ(soundsOf(UIFormGame::MUSIC), 1) << "the level's music";
    EXPECT_EQ(element<qz::UILabelFNT>(form, "tb2")->getString(), "~1~");
    // Checked without stepping a frame: the level counts as playing and its goals are on the panel
    // before touch is switched on.
    EXPECT_EQ(logic->playStatus, GamePlayStatusPlaying) << "started, with its goals on the panel";
    EXPECT_EQ(form->getTargetPanel()->getActiveIcons().size(), logic->targets.targets.size());
}

TEST_F(LevelFormTest, WithTheSkinSystemUnlockedTheSkinInUseIsCounted) {
    for (bool unlocked : {false, true}) {
        // Both values go in before open(), because the skin is counted while the form opens.
        ChangeSkinManager::getInstance()->skinSystemUnlocked = unlocked;
        ChangeSkinManager::getInstance()->chosenSkin = 2;
        jvm::JavaSide::get()->clearCalls();
        ASSERT_NE(open(1), nullptr);
        int counted = 0;
        for (const auto& call : jvm::JavaSide::get()->calls())
            if (call.text().find("trackEvent(skin3_times") != std::string::npos) ++counted;
        EXPECT_EQ(counted, unlocked ? 1 : 0) << unlocked;
    }
}

TEST_F(LevelFormTest, TheLevelLabelFramesTheNumberInTildes) {
    UIFormGame* form = open(12);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(element<qz::UILabelFNT>(form, "tb2")->getString(), "~12~");
}

TEST_F(LevelFormTest, TheFirstGameEverHidesThePauseButton) {
    // SetUp has just cleared the flag, so it is set here, ahead of open().
    UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame = true;
    UIFormGame* form = open(1);
    ASSERT_NE(form, nullptr);
    auto* pause = element<qz::UIButton>(form, "bt1");
    EXPECT_FALSE(pause->isVisible());
    EXPECT_FALSE(pause->getEnableUserTouch());
}

TEST_F(LevelFormTest, ALevelThatCannotBeSetUpBuildsNothing) {
    // A setup that fails must leave nothing half built: no form in the container, a log line
    // naming the level, and no logic left as the current one.
    EXPECT_EQ(open(999), nullptr);
    EXPECT_TRUE(eng::Log::contains("level 999"));
    EXPECT_EQ(GameBoardLogic::getCurrentLogic(), nullptr);
}

TEST_F(LevelFormTest, TheOpeningChainSwitchesTouchOnOnceTheBoardHasOpened) {
    UIFormGame* form = open(1);
    ASSERT_NE(form, nullptr);
    // Rules out a form that starts with touch on, with which the wait below would end at once and
    // prove nothing.
    EXPECT_FALSE(form->isTouchOn());
    untilTouchOn(form);
    EXPECT_TRUE(form->isTouchOn());
    EXPECT_TRUE(element<qz::UIButton>(form, "bt1")->getEnableUserTouch());
    EXPECT_EQ(form->getBoardView()->getOpacity(), 255) << "faded in";
}

TEST_F(LevelFormTest, AReplayRebuildsLogicViewPanelAndBarAndResetsTheCounter) {
    UIFormGame* form = open(1);
    ASSERT_NE(form, nullptr);
    untilTouchOn(form);
    // Marks on what a replay must replace (addresses may come back).
    form->getLogic()->score = 999;
    form->getScoreProgress()->setTag(42);
    form->getTargetPanel()->setTag(42);
    // Kept across the replay on purpose. Unlike the logic, the bar and the panel, the counter is
    // reused, so the pointer must still be valid afterwards.
    MoveOrTimeCounter* counter = form->getMoveCounter();
    const int start = counter->getInitialCount();
    // Moves the counter away from its starting number, so that finding that number again later
    // shows a reset.
    form->setMoveOrTimeCountCallback(3);
    // Starts the replay through the refresh event, which also checks that the form listens for it;
    // the booster test calls replayGame() directly.
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName("Refresh_replayGame", false);
    EXPECT_EQ(form->getLogic()->score, 0);
    EXPECT_NE(form->getScoreProgress()->getTag(), 42);
    EXPECT_NE(form->getTargetPanel()->getTag(), 42);
    EXPECT_EQ(form->getScoreProgress()->getParent(), element(form, "or20"));
    // Exactly one child: a new bar was added and the old one was removed, not just covered.
    EXPECT_EQ(element(form, "or20")->getChildrenCount(), 1u) << "the old bar went";
    EXPECT_EQ(form->getTargetPanel()->getActiveIcons().size(), form->getLogic()->targets.targets.size());
    EXPECT_EQ(form->getMoveCounter(), counter) << "the counter stays";
    EXPECT_EQ(counter->getManyLabel()->getString(), std::to_string(start));
    EXPECT_EQ(form->getLogic()->form, form);
    EXPECT_EQ(form->getBoardView()->getParent(), form);
    EXPECT_FALSE(element(form, "or40")->isVisible());
}

TEST_F(LevelFormTest, TheMaskRaisesTheBoardAndThePauseButtonComesBackNextFrame) {
    UIFormGame* form = open(1);
    ASSERT_NE(form, nullptr);
    // The pause button must be touchable before the mask is drawn; otherwise finding it off below
    // would say nothing about the mask.
    untilTouchOn(form);
    auto* pause = element<qz::UIButton>(form, "bt1");
    form->drawBlackBottom(0);
    // The board is lifted while the mask lies at its own level, and clearing has to undo both: the
    // board goes back to BOARD_Z and the mask node is removed.
    EXPECT_EQ(form->getBoardView()->getLocalZOrder(), UIFormGame::BOARD_MASKED_Z);
    ASSERT_NE(form->getChildByName("BlackBottom"), nullptr);
    EXPECT_EQ(form->getChildByName("BlackBottom")->getLocalZOrder(), UIFormGame::MASK_Z);
    EXPECT_FALSE(pause->getEnableUserTouch());
    form->clearBlackBottom();
    EXPECT_EQ(form->getBoardView()->getLocalZOrder(), UIFormGame::BOARD_Z);
    EXPECT_EQ(form->getChildByName("BlackBottom"), nullptr);
    EXPECT_FALSE(pause->getEnableUserTouch()) << "not in the frame that cleared it";
    frames(1);
    EXPECT_TRUE(pause->getEnableUserTouch());
}

TEST_F(LevelFormTest, TheRetreatHintShowsOnlyForTheRetreat) {
    UIFormGame* form = open(1);
    ASSERT_NE(form, nullptr);
    qz::UIBase* hint = element(form, "or58");
    // Hidden by hand, so the result does not depend on how the layout starts. Booster 10004 must
    // leave it hidden and 10010 must show it.
    hint->setVisible(false);
    form->onShowSuggestTip(10004);
    EXPECT_FALSE(hint->isVisible());
    form->onShowSuggestTip(10010);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_GT(hint->getNumberOfRunningActions(), 0u) << "action 620";
}

// After every move of bundled level 10 (a score goal) the icon shows what the logic holds,
// learned through one report per change.
TEST_F(LevelFormTest, TheScoreGoalsIconFollowsTheLogicsCount) {
    // Set here because the level is started by HeadlessPlay and not through open(), which would
    // have set it.
    GameData::getInstance()->levelId = 10;
    HeadlessPlay game;
    game.setForm(true);
    ASSERT_TRUE(game.start(LevelManager::getInstance()->get(10), 2));
    ASSERT_TRUE(game.settle());
    ASSERT_NE(onlyIcon(game.form()), nullptr);
    ASSERT_EQ(onlyIcon(game.form())->getGoal().kind, 10000);
    HeadlessPlay::Swap swap;
    // Ends after 15 moves, when play is over, or when auto-play finds no move.
    for (int move = 0; move < 15 && game.playing() && game.autoMove(swap); ++move) {
        ASSERT_TRUE(game.settle());
        const GameTarget* goal = game.logic()->targets.get(TileConst(10000));
        ASSERT_NE(onlyIcon(game.form()), nullptr);
        // The icon counts down while the logic counts up: with a total of 5000 and a count of 1200
        // it has to show 3800.
        EXPECT_EQ(onlyIcon(game.form())->getShownCount(), goal->total - goal->count) << "move " << move;
        // Stops after the move that reaches the goal; that move has still been checked above.
        if (goal->count >= goal->total) break;
    }
}

TEST_F(LevelFormTest, EachChangeOfTheScoreGoalIsReportedOnce) {
    // Takes the place of the creator registered in SetUp, so it has to come before open().
    qz::UIManager::getInstance()->registerUIFormCreateFunc(UIFormGame::FORM_NAME,
                                                           qz::CreateSimpleT<ScoreReportForm>::create);
    auto* form = dynamic_cast<ScoreReportForm*>(open(10));
    ASSERT_NE(form, nullptr);
    untilTouchOn(form);
    GameBoardLogic* logic = form->getLogic();
    // Stays valid to the end of the test because no replay replaces the logic, so its count can be
    // read again after the moves.
    const GameTarget* goal = logic->targets.get(TileConst(10000));
    ASSERT_NE(goal, nullptr);
    for (int move = 0; move < 6 && logic->playStatus == GamePlayStatusPlaying; ++move) {
        // A move is made only on a board that waits for one; the cap keeps a stuck board from
        // looping for ever.
        for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(logic); ++i) frames(1);
        AutoAttackLogic::attack(logic);
        // Lets the move get under way, so that the second wait does not end at once on the state
        // from before it.
        frames(1);
        for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(logic); ++i) frames(1);
    }
    ASSERT_FALSE(form->reports.empty());
    // A strict fall catches repeats as well as rises: 900, 700, 700 would fail at the third
    // report.
    for (size_t i = 1; i < form->reports.size(); ++i)
        EXPECT_LT(form->reports[i], form->reports[i - 1]) << "report " << i << ": only changes are reported";
    EXPECT_EQ(form->reports.back(), goal->total - goal->count);
    ASSERT_NE(onlyIcon(form), nullptr);
    EXPECT_EQ(onlyIcon(form)->getShownCount(), goal->total - goal->count);
    // Six moves need at least six reports; a move that scores in several steps may add more.
    EXPECT_GE(form->reports.size(), 6u) << "every move scored";
}

// Every booster of the bar gets the bar's flags from the board's interaction controller, on the
// level as opened and again on the new board of a replay; a booster outside the bar keeps its own.
TEST_F(LevelFormTest, TheBoostersOfTheBarTakeTheBarsInteractionFlags) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(UIFormGame::FORM_NAME, qz::CreateSimpleT<BarForm>::create);
    auto* form = dynamic_cast<BarForm*>(open(1));
    ASSERT_NE(form, nullptr);
    untilTouchOn(form);
    std::vector<zub::Prop> props;
    for (int id : {10001, 10004, 10010}) {
        zub::Prop prop;
        prop.propId = prop.stockId = id;
        props.push_back(prop);
    }
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&props);
    form->offer(bar);
    EXPECT_EQ(form->getPropItemPanelNode(), bar);
    // The control case: a booster that the board knows but the bar does not hold.
    const GamePropsType outside = 10005;
    // Round 0 registers the bar on the opened board, and round 1 replays and looks at the board
    // that comes after it.
    for (int round = 0; round < 2; ++round) {
        InteractionController* controller = form->getBoardView()->getInteractionController();
        for (GamePropsType id : {10001, 10004, 10010, outside}) {
            BaseInteraction* interaction = controller->getInteraction(id);
            ASSERT_NE(interaction, nullptr) << id;
            // Sets the flags against what the bar should give, so that a flag found changed was
            // written by the form. For 10004 and 10010 needsTouch is already at its expected value
            // and has to survive.
            interaction->needsTouch = interaction->selectSuggestOnEnter = true;
            interaction->finishOnComplete = interaction->suggestEnabled = false;
        }
        if (round == 0) {
            form->registerInteraction();
        } else {
            // Hidden first, so that finding the bar visible afterwards is the work of the replay.
            bar->setVisible(false);
            form->replayGame();
            // The replay built a new board, so the controller fetched above belongs to the old one
            // and must not be used any more.
            controller = form->getBoardView()->getInteractionController();
            EXPECT_TRUE(bar->isVisible()) << "a replay shows the bar again";
        }
        for (GamePropsType id : {10001, 10004, 10010}) {
            const BaseInteraction* interaction = controller->getInteraction(id);
            EXPECT_TRUE(interaction->suggestEnabled && interaction->finishOnComplete) << round << " " << id;
            // Booster 10001 is the exception: its needsTouch goes from true to false, while the
            // other two keep true and lose selectSuggestOnEnter instead.
            EXPECT_EQ(interaction->needsTouch, id != 10001) << round << " " << id << ": the refresh applies at once";
            if (id != 10001) EXPECT_FALSE(interaction->selectSuggestOnEnter) << round << " " << id;
        }
        // Checked in the first round alone, because after the replay the new controller no longer
        // carries the values set by hand above.
        if (round == 0) {
            const BaseInteraction* left = controller->getInteraction(outside);
            EXPECT_TRUE(left->needsTouch && left->selectSuggestOnEnter) << "not in the bar";
            EXPECT_FALSE(left->suggestEnabled || left->finishOnComplete) << "not in the bar";
        }
    }
}

}  // namespace
