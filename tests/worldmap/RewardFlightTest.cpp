/*
 * Flies rewards into the currency bar frame by frame and checks when icons leave and land, which
 * callbacks come, what sounds play and what the labels show. A test first stages layouts and
 * tables through RewardStage, then creates the bar and the reward, calls fly and runs frames.
 * Times are measured as frame numbers from just before fly, at 60 frames a second. The remaining
 * tests cover the reward's own icon and count, its double effect and the map's coin and diamond
 * counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "player/UserManager.h"
#include "tests/worldmap/RewardStage.h"
#include "worldmap/GoldButtonGroup.h"
#include "worldmap/PluginTitle.h"
#include "worldmap/RewardItem.h"
#include "zubCore/component/animation/AniPlayer.h"

namespace m3test {
namespace {

using zub::GoldButtonGroup;
using zub::PluginTitle;
using zub::RewardItem;

// soundsOf compares whole paths, so this has to be exactly the path handed to the audio engine.
constexpr const char* COIN_SOUND = "sounds/coin_get.mp3";

class RewardFlightTest : public RewardStage {
protected:
    // A failed creation is reported with EXPECT, because ASSERT cannot be used in a function that
    // returns a value. The null still reaches the caller.
    PluginTitle* bar() {
        PluginTitle* title = PluginTitle::create();
        EXPECT_NE(title, nullptr);
        if (title) scene->addChild(title);
        return title;
    }
    // The item stands in the scene at the middle of the 720 x 1280 layout. A kind without an item
    // row still gives an item, as the tests with kind 9 rely on.
    RewardItem* reward(int kind, int count) {
        RewardItem* item = RewardItem::create({kind, count});
        EXPECT_NE(item, nullptr);
        if (item) {
            item->setPosition(eng::Vec2(360, 640));
            scene->addChild(item);
        }
        return item;
    }
    // The icons flying into the target (its children that are no effect), held for the caller.
    static std::vector<eng::Node*> iconsIn(qz::UIBase* target) {
        std::vector<eng::Node*> icons;
        for (eng::Node* child : target->getChildren())
            if (!dynamic_cast<qz::ParticleGroup*>(child)) {
                // An icon leaves its parent on arrival and could be destroyed there. The reference
                // taken here keeps it readable afterwards, and the caller has to release it.
                child->retain();
                icons.push_back(child);
            }
        return icons;
    }
};

// A flight, frame by frame: when each icon starts to shrink, when the callbacks come and with what,
// the sounds and what the bar counts.
TEST_F(RewardFlightTest, IconsFlyByKindAndCountAndReportTheirArrivals) {
    // Coin and diamond icons start 0.15 s apart, the first after 0.15 s, and each takes 1 s to
    // land. For 3 coins the first lands at 0.15 + 1.0 = 1.15 and the last at 0.45 + 1.0 = 1.45,
    // which is when done comes. Counts of 59, 60, 99 and 250 give 5, 6, 9 and 10 icons. Lives and
    // bag items send a single icon at once, whatever the count.
    const struct {
        const char* name;
        int kind, count;
        const char* target;
        const char* counter;
        std::vector<float> starts;
        float firstAt;  // -1: not called
        int done;       // -1: not called
        float doneAt;
        const char* arrivalEffect;
    } cases[] = {
        {"coins 3", 1, 3, "or22", "or15", {0.15f, 0.30f, 0.45f}, 1.15f, 1, 1.45f, COIN_ARRIVAL},
        {"coins 59", 1, 59, "or22", "or15", {0.15f, 0.30f, 0.45f, 0.60f, 0.75f}, 1.15f, 1, 1.75f, COIN_ARRIVAL},
        {"coins 60", 1, 60, "or22", "or15", {0.15f, 0.30f, 0.45f, 0.60f, 0.75f, 0.90f}, 1.15f, 1, 1.90f, COIN_ARRIVAL},
        {"coins 99", 1, 99, "or22", "or15",
         {0.15f, 0.30f, 0.45f, 0.60f, 0.75f, 0.90f, 1.05f, 1.20f, 1.35f}, 1.15f, 1, 2.35f, COIN_ARRIVAL},
        {"coins 250", 1, 250, "or22", "or15",
         {0.15f, 0.30f, 0.45f, 0.60f, 0.75f, 0.90f, 1.05f, 1.20f, 1.35f, 1.50f}, 1.15f, 1, 2.50f, COIN_ARRIVAL},
        {"diamonds 12", 0, 12, "or21", "or13", {0.15f, 0.30f, 0.45f, 0.60f, 0.75f}, 1.15f, 1, 1.75f, COIN_ARRIVAL},
        {"lives 7", 11, 7, "or20", "or11", {0.0f}, 1.0f, 1, 1.0f, LAND},
        {"a bag item", 5, 3, "or24", "or17", {0.0f}, 1.0f, 1, 1.0f, LAND},
        {"coins 0", 1, 0, "or22", "or15", {}, -1.0f, 0, 0.0f, nullptr},
        {"coins -1", 1, -1, "or22", "or15", {}, -1.0f, -1, 0.0f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sounds add up over a whole process state, so each case starts from a fresh one and can
        // expect absolute counts.
        fresh();
        stage();
        PluginTitle* title = bar();
        RewardItem* item = reward(c.kind, c.count);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(item, nullptr);
        qz::UIBase* target = element(title->getForm(), c.target);
        // Hidden beforehand, so that finding it shown after fly proves that fly opened it.
        element(title->getForm(), c.counter)->setVisible(false);

        const int from = frameNow();
        // -1 means not called, which is also what the table holds for a callback that must not
        // come.
        int firstFrame = -1, doneFrame = -1, doneValue = -1, firstCalls = 0, doneCalls = 0;
        std::vector<std::string> effectsAtFirst;
        item->fly(
            title,
            [&] {
                ++firstCalls;
                firstFrame = frameNow();
                // Taken inside the callback because the effects are short and remove themselves;
                // after the 200 frames below there would be nothing left to see.
                effectsAtFirst = groupsUnder(target);
            },
            [&](int arrivals) {
                ++doneCalls;
                doneFrame = frameNow();
                doneValue = arrivals;
            });
        EXPECT_TRUE(shown(title->getForm(), c.counter)) << "the counter opens";
        // A count of 0 hides the icon and reports 0 arrivals although nothing flies; a negative
        // count leaves the icon standing and makes no callback.
        EXPECT_EQ(item->isVisible(), c.count < 0) << "the reward icon hides unless the count is negative";

        // The icons are all attached to the target by the time fly returns, even those that start
        // later, so they can be collected before any frame has run.
        std::vector<eng::Node*> icons = iconsIn(target);
        ASSERT_EQ(icons.size(), c.starts.size());
        for (eng::Node* icon : icons) {
            EXPECT_FLOAT_EQ(icon->getScale(), PluginTitle::ICON_SCALE);
            EXPECT_EQ(groupsUnder(icon), std::vector<std::string>{TRAIL});
        }
        std::vector<int> started(icons.size(), -1);
        // 200 frames are about 3.3 s, well past the latest arrival at 2.50 s.
        for (int f = 0; f < 200; ++f) {
            frames(1);
            // The start is noted once, on the first frame where the scale has dropped by more than
            // rounding could explain. That frame comes a little after the icon's start, hence the
            // wider slack of 2.5 frames below.
            for (size_t i = 0; i < icons.size(); ++i)
                if (started[i] < 0 && icons[i]->getScale() < PluginTitle::ICON_SCALE - 0.001f) started[i] = frameNow();
        }
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_TRUE(atSeconds(started[i], from, c.starts[i], 2.5f)) << "icon " << i << " (its first visible step)";
            EXPECT_EQ(icons[i]->getParent(), nullptr) << "icon " << i << " leaves on arrival";
            icons[i]->release();
        }
        EXPECT_EQ(firstCalls, c.firstAt < 0 ? 0 : 1);
        if (c.firstAt >= 0) {
            EXPECT_TRUE(atSeconds(firstFrame, from, c.firstAt));
        }
        EXPECT_EQ(doneCalls, c.done < 0 ? 0 : 1);
        EXPECT_EQ(doneValue, c.done);
        if (c.done >= 0) {
            EXPECT_TRUE(atSeconds(doneFrame, from, c.doneAt));
        }
        // There is one sound for each icon, so 99 coins play nine.
        EXPECT_EQ(soundsOf(COIN_SOUND), c.starts.size());
        // The bar counts flights and not icons: ten icons still add one arrival.
        EXPECT_EQ(title->getArrivals(), c.starts.empty() ? 0 : 1);
        if (c.arrivalEffect) {
            EXPECT_EQ(effectsAtFirst, std::vector<std::string>{c.arrivalEffect});
        }
    }
}

// All three flights start on the same frame. The lives land after 1 s and are told 1; the last of
// 3 coins lands after 1.45 s and is told 2. The diamonds land in between, but without a done
// callback they add nothing; if they did, the coins would report 3.
TEST_F(RewardFlightTest, SuccessiveFlightsCountTheirArrivalsAndEmptyCallbacksCountNothing) {
    stage();
    PluginTitle* title = bar();
    std::vector<std::string> done;
    reward(1, 3)->fly(title, nullptr, [&](int arrivals) { done.push_back("coins " + std::to_string(arrivals)); });
    reward(11, 1)->fly(title, nullptr, [&](int arrivals) { done.push_back("lives " + std::to_string(arrivals)); });
    reward(0, 2)->fly(title, nullptr, nullptr);
    frames(120);
    EXPECT_EQ(done, (std::vector<std::string>{"lives 1", "coins 2"})) << "the lives land first, after 1 s";
    EXPECT_EQ(title->getArrivals(), 2);
}

TEST_F(RewardFlightTest, TheLabelsFollowTheirRefreshEventsAndNotTheFlights) {
    stage();
    core()->secondaryCurrency = 120;
    core()->primaryCurrency = 7;
    PluginTitle* title = bar();
    EXPECT_EQ(textOf(title->getForm(), "tb6"), "120");
    EXPECT_EQ(textOf(title->getForm(), "tb5"), "7");
    EXPECT_EQ(element(title->getForm(), "or2")->getChildrenCount(), 1u) << "the lives counter";

    // 120 coins and 3 more make the 123 expected below.
    UserManager::getInstance()->addItem(1, 3);
    UserManager::getInstance()->addItem(0, 2);
    core()->primaryCurrency = 9;  // as if changed elsewhere, with no event yet
    reward(1, 3)->fly(title, nullptr, nullptr);
    frames(2);
    EXPECT_EQ(textOf(title->getForm(), "tb6"), "123") << "the coin event";
    EXPECT_EQ(textOf(title->getForm(), "tb5"), "9") << "adding diamonds raises the shop event";
    // Written straight into the player's record, so no event is raised. The label has to keep 123
    // while the flight lands, and changes to 500 only when the event is called by hand.
    core()->secondaryCurrency = 500;
    frames(120);
    EXPECT_EQ(textOf(title->getForm(), "tb6"), "123") << "a landing flight changes no label";
    ui()->callUIRefreshFunctionsWithName(PluginTitle::COIN_EVENT, false);
    EXPECT_EQ(textOf(title->getForm(), "tb6"), "500");
}

// A reward without an item row, or a bar without the target, flies nothing and is done with 0.
TEST_F(RewardFlightTest, AFlightThatCannotFlyIsDoneWithNothingOnce) {
    // Kind 9 has no row in the item table. Kind 5 has one, but its target "or24" is renamed in the
    // bar's layout.
    const struct {
        const char* name;
        bool bagless;
        int kind;
    } cases[] = {{"no item row", false, 9}, {"no target element", true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        stageWith(c.bagless ? formsWithout("top_icon", "or24") : forms());
        PluginTitle* title = bar();
        RewardItem* item = reward(c.kind, 2);
        // Cleared after the bar and the reward are built, so that the one line counted below comes
        // from the flight.
        eng::Log::clear();
        std::vector<int> done;
        int first = 0;
        item->fly(title, [&] { ++first; }, [&](int arrivals) { done.push_back(arrivals); });
        // Done has already been called when fly returns. The same check after 120 frames shows
        // that it is not called a second time.
        EXPECT_EQ(done, std::vector<int>{0});
        frames(120);
        EXPECT_EQ(done, std::vector<int>{0});
        EXPECT_EQ(first, 0);
        EXPECT_EQ(title->getArrivals(), 0);
        EXPECT_EQ(soundsOf(COIN_SOUND), 0u);
        EXPECT_EQ(logLinesWith("cannot fly"), 1u);
    }
}

// Without the icon's animation an empty node flies in its place, so the arrivals keep their time.
TEST_F(RewardFlightTest, IconsWithoutArtStillArriveOnTime) {
    // The second argument leaves the icon column of the tables empty. Two coins start at 0.15 s
    // and 0.30 s, so the last still lands at 1.30 s, and both still sound.
    stage("", false);
    PluginTitle* title = bar();
    int doneFrame = -1;
    const int from = frameNow();
    reward(1, 2)->fly(title, nullptr, [&](int) { doneFrame = frameNow(); });
    frames(120);
    EXPECT_TRUE(atSeconds(doneFrame, from, 1.30f));
    EXPECT_EQ(soundsOf(COIN_SOUND), 2u);
}

TEST_F(RewardFlightTest, ARewardShowsItsIconAndCount) {
    stage();
    RewardItem* lives = reward(11, 2);
    // A new reward of this kind shows its count with a unit, while addItemCount below writes the
    // bare number.
    EXPECT_EQ(textOf(lives->getControl(), "tb12"), "2 h");
    ASSERT_NE(lives->getIcon(), nullptr);
    EXPECT_EQ(lives->getIcon()->getParent(), element(lives->getControl(), "tb11"));
    EXPECT_FLOAT_EQ(lives->getIcon()->getScale(), RewardItem::ICON_SCALE);
    lives->addItemCount(1);
    EXPECT_EQ(lives->getCount(), 3);
    EXPECT_EQ(textOf(lives->getControl(), "tb12"), "3");
    EXPECT_FLOAT_EQ(lives->getContentSize().width, 120.0f) << "the slot's size";

    // Without an item row the label keeps the text from the layout and the slot stays empty, but
    // the item itself exists.
    RewardItem* unknown = reward(9, 4);
    EXPECT_EQ(unknown->getIcon(), nullptr);
    EXPECT_EQ(textOf(unknown->getControl(), "tb12"), "layout");
    EXPECT_EQ(element(unknown->getControl(), "tb11")->getChildrenCount(), 0u);
}

TEST_F(RewardFlightTest, FlyPicksTheCounterByKind) {
    const struct {
        int kind;
        const char* target;
    } cases[] = {{0, "or21"}, {1, "or22"}, {5, "or24"}, {11, "or20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fresh();
        stage();
        PluginTitle* title = bar();
        reward(c.kind, 1)->fly(title, nullptr, nullptr);
        // All four targets are checked, so an icon sent to a wrong counter fails as well as a
        // missing one.
        for (const char* target : {"or20", "or21", "or22", "or24"})
            EXPECT_EQ(element(title->getForm(), target)->getChildrenCount(), std::string(target) == c.target ? 1u : 0u)
                << target;
    }
}

TEST_F(RewardFlightTest, TheDoubleEffectCallsBackWhenItHasPlayed) {
    const struct {
        const char* name;
        bool box, player;
        int calls;
    } cases[] = {{"with its animation", true, true, 1},
                 {"an effect box without animation", true, false, 1},
                 {"without or15", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Renaming "or15" takes the effect box away, and then the callback must not come at all.
        std::vector<Form> layouts = c.box ? forms() : formsWithout("win", "or15");
        // The replaced text is the "fields" list of "or15" as written in forms(), and has to match
        // it to the letter. Whoever changes that list there has to change it here too.
        if (!c.player)
            for (Form& f : layouts)
                if (f.name == "win") f.elements = testsupport::replaced(f.elements, "[-1, -1, \"\", 2, 2, 0]", "[-1, -1, \"\", -1, 0, 0]");
        stageWith(layouts);
        RewardItem* item = reward(1, 5);
        int calls = 0;
        item->playDoubleEfect([&] { ++calls; });
        if (c.box) {
            EXPECT_TRUE(shown(item->getControl(), "or15"));
        }
        // Even with no animation to play, the callback waits for a later frame instead of coming
        // from inside the call.
        EXPECT_EQ(calls, 0);
        frames(60);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(RewardFlightTest, TheCountersShowACoinPriceOnlyWhileItCanBePaid) {
    stage();
    core()->secondaryCurrency = 120;
    core()->primaryCurrency = 8;
    GoldButtonGroup* group = GoldButtonGroup::create();
    ASSERT_NE(group, nullptr);
    scene->addChild(group);
    EXPECT_EQ(textOf(group->getControl(), "tb3"), "8");
    EXPECT_EQ(textOf(group->getControl(), "tb4"), "120");
    EXPECT_NE(group->getButton(), nullptr);
    // The label shows what would be left, 120 - 50 = 70, while the player's record stays at 120. A
    // price of 200 cannot be paid, so the label stays as it was, at 70, and does not go back to
    // 120 until refreshCoin.
    group->showStandbyTempCoin(-50);
    EXPECT_EQ(textOf(group->getControl(), "tb4"), "70");
    group->showStandbyTempCoin(-200);
    EXPECT_EQ(textOf(group->getControl(), "tb4"), "70");
    EXPECT_EQ(core()->secondaryCurrency, 120);
    group->refreshCoin();
    EXPECT_EQ(textOf(group->getControl(), "tb4"), "120");
    core()->primaryCurrency = 3;
    group->refreshDiamond();
    EXPECT_EQ(textOf(group->getControl(), "tb3"), "3");
}

}  // namespace
}  // namespace m3test
