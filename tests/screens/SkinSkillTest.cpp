/*
 * Plays the level screen with a skin whose skill charges as pieces break. Broken pieces send
 * sparks, a landed spark adds a point of energy, and the energy moves the bar and changes the
 * skin's look, first at a threshold and again when the bar is full. A tap on the full bar aims the
 * skill's booster at the board, and using that booster empties the bar. The fixture writes the
 * skin's data into the singletons before it opens the form, since the form builds its skill nodes
 * while opening. Tests with several cases call SetUp again to start each from a new stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "app/UIFormItemUse.h"
#include "board/GameBoardEvent.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/LevelManager.h"
#include "board/RandomObject.h"
#include "engine/files/FileUtils.h"
#include "os/Seam.h"
#include "player/ChangeSkinManager.h"
#include "player/RDPropData.h"
#include "player/RunDataManager.h"
#include "screens/UIFormGame.h"
#include "sprites/TileSprite.h"
#include "tests/screens/LevelFormStage.h"
#include "tests/support/SkeletonFixture.h"
#include "turn/AutoAttackLogic.h"
#include "turn/BaseInteraction.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelTTF.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace {

using zub::UIFormGame;

// Id of the booster the skill hands out by default. The same number is the key of its interaction
// on the board.
constexpr int HAMMER = 10004;
constexpr int TEST_SKIN = 7;
// The test finds the form's skin, skill base, bar and sparks by their z orders, so these four
// values must match the ones the form uses.
constexpr int SKIN_Z = 50000;
constexpr int SKILL_BASE_Z = 30000;
constexpr int SKILL_BAR_Z = 40000;
constexpr int SPARK_Z = 45000;
// The two ways of using a skill that lead to the booster, as stored in the skin's level row. Any
// other number leaves a tap without effect on the board.
constexpr int THROUGH_ITEM_USE = 0;
constexpr int AT_ONCE = 1;
// A spark flies 1.27 s.
constexpr int SPARK_FRAMES = 90;

// A test animation of 0.25 s, which is 15 frames. Waiting 30 frames is thus enough for a one-time
// look to end and the standing look to take over.
m3test::FixtureAnimation look(const char* name) {
    return {name, 0.25f, {}};
}

// The level form, recording the skin's state changes.
class SkinChangeForm : public UIFormGame {
public:
    // Notes the change and then lets the form carry it out. The tests see 0 when the energy
    // reaches the threshold, 1 when the bar is full and 2 when a booster has been used.
    void changeSkinState(int change) override {
        changes.push_back(change);
        UIFormGame::changeSkinState(change);
    }
    std::vector<int> changes;
};

class SkinSkillTest : public m3test::LevelFormStage {
protected:
    void SetUp() override {
        LevelFormStage::SetUp();
        zub::registerLevelScreenForms();
        // Must come after the general registration above, which registers the plain form under
        // this name. openLevel casts to the recording form and would return null without this.
        ui()->registerUIFormCreateFunc(UIFormGame::FORM_NAME, qz::CreateSimpleT<SkinChangeForm>::create);
        ASSERT_TRUE(LevelManager::getInstance()->initialize());
        // The game data sits in singletons that outlive a single test, so it is loaded just when
        // it is not there yet.
        if (!zub::RunDataManager::getInstance()->find<zub::RDPropData>()) {
            ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin"));
            ASSERT_TRUE(zub::RunDataManager::getInstance()->initDatas());
        }
        UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame = false;
        ChangeSkinManager* skins = ChangeSkinManager::getInstance();
        skins->skinSystemUnlocked = true;
        skins->chosenSkin = TEST_SKIN;
        useSkin(50, AT_ONCE);
    }

    // The skin in use, at its level 1, whose row gives the energy goal, the use way and the booster.
    static void useSkin(int goal, int useWay, int prop = HAMMER) {
        ChangeSkinManager* skins = ChangeSkinManager::getInstance();
        SkinType skin;
        skin.skinIndex = TEST_SKIN;
        skin.skinName = "test_look";
        SkinLevelType row;
        row.number = 1;
        row.secondNumber = goal;
        row.fourthNumber = useWay;
        row.skillPropId = prop;
        skin.levels.push_back(row);
        skins->skinBook[TEST_SKIN] = skin;
        // The level has to equal the row's number, here 1. With a level that has no row the form
        // builds nothing of the skill.
        skins->states[TEST_SKIN].level = 1;
    }

    // Touch on, no pop-up left and the level waiting for the player's move.
    static bool opened(UIFormGame* form) {
        return form->isTouchOn() && !ui()->isPopUpFormExit() && HeadlessPlay::isWaiting(form->getLogic());
    }
    // The level screen once its opening is over.
    SkinChangeForm* openLevel() {
        qz::UIBase* container = ui()->runWithFormByName(UIFormGame::FORM_NAME, 0);
        if (!container || container->getElements().empty()) return nullptr;
        auto* form = dynamic_cast<SkinChangeForm*>(container->getElements().front());
        // Waits for 600 frames at most and then returns the form even if its opening has not
        // ended, so callers' checks fail rather than the run hanging. Null means that the form was
        // not created or is of another type.
        for (int i = 0; form && i < 600 && !opened(form); ++i) frames(1);
        return form;
    }

    static int childrenAt(eng::Node* form, int z) {
        int n = 0;
        for (eng::Node* child : form->getChildren())
            if (child->getLocalZOrder() == z) ++n;
        return n;
    }
    template <class T>
    static T* childAt(eng::Node* form, int z) {
        // The first child at that z order decides: if it is not a T the result is null, and later
        // children at the same z are not looked at.
        for (eng::Node* child : form->getChildren())
            if (child->getLocalZOrder() == z) return dynamic_cast<T*>(child);
        return nullptr;
    }

    // Reports a broken piece straight to the listeners without touching the board, so a test
    // controls the kind and whether the event carries a place. Without a place there is no point
    // for a spark to start from.
    static void sendBroken(TileConst kind, bool withPosition) {
        GameBoardEvent event(GameBoardEvent::EVENT_ITEM_BROKEN);
        event.addItem(kind);
        if (withPosition) event.positions.push_back(eng::Vec2(360, 640));
        event.dispatch();
    }

    static void tapAt(const eng::Vec2& world) {
        // Goes through the input injector and so takes the path of a real touch; the frame after
        // it lets the board act on it.
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, world);
        frames(1);
    }

    // A plain piece the hammer may break.
    static IntCoord plainCell(GameBoardLogic* logic) {
        // Returns the first match in board order, or NPOS when the board has none, which callers
        // must check before they tap.
        for (GameItemData* item : logic->book.view.items)
            if (item && item->kind == Tile::Animal && item->specialType == 0) return item->coord;
        return IntCoord::NPOS;
    }

    // The interaction the board's next touch goes to. Tests compare it by pointer with the
    // hammer's own to see whether the skill is aiming.
    static BaseInteraction* aiming(UIFormGame* form) {
        return form->getBoardView()->getInteractionController()->getCurrentInteraction();
    }
    static BaseInteraction* hammerOf(UIFormGame* form) {
        return form->getBoardView()->getInteractionController()->getInteraction(HAMMER);
    }
    static std::string percent(UIFormGame* form) {
        qz::UIBase* bar = childAt<qz::UIBase>(form, SKILL_BAR_Z);
        auto* label = bar ? bar->findChildByName<qz::UILabelTTF>(UIFormGame::FORM_NAME, "tb11") : nullptr;
        return label ? label->getString() : "(no label)";
    }
};

// ---- the bar ----

struct GoalCase {
    int goal;
    bool bar;
    // Points the bar moves in a frame. The rows fit the goal divided by 60 in whole numbers, but
    // at least 1: 59 gives 0 and is raised to 1, and 120 gives 2.
    int step;
    // Energy at which the skin first changes, four fifths of the goal without the fraction: 59 *
    // 0.8 = 47.2 gives 47. A goal of 0 or below gives 0 and no bar.
    int threshold;
};

TEST_F(SkinSkillTest, TheEnergyGoalGivesTheBarItsStepAndThreshold) {
    const GoalCase cases[] = {{50, true, 1, 40},  {59, true, 1, 47}, {60, true, 1, 48},
                              {120, true, 2, 96}, {0, false, 1, 0},  {-70, false, 1, 0}};
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.goal);
        // A new stage for each goal; useSkin follows it because SetUp puts its own goal of 50
        // back.
        SetUp();
        useSkin(c.goal, AT_ONCE);
        SkinChangeForm* form = openLevel();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->hasSkillBar(), c.bar);
        EXPECT_EQ(childrenAt(form, SKILL_BAR_Z), c.bar ? 1 : 0);
        EXPECT_EQ(form->getSkinBarStep(), c.step);
        EXPECT_EQ(form->getSkinEnergyThreshold(), c.threshold);
        if (c.bar) {
            EXPECT_EQ(percent(form), "0%");
        }
        // Without a bar no energy is counted and the skill never charges.
        form->addEnergyNum(c.bar ? c.goal : 5);
        EXPECT_EQ(form->getSkinEnergy(), c.bar ? c.goal : 0);
        EXPECT_EQ(form->isSkillCharged(), c.bar);
        tap(form, "bt5");
        EXPECT_EQ(aiming(form) == hammerOf(form), c.bar) << "the skill is used only from a full bar";
    }
}

// Each case takes away one thing the skill needs, and the form must then come up without skin, bar
// or spark listener.
TEST_F(SkinSkillTest, WithoutSkinRowOrBoosterNothingOfTheSkillIsBuilt) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no skin record", [] { ChangeSkinManager::getInstance()->chosenSkin = 99; }},
        {"no row at the skin's level", [] { ChangeSkinManager::getInstance()->states[TEST_SKIN].level = 2; }},
        {"level 0", [] { ChangeSkinManager::getInstance()->states[TEST_SKIN].level = 0; }},
        {"no booster record", [] { useSkin(50, AT_ONCE, 12345); }},
        {"skin system locked", [] { ChangeSkinManager::getInstance()->skinSystemUnlocked = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // With the skeletons in place a missing skin can be put down to the case's own change. The
        // run after the loop confirms that the same skeletons do show a skin.
        ASSERT_TRUE(
            m3test::useSkeletons(m3test::skeletonSource("skins", {look("show_01"), look("stand_01")})));
        // Has to run between SetUp, which would undo it, and the opening, which reads it.
        c.arrange();
        SkinChangeForm* form = openLevel();
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->hasSkillBar());
        EXPECT_EQ(childrenAt(form, SKIN_Z), 0);
        EXPECT_EQ(childrenAt(form, SKILL_BAR_Z), 0);
        sendBroken(Tile::Animal, true);
        EXPECT_EQ(childrenAt(form, SPARK_Z), 0);
    }
    // The same level with everything in place shows the skin.
    SetUp();
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("skins", {look("show_01"), look("stand_01")})));
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(childrenAt(form, SKIN_Z), 1);
}

TEST_F(SkinSkillTest, TheSkinTutorialLevelBuildsTheSkillWhileLockedAndFillsItNearlyFull) {
    // The system stays locked and the skill untaught; together with level 6 that is what makes the
    // form build the skill regardless.
    ChangeSkinManager::getInstance()->skinSystemUnlocked = false;
    ChangeSkinManager::getInstance()->skillTaught = false;
    GameData::getInstance()->levelId = 6;
    setTopLevel(6);
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->hasSkillBar());
    // 70 frames are a little over the second after which the bar is filled. 47 is past the
    // threshold of 40 but short of the goal of 50, so the skill is not charged yet.
    frames(70);
    EXPECT_EQ(form->getSkinEnergy(), 47) << "goal - 3 after a second";
    EXPECT_FALSE(form->isSkillCharged());
    EXPECT_FALSE(ChangeSkinManager::getInstance()->firstShowDone) << "shown for good only above level 6";
}

TEST_F(SkinSkillTest, AboveLevelSixTheSkinIsRecordedAsShown) {
    // Starts out false, so that true afterwards can come from the opening alone.
    ChangeSkinManager::getInstance()->firstShowDone = false;
    ASSERT_NE(openLevel(), nullptr);
    EXPECT_TRUE(ChangeSkinManager::getInstance()->firstShowDone);
}

TEST_F(SkinSkillTest, AReplayBuildsTheSkillAgainOnceWithAnEmptyBar) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("skins", {look("show_01"), look("stand_01")})));
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    form->addEnergyNum(30);
    ui()->callUIRefreshFunctionsWithName("Refresh_replayGame", false);
    for (int i = 0; i < 600 && !opened(form); ++i) frames(1);
    ASSERT_TRUE(opened(form));
    EXPECT_EQ(form->getSkinEnergy(), 0);
    EXPECT_EQ(percent(form), "0%");
    EXPECT_EQ(childrenAt(form, SKILL_BAR_Z), 1);
    EXPECT_EQ(childrenAt(form, SKIN_Z), 1);
    // A listener left over from the first build would answer this one event too, giving two sparks
    // here and two points below.
    sendBroken(Tile::Animal, true);
    EXPECT_EQ(childrenAt(form, SPARK_Z), 1) << "one listener";
    frames(SPARK_FRAMES);
    EXPECT_EQ(form->getSkinEnergy(), 1);
}

// ---- energy ----

TEST_F(SkinSkillTest, OnlyPlainPiecesAndCrystalsBrokenOutsideABoosterSendSparks) {
    struct Case {
        const char* name;
        TileConst kind;
        bool position;
        bool booster;
        int energy;
        int sparks;
    };
    const Case cases[] = {
        {"piece", Tile::Animal, true, false, 0, 1},
        {"crystal", Tile::Crystal, true, false, 0, 1},
        {"line piece", Tile::Line, true, false, 0, 0},
        {"no position", Tile::Animal, false, false, 0, 0},
        {"booster in effect", Tile::Animal, true, true, 0, 0},
        {"bar full", Tile::Animal, true, false, 50, 0},
    };
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Using a booster empties the bar, so the points of the case before do not count in this
        // one. The frames after it let its animations end.
        form->usePropCallBack(0);
        frames(SPARK_FRAMES);
        // Filled before the event, because the form decides whether to send a spark by the energy
        // it holds when the piece breaks.
        form->addEnergyNum(c.energy);
        // Set around the single event and cleared right after, since breaks caused by a booster
        // must not charge the skill.
        form->getLogic()->propInUse = c.booster;
        sendBroken(c.kind, c.position);
        EXPECT_EQ(childrenAt(form, SPARK_Z), c.sparks);
        form->getLogic()->propInUse = false;
        frames(SPARK_FRAMES);
        EXPECT_EQ(childrenAt(form, SPARK_Z), 0) << "landed";
        // A spark is worth one point and pays it on landing, not on leaving.
        EXPECT_EQ(form->getSkinEnergy(), c.energy + c.sparks);
    }
}

TEST_F(SkinSkillTest, SparksDrawFromTheLooksGeneratorNeverFromTheLevels) {
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    // A copy of the generator's state. Two generators compare equal when their states do, so one
    // number drawn for the spark is enough to make them differ.
    const std::mt19937 looks = TileSprite::looksRandom();
    // The level's own generator decides the play, so a draw from it for a mere look would change
    // the pieces that come next.
    const uint32_t rules = form->getLogic()->random->seed;
    sendBroken(Tile::Animal, true);
    EXPECT_NE(TileSprite::looksRandom(), looks);
    EXPECT_EQ(form->getLogic()->random->seed, rules);
}

TEST_F(SkinSkillTest, TheSkinChangesAtTheThresholdAndWhenCharged) {
    struct Case {
        const char* name;
        std::vector<int> adds;
        // Expected changes for a goal of 50 and a threshold of 40. One addition causes one change
        // at most: 10 and then 40 jumps over the threshold to the goal and gives a lone 1, while
        // 39, 1, 1 and 9 give 0 at 40, nothing at 41 and 1 at 50.
        std::vector<int> changes;
    };
    const Case cases[] = {
        {"below the threshold", {39}, {}},
        {"onto the threshold", {39, 1}, {0}},
        {"past it step by step", {39, 1, 1, 9}, {0, 1}},
        {"below the threshold to the goal at once", {10, 40}, {1}},
        {"over the goal", {60}, {1}},
        {"nothing once charged", {50, 1}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SkinChangeForm* form = openLevel();
        ASSERT_NE(form, nullptr);
        // Drops whatever the opening recorded, so that the list holds the changes of the additions
        // below.
        form->changes.clear();
        for (int points : c.adds) form->addEnergyNum(points);
        EXPECT_EQ(form->changes, c.changes);
        int sum = 0;
        for (int points : c.adds) sum += points;
        // The energy stops at the goal: adding 60 leaves 50.
        EXPECT_EQ(form->getSkinEnergy(), std::min(sum, 50));
    }
}

TEST_F(SkinSkillTest, TheBarGlidesToTheEnergyAndTheLabelShowsThePercent) {
    useSkin(120, AT_ONCE);
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    auto* bar = childAt<qz::UIBase>(form, SKILL_BAR_Z)
                    ->findChildByName<qz::UIProgressBar>(UIFormGame::FORM_NAME, "or59");
    ASSERT_NE(bar, nullptr);
    // 30 of 120 is 25 %, which the label shows at once. The fill follows at two points a frame, so
    // after 5 frames it stands at 10 of 120 and after 15 it has arrived.
    form->addEnergyNum(30);
    EXPECT_EQ(percent(form), "25%");
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.0f) << "not at once";
    frames(5);
    EXPECT_FLOAT_EQ(bar->getPercent(), 10.0f / 120 * 100) << "two points a frame";
    frames(20);
    EXPECT_FLOAT_EQ(bar->getPercent(), 25.0f);
    // 119 of 120 is 99.17 %, and the label leaves the fraction out.
    form->addEnergyNum(89);
    EXPECT_EQ(percent(form), "99%");
}

// What a few automatic moves leave: score, moves left and every cell's kind and colour.
std::string playMoves(GameBoardLogic* logic, int moves) {
    // Waits for the board, makes one automatic move, and waits again until it has settled. It
    // stops early once the level is no longer being played, and both waits are capped at 3000
    // frames.
    for (int move = 0; move < moves && logic->playStatus == GamePlayStatusPlaying; ++move) {
        for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(logic); ++i)
            eng::Director::getInstance()->runFrames(1);
        AutoAttackLogic::attack(logic);
        // Gives the move a frame to begin; otherwise the wait below could find the board still
        // waiting from before and return at once.
        eng::Director::getInstance()->runFrames(1);
        for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(logic); ++i)
            eng::Director::getInstance()->runFrames(1);
    }
    // Writes the end state as one line of text, with a dash for an empty cell, so two runs can be
    // compared in one go and a difference is readable.
    std::string out = std::to_string(logic->score) + " " + std::to_string(logic->movesLeft) + ":";
    for (GameItemData* item : logic->book.view.items)
        out += item ? " " + std::to_string(item->kind) + "/" + std::to_string(item->property.color) : " -";
    return out;
}

// Plays the same four moves without and with the skill. Equal end states show that charging it
// draws nothing from the level's random numbers and holds up no move.
TEST_F(SkinSkillTest, MatchesChargeTheSkillAndTheSkillNeverChangesThePlay) {
    std::string played[2];
    for (bool skill : {false, true}) {
        SCOPED_TRACE(skill);
        SetUp();
        ChangeSkinManager::getInstance()->skinSystemUnlocked = skill;
        // The same seed for both runs, set before the level opens so that the starting board is
        // the same as well.
        sys::Seam::seedAll(3);
        SkinChangeForm* form = openLevel();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->hasSkillBar(), skill);
        played[skill] = playMoves(form->getLogic(), 4);
        // Sparks of the last move may still be in the air, and they add energy only when they
        // land.
        frames(SPARK_FRAMES);
        if (skill) {
            EXPECT_GT(form->getSkinEnergy(), 0) << "sparks of the matched pieces landed";
        }
    }
    EXPECT_EQ(played[1], played[0]);
}

// ---- the skill's use ----

TEST_F(SkinSkillTest, TheUseWayDecidesWhatATapOnAFullBarDoes) {
    struct Case {
        const char* name;
        int useWay;
        int prop;
        // What a tap should leave behind: the skill in use, the dark mask over the screen, and the
        // board aiming the hammer. The refused case has a booster record but cannot be aimed, so
        // none of the three may remain.
        bool inUse;
        bool mask;
        bool aims;
    };
    const Case cases[] = {
        {"at once", AT_ONCE, HAMMER, true, false, true},
        {"through the item-use form", THROUGH_ITEM_USE, HAMMER, true, true, true},
        {"refused by the board", THROUGH_ITEM_USE, 10003, false, false, false},
        {"another way", 2, HAMMER, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        useSkin(50, c.useWay, c.prop);
        SkinChangeForm* form = openLevel();
        ASSERT_NE(form, nullptr);
        form->addEnergyNum(50);
        tap(form, "bt5");
        EXPECT_EQ(form->isSkillInUse(), c.inUse);
        EXPECT_EQ(form->getChildByName("BlackBottom") != nullptr, c.mask);
        EXPECT_EQ(aiming(form) == hammerOf(form), c.aims);
        EXPECT_FALSE(form->isSkillCharged()) << "the hint goes with any tap on a full bar";
        EXPECT_EQ(form->getSkinEnergy(), 50) << "only a used booster empties the bar";
    }
}

TEST_F(SkinSkillTest, UsedAtOnceTheSkillAimsItsBoosterAndTheBoosterEmptiesTheBar) {
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    BaseInteraction* hammer = hammerOf(form);
    ASSERT_NE(hammer, nullptr);
    // The booster needs a cell to be touched and ends once it has done its work, which is why it
    // stops aiming after one use.
    EXPECT_TRUE(hammer->needsTouch);
    EXPECT_TRUE(hammer->finishOnComplete);
    // A tap on a bar that is not full must not aim the booster; this rules out that the later tap
    // would have worked without the charge.
    tap(form, "bt5");
    EXPECT_NE(aiming(form), hammer) << "not charged";

    form->addEnergyNum(50);
    ASSERT_TRUE(form->isSkillCharged());
    tap(form, "bt5");
    EXPECT_EQ(aiming(form), hammer);
    EXPECT_TRUE(form->isSkillInUse());
    EXPECT_FALSE(form->isSkillCharged());
    EXPECT_EQ(form->getChildByName("BlackBottom"), nullptr) << "no mask for the way at once";

    const IntCoord cell = plainCell(form->getLogic());
    ASSERT_NE(cell, IntCoord::NPOS);
    // Cleared just before the board is touched, so the single 2 recorded is the booster's use.
    form->changes.clear();
    tapAt(form->convertIntCoordToPos(cell));
    EXPECT_EQ(form->changes, std::vector<int>{2});
    EXPECT_EQ(form->getSkinEnergy(), 0);
    EXPECT_EQ(percent(form), "0%");

    // The booster is spent; the next tap only ends the skill's use, and the one after needs a charge.
    for (int i = 0; i < 600 && !form->getLogic()->waiting; ++i) frames(1);
    EXPECT_TRUE(form->isSkillInUse());
    tap(form, "bt5");
    EXPECT_FALSE(form->isSkillInUse());
    EXPECT_NE(aiming(form), hammer);
    tap(form, "bt5");
    EXPECT_FALSE(form->isSkillInUse());
    EXPECT_NE(aiming(form), hammer);
}

TEST_F(SkinSkillTest, ThroughTheItemUseFormTheSkillRaisesTheMaskAndASecondTapTakesItDown) {
    // Set before the level opens, as the form takes the use way from the skin's row at that time.
    useSkin(50, THROUGH_ITEM_USE);
    ui()->registerUIFormCreateFunc(zub::UIFormItemUse::FORM_NAME, qz::CreateSimpleT<zub::UIFormItemUse>::create);
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    form->addEnergyNum(50);
    tap(form, "bt5");
    EXPECT_EQ(aiming(form), hammerOf(form));
    EXPECT_TRUE(form->isSkillInUse());
    EXPECT_TRUE(isOpen("item_use"));
    // The form shows the skill's booster, the way that leaves its buttons out.
    const auto* itemUse = ui()->getPopUpForm<zub::UIFormItemUse>("item_use");
    ASSERT_NE(itemUse, nullptr);
    ASSERT_NE(itemUse->getProp(), nullptr);
    EXPECT_EQ(itemUse->getProp()->propId, HAMMER);
    EXPECT_TRUE(itemUse->findChildByName("item_use", "or5")->isVisible());
    EXPECT_FALSE(itemUse->findChildByName("item_use", "bt1")->isVisible());
    EXPECT_NE(form->getChildByName("BlackBottom"), nullptr);
    // Aiming costs nothing: the energy goes when the booster is used, which is what lets the
    // second tap give the charge back.
    EXPECT_EQ(form->getSkinEnergy(), 50);
    tap(form, "bt5");
    EXPECT_FALSE(form->isSkillInUse());
    EXPECT_EQ(form->getChildByName("BlackBottom"), nullptr);
    EXPECT_FALSE(isOpen("item_use")) << "the backdrop takes the item-use form with it";
    // The charge comes back a little after the item-use form has closed, not within the tap.
    frames(2);
    EXPECT_TRUE(form->isSkillCharged()) << "closed unused, the item-use form gives the charge back";
}

// Follows one charge through a closed item-use form, a tap that ends the use, a new use and
// finally the board. The charge survives the first three and is gone after the last.
TEST_F(SkinSkillTest, ClosingTheItemUseFormKeepsTheCharge) {
    useSkin(50, THROUGH_ITEM_USE);
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    form->addEnergyNum(50);
    tap(form, "bt5");
    ASSERT_TRUE(isOpen("item_use"));
    EXPECT_FALSE(form->isSkillCharged());
    // Closes the form from outside, as opposed to a second tap on the bar, so the skill still
    // counts as in use afterwards.
    ui()->removePopUpFormByName("item_use");
    frames(2);
    EXPECT_TRUE(form->isSkillCharged());
    EXPECT_EQ(form->getSkinEnergy(), 50);
    // Still in use: the next tap only ends that; the one after uses the skill again.
    tap(form, "bt5");
    EXPECT_FALSE(form->isSkillInUse());
    EXPECT_EQ(form->getChildByName("BlackBottom"), nullptr);
    tap(form, "bt5");
    EXPECT_TRUE(form->isSkillInUse());
    ASSERT_TRUE(isOpen("item_use"));
    // Used on the board, the booster empties the bar, and the form's closing gives no charge back.
    const IntCoord cell = plainCell(form->getLogic());
    ASSERT_NE(cell, IntCoord::NPOS);
    tapAt(form->convertIntCoordToPos(cell));
    frames(2);
    EXPECT_FALSE(isOpen("item_use"));
    EXPECT_EQ(form->getSkinEnergy(), 0);
    EXPECT_FALSE(form->isSkillCharged());
}

TEST_F(SkinSkillTest, TheSkillWaitsForThePlayersMove) {
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    form->addEnergyNum(50);
    // Set by hand to stand for a board that is still busy. A tap then must leave the charge alone,
    // so that the same tap works once the board waits again.
    form->getLogic()->waiting = false;
    tap(form, "bt5");
    EXPECT_FALSE(form->isSkillInUse());
    EXPECT_TRUE(form->isSkillCharged());
    form->getLogic()->waiting = true;
    tap(form, "bt5");
    EXPECT_TRUE(form->isSkillInUse());
}

// ---- looks ----

class SkinLooksTest : public SkinSkillTest {
protected:
    // Adds skeletons to the base set-up so that the skin, the skill base and the click hint have
    // animations to play. Being virtual, it is also what a test of this class gets when it calls
    // SetUp again.
    void SetUp() override {
        SkinSkillTest::SetUp();
        const std::vector<m3test::FixtureAnimation> states{
            look("show_01"), look("stand_01"), look("stand_02"), look("stand_03"),
            look("dead_01"), look("dead_02"),  look("dead_03"),  look("touch_01")};
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("skins", states)));
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("skill_bottom", states)));
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("click", {look("click")})));
    }
    static std::string playing(UIFormGame* form, int z) {
        // Gives a fixed text when no such node stands there, so a comparison fails with a readable
        // name.
        auto* spine = childAt<qz::Spine>(form, z);
        return spine ? spine->getCurrentAnimationName() : "(none)";
    }
};

TEST_F(SkinLooksTest, SkinAndSkillBasePlayEachChangeThenStand) {
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    // Lets the opening look end, after which both nodes should be standing.
    frames(30);
    EXPECT_EQ(playing(form, SKIN_Z), "stand_01");
    EXPECT_EQ(playing(form, SKILL_BASE_Z), "stand_01");
    // The steps build on one another and must keep this order: 40 points reach the threshold, 10
    // more fill the bar of 50, and the booster's use empties it. Each plays its change once and
    // then the standing look of the new state.
    struct Step {
        std::function<void()> act;
        const char* once;
        const char* then;
    };
    const Step steps[] = {
        {[form] { form->addEnergyNum(40); }, "dead_01", "stand_02"},
        {[form] { form->addEnergyNum(10); }, "dead_02", "stand_03"},
        {[form] { form->usePropCallBack(HAMMER); }, "dead_03", "stand_01"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.once);
        s.act();
        // Read before any frame runs, so skin and base must start the change within the call, and
        // both the same one.
        for (int z : {SKIN_Z, SKILL_BASE_Z}) EXPECT_EQ(playing(form, z), s.once);
        frames(30);
        for (int z : {SKIN_Z, SKILL_BASE_Z}) EXPECT_EQ(playing(form, z), s.then);
    }
}

TEST_F(SkinLooksTest, TheClickHintShowsWhileChargedAndFadesWhenTheChargeGoes) {
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getChildByTag(UIFormGame::CLICK_TAG), nullptr);
    form->addEnergyNum(50);
    // Kept to show below that a second charge brings this very node back. A used charge fades the
    // hint out but leaves it on the form.
    eng::Node* hint = form->getChildByTag(UIFormGame::CLICK_TAG);
    ASSERT_NE(hint, nullptr);
    frames(40);
    EXPECT_EQ(hint->getOpacity(), 255);
    form->usePropCallBack(HAMMER);
    frames(40);
    EXPECT_EQ(hint->getOpacity(), 0);
    form->addEnergyNum(50);
    EXPECT_EQ(form->getChildByTag(UIFormGame::CLICK_TAG), hint) << "one hint, shown again";
    frames(40);
    EXPECT_EQ(hint->getOpacity(), 255);
}

TEST_F(SkinLooksTest, TheSkinAnswersATouchOnlyBelowTheThreshold) {
    SkinChangeForm* form = openLevel();
    ASSERT_NE(form, nullptr);
    frames(130);  // the skin button wakes after 2 s
    // The touch look lasts 15 frames. The second tap falls within it, and by the frames that
    // follow it has ended.
    tap(form, "bt6");
    EXPECT_EQ(playing(form, SKIN_Z), "touch_01");
    tap(form, "bt6");
    EXPECT_EQ(playing(form, SKIN_Z), "touch_01") << "busy until the touch look ends";
    frames(30);
    EXPECT_EQ(playing(form, SKIN_Z), "stand_01");
    // 40 is the threshold for a goal of 50. From there on a touch must leave the standing look as
    // it is.
    form->addEnergyNum(40);
    frames(30);
    tap(form, "bt6");
    EXPECT_EQ(playing(form, SKIN_Z), "stand_02");
}

}  // namespace

// The HUD's exit at a pass takes the skin, the skill base, the bar and the click hint down with
// it, but only while all three of skin, base and bar stand (a goal of 0 builds no bar).
TEST_F(SkinLooksTest, TheHudsExitTakesTheSkinNodesDownOnlyWithTheBar) {
    // With a goal of 50 four nodes stand: skin, base, bar and hint. With 0 there is no bar and
    // nothing to charge, so skin and base are left and must stay where they are.
    for (int goal : {50, 0}) {
        SCOPED_TRACE(goal);
        SetUp();
        useSkin(goal, AT_ONCE);
        SkinChangeForm* form = openLevel();
        ASSERT_NE(form, nullptr);
        // Fills the bar, because the click hint is made at the first full charge.
        if (goal > 0) form->addEnergyNum(goal);
        // Positions from before the exit, since the check is on the distance moved and not on
        // where a node ends up.
        std::vector<std::pair<eng::Node*, eng::Vec2>> nodes;
        for (int z : {SKIN_Z, SKILL_BASE_Z, SKILL_BAR_Z})
            if (eng::Node* node = childAt<eng::Node>(form, z)) nodes.emplace_back(node, node->getPosition());
        if (eng::Node* hint = form->getChildByTag(UIFormGame::CLICK_TAG)) nodes.emplace_back(hint, hint->getPosition());
        // Makes sure that the expected nodes were found; with an empty list the loop at the end
        // would check nothing.
        ASSERT_EQ(nodes.size(), goal > 0 ? 4u : 2u);

        form->winCloseUpAndDown();
        // Time for the exit to finish. The nodes then stand 300 lower, or in the same place when
        // there is no bar.
        frames(30);
        for (const auto& [node, at] : nodes)
            EXPECT_NEAR(node->getPosition().y - at.y, goal > 0 ? -300 : 0, 1) << node->getLocalZOrder();
    }
}
