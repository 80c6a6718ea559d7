/*
 * Tests the free life form through its buttons and the refresh event that closes it. Each test
 * opens the form on a LivesStage, acts on it, lets frames pass and then reads scene requests,
 * calls to Java or the open forms.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/worldmap/LivesStage.h"
#include "worldmap/UIFormFreeLife.h"

namespace m3test {
namespace {

using zub::UIFormFreeLife;

class FreeLifeFormTest : public LivesStage {};

TEST_F(FreeLifeFormTest, DismissingEmptiesTheExitDelegateAndInModeOneLeavesForTheMap) {
    // In mode 0 nothing is requested and the button stays usable; in the map mode one scene
    // request goes out and the button stops taking touches.
    const struct {
        int mode;
        std::vector<std::pair<int, bool>> requests;
        bool touchAfter;
    } cases[] = {{0, {}, true}, {UIFormFreeLife::MODE_TO_MAP, {{3, true}}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        fresh();
        UIFormFreeLife* form = open<UIFormFreeLife>(FREE_LIFE_FORM);
        ASSERT_NE(form, nullptr);
        form->setMode(c.mode);
        int delegated = 0;
        form->exitDelegate += [&delegated](qz::UIBase*) { ++delegated; };
        tap(form, "bt1");
        frames(30);
        EXPECT_TRUE(isOpen(FREE_LIFE_FORM)) << "dismissing does not close it";
        EXPECT_EQ(sceneRequests(), c.requests);
        EXPECT_EQ(element(form, "bt1")->getEnableUserTouch(), c.touchAfter);
        // The delegate is counted only after the form has been taken down as well, so a late call
        // from the removal would show.
        ui()->removePopUpFormByName(FREE_LIFE_FORM);
        frames(2);
        EXPECT_EQ(delegated, 0);
    }
}

TEST_F(FreeLifeFormTest, TheVideoButtonPostsTheFreeVideoRequest) {
    UIFormFreeLife* form = open<UIFormFreeLife>(FREE_LIFE_FORM);
    ASSERT_NE(form, nullptr);
    tap(form, "bt2");
    frames(3);
    EXPECT_EQ(javaCalls("showRewardAd"), std::vector<std::string>{"showRewardAd(freevideo,5)"});
}

TEST_F(FreeLifeFormTest, RefreshFreeLifeClosesTheOpenFormAndLaterOnesDoNothing) {
    ASSERT_NE(open<UIFormFreeLife>(FREE_LIFE_FORM), nullptr);
    ui()->callUIRefreshFunctionsWithName(UIFormFreeLife::CLOSE_EVENT, true);
    frames(30);
    EXPECT_FALSE(isOpen(FREE_LIFE_FORM));
    // No form is left to receive this second event, and it must not bring one up.
    ui()->callUIRefreshFunctionsWithName(UIFormFreeLife::CLOSE_EVENT, true);
    frames(2);
    EXPECT_FALSE(ui()->isPopUpFormExit());
}

}  // namespace
}  // namespace m3test
