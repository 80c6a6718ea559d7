/*
 * Drives the booster tiles offered before a level and checks what a choice writes to the game
 * data, how tiles lock and unlock, where the panel places them, and which icons the form builds
 * from the selection. Panel tests go through panelFor(), pick a tile, tap a named control with
 * touch(), then compare the tile's parts with the shared selection and reserved coins. Loops call
 * fresh() between cases because that state outlives a panel. Player level and owned boosters are
 * set before the panel is created, and frame counts stand for time at 60 per second.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "player/RDPrevPropData.h"
#include "screens/PrevPropItem.h"
#include "screens/PrevPropItemPanel.h"
#include "screens/UIFormPrevProp.h"
#include "tests/app/OfferStage.h"
#include "zubCore/component/animation/Spine.h"

namespace m3test {
namespace {

using zub::PrevPropItem;
using zub::PrevPropItemPanel;

class PrevPropTest : public OfferStage {
protected:
    // The mode's tiles on stage for a player at that top level.
    PrevPropItemPanel* panelFor(int topLevel, const std::string& mode = "classic", bool withArt = true) {
        // The stage, the broken skeleton, the form's parts and the top level are all in place
        // before create(), since the tiles take their locked state and art from them.
        stageOffers(withArt);
        if (!withArt) breakSkeleton(PrevPropItem::LOCK_SKELETON);
        // "or41" is the hint about missing coins, "or42" the hint on a locked tile and "or38" the
        // check mark.
        buildHidden(PrevPropItem::FORM, {"or41", "or42", "or38"});
        UserManager::getInstance()->setTopLevelId(topLevel);
        PrevPropItemPanel* panel = PrevPropItemPanel::create(mode);
        if (!panel) return nullptr;
        panel->setPosition(eng::Vec2(360, 640));
        scene->addChild(panel);
        frames(2);
        return panel;
    }
    static PrevPropItem* tile(PrevPropItemPanel* panel, int type) {
        // Returns null when the mode has no tile of that type, so callers assert on the result
        // first.
        for (PrevPropItem* item : panel->getItems())
            if (item->getProp()->propId == type) return item;
        return nullptr;
    }
    static bool visible(PrevPropItem* item, const char* name) { return element(item->getControl(), name)->isVisible(); }
    void touch(PrevPropItem* item, const char* name) {
        tap(item->getControl(), name);
        // This extra frame counts towards the waits in the timing tests.
        frames(1);
    }
    // Booster type to count. An entry with count 0 is not a chosen booster, as the form test
    // shows.
    static std::map<int, int> selection() { return game()->prevProps; }
};

// The toggle pays from the coins not already set aside; an owned booster sets nothing aside.
TEST_F(PrevPropTest, ChoosingABoosterWritesTheSelectionAndTheReservedCoins) {
    // A booster costs 30. With 100 coins and 80 reserved only 20 are free, so the choice is
    // refused; with 60 reserved 40 are free, and the reserve rises to 90. Choosing 10021 writes
    // 10023 too but reserves 30 once.
    const struct {
        const char* name;
        int coins, reserved;
        int type;
        int owned;  // of the tile's item
        bool preselect;
        std::map<int, int> selection;
        int reservedAfter;
        bool coinsHint;
        bool check;
    } cases[] = {
        {"too few free coins", 100, 80, 10020, 0, false, {}, 80, true, false},
        {"enough free coins", 100, 60, 10020, 0, false, {{10020, 1}}, 90, false, true},
        {"owned, with no coins", 0, 0, 10020, 2, false, {{10020, 1}}, 0, false, true},
        {"deselecting an unowned one", 100, 0, 10020, 0, true, {}, 0, false, false},
        {"deselecting an owned one", 100, 0, 10020, 1, true, {}, 0, false, false},
        {"10021 counts 10023 too", 100, 0, 10021, 0, false, {{10021, 1}, {10023, 1}}, 30, false, true},
        {"and drops both", 100, 0, 10021, 0, true, {}, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        core()->secondaryCurrency = c.coins;
        // The player's stock uses other ids than the tiles: stock 2 belongs to 10020.
        if (c.owned) UserManager::getInstance()->addUserProp({c.type == 10020 ? 2 : 5, c.owned});
        PrevPropItemPanel* panel = panelFor(6);
        ASSERT_NE(panel, nullptr);
        PrevPropItem* item = tile(panel, c.type);
        ASSERT_NE(item, nullptr);
        // Written after the panel is built, right before the touches, so the toggle starts from
        // exactly the row's number.
        game()->reservedSecondaryCurrency = c.reserved;
        if (c.preselect) {
            // Preselecting with a real tap lets the reserve move as in play: for the unowned
            // booster it goes from 0 to 30, and the second tap has to bring it back to 0.
            touch(item, "or28");
            ASSERT_TRUE(item->isSelected());
        }
        touch(item, "or28");
        EXPECT_EQ(selection(), c.selection);
        EXPECT_EQ(game()->reservedSecondaryCurrency, c.reservedAfter);
        EXPECT_EQ(visible(item, "or41"), c.coinsHint);
        EXPECT_EQ(visible(item, "or38"), c.check);
        EXPECT_EQ(item->isSelected(), c.check);
        EXPECT_EQ(core()->secondaryCurrency, c.coins) << "nothing is paid before the level";
    }
}

// Chosen tiles show neither count nor price; the others show what the player owns, else the price.
TEST_F(PrevPropTest, ATileShowsTheOwnedCountOrElseThePrice) {
    // Four of stock 2 make 10020 an owned tile, while 10021 has no stock and falls back to its
    // price.
    UserManager::getInstance()->addUserProp({2, 4});
    PrevPropItemPanel* panel = panelFor(6);
    ASSERT_NE(panel, nullptr);
    PrevPropItem* owned = tile(panel, 10020);
    PrevPropItem* priced = tile(panel, 10021);
    // "or24" carries the owned count in "tb2" and "or25" the price in "tb3"; an unchosen tile
    // shows just one of them.
    EXPECT_TRUE(visible(owned, "or24"));
    EXPECT_FALSE(visible(owned, "or25"));
    EXPECT_EQ(textOf(owned->getControl(), "tb2"), "4");
    EXPECT_FALSE(visible(priced, "or24"));
    EXPECT_TRUE(visible(priced, "or25"));
    EXPECT_EQ(textOf(priced->getControl(), "tb3"), "30");
    touch(priced, "or28");
    EXPECT_FALSE(visible(priced, "or24"));
    EXPECT_FALSE(visible(priced, "or25"));
}

TEST_F(PrevPropTest, TilesAreLockedUpToLevelFiveAndUnlockIntoSelectableTiles) {
    // The two levels on either side of the limit: 5 is still locked, 6 is open.
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        fresh();
        PrevPropItemPanel* panel = panelFor(level);
        ASSERT_NE(panel, nullptr);
        const bool locked = level <= 5;
        for (PrevPropItem* item : panel->getItems()) {
            EXPECT_EQ(visible(item, "or16"), locked);
            EXPECT_EQ(visible(item, "or35"), !locked);
            EXPECT_EQ(visible(item, "or28"), !locked);
            // A locked tile has its toggle both hidden and closed to touch; the lock takes touches
            // through "bt3" instead.
            EXPECT_EQ(element(item->getControl(), "or28")->getEnableUserTouch(), !locked);
        }
    }
    // The unlock, with the lock's skeleton and without it, leaves a tile that can be chosen.
    for (bool withArt : {true, false}) {
        SCOPED_TRACE(withArt ? "unlock with art" : "unlock without art");
        fresh();
        PrevPropItemPanel* panel = panelFor(5, "classic", withArt);
        ASSERT_NE(panel, nullptr);
        // The top level stays at 5, so it is this call and not the player's progress that opens
        // the tiles.
        panel->showUnLock();
        PrevPropItem* first = panel->getItems()[0];
        PrevPropItem* last = panel->getItems()[2];
        // Tiles start at 0, 0.3 and 0.6 s. After 20 frames (0.33 s) the first is done and the last
        // has not begun. Without the skeleton there is no animation to wait for, so 2 frames
        // suffice.
        frames(withArt ? 20 : 2);
        EXPECT_FALSE(visible(first, "or16"));
        EXPECT_TRUE(visible(last, "or16")) << "the tiles unlock 0.3 s apart";
        // Brings the total to 60 or 42 frames, both past the last tile's start at 0.6 s (frame
        // 36).
        frames(40);
        EXPECT_FALSE(visible(last, "or16"));
        // The sound comes once per tile and only together with the lock's animation.
        EXPECT_EQ(soundsOf(PrevPropItem::UNLOCK_SOUND), withArt ? 3u : 0u);
        touch(first, "or28");
        EXPECT_TRUE(first->isSelected());
        EXPECT_EQ(selection(), (std::map<int, int>{{10020, 1}}));
    }
}

TEST_F(PrevPropTest, TouchingALockedTileTwiceWithinThreeSecondsFlashesTheHintOnce) {
    PrevPropItemPanel* panel = panelFor(5);
    ASSERT_NE(panel, nullptr);
    PrevPropItem* item = panel->getItems()[0];
    touch(item, "bt3");
    EXPECT_TRUE(visible(item, "or42"));
    frames(60);
    touch(item, "bt3");
    // About 187 frames (3.1 s) have passed since the first touch, but only 126 (2.1 s) since the
    // second. A hint restarted by the second touch would still be visible.
    frames(125);
    EXPECT_FALSE(visible(item, "or42")) << "the second touch did not start it again";
    touch(item, "bt3");
    EXPECT_TRUE(visible(item, "or42")) << "once it has gone it flashes again";
}

TEST_F(PrevPropTest, ThePanelCentresItsTilesAndFindsThemByType) {
    PrevPropItemPanel* panel = panelFor(6);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getItems().size(), 3u);
    // Neighbours are 110 apart, the tile width of 100 plus a gap of 10. The middle tile sits at
    // 3.33, not at 0.
    const float xs[] = {-320.0f / 3, 10.0f / 3, 340.0f / 3};
    for (size_t i = 0; i < 3; ++i) {
        // Thirds have no exact float value, hence the tolerance; y is an exact 0.
        EXPECT_NEAR(panel->getItems()[i]->getPosition().x, xs[i], 0.01f);
        EXPECT_EQ(panel->getItems()[i]->getPosition().y, 0.0f);
    }
    EXPECT_EQ(panel->getItems()[0]->getContentSize().width, 100.0f);
    const eng::Vec2 second = panel->getTouchPropItemPos(10021);
    EXPECT_EQ(second, panel->getItems()[1]->convertToWorldSpace(eng::Vec2(0, 0)));
    // An unknown type yields the zero position and no error, so a caller cannot tell it from a
    // tile really standing there.
    EXPECT_EQ(panel->getTouchPropItemPos(10099), eng::Vec2(0, 0));
    panel->setAllTouchEnable(false);
    for (PrevPropItem* item : panel->getItems()) EXPECT_FALSE(element(item->getControl(), "or28")->getEnableUserTouch());
    // Locks tiles even for a player whose level had opened them.
    panel->addLock();
    for (PrevPropItem* item : panel->getItems()) EXPECT_TRUE(visible(item, "or16"));

    fresh();
    PrevPropItemPanel* lonely = panelFor(6, "lonely");
    ASSERT_NE(lonely, nullptr);
    ASSERT_EQ(lonely->getItems().size(), 1u);
    // A single tile lands exactly on the panel's origin.
    EXPECT_EQ(lonely->getItems()[0]->getPosition().x, 0.0f);
    fresh();
    PrevPropItemPanel* empty = panelFor(6, "no such mode");
    // An unknown mode still gives a valid panel, just without tiles, so null is not the sign of an
    // empty mode.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getItems().empty());
}

// One icon per chosen type, side by side and centred; 10023 shows 10021's picture.
TEST_F(PrevPropTest, ThePreLevelFormShowsOneIconPerChosenType) {
    stageOffers();
    // 10023 gets a picture of its own as well, so using 10021's is a deliberate choice and not a
    // fallback for a missing frame.
    for (const char* frame : {"img/item_10020.png", "img/item_10021.png", "img/item_10023.png"}) addFrame(frame);
    // Count 2 still makes one icon and count 0 makes none, which leaves two icons from three
    // entries.
    game()->prevProps = {{10021, 2}, {10022, 0}, {10023, 1}};
    zub::UIFormPrevProp::registerForm();
    auto* form = openAs<zub::UIFormPrevProp>(zub::UIFormPrevProp::FORM);
    ASSERT_NE(form, nullptr);
    std::vector<eng::Sprite*> icons;
    for (eng::Node* child : element(form, "tb1")->getChildren())
        if (auto* icon = dynamic_cast<eng::Sprite*>(child)) icons.push_back(icon);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->getPosition(), eng::Vec2(-4, 0));
    EXPECT_EQ(icons[1]->getPosition(), eng::Vec2(4, 0));
    // This local hides the fixture's frames() helper for the rest of the test, so no frames can be
    // stepped by that name below.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (eng::Sprite* icon : icons) {
        EXPECT_EQ(icon->getTexture(), frames->getSpriteFrameByName("img/item_10021.png")->getTexture());
        ASSERT_EQ(icon->getChildren().size(), 1u);
        auto* glow = dynamic_cast<qz::Spine*>(icon->getChildren().front());
        ASSERT_NE(glow, nullptr);
        // A negative order draws the glow behind the icon it is a child of.
        EXPECT_EQ(glow->getLocalZOrder(), -1);
        EXPECT_EQ(glow->getCurrentAnimationName(), "beforeitem");
        EXPECT_EQ(glow->getPosition(), eng::Vec2(4, 4));
    }
}

}  // namespace
}  // namespace m3test
