/*
 * Runs the loading bar by frames and checks its visibility, its percentage and how often it
 * reports a finished fill. A fill needs setEnabled(true) before setProgressBarEnable(true);
 * switching the latter off hides and empties the bar without a report.
 */
#include <gtest/gtest.h>

#include "screens/MultiProgressTimer.h"
#include "tests/worldmap/LivesStage.h"
#include "worldmap/LoadingBar.h"

namespace m3test {
namespace {

using zub::LoadingBar;

class LoadingBarTest : public LivesStage {};

TEST_F(LoadingBarTest, AnEnabledBarFillsInASecondAndReportsUnlessStopped) {
    const struct {
        const char* name;
        bool enabled;
        int stopAfter;  // frames; -1 runs on
        bool visible;
        float percentage;
        int finishes;
    } cases[] = {
        {"a whole fill", true, -1, true, 100.0f, 1},
        {"not enabled", false, -1, false, 0.0f, 0},
        {"stopped midway", true, 30, false, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadingBar* bar = LoadingBar::create();
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
        EXPECT_FALSE(bar->isVisible()) << "hidden until a fill";
        ASSERT_NE(bar->getControl(), nullptr);
        EXPECT_EQ(bar->getBar()->getParent(), element(bar->getControl(), "tb2"));
        int finishes = 0;
        bar->setFinishCallback([&finishes] { ++finishes; });
        bar->setEnabled(c.enabled);
        bar->setProgressBarEnable(true);
        if (c.stopAfter >= 0) {
            // Thirty frames are part of a fill. The percentage is checked above zero first, so the
            // 0 expected later must come from the stop.
            frames(c.stopAfter);
            EXPECT_GT(bar->getBar()->getPercentage(), 0.0f);
            bar->setProgressBarEnable(false);
        }
        // Outlasts a whole fill, so a report that was still to come would have arrived.
        frames(90);
        EXPECT_EQ(bar->isVisible(), c.visible);
        EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), c.percentage);
        EXPECT_EQ(finishes, c.finishes);
        // The callback refers to this row's `finishes`, so the bar leaves the scene before that
        // variable ends.
        bar->removeFromParent();
    }
}

TEST_F(LoadingBarTest, EveryCompletedFillReportsAndARestartDropsTheFillUnderWay) {
    LoadingBar* bar = LoadingBar::create();
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    int finishes = 0;
    bar->setFinishCallback([&finishes] { ++finishes; });
    bar->setEnabled(true);
    bar->setProgressBarEnable(true);
    frames(30);
    // Restarts midway. If the first fill went on as well, the 90 frames would bring two reports.
    bar->setProgressBarEnable(true);
    frames(90);
    EXPECT_EQ(finishes, 1);
    // The callback is set once and still serves the next fill.
    bar->setProgressBarEnable(true);
    frames(90);
    EXPECT_EQ(finishes, 2);
}

}  // namespace
}  // namespace m3test
