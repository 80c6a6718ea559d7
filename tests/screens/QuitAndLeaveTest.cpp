/*
 * Taps "bt2" on the quit form and on the fail form of a lost level and checks how the player gets
 * to the world map. Each table row sets lives, tutorial and layouts on a fresh stage, opens one
 * form and taps it twice. The scene request must then come once, either directly or after the
 * lose-life pop-up is removed. Quitting also has to upload its statistics once, while leaving must
 * not run the retry callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/screens/LostLevelStage.h"

namespace m3test {
namespace {

using zub::UIFormExitTip;
using zub::UIFormFail;

class QuitAndLeaveTest : public LostLevelStage {};

// Quitting and leaving a lost level end on the world map: straight, or once "lose_life2" has
// left the stage. Whether lives were unlimited is read when the form is built; a "lose_life2"
// that cannot open sends the player straight on instead of leaving them in the level.
TEST_F(QuitAndLeaveTest, TheRouteToTheMapFollowsLivesTutorialAndTheLoseLifePopUp) {
    enum Route { STRAIGHT, THROUGH };
    const struct {
        const char* name;
        const char* form;
        bool unlimited, endsMeanwhile, tutorialDone, loseLifeLayout;
        Route route;
    } cases[] = {
        {"quit with unlimited lives", EXIT_TIP, true, false, true, true, STRAIGHT},
        {"quit as the window ends meanwhile", EXIT_TIP, true, true, true, true, STRAIGHT},
        {"quit counting lives", EXIT_TIP, false, false, true, true, THROUGH},
        {"quit without a lose_life2", EXIT_TIP, false, false, true, false, STRAIGHT},
        {"leave before the first map's tutorial", FAIL, false, false, false, true, STRAIGHT},
        {"leave as the window ends meanwhile", FAIL, true, true, true, true, STRAIGHT},
        {"leave counting lives", FAIL, false, false, true, true, THROUGH},
        {"leave without a lose_life2", FAIL, false, false, true, false, STRAIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the state for each row; with false there is no "lose_life2" that could open.
        fresh(c.loseLifeLayout);
        const bool quitting = std::string(c.form) == EXIT_TIP;
        UserManager::getInstance()->getUserRef()->isFirstMapTeachingComplete = c.tutorialDone;
        if (c.unlimited) openUnlimited(600);
        GameData::getInstance()->seconds = 40;
        qz::UIBase* form = nullptr;
        int retried = 0;
        if (quitting) {
            form = open<UIFormExitTip>(c.form);
        } else {
            auto* failed = open<UIFormFail>(c.form);
            if (failed) failed->onFailFormExit([&retried] { ++retried; });
            form = failed;
        }
        ASSERT_NE(form, nullptr);
        if (quitting) {
            EXPECT_EQ(element(form, "tb1")->isVisible(), !c.unlimited);
            EXPECT_EQ(element(form, "or6")->isVisible(), c.unlimited);
        }
        // The window was opened with 600 before the form was built, and 601 lies past its end. The
        // route stays straight all the same, because the form keeps what it read while being
        // built.
        if (c.endsMeanwhile) endUnlimited(601);
        const int leftBefore = DcUtil::levelInfo.leftCount;

        tap(form, "bt2");
        tap(form, "bt2");
        frames(30);
        if (c.route == THROUGH) {
            EXPECT_TRUE(isOpen(LOSE_LIFE));
            EXPECT_TRUE(sceneRequests().empty()) << "the map waits for lose_life2";
            ui()->removePopUpFormByName(LOSE_LIFE);
            frames(2);
        } else {
            EXPECT_FALSE(isOpen(LOSE_LIFE));
        }
        EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{3, true}})) << "once, however often tapped";
        if (quitting) {
            EXPECT_FALSE(isOpen(c.form));
            EXPECT_EQ(DcUtil::levelInfo.leftCount, leftBefore + 1) << "uploaded once";
            EXPECT_EQ(DcUtil::levelInfo.result, LevelInfo::LEFT);
            EXPECT_EQ(DcUtil::levelInfo.endSecond, 40);
        } else {
            // With the tutorial undone or lives unlimited, the form asks for the map and stays
            // open. The row without a "lose_life2" meets neither condition, so its form has closed
            // although the pop-up never came.
            const bool stays = !c.tutorialDone || c.unlimited;
            EXPECT_EQ(isOpen(c.form), stays) << "only the lose_life2 path closes the form first";
            // Removing the form gives a retry callback that was kept by mistake its chance to run
            // before the count is checked.
            ui()->removePopUpFormByName(c.form);
            frames(2);
            EXPECT_EQ(retried, 0) << "leaving drops the retry path";
        }
    }
}

}  // namespace
}  // namespace m3test
