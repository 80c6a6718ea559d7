/*
 * Opens a treat form on a test stage and checks what it shows, pays and stores. The open helper
 * sets up the stage, the TreatManager's state and the top level and then pops the form up; the
 * tests tap elements, run frames and read labels, animations, currencies and settings back. The
 * form and the tests share the TreatManager singleton and the SettingsStore, so the state has to
 * be in place before the form opens. Several tests run with skeletons and icons as well as without
 * them, since the form has to reach the same end either way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/SettingsStore.h"
#include "player/TreatManager.h"
#include "tests/worldmap/RewardStage.h"
#include "worldmap/UIFormTreat.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace m3test {
namespace {

using zub::UIFormTreat;

// Targets of table 14 over the goods of the stage: 12 with one reward (5 x2); 15 with diamonds x50
// and coins x200; 25, 30 minutes, with 30 minutes of unlimited lives and booster 2 x3.
constexpr const char* TARGETS = R"({"cells": [12, 10], "links": [[9, 5]]},
    {"cells": [15, 20], "links": [[9, 4], [9, 3]]},
    {"cells": [25, 30], "links": [[9, 1], [9, 2]]})";

class TreatFormTest : public RewardStage {
protected:
    static constexpr const char* FORM = "treat";

    // The stage with the form's switchable parts hidden, as a dialog starts; art when asked.
    void open(bool art, int top, int start, int target, int endTime, const char* targets = TARGETS) {
        // The stage and its art have to exist before the form is built from them.
        stage(targets, art);
        if (art) useArt();
        // Hidden at the start, so a part that a test finds shown was shown by the form itself.
        startHidden(FORM, {"or6", "or7", "bt1", "bt2", "bt3", "bt5"});
        UIFormTreat::registerForm(FORM);
        TreatManager* manager = treat();
        manager->loadEditorData();
        // The form lays itself out from these values when it pops up, so they are set first. Start
        // 10, target 15 and top level 12 come out as (12 - 10) / (15 - 10) = 40 % on the bar.
        manager->setNowTreatLevel(target);
        manager->setStartLevel(start);
        manager->setLimitTimmer(endTime);
        core()->setTopLevelId(top);
        ui()->popUpFormByName(FORM, false);
        form = ui()->getPopUpForm<UIFormTreat>(FORM);
        // ASSERT_NE returns from the function it stands in, which is why open returns void.
        ASSERT_NE(form, nullptr);
    }
    static TreatManager* treat() { return TreatManager::getInstance(); }
    static std::string animationOf(qz::Spine* puppy) {
        // The text in place of a null puppy makes a comparison fail readably instead of crashing.
        return puppy ? puppy->getCurrentAnimationName() : "(no puppy)";
    }
    float barPercent() { return dynamic_cast<qz::UIProgressBar*>(element(form, "or16"))->getPercent(); }
    // Text of a label that shows, "(hidden)" otherwise.
    std::string shownText(const std::string& name) { return shown(form, name) ? textOf(form, name) : "(hidden)"; }
    // The copies of reward icons flying out over the form.
    size_t flyingIcons() {
        size_t count = 0;
        // Looks at the form's direct children alone and tells a flying copy from other players by
        // its z order of 10000.
        for (eng::Node* child : form->getChildren())
            if (dynamic_cast<qz::AniPlayer*>(child) && child->getLocalZOrder() == 10000) ++count;
        return count;
    }

    // Set by open and not owned. It is not cleared when the form closes, so a test that lets the
    // form go asks isOpen before it uses the pointer.
    UIFormTreat* form = nullptr;
};

TEST_F(TreatFormTest, TheFormLaysOutByTheTopLevelAgainstTheTarget) {
    // Each row gives a starting state and the whole look that must follow from it. The bar shows
    // (top - start) / (target - start): 11 on the way from 10 to 12 is 50 %, and so is 20 on the
    // way from 15 to 25. Where the target equals the start that division has no value, and the bar
    // must read 100 with the claim on show. An end time of 0 means no running countdown, which
    // costs the bonus but not the level reward.
    const struct {
        const char* name;
        int top, start, target, endTime;
        float percent;
        const char* level;
        bool reached;
        const char* sales;
        const char* puppy1;
        const char* puppy2;
        const char* levelReward;
        const char* bonus;
    } cases[] = {
        {"top 12, start 10, target 15", 12, 10, 15, NOW + 600, 40.0f, "Level: 12/15", false, "show", "stand_01",
         "stand_02", "x50", "x200"},
        {"top equal to the target", 15, 10, 15, NOW + 600, 100.0f, "layout", true, "reward_ready_01",
         "stand_ready_01", "stand_ready_02", "x50", "x200"},
        {"no running countdown", 12, 10, 15, 0, 40.0f, "Level: 12/15", false, "reward_fail", "stand_01", "show_03",
         "x50", "(hidden)"},
        {"the target is the start", 15, 15, 15, NOW + 600, 100.0f, "layout", true, "reward_ready_01",
         "stand_ready_01", "stand_ready_02", "x50", "x200"},
        {"a target with one reward", 11, 10, 12, NOW + 600, 50.0f, "Level: 11/12", false, "show", "stand_01",
         "stand_02", "x2", "(hidden)"},
        {"unlimited lives and a booster", 20, 15, 25, NOW + 600, 50.0f, "Level: 20/25", false, "show", "stand_01",
         "stand_02", "x30min", "x3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        open(true, c.top, c.start, c.target, c.endTime);
        frames(2);  // a posted countdown event arrives
        EXPECT_EQ(animationOf(form->getSalesPuppy()), c.sales);
        EXPECT_FLOAT_EQ(barPercent(), c.percent);
        EXPECT_EQ(textOf(form, "tb1"), c.level);
        // The two sets of elements exclude each other: one shows until the target is reached, the
        // other from then on.
        for (const char* playing : {"or6", "bt1", "bt2"}) EXPECT_EQ(shown(form, playing), !c.reached) << playing;
        for (const char* claiming : {"or7", "bt3"}) EXPECT_EQ(shown(form, claiming), c.reached) << claiming;
        EXPECT_EQ(animationOf(form->getPuppy(0)), c.puppy1);
        EXPECT_EQ(animationOf(form->getPuppy(1)), c.puppy2);
        EXPECT_EQ(shownText("tb6"), c.levelReward);
        EXPECT_EQ(shownText("tb7"), c.bonus);
        const bool lost = c.endTime == 0;
        EXPECT_EQ(shown(form, "or12"), !lost) << "the countdown frame";
        EXPECT_EQ(form->isBonusAvailable(), !lost);
        // The default of false also answers for a key that was not stored, so the rows with a
        // running countdown pass whether false was written or nothing at all.
        EXPECT_EQ(eng::SettingsStore::getInstance()->getBoolForKey(TreatManager::kBonusLostKey, false), lost);
        // The lost row hides the bonus label although its target has a second reward, so an icon
        // is expected there too. Only target 12, with its single reward, goes without one.
        EXPECT_EQ(form->getPuppy(1)->getSlotChild(UIFormTreat::ICON_SLOT) != nullptr,
                  std::string(c.bonus) != "(hidden)" || lost)
            << "the bonus icon is built when the target has a bonus";
    }
}

TEST_F(TreatFormTest, TheCountdownShowsOnTheManagersEventsAndLosesTheBonusWhenItEnds) {
    // The end lies 90 seconds ahead, which the label shows as 01:30. Moving the clock on by the
    // same 90 seconds brings the end while the form is open, unlike the layout row that starts
    // with no countdown.
    open(true, 12, 10, 15, NOW + 90);
    treat()->createScheduler();
    frames(8);
    EXPECT_EQ(textOf(element(form, "or5"), "tb3"), "01:30");
    EXPECT_TRUE(shown(form, "or12"));
    EXPECT_TRUE(form->isBonusAvailable());
    advance(90);
    frames(8);
    EXPECT_FALSE(shown(form, "or12"));
    EXPECT_FALSE(shown(form, "tb7"));
    EXPECT_FALSE(form->isBonusAvailable());
    EXPECT_TRUE(treat()->isBonusLost());
    EXPECT_EQ(animationOf(form->getPuppy(1)), "show_03");
    // show_03 passes; the puppy then has to settle in its standing animation.
    frames(20);
    EXPECT_EQ(animationOf(form->getPuppy(1)), "stand_03");
}

TEST_F(TreatFormTest, TheSalesPuppyTakesATapOnlyWhileItStands) {
    open(true, 12, 10, 15, NOW + 600);
    // The accepted order is show, stand, tap, special, stand, so a tap cannot cut the first show
    // short.
    tap(form, "bt5");
    EXPECT_EQ(animationOf(form->getSalesPuppy()), "show") << "a tap during the show does nothing";
    frames(20);
    EXPECT_EQ(animationOf(form->getSalesPuppy()), "stand");
    tap(form, "bt5");
    EXPECT_EQ(animationOf(form->getSalesPuppy()), "special");
    frames(20);
    EXPECT_EQ(animationOf(form->getSalesPuppy()), "stand");
}

TEST_F(TreatFormTest, AnOpeningEventPlaysThePuppiesInAndFillsTheCountsAtItsEnd) {
    const struct {
        const char* name;
        bool art;
        float filledAt;
    } cases[] = {{"with skeletons", true, 1.05f}, {"without", false, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Set before the form opens, because the form takes the flag as it opens and clears it.
        treat()->setOpeningPending(true);
        open(c.art, 12, 10, 15, NOW + 600);
        EXPECT_FALSE(treat()->isOpeningPending());
        EXPECT_FALSE(shown(form, "or12"));
        const int from = frameNow();
        // Holds -1 until the level reward's label first reads x50, then the number of that frame.
        // If the label is not filled within 120 frames, the -1 is left for the time check to
        // reject.
        int filled = -1;
        for (int f = 0; f < 120 && filled < 0; ++f) {
            frames(1);
            if (textOf(form, "tb6") == "x50") filled = frameNow();
            // Looked at inside the loop, since this animation has given way to show_02 by the time
            // the counts are filled.
            if (c.art && atSeconds(frameNow(), from, 0.55f, 0.5f)) {
                EXPECT_EQ(animationOf(form->getPuppy(1)), "opening_02");
            }
        }
        EXPECT_TRUE(atSeconds(filled, from, c.filledAt, 2.0f));
        EXPECT_TRUE(shown(form, "or12"));
        EXPECT_EQ(shownText("tb7"), "x200");
        if (c.art) {
            EXPECT_EQ(animationOf(form->getPuppy(0)), "show_01");
            EXPECT_EQ(animationOf(form->getPuppy(1)), "show_02");
            // The opening's listener has to be off again, or later animations of this puppy would
            // call it too.
            EXPECT_FALSE(form->getPuppy(0)->hasCompleteListener());
        }
    }
}

TEST_F(TreatFormTest, PlayClosesTheFormForTheStandbyOfTheTopLevel) {
    open(false, 12, 10, 15, NOW + 600);
    tap(form, "bt2");
    // Touch goes off with the tap itself, before the frames that close the form, so a second tap
    // cannot start the close again.
    EXPECT_FALSE(element(form, "bt2")->getEnableUserTouch());
    frames(20);
    EXPECT_EQ(popUps(), std::vector<std::string>{"standby"});
}

TEST_F(TreatFormTest, TheProgressMarkerRidesOnTheBar) {
    addFrame(UIFormTreat::MARKER_FRAME);
    open(false, 12, 10, 15, NOW + 600);
    frames(2);
    qz::UIBase* bar = element(form, "or16");
    // The marker's x is measured from the middle of the bar: 40 % of 400 is 160, half the marker
    // adds 4 and half the bar takes off 200, which leaves -36.
    eng::Node* marker = bar->getChildByTag(UIFormTreat::MARKER_TAG);
    ASSERT_NE(marker, nullptr);
    // 40 % of the 400-wide bar, the marker 8 wide.
    EXPECT_FLOAT_EQ(marker->getPosition().x, 0.4f * 400 + 4 - 200);
}

TEST_F(TreatFormTest, TheBarKeepsOneMarkerWhenTheClaimLaysItOutAgain) {
    addFrame(UIFormTreat::MARKER_FRAME);
    // Top level and target are both 15, so the claim can be tapped at once. It starts the next
    // target at 0 % and lays the bar out a second time, which must not leave a second marker
    // behind.
    open(false, 15, 10, 15, NOW + 600);
    frames(2);
    tap(form, "bt3");
    frames(2);
    qz::UIBase* bar = element(form, "or16");
    size_t markers = 0;
    for (eng::Node* child : bar->getChildren())
        if (child->getTag() == UIFormTreat::MARKER_TAG) ++markers;
    EXPECT_EQ(markers, 1u);
    EXPECT_FLOAT_EQ(bar->getChildByTag(UIFormTreat::MARKER_TAG)->getPosition().x, 4 - 200) << "at 0 %";
}

// The claim: what it pays and stores at once, when touch comes back (or the form goes), and what
// flies; the same clock with skeletons and icons and without them.
TEST_F(TreatFormTest, TheClaimPaysMovesToTheNextTargetAndUnlocksOrCloses) {
    const struct {
        const char* name;
        int endTime;
        const char* targets;
        int diamonds, coins;  // gained
        int next;
        int newEnd;           // 0: unchanged
        size_t bonusFlights;  // icons flying with art
        float unlockArt, unlockNone;  // seconds to touch; for the last target, to the form's close
    } kinds[] = {
        {"bonus kept", NOW + 600, TARGETS, 50, 200, 25, NOW + 1800, 1, 2.55f, 2.3f},
        {"bonus lost", 0, TARGETS, 50, 0, 25, NOW + 1800, 0, 2.55f, 2.3f},
        {"the last target", NOW + 600, R"({"cells": [15, 20], "links": [[9, 4], [9, 3]]})", 50, 200,
         TreatManager::kNoTarget, 0, 1, 2.8f, 2.8f},
    };
    for (const auto& c : kinds)
        for (bool art : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (art ? ", with art" : ", without art"));
            fresh();
            open(art, 15, 10, 15, c.endTime, c.targets);
            frames(2);
            const int diamonds = core()->primaryCurrency;
            const int coins = core()->secondaryCurrency;
            int saleEvents = 0;
            // The counter hangs on a node of its own in the scene, so it still hears the event
            // that comes with the form's close.
            qz::UIBase* probe = qz::UIBase::create();
            scene->addChild(probe);
            ui()->registerUIRefreshFunctionWithName(UIFormTreat::SALE_PRODUCTS_EVENT, probe, [&] { ++saleEvents; });
            const int from = frameNow();
            tap(form, "bt3");
            EXPECT_FALSE(form->isTouchEnable());
            // No frame has run since the tap, so payment, next target and stored level must not
            // wait for the animations.
            EXPECT_EQ(core()->primaryCurrency - diamonds, c.diamonds);
            EXPECT_EQ(core()->secondaryCurrency - coins, c.coins);
            EXPECT_EQ(treat()->getNowTreatLevel(), c.next);
            EXPECT_EQ(eng::SettingsStore::getInstance()->getIntegerForKey(TreatManager::kLevelKey, 0), c.next);
            // Holds for the lost kind too: the claim clears the loss together with the target it
            // belonged to.
            EXPECT_FALSE(treat()->isBonusLost());
            EXPECT_TRUE(form->isBonusAvailable());
            EXPECT_EQ(treat()->getLimitTimmer(), c.newEnd ? c.newEnd : c.endTime);
            if (c.next != TreatManager::kNoTarget) {
                EXPECT_EQ(treat()->getStartLevel(), 15);
                EXPECT_FLOAT_EQ(barPercent(), 0.0f);
                EXPECT_EQ(textOf(form, "tb1"), "Level: 15/25");
            }
            if (art) {
                EXPECT_EQ(animationOf(form->getPuppy(1)), c.bonusFlights ? "dead_02" : "dead_03");
            }
            frames(1);
            EXPECT_EQ(saleEvents, 1);

            // Taken while the form is open; the weak watcher can later tell whether the form was
            // freed without touching it.
            qz::UIBase* root = ui()->getPopUpStack().empty() ? nullptr : ui()->getPopUpStack().back();
            const qz::SelfWatcherRef alive = root ? root->getSelfWatcher() : qz::SelfWatcherRef();
            size_t mostFlying = 0;
            int unlocked = -1;
            for (int f = 0; f < 300 && unlocked < 0; ++f) {
                frames(1);
                // Comes before any use of form, which must not be read once the form has closed.
                if (!isOpen(FORM)) {
                    unlocked = frameNow();
                    break;
                }
                // The most icons seen at once is what counts: 2 with the bonus kept, 1 with it
                // lost, 0 without art.
                mostFlying = std::max(mostFlying, flyingIcons());
                if (form->isTouchEnable()) unlocked = frameNow();
            }
            EXPECT_TRUE(atSeconds(unlocked, from, art ? c.unlockArt : c.unlockNone, 3.0f));
            EXPECT_EQ(mostFlying, art ? 1 + c.bonusFlights : 0u) << "the level reward and the kept bonus fly";
            if (c.next == TreatManager::kNoTarget) {
                EXPECT_FALSE(isOpen(FORM));
                // The default is true, so this passes only if false was really stored.
                EXPECT_FALSE(eng::SettingsStore::getInstance()->getBoolForKey(TreatManager::kOpenKey, true));
                frames(2);
                EXPECT_TRUE(alive.expired()) << "the form is gone";
                EXPECT_EQ(saleEvents, 2) << "the claim and the close";
                continue;
            }
            EXPECT_TRUE(shown(form, "bt2"));
            EXPECT_TRUE(element(form, "bt2")->getEnableUserTouch());
            EXPECT_TRUE(shown(form, "or12"));
            EXPECT_EQ(shownText("tb6"), "x30min");
            EXPECT_EQ(shownText("tb7"), "x3");
            EXPECT_FALSE(shown(form, "bt3"));
            if (art) {
                EXPECT_NE(form->getPuppy(0)->getSlotChild(UIFormTreat::ICON_SLOT), nullptr);
            }
        }
}

TEST_F(TreatFormTest, ATargetWithOneRewardPaysOnlyIt) {
    open(false, 12, 10, 12, NOW + 600);
    // Cleared after the form has opened, so only lines from the claim onwards are counted.
    eng::Log::clear();
    const int coins = core()->secondaryCurrency;
    tap(form, "bt3");
    EXPECT_EQ(UserManager::getInstance()->getUserPropNumber(5), 2);
    // The countdown still runs here, but target 12 has no bonus to pay, so the coins stay as they
    // were.
    EXPECT_EQ(core()->secondaryCurrency, coins);
    EXPECT_EQ(treat()->getNowTreatLevel(), 15);
    EXPECT_LE(logLinesWith("has no reward"), 1u) << "logged once";
    frames(200);
    EXPECT_TRUE(form->isTouchEnable());
}

}  // namespace
}  // namespace m3test
