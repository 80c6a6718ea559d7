/*
 * Runs the level screen frame by frame from its creation until it takes touch, and checks the
 * order of the opening's steps. A recording subclass is registered under the screen's own form
 * name, so the UI manager builds it, and its overrides write a word to a list before handing on to
 * the real step. A test prepares the player's state, opens a level, steps frames until touch is on
 * and compares the list. Player data, the tutorial manager and the UI manager are singletons, so a
 * case that follows another has to reset them with fresh() before it calls open().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RuntimeConfigManager.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Scheduler.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/RDTeachData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "screens/LevelTargetPanel.h"
#include "screens/UIFormGame.h"
#include "screens/UIFormGoal.h"
#include "tutorial/UIFormTeach.h"
#include "tests/screens/HudStage.h"
#include "tests/support/TeachFixture.h"
#include "tests/zubCore/TestFiles.h"
#include "view/GameBoardView.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"

namespace {

using zub::UIFormGame;

// The level screen, noting the opening's steps as the goal intro reaches them and how many
// frames the skin tutorial's step held the opening.
class StepsForm : public UIFormGame {
public:
    // The word is written before the base runs, because the base may go straight on through
    // `next`. Written afterwards, the steps would appear in reverse order.
    void doGuide(Next next) override {
        steps.push_back("guide");
        UIFormGame::doGuide(std::move(next));
    }
    // The frame number is taken before the base call. When there is no tutorial the next step
    // comes in the same frame, and usePrevProp() then already finds this value and gets a
    // difference of 0.
    void skinSkillTeach(Next next) override {
        steps.push_back("skill");
        skillFrame = eng::Director::getInstance()->getTotalFrames();
        UIFormGame::skinSkillTeach(std::move(next));
    }
    // Runs right after the skin tutorial's step, so it is the place to measure how long that step
    // held the opening. The touch state is sampled before the base goes on, since the last step of
    // the opening turns touch on and would hide what the tutorial left behind.
    void usePrevProp(Next next) override {
        steps.push_back("boosters");
        framesInSkill = static_cast<int>(eng::Director::getInstance()->getTotalFrames() - skillFrame);
        // The pause button may be missing from the layout; then the board alone decides the
        // sample.
        auto* pause = findChildByName<qz::UIButton>(FORM_NAME, "bt1");
        touchAfterSkill = getBoardView()->isTouchEnabled() || (pause && pause->getEnableUserTouch());
        UIFormGame::usePrevProp(std::move(next));
    }
    // Both directions are recorded under different words, so the list shows that touch went off
    // first and came on last.
    void setAllTouchEnable(bool on) override {
        steps.push_back(on ? "touch on" : "touch off");
        UIFormGame::setAllTouchEnable(on);
    }
    int count(const std::string& step) const { return static_cast<int>(std::count(steps.begin(), steps.end(), step)); }

    // Grows over the whole life of the form. A replay appends to it, so a test either clears it
    // first or expects the words of both runs.
    std::vector<std::string> steps;
    uint64_t skillFrame = 0;
    int framesInSkill = 0;
    // Read from the nodes themselves and not from the list, because the tutorial's own changes to
    // the board's touch do not appear there as "touch on" or "touch off".
    bool touchAfterSkill = false;
};

// The level screen of a level without goals, which no bundled level is.
class NoGoalsForm : public StepsForm {
public:
    // The goals are cleared as the intro is about to play, when the level's logic already exists.
    // The rest of the level is built as usual, and the intro gets an empty list.
    void playLevelTargetPanelAnim(const std::function<void(eng::Node*)>& next) override {
        getLogic()->targets.targets.clear();
        UIFormGame::playLevelTargetPanelAnim(next);
    }
};

// Compared as a whole, so a step that is missing, repeated or out of order fails. The list is the
// same with or without a guide, tutorial or booster, because a step is recorded even when it has
// nothing to do.
const std::vector<std::string> WHOLE_OPENING = {"touch off", "guide", "skill", "boosters", "touch on"};
// The skin tutorial of these tests dims, holds the screen for this many frames and clears: one
// that needs no touch (the bundled one teaches a swap and the skill, and is played through in
// the tutorial's own tests).
constexpr int TUTORIAL_HOLD = 60;

class LevelOpeningTest : public m3test::HudStage {
protected:
    static constexpr int TEACHING = 5;

    // The recording form is registered after the level screen's own forms, so that its create
    // function is the one left under FORM_NAME. In the other order open() would find a plain
    // screen, and its cast would give null.
    void SetUp() override {
        HudStage::SetUp();
        zub::registerLevelScreenForms();
        registerStepsForm();
        // The closeFrame of the middle step and TUTORIAL_HOLD are the same number written twice.
        // Change them together, because the tests measure the hold against the constant.
        ASSERT_TRUE(m3test::loadTutorials({{m3test::TeachStep{4, R"({"action": 700})"},
                                            m3test::TeachStep{2, R"({"closeFrame": 60})"},
                                            m3test::TeachStep{3, R"({"action": 701})"}}}));
        zub::RuntimeConfigManager::registerTeachType();
        ASSERT_TRUE(LevelManager::getInstance()->initialize());
        zub::ScrollMap::_forTeachingLevelCount = TEACHING;
        // With 12 as the top level the skin tutorial stays out of the way; a test that wants it
        // calls fresh(6).
        fresh(12);
    }
    static void registerStepsForm() {
        ui()->registerUIFormCreateFunc(UIFormGame::FORM_NAME, qz::CreateSimpleT<StepsForm>::create);
    }
    // A returning player at that top level who has seen no guide and no skin tutorial.
    static void fresh(int top) {
        // What decides whether a guide or the tutorial runs outlives the form, so it is put back
        // here. Guide records added by giveGuide() are not removed.
        UserRef* user = UserManager::getInstance()->getUserRef();
        user->isFirstTimeEnterGame = false;
        user->teachVec.clear();
        user->setTopLevelId(top);
        ChangeSkinManager::getInstance()->skillTaught = false;
        // A callback left from a tutorial that was cut short would otherwise still be set for the
        // next level.
        qz::TeachManager::getInstance()->endCallback = nullptr;
        // Boosters left from an earlier case would be placed in the next level.
        GameData::getInstance()->prevProps.clear();
    }
    static qz::UIManager* ui() { return qz::UIManager::getInstance(); }
    // A level scene of its own: the last level's screen and pop-ups go first (its logic is the
    // current one until it is deleted).
    static StepsForm* open(int level) {
        ui()->removeExistFormFromMapByName(UIFormGame::FORM_NAME, 0);
        while (ui()->isPopUpFormExit()) ui()->removePopUpForm();
        // The form gets no level as an argument. The id in GameData tells it which one to build,
        // so it has to be set before the form runs.
        GameData::getInstance()->levelId = level;
        qz::UIBase* container = ui()->runWithFormByName(UIFormGame::FORM_NAME, 0);
        // Null means that the screen was not built or is not the recording one, so the tests
        // assert on the result before they use it.
        if (!container || container->getElements().empty()) return nullptr;
        return dynamic_cast<StepsForm*>(container->getElements().front());
    }
    // The goal intro's stay, its flights and the board's opening.
    static void untilTouchOn(StepsForm* form) {
        // Gives up without a word after 600 frames. An opening that hangs then fails in the
        // caller's comparison of steps and does not block the run.
        for (int i = 0; i < 600 && !form->isTouchOn(); ++i) frames(1);
    }
    // Adds a guide for one level. The second argument goes into the message's animation id, where
    // a test can find it again in the opened form.
    static void giveGuide(int level, int messageAction = 0) {
        auto* guides = zub::RunDataManager::getInstance()->find<zub::RDTeachData>();
        // The record is created once and found by later calls, so the guides of levels 3 and 4 end
        // up in the same one.
        if (!guides) {
            guides = new zub::RDTeachData();
            zub::RunDataManager::getInstance()->addRecord(guides);
        }
        guides->addTeachData({static_cast<uint16_t>(level), qz::AnimationID(41, messageAction), "swap two pieces"});
    }
    static bool guideDone(int level) {
        const auto& done = UserManager::getInstance()->getUserRef()->teachVec;
        // Looked up with find(), as operator[] would add an entry for the level just by asking. A
        // level without an entry and one stored as false both count as not done.
        const auto found = done.find(level);
        return found != done.end() && found->second;
    }
    // The bundled layouts of the level screen and its goal intro, and a plain guide form or none.
    void loadLayoutsWithGuideForm(bool withGuide = true) {
        // The layouts go to a temporary folder, so the list of forms can be changed without
        // touching the bundled files.
        const std::string dir = fwtest::makeTempDir();
        const std::string bundled = std::string(M3_TEST_ASSETS) + "/UI/forms/";
        std::filesystem::create_directories(dir + "forms");
        for (const char* name : {"battleui", "itemlist", "goal"})
            std::filesystem::copy_file(bundled + name + ".json", dir + "forms/" + name + ".json",
                                       std::filesystem::copy_options::overwrite_existing);
        fwtest::writeText(dir + "forms/" + UIFormGame::GUIDE_FORM + ".json",
                          std::string("{\"name\": \"") + UIFormGame::GUIDE_FORM +
                              "\", \"elements\": [{\"name\": \"or1\", \"type\": 22, \"blocks\": {\"17\": 1, \"9\": 0, "
                              "\"10\": 0, \"11\": 720, \"12\": 1280}, \"fields\": [0, -1, \"\"]}]}");
        // The guide's own file is written in both cases; what makes the form fail to open is its
        // name missing from this list. The name is spelled out here while the file is named from
        // GUIDE_FORM, so the two strings have to agree.
        fwtest::writeText(dir + "forms.json", std::string("{\"designSize\": [720, 1280], \"animations\": {\"1\": "
                                                          "\"loading_3\"}, \"forms\": [\"battleui\", \"itemlist\", \"goal\"") +
                                              (withGuide ? ", \"basic_th_1\"]}" : "]}"));
        ASSERT_TRUE(ui()->initUIDataWithFile(dir + "forms.json"));
    }
};

TEST_F(LevelOpeningTest, TheGoalIntroKeepsTouchOffUntilItsFirstPictureLandsThenOpensTheLevelOnce) {
    for (int level : {1, 10}) {
        StepsForm* form = open(level);
        ASSERT_NE(form, nullptr) << level;
        auto* goal = ui()->getPopUpForm<zub::UIFormGoal>(zub::UIFormGoal::FORM_NAME);
        ASSERT_NE(goal, nullptr) << "the game mode opens the intro";
        qz::UIBase* row = goal->findChildByName(zub::UIFormGoal::FORM_NAME, "tb1");
        // One picture in the intro for each goal icon of the panel.
        EXPECT_EQ(row->getChildrenCount(), form->getTargetPanel()->getActiveIcons().size()) << level;
        EXPECT_EQ(form->steps, std::vector<std::string>{"touch off"});
        untilTouchOn(form);
        EXPECT_EQ(form->steps, WHOLE_OPENING) << level;
        EXPECT_FALSE(ui()->isPopUpFormExit(zub::UIFormGoal::FORM_NAME));
        EXPECT_EQ(form->getBoardView()->getOpacity(), 255);
        EXPECT_TRUE(form->getBoardView()->isTouchEnabled());
        // More frames for the pictures that land after the first. If each landing ran the opening,
        // "touch on" would be counted more than once.
        frames(300);
        EXPECT_EQ(form->count("touch on"), 1) << "one opening, however many goals fly";
    }
}

TEST_F(LevelOpeningTest, AGoalIntroWithNothingToFlyStillOpensTheLevelWhenItLeaves) {
    // Replaces the form registered in SetUp for this test. With no goals there is no landing that
    // could start the opening, so the intro's leaving has to do it.
    ui()->registerUIFormCreateFunc(UIFormGame::FORM_NAME, qz::CreateSimpleT<NoGoalsForm>::create);
    StepsForm* form = open(12);
    ASSERT_NE(form, nullptr);
    auto* goal = ui()->getPopUpForm<zub::UIFormGoal>(zub::UIFormGoal::FORM_NAME);
    ASSERT_NE(goal, nullptr) << "it opens as usual";
    EXPECT_EQ(goal->findChildByName(zub::UIFormGoal::FORM_NAME, "tb1")->getChildrenCount(), 0u);
    // 30 frames fall within the intro's stay, so a step recorded by now would have come too early.
    frames(30);
    EXPECT_EQ(form->steps, std::vector<std::string>{"touch off"}) << "not before it leaves";
    untilTouchOn(form);
    EXPECT_EQ(form->steps, WHOLE_OPENING);
    EXPECT_FALSE(ui()->isPopUpFormExit(zub::UIFormGoal::FORM_NAME));
}

// A replay while the pictures of the replaced level's intro are still flying: they land on the
// panel that was replaced, and only the new level's intro opens the board.
TEST_F(LevelOpeningTest, AReplayWhileTheIntrosPicturesFlyOpensOnlyTheNewLevel) {
    StepsForm* form = open(1);
    ASSERT_NE(form, nullptr);
    // The intro closes before its pictures land. Waiting for the close and then checking that only
    // "touch off" was recorded puts the replay inside that gap.
    for (int i = 0; i < 600 && ui()->isPopUpFormExit(zub::UIFormGoal::FORM_NAME); ++i) frames(1);
    ASSERT_FALSE(ui()->isPopUpFormExit(zub::UIFormGoal::FORM_NAME));
    ASSERT_EQ(form->steps, std::vector<std::string>{"touch off"}) << "the pictures are on their way";
    form->replayGame();
    ASSERT_TRUE(ui()->isPopUpFormExit(zub::UIFormGoal::FORM_NAME)) << "the new level's intro";
    // Long enough for the old pictures to land, yet short of the new intro's end. The second
    // "touch off" comes from the replay; a "guide" here would mean that an old picture had opened
    // the new level.
    frames(60);
    EXPECT_EQ(form->steps, (std::vector<std::string>{"touch off", "touch off"})) << "the old pictures landed";
    untilTouchOn(form);
    frames(300);
    EXPECT_EQ(form->steps, (std::vector<std::string>{"touch off", "touch off", "guide", "skill", "boosters", "touch on"}));
    EXPECT_EQ(form->getLogic(), GameBoardLogic::getCurrentLogic());
}

TEST_F(LevelOpeningTest, AGuideWhoseFormDoesNotOpenStaysDueAndTheLevelGoesOn) {
    struct Case {
        const char* what;
        bool record;
        bool shownBefore;
    };
    loadLayoutsWithGuideForm(false);
    // The case without a guide has to stay first, because fresh() does not take back the record
    // that the later cases add. The opening is the same in all three; only the stored mark
    // differs, being false, false and true.
    for (const Case& c : {Case{"no guide", false, false}, Case{"the guide form missing", true, false},
                          Case{"shown before", true, true}}) {
        fresh(12);
        if (c.record) giveGuide(3);
        if (c.shownBefore) UserManager::getInstance()->setIsCompleteTeachMap(3, true);
        StepsForm* form = open(3);
        ASSERT_NE(form, nullptr) << c.what;
        untilTouchOn(form);
        EXPECT_EQ(form->steps, WHOLE_OPENING) << c.what;
        EXPECT_EQ(guideDone(3), c.shownBefore) << c.what;
    }
}

TEST_F(LevelOpeningTest, AGuideIsMarkedAsItOpensHoldsTheOpeningUntilClosedAndShowsOncePerLevel) {
    loadLayoutsWithGuideForm();
    giveGuide(3);
    StepsForm* form = open(3);
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 600 && !ui()->isPopUpFormExit(UIFormGame::GUIDE_FORM); ++i) frames(1);
    ASSERT_TRUE(ui()->isPopUpFormExit(UIFormGame::GUIDE_FORM));
    EXPECT_TRUE(guideDone(3)) << "marked when it opens";
    // Frames pass with the guide left open, to show that the opening does not go on by time alone.
    frames(120);
    EXPECT_FALSE(form->isTouchOn()) << "the opening waits for the guide";
    EXPECT_EQ(form->steps.back(), "guide");
    ui()->removePopUpFormByName(UIFormGame::GUIDE_FORM);
    untilTouchOn(form);
    EXPECT_EQ(form->steps, WHOLE_OPENING);

    // Emptied so that the comparison below sees the steps of the replay alone.
    form->steps.clear();
    form->replayGame();
    untilTouchOn(form);
    EXPECT_EQ(form->steps, WHOLE_OPENING);
    EXPECT_FALSE(ui()->isPopUpFormExit(UIFormGame::GUIDE_FORM)) << "not again on a replay";

    giveGuide(4);
    fresh(12);
    // fresh() has just wiped the marks, so level 3 is marked again. Level 4's guide must still
    // open, which shows that the mark belongs to a level and not to guides as a whole.
    UserManager::getInstance()->setIsCompleteTeachMap(3, true);
    StepsForm* other = open(4);
    ASSERT_NE(other, nullptr);
    for (int i = 0; i < 600 && !ui()->isPopUpFormExit(UIFormGame::GUIDE_FORM); ++i) frames(1);
    EXPECT_TRUE(ui()->isPopUpFormExit(UIFormGame::GUIDE_FORM)) << "another level has its own guide";
}

// The bundled guide form, filled from the level's record, holds the opening until its close button
// is tapped.
TEST_F(LevelOpeningTest, TheGuideFormIsFilledFromTheLevelsRecordAndItsCloseButtonLetsTheOpeningGoOn) {
    // Makes the UI manager build the guide as a UIFormTeach, which the typed lookup below needs.
    zub::registerTutorialForms();
    // Message action 1 differs from the default of 0, so finding 1 in the player shows that it
    // came from the record.
    giveGuide(3, 1);
    StepsForm* form = open(3);
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 600 && !ui()->isPopUpFormExit(UIFormGame::GUIDE_FORM); ++i) frames(1);
    auto* guide = ui()->getPopUpForm<zub::UIFormTeach>(UIFormGame::GUIDE_FORM);
    ASSERT_NE(guide, nullptr);
    auto* message = guide->findChildByName<qz::UIAniBox>(UIFormGame::GUIDE_FORM, "or5");
    ASSERT_NE(message, nullptr);
    ASSERT_NE(message->getAniPlayer(), nullptr);
    EXPECT_EQ(message->getAniPlayer()->getPlayer()->getActionID(), 1) << "the record's message";
    auto* close = guide->findChildByName<qz::UIButton>(UIFormGame::GUIDE_FORM, "bt1");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->getEnableUserTouch());
    // The close button takes no touch at first, so the tap has to wait until it does.
    for (int i = 0; i < 600 && !close->getEnableUserTouch(); ++i) frames(1);
    ASSERT_TRUE(close->getEnableUserTouch());
    EXPECT_EQ(form->steps.back(), "guide") << "the opening waits for the guide";
    eng::InputInjector* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    input->touchBegan(1, close->getWorldPosition());
    input->touchEnded(1, close->getWorldPosition());
    untilTouchOn(form);
    EXPECT_EQ(form->steps, WHOLE_OPENING);
    EXPECT_FALSE(ui()->isPopUpFormExit(UIFormGame::GUIDE_FORM));
}

TEST_F(LevelOpeningTest, TheSkinTutorialRunsOnlyOnLevelSixAsTheTopLevelAndOnlyOnce) {
    struct Case {
        int level;
        int top;
        bool taught;
        bool runs;
    };
    // Only the first case meets all three conditions. The second fails on the top level, the third
    // and fourth on the level played, and the last because the skill was taught before.
    for (const Case& c : {Case{6, 6, false, true}, Case{6, 7, false, false}, Case{5, 5, false, false},
                          Case{7, 6, false, false}, Case{6, 6, true, false}}) {
        fresh(c.top);
        ChangeSkinManager::getInstance()->skillTaught = c.taught;
        StepsForm* form = open(c.level);
        ASSERT_NE(form, nullptr);
        untilTouchOn(form);
        const std::string label = "level " + std::to_string(c.level) + " top " + std::to_string(c.top);
        EXPECT_EQ(form->steps, WHOLE_OPENING) << label;
        // The dimming and clearing around the hold bring the wait above 60 frames. Without a
        // tutorial both steps run in one frame, which gives exactly 0.
        if (c.runs)
            EXPECT_GT(form->framesInSkill, TUTORIAL_HOLD) << label << ": the opening waits for the tutorial";
        else
            EXPECT_EQ(form->framesInSkill, 0) << label;
        EXPECT_FALSE(qz::TeachManager::getInstance()->isTeaching()) << label;
        if (c.runs) EXPECT_FALSE(form->touchAfterSkill) << label << ": its end takes touch off again";
        EXPECT_EQ(ChangeSkinManager::getInstance()->skillTaught, c.runs || c.taught) << label;
        EXPECT_FALSE(qz::TeachManager::getInstance()->endCallback) << label << ": the end callback clears itself";
    }
    // The first case stored this. fresh() resets the manager's flag but not the setting, and the
    // default of false makes a missing key fail.
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("HasTeachSkinSkill", false)) << "stored";
}

// The tutorial's layer lies over the level screen, its end takes the board's touch off again and
// then lets the opening go on.
TEST_F(LevelOpeningTest, TheSkinTutorialHoldsTheOpeningUnderItsLayerUntilItEnds) {
    fresh(6);
    StepsForm* form = open(6);
    ASSERT_NE(form, nullptr);
    qz::TeachManager* teach = qz::TeachManager::getInstance();
    for (int i = 0; i < 600 && !teach->isTeaching(); ++i) frames(1);
    ASSERT_TRUE(teach->isTeaching());
    EXPECT_EQ(form->steps.back(), "skill");
    // The board takes touch although the list has no "touch on" yet.
    EXPECT_TRUE(form->getBoardView()->isTouchEnabled()) << "the tutorial may teach the board";
    ASSERT_NE(teach->getTeachLayer(), nullptr);
    EXPECT_EQ(teach->getTeachLayer()->getParent(), ui()->getLayerNode(qz::UIManager::LAYER_COUNT - 1));
    // Counted from the frame in which teaching was first seen, the whole hold passes without the
    // tutorial having ended.
    frames(TUTORIAL_HOLD);
    EXPECT_TRUE(teach->isTeaching()) << "still dimmed";
    EXPECT_EQ(form->steps.back(), "skill");
    untilTouchOn(form);
    EXPECT_EQ(form->steps, WHOLE_OPENING);
    EXPECT_FALSE(form->touchAfterSkill) << "its end took touch off before the boosters";
    EXPECT_EQ(ui()->getLayerNode(qz::UIManager::LAYER_COUNT - 1)->getChildrenCount(), 0u) << "the layer went";
}

TEST_F(LevelOpeningTest, TheBoostersChosenBeforeTheLevelArePlacedAsTheOpeningEnds) {
    // One booster of id 10021, set after SetUp because fresh() empties the map.
    GameData::getInstance()->prevProps = {{10021, 1}};
    StepsForm* form = open(12);
    ASSERT_NE(form, nullptr);
    untilTouchOn(form);
    EXPECT_EQ(form->steps, WHOLE_OPENING);
    // The count went from 1 to 0 as the booster was used.
    EXPECT_EQ(GameData::getInstance()->prevProps[10021], 0) << "placed";
}

}  // namespace
