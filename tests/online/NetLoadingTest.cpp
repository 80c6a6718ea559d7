/*
 * Checks the two ways the waiting form is left: its button, which withdraws the bound request tag,
 * and the end of its animation, which runs a registered callback and closes the form. Both begin
 * with popUp(), which gives null when the form isn't in the loaded list.
 */
#include <gtest/gtest.h>

#include "online/Http.h"
#include "online/UIFormCross.h"
#include "online/UIFormNetLoading.h"
#include "tests/online/OnlineFixture.h"

namespace {

using zub::UIFormNetLoading;

class NetLoadingTest : public m3test::OnlineTest {};

TEST_F(NetLoadingTest, ItsButtonWithdrawsTheBoundTag) {
    Http::_tags.insert("pullUserData");
    UIFormNetLoading* form = UIFormNetLoading::popUp();
    ASSERT_NE(form, nullptr);
    form->initWithTag("pullUserData");
    frames(70);  // the pop-up's entrance
    // Opening and binding the form must leave the tag alone, so that its absence after the tap is
    // the button's doing.
    ASSERT_EQ(Http::_tags.count("pullUserData"), 1u);
    tapButton();
    EXPECT_FALSE(Http::hasTag("pullUserData"));
}

TEST_F(NetLoadingTest, OnlyTheLastCallbackRunsOnceWhenTheAnimationEnds) {
    UIFormNetLoading* form = UIFormNetLoading::popUp();
    ASSERT_NE(form, nullptr);
    int first = 0, second = 0;
    // A second registration replaces the first instead of adding to it, so first stays at 0.
    form->registerTickEndCallBack([&] { ++first; });
    form->registerTickEndCallBack([&] { ++second; });
    // The skeleton lasts one second, about 60 frames: at 30 it is still playing, at 120 it has
    // ended once.
    frames(30);
    EXPECT_EQ(second, 0) << "not before the animation ends";
    EXPECT_TRUE(ui()->isPopUpFormExit(UIFormNetLoading::FORM_NAME));
    frames(90);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(ui()->isPopUpFormExit(UIFormNetLoading::FORM_NAME));
}

TEST_F(NetLoadingTest, WithoutItsAnimationTheCallbackStillRunsAndTheFormCloses) {
    // Reloads the forms without "or3", so there is no animation end to wait for. The callback must
    // still be deferred to a later frame, which gives the code that registers it time to finish
    // first.
    loadForms(false);
    UIFormNetLoading* form = UIFormNetLoading::popUp();
    ASSERT_NE(form, nullptr);
    int runs = 0;
    form->registerTickEndCallBack([&] { ++runs; });
    EXPECT_EQ(runs, 0) << "next frame, not at once";
    frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ui()->isPopUpFormExit(UIFormNetLoading::FORM_NAME));
}

TEST_F(NetLoadingTest, AnAbsentFormAnswersNull) {
    // SetUp has registered both form classes, but neither name is in this list. Registration alone
    // doesn't make a form available.
    fwtest::writeText(dir + "UI/forms.json", R"({"designSize": [720, 1280], "forms": ["probe"]})");
    ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
    EXPECT_EQ(UIFormNetLoading::popUp(), nullptr);
    EXPECT_EQ(zub::UIFormCross::popUp(), nullptr);
}

}  // namespace
