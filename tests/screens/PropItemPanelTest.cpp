/*
 * Drives zub::PropItemPanel, a row of booster buttons, first without a layout and then with the
 * bundled one. The plain tests build a bar from a list of props, address its buttons by prop id
 * and collect what the use callback hands out in a Uses list. The fixture tests look up named
 * parts in a button's layout body, because stock, lock and finger states show there. Stock and top
 * level sit in the shared UserManager, so a test that depends on them sets them itself. Changes
 * that need time, such as counts and the unlock show, are checked after running frames.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/GameBoardEvent.h"
#include "board/TileConst.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "player/Prop.h"
#include "screens/PropItemPanel.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "player/UserManager.h"
#include "tests/screens/HudStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/RecordingForm.h"
#include "tests/support/SkeletonFixture.h"
#include "tests/view/ViewStage.h"
#include "zubCore/component/animation/Spine.h"

namespace {

const char* const BOARD = R"(
    1 2 3
    2 3 1
)";

// Each id doubles as the stock id, so the button found under a propId is also the one whose stock
// is set under that number. The order of the ids is the order of the buttons from left to right.
std::vector<zub::Prop> propsOf(const std::vector<int>& ids) {
    std::vector<zub::Prop> props;
    for (int id : ids) {
        zub::Prop prop;
        prop.propId = id;
        prop.stockId = id;
        props.push_back(prop);
    }
    return props;
}

using Uses = std::vector<std::pair<int, zub::UsePropsType>>;

TEST(PropItemPanel, AModeWithoutBoostersGivesAnEmptyBar) {
    // A bar without buttons never reaches the director, whose reset drains the release pool.
    m3test::startFreshScene();
    // An unknown mode still yields a bar, not null. The calls below pass an id it has no button
    // for: the void ones must cope with that, tap answers false and getButton null.
    zub::PropItemPanel* bar = zub::PropItemPanel::create("no such mode");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->size(), 0u);
    bar->hideAll();
    bar->show(10010);
    bar->playIconSuggestEffect(10010, -1);
    EXPECT_FALSE(bar->tap(10010));
    EXPECT_EQ(bar->getButton(10010), nullptr);
}

struct RowCase {
    std::vector<int> ids;
    std::vector<float> centres;
};

// The expected centres fit a row of width W = 100n + 14(n - 1) whose first centre lies at -(W /
// n)(n - 1) / 2, with the next ones 114 apart. Two buttons give W = 214, so the first stands at
// -107 / 2 = -53.5 and the second at -53.5 + 114 = 60.5. Three give W = 328 and start at -328 / 3.
TEST(PropItemPanel, ButtonsStandInARowWithAGapOf14) {
    const RowCase cases[] = {
        {{10010}, {0.0f}},
        {{10004, 10010}, {-53.5f, 60.5f}},
        {{10004, 10005, 10010}, {-328.0f / 3, -328.0f / 3 + 114, -328.0f / 3 + 228}},
    };
    for (const RowCase& c : cases) {
        const std::vector<zub::Prop> props = propsOf(c.ids);
        zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&props);
        ASSERT_EQ(bar->size(), c.ids.size());
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const eng::Node* item = bar->getItem(c.ids[i]);
            const eng::Node* button = bar->getButton(c.ids[i]);
            EXPECT_FLOAT_EQ(item->getPosition().x, c.centres[i]) << c.ids.size() << " buttons, button " << i;
            // The square without the layout is centred on its place.
            EXPECT_FLOAT_EQ(button->getPosition().x, -zub::PropItemPanel::BUTTON / 2);
        }
    }
}

TEST(PropItemPanel, OnlyAShownTouchableButtonHandsItsBoosterOver) {
    const std::vector<zub::Prop> props = propsOf({10004, 10010});
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&props);
    Uses uses;
    bar->registerUsePropCallback(
        [&uses](const zub::Prop* prop, zub::UsePropsType type) { uses.emplace_back(prop->propId, type); });
    // Of the five taps below only the fourth finds its button both shown and touchable, so the
    // list ends with a single entry.
    bar->hideAll();
    EXPECT_FALSE(bar->tap(10010)) << "hidden";
    bar->show(10010);
    EXPECT_TRUE(bar->isShown(10010));
    EXPECT_FALSE(bar->isShown(10004));
    bar->setAllTouchEnable(false);
    EXPECT_FALSE(bar->tap(10010)) << "touch off";
    bar->setAllTouchEnable(true);
    EXPECT_FALSE(bar->tap(10004)) << "hidden buttons stay untouchable";
    EXPECT_TRUE(bar->tap(10010));
    bar->hide(10010);
    EXPECT_FALSE(bar->tap(10010));
    EXPECT_EQ(uses, (Uses{{10010, zub::PropItemPanel::FROM_STOCK}}));
}

TEST(PropItemPanel, ATouchOnAButtonUsesItsBooster) {
    ViewStage stage(BOARD, true);
    const std::vector<zub::Prop> props = propsOf({10004, 10010});
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&props);
    bar->setPosition(eng::Vec2(300.0f, 200.0f));
    stage.form->addChild(bar, 200);
    Uses uses;
    bar->registerUsePropCallback(
        [&uses](const zub::Prop* prop, zub::UsePropsType type) { uses.emplace_back(prop->propId, type); });
    eng::InputInjector input(eng::Director::getInstance()->getEventDispatcher());
    // Taken before the button is hidden, so the third tap lands on the same point as the first and
    // differs only in the button's state.
    const eng::Vec2 onRetreat = bar->convertToWorldSpace(eng::Vec2(60.5f, 0.0f));
    input.tap(0, onRetreat);
    // Buttons 100 wide, centred on -53.5 and 60.5, leave a strip from -3.5 to 10.5 free, so x = 0
    // hits neither.
    input.tap(1, bar->convertToWorldSpace(eng::Vec2(0.0f, 0.0f)));  // between the buttons
    bar->hide(10010);
    input.tap(2, onRetreat);
    EXPECT_EQ(uses, (Uses{{10010, zub::PropItemPanel::FROM_STOCK}}));
}

// The bar as the level screen draws it, from the bundled "or15" control.
class PropItemLayout : public m3test::HudStage {
protected:
    static std::vector<zub::Prop> props(int unlockLevel) {
        std::vector<zub::Prop> list = propsOf({10004, 10010});
        for (zub::Prop& prop : list) prop.unlockLevel = unlockLevel;
        return list;
    }
    // The search starts at one button's own layout body, so the same name gives a different node
    // for 10004 and for 10010. The id must belong to the bar, as the item is used directly.
    static eng::Node* part(zub::PropItemPanel* bar, int id, const char* name) {
        return bar->getItem(id)->getLayoutBody()->findChildByName<qz::UIBase>("battleui", name);
    }
    static std::string count(zub::PropItemPanel* bar, int id) {
        return dynamic_cast<qz::UILabelBase*>(part(bar, id, "tb7"))->getString();
    }
    static void setStock(int id, int n) { UserManager::getInstance()->setUserPropNumber(id, n); }
};

TEST_F(PropItemLayout, ButtonsOfTheLayoutStandAt53Point5And60Point5) {
    const std::vector<zub::Prop> list = props(0);
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&list);
    // The layout body sets this bar apart from the plain ones above. Its size of 100 leads to the
    // same centres as the square used without a layout.
    ASSERT_NE(bar->getItem(10004)->getLayoutBody(), nullptr);
    EXPECT_EQ(bar->getItem(10004)->getButtonSize(), eng::Size(100, 100));
    EXPECT_FLOAT_EQ(bar->getItem(10004)->getPosition().x, -53.5f);
    EXPECT_FLOAT_EQ(bar->getItem(10010)->getPosition().x, 60.5f);
    EXPECT_EQ(bar->getTouchPropItemPos(10010), bar->getButton(10010)->convertToWorldSpace(eng::Vec2()));
    EXPECT_EQ(bar->getTouchPropItemPos(1), eng::Vec2());
}

TEST_F(PropItemLayout, CountsAppearAFrameAfterTheRefreshAndFollowTheStock) {
    setStock(10004, 3);
    setStock(10010, 0);
    frames(1);
    const std::vector<zub::Prop> list = props(0);
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&list);
    scene->addChild(bar);
    EXPECT_EQ(count(bar, 10004), "") << "not before the next frame";
    frames(1);
    EXPECT_EQ(count(bar, 10004), "3");
    EXPECT_TRUE(part(bar, 10004, "or48")->isVisible());
    EXPECT_FALSE(part(bar, 10004, "or49")->isVisible());
    // A stock of 0 shows the "none" mark and neither plate nor count.
    EXPECT_TRUE(part(bar, 10010, "or49")->isVisible());
    EXPECT_FALSE(part(bar, 10010, "or48")->isVisible());
    EXPECT_FALSE(part(bar, 10010, "tb7")->isVisible());

    // The test calls nothing on the bar after this change. The bar picks the new stock up by
    // itself in the next frame, and until then the old count of 3 still stands.
    setStock(10004, 0);
    setStock(10010, 2);
    EXPECT_EQ(count(bar, 10004), "3");
    frames(1);
    EXPECT_TRUE(part(bar, 10004, "or49")->isVisible());
    EXPECT_FALSE(part(bar, 10004, "tb7")->isVisible());
    EXPECT_EQ(count(bar, 10010), "2");
    EXPECT_TRUE(part(bar, 10010, "tb7")->isVisible());
}

TEST_F(PropItemLayout, ALockedButtonShowsItsLockAndIgnoresTaps) {
    UserManager::getInstance()->getUserRef()->setTopLevelId(4);
    // The lock is up while unlockLevel is greater than the top level of 4: 5 is locked, but 4 is
    // already open, so reaching the level is enough.
    struct Row {
        int unlockLevel;
        bool locked;
    } rows[] = {{5, true}, {4, false}, {1, false}};
    for (const Row& row : rows) {
        const std::vector<zub::Prop> list = props(row.unlockLevel);
        zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&list);
        bar->setPosition(eng::Vec2(360, 200));
        scene->addChild(bar, 500);
        Uses uses;
        bar->registerUsePropCallback(
            [&uses](const zub::Prop* prop, zub::UsePropsType type) { uses.emplace_back(prop->propId, type); });
        EXPECT_EQ(part(bar, 10010, "or43")->isVisible(), row.locked) << row.unlockLevel;
        EXPECT_EQ(part(bar, 10010, "or45")->isVisible(), !row.locked) << row.unlockLevel;
        EXPECT_EQ(bar->tap(10010), !row.locked) << row.unlockLevel;
        // And through the button's own touch.
        eng::InputInjector input(eng::Director::getInstance()->getEventDispatcher());
        // (50, 50) is the middle of the 100 by 100 button in its own space. This tap goes through
        // the event dispatcher, unlike bar->tap above, and uses the other booster, so the list
        // shows both ways apart and in order.
        input.tap(0, bar->getButton(10004)->convertToWorldSpace(eng::Vec2(50, 50)));
        const Uses wanted = row.locked ? Uses{} : Uses{{10010, 2}, {10004, 2}};
        EXPECT_EQ(uses, wanted) << row.unlockLevel;
        // The next row puts its bar on the same spot, where a bar left on the scene could still
        // meet the touch.
        bar->removeFromParent();
    }
}

TEST_F(PropItemLayout, FingersShowPerBoosterAndHideAllWithZero) {
    const std::vector<zub::Prop> list = props(0);
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&list);
    EXPECT_FALSE(part(bar, 10004, "or47")->isVisible()) << "no finger until asked for";
    bar->showFinger(10004);
    bar->showFinger(10010);
    bar->hideFinger(10010);
    EXPECT_TRUE(part(bar, 10004, "or47")->isVisible());
    EXPECT_FALSE(part(bar, 10010, "or47")->isVisible());
    bar->showFinger(10010);
    // Both fingers are up at this point, as 10010 was shown again. The id 0 stands for the whole
    // bar, not for a booster.
    bar->hideFinger(0);
    EXPECT_FALSE(bar->isFingerShown(10004));
    EXPECT_FALSE(part(bar, 10010, "or47")->isVisible());
}

// The unlock show plays only at the unlock level, in a lock the bar put up.
TEST_F(PropItemLayout, TheUnlockShowBreaksTheLockOnlyAtTheUnlockLevel) {
    UserManager::getInstance()->getUserRef()->setTopLevelId(4);
    const struct {
        int unlockLevel;
        bool shows;
    } rows[] = {{4, true}, {5, false}, {3, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.unlockLevel);
        eng::AudioEngine::reset();
        const std::vector<zub::Prop> list = props(row.unlockLevel);
        zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&list);
        scene->addChild(bar);
        // The neighbour is locked by its level in the row with 5 and open in the other two, so its
        // state is noted here and compared at the end.
        const bool otherLocked = part(bar, 10004, "or43")->isVisible();
        // At unlock levels 4 and 3 the bar builds the button without a lock, so one is put up by
        // hand to give showUnLock something to break.
        bar->addLock(10010);
        bar->showUnLock(10010);
        eng::Node* lock = part(bar, 10010, "or43");
        // Searches anew on each call, because the skeleton is a child of the lock only while the
        // show runs. A pointer kept across frames(60) could outlive its node.
        const auto skeleton = [lock]() -> qz::Spine* {
            for (eng::Node* child : lock->getChildren())
                if (auto* spine = dynamic_cast<qz::Spine*>(child)) return spine;
            return nullptr;
        };
        EXPECT_EQ(soundsOf(zub::PropItem::UNLOCK_SOUND), row.shows ? 1 : 0);
        EXPECT_EQ(part(bar, 10010, "or16")->isVisible(), !row.shows);
        EXPECT_TRUE(lock->isVisible()) << "the lock stays while the show plays";
        if (row.shows) {
            ASSERT_NE(skeleton(), nullptr);
            EXPECT_EQ(skeleton()->getCurrentAnimationName(), zub::PropItem::UNLOCK_ANIMATION);
        } else {
            EXPECT_EQ(skeleton(), nullptr);
        }
        // Long enough for the show to end. In the rows where it did not play the lock is still up
        // afterwards, so time alone does not remove it.
        frames(60);
        EXPECT_EQ(lock->isVisible(), !row.shows);
        EXPECT_EQ(part(bar, 10010, "or45")->isVisible(), row.shows);
        EXPECT_EQ(skeleton(), nullptr) << "the skeleton goes when the show ends";
        EXPECT_EQ(part(bar, 10004, "or43")->isVisible(), otherLocked) << "other boosters untouched";
        bar->removeFromParent();
    }
}

TEST_F(PropItemLayout, WithoutTheShowsAnimationTheLockGoesAtOnce) {
    // Swaps in a skeleton whose sole animation is "other", so there is no show to wait for. The
    // test runs no frames before its checks: the button has to open within showUnLock.
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(zub::PropItem::UNLOCK_SKELETON, {{"other"}})));
    UserManager::getInstance()->getUserRef()->setTopLevelId(4);
    const std::vector<zub::Prop> list = props(4);
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&list);
    bar->addLock(10010);
    bar->showUnLock(10010);
    EXPECT_FALSE(part(bar, 10010, "or43")->isVisible());
    EXPECT_TRUE(part(bar, 10010, "or45")->isVisible());
    EXPECT_FALSE(part(bar, 10010, "or16")->isVisible());
}

// Exploded birds suggest the retreat booster, three times each; other kinds and a bar that is
// gone hear nothing.
TEST_F(PropItemLayout, EachExplodedBirdSuggestsTheRetreatBooster) {
    const std::vector<zub::Prop> list = props(0);
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&list);
    // This reference outlasts the pool's own, so the release further down is the last one and
    // destroys the bar at a known moment.
    bar->retain();
    frames(1);  // the release pool lets go: the bar is ours alone
    const auto explode = [](const std::vector<TileConst>& kinds) {
        GameBoardEvent event(GameBoardEvent::EVENT_ITEM_BOMB);
        for (TileConst kind : kinds) event.addItem(kind);
        event.dispatch();
    };
    explode({Tile::Bird});
    EXPECT_EQ(bar->getSuggestEffects(10010), 0) << "not before the listener is registered";
    bar->registerItemBombListener();
    bar->registerItemBombListener();  // a second registration replaces the first
    // Two of the three items are birds, hence 2 suggestions. Were both registrations alive, the
    // same event would give 4.
    explode({Tile::Bird, Tile::Wrap, Tile::Bird});
    EXPECT_EQ(bar->getSuggestEffects(10010), 2);
    EXPECT_EQ(bar->getSuggestEffects(10004), 0);
    explode({Tile::Line});
    EXPECT_EQ(bar->getSuggestEffects(10010), 2);
    bar->release();
    EXPECT_FALSE(GameBoardEvent::isHeard(GameBoardEvent::EVENT_ITEM_BOMB)) << "the listener goes with the bar";
    explode({Tile::Bird});
}

}  // namespace
