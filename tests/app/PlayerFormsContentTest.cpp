/*
 * Holds the bundled layouts and skeleton against what the player's forms ask of them, then walks
 * the real way from the map to the avatar picker. The table test reads the layout data without
 * opening a form, so a renamed, retyped or missing element fails here under its form's name. The
 * last test goes through the interface itself, with taps and frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RuntimeConfigManager.h"
#include "tests/app/AppStage.h"
#include "zubCore/component/animation/Spine.h"

namespace {

class PlayerFormsContent : public m3test::AppStage {};

// Every element the player's forms look up, of the kind they take, in the bundled layouts; the
// templates built by name are built on request only, so none stands in the form twice.
TEST_F(PlayerFormsContent, TheBundledLayoutsHoldWhatTheFormsUse) {
    ASSERT_TRUE(load(10));
    const struct {
        const char* form;
        std::vector<std::pair<const char*, int>> elements;  // name, control type
        std::vector<const char*> onRequest;
    } cases[] = {
        {"infor",
         {{"tb1", 13}, {"tb2", 2}, {"tb3", 2}, {"tb4", 8}, {"tb6", 2}, {"or4", 1}, {"or5", 0}, {"or6", 0}, {"bt1", 5},
          {"bt2", 5}, {"bt3", 1}, {"bt4", 1}, {"bt6", 1}, {"bt7", 1}},
         {}},
        {"fb_tips1", {{"bt1", 1}, {"bt2", 1}}, {}},
        {"avatar", {{"tb1", 8}, {"tb2", 15}, {"or2", 0}, {"bt2", 1}, {"or3", 0}}, {"tb2", "or2"}},
        {"skins_book", {{"bt1", 1}, {"tb1", 8}, {"or10", 0}, {"tb2", 2}, {"or9", 15}, {"or7", 0}, {"bt2", 1}},
         {"or10", "or9", "or7"}},
        {"skin_intro",
         {{"bt1", 1}, {"bt3", 1}, {"bt4", 1}, {"or4", 8}, {"or7", 0}, {"or8", 0}, {"tb1", 2}, {"tb2", 2}, {"tb3", 2},
          {"tb4", 2}, {"or13", 0}, {"or14", 0}, {"tb5", 4}, {"tb6", 2}, {"or11", 0}},
         {"or7"}},
        {"skins_un", {{"tb1", 0}}, {}},
        {"item_use", {{"tb1", 2}, {"tb2", 2}, {"bt1", 1}, {"bt2", 1}, {"or1", 22}, {"or5", 0}}, {}},
    };
    const qz::UILayoutData& layouts = ui()->getLayoutData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const qz::UIFormLayout* layout = layouts.form(c.form);
        ASSERT_NE(layout, nullptr);
        for (const auto& [name, type] : c.elements) {
            const int at = layouts.findElement(*layout, name);
            // A missing name gives a negative index, which the cast to size_t below would turn
            // into a huge subscript, so the test stops here first.
            ASSERT_GE(at, 0) << name;
            EXPECT_EQ(static_cast<int>(layout->elements[static_cast<size_t>(at)].data.type), type) << name;
        }
        // These lookups go unchecked because each name listed as on request also stands in the
        // same row's elements, where the loop above has proved it present. Keep that so when
        // adding a row.
        for (const char* name : c.onRequest)
            EXPECT_TRUE(layout->elements[static_cast<size_t>(layouts.findElement(*layout, name))].onRequest) << name;
    }
}

TEST_F(PlayerFormsContent, TheSkinsSkeletonStandsInEveryBundledSkin) {
    ASSERT_TRUE(load(10));
    qz::Spine* skins = qz::Spine::create("skins");
    ASSERT_NE(skins, nullptr);
    EXPECT_NE(skins->findAnimation("stand_01"), nullptr);
    for (const char* skin : {"skin_1", "skin_2", "skin_3"}) EXPECT_TRUE(skins->setSkin(skin)) << skin;
}

// A new player finds the information form on the map and the avatar picker in it.
TEST_F(PlayerFormsContent, TheMapOpensTheInformationFormAndItTheAvatarPicker) {
    ASSERT_TRUE(load());
    enter(zub::RuntimeConfigManager::WORLD_MAP);
    // Whatever pop-ups stand over the map go first, one per frame, because the pop-up list is
    // compared exactly below.
    while (!popUps().empty()) {
        ui()->removePopUpForm();
        frames(1);
    }
    frames(1);
    tap(ui()->getFormByName("map", 0), "bt9");
    frames(1);
    ASSERT_EQ(popUps(), std::vector<std::string>{"infor"});
    tap(ui()->getTopPopUpForm(), "or4");
    frames(1);
    // The picker opens on top of the information form and does not replace it, so both names are
    // expected, the lower one first.
    EXPECT_EQ(popUps(), (std::vector<std::string>{"infor", "avatar"}));
}

}  // namespace
