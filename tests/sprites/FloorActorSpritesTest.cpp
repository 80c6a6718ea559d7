/*
 * Builds small boards from text, takes floor sprites out of the board view, activates them and
 * steps frames to see what they draw and report. Each request's callback values are collected in
 * order, which separates what completes at once from what waits for an animation or a move. Where
 * a skeleton is used, it is installed before the board is built. The flip floor tests share a
 * fixture holding the stage, the floor and the piece in its cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemActionType.h"
#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "sprites/TileFlipFloor.h"
#include "sprites/TileLift.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/BoardStage.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using m3test::BoardStage;
using spritetest::currentAnimation;

BoardStage::Options drawn() {
    BoardStage::Options options = BoardStage::onStage(false);
    options.drawing = true;
    return options;
}

class FloorActorSprites : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Records the callback's second argument in order of arrival. The vector is held by pointer,
    // so it must live until the last frame that can still complete the request.
    TileSprite::Animation counted(std::vector<int>* values) {
        return TileSprite::Animation().setCallback([values](int, int value) { values->push_back(value); });
    }
};

// ---- dye floor ----

TEST_F(FloorActorSprites, ADyeFloorWithoutSkeletonReportsTheNewColourOnce) {
    BoardStage stage("1[dye3] 2\n", drawn());
    TileSprite* floor = stage.view->getTileSprite(IntCoord{0, 0, 0}, 7);
    ASSERT_NE(nullptr, floor);
    EXPECT_EQ(3, floor->getColor());
    std::vector<int> values;
    floor->active(counted(&values).setCoord(IntCoord{0, 0, 0}).setLogic(stage.logic));
    // The 1 arrives inside active(), before a frame has run; the closing 0 comes within 14 frames.
    EXPECT_EQ(std::vector<int>{1}, values);
    BoardStage::frames(14);
    EXPECT_EQ((std::vector<int>{1, 0}), values);
}

TEST_F(FloorActorSprites, ADyeFloorSkeletonHoldsThePieceWhileItDyes) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("floor_dyed", spritetest::plain({"stand", "show1", "show2"}))));
    BoardStage stage("1[dye2] 2\n", drawn());
    const IntCoord at{0, 0, 0};
    TileSprite* floor = stage.view->getTileSprite(at, 7);
    ASSERT_NE(nullptr, floor);
    ASSERT_NE(nullptr, floor->getSpine());
    TileSprite* piece = stage.view->getTileSprite(at, TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    std::vector<int> values;
    floor->active(counted(&values).setCoord(at).setLogic(stage.logic));
    EXPECT_EQ("show1", currentAnimation(floor));
    // In the floor's slot, not the cell's.
    EXPECT_EQ(nullptr, stage.view->getTileSprite(at, TileLayer::Main));
    EXPECT_TRUE(values.empty());
    // Twenty frames outlast each animation: after show1 comes the 1 and show2 starts; after show2
    // comes the 0, with the same piece back in its cell.
    BoardStage::frames(20);
    EXPECT_EQ(std::vector<int>{1}, values);
    EXPECT_EQ("show2", currentAnimation(floor));
    BoardStage::frames(20);
    EXPECT_EQ((std::vector<int>{1, 0}), values);
    EXPECT_EQ(piece, stage.view->getTileSprite(at, TileLayer::Main));
    EXPECT_EQ("stand", currentAnimation(floor));
}

// ---- lift ----

TEST_F(FloorActorSprites, ALiftCarriesItsListedLayersAlongThePathAndLandsThemAtItsEnd) {
    BoardStage stage("1[lift,ice1,gold] 1 1\n1 1 1\n1 1 1\n", drawn());
    const IntCoord from{0, 0, 0}, to{2, 1, 0};
    GameBoardView* view = stage.view;
    auto* lift = dynamic_cast<TileLift*>(view->getTileSprite(from, TileLayer::Floor));
    ASSERT_NE(nullptr, lift);
    TileSprite* piece = view->getTileSprite(from, TileLayer::Main);
    TileSprite* ice = view->getTileSprite(from, TileLayer::Ice);
    TileSprite* gold = view->getTileSprite(from, TileLayer::GoldFloor);
    ASSERT_TRUE(piece && ice && gold);
    const eng::Vec2 start = lift->getPosition();

    // The request takes a raw pointer, so this owner has to outlast the frames of the ride.
    std::unique_ptr<GameBoardActionDataSet> record(
        GameBoardActionDataSet::create(GameItemActionType::Lift, GameBoardActionDataSet::NO_TIMEOUT, std::vector<IntCoord>{from, to}));
    // Each cell after the start: two steps down to row 2, then one right to column 1, so three
    // moves of about 12 frames.
    record->cells = {{1, 0, 0}, {2, 0, 0}, to};
    std::vector<int> values;
    lift->active(counted(&values).setAction(record.get()).setLogic(stage.logic));
    // The lift is carried last, after the listed layers it found.
    EXPECT_EQ((std::vector<TileSprite*>{piece, ice, lift}), lift->getTargets());

    // Down a row each 0.2 s: 70 lower on the screen (the moves start on the frame after).
    BoardStage::frames(13);
    EXPECT_NEAR(start.y - 70.0f, lift->getPosition().y, 0.5f);
    EXPECT_NEAR(start.x, piece->getPosition().x, 0.5f);
    BoardStage::frames(12);
    EXPECT_NEAR(start.y - 140.0f, ice->getPosition().y, 0.5f);
    EXPECT_TRUE(values.empty());
    // 25 + 13 = 38 frames: three moves of 12 and the frame before the first one starts, with one
    // to spare.
    BoardStage::frames(13);
    EXPECT_NEAR(start.x + 70.0f, lift->getPosition().x, 0.5f);
    ASSERT_EQ(std::vector<int>{0}, values);
    EXPECT_EQ(lift, view->getTileSprite(to, TileLayer::Floor));
    EXPECT_EQ(3, lift->getLocalZOrder());
    EXPECT_EQ(piece, view->getTileSprite(to, TileLayer::Main));
    EXPECT_EQ(ice, view->getTileSprite(to, TileLayer::Ice));
    // Gold floors do not ride.
    EXPECT_EQ(gold, view->getTileSprite(from, TileLayer::GoldFloor));
    EXPECT_EQ(nullptr, view->getTileSprite(from, TileLayer::Main));
    EXPECT_TRUE(lift->getTargets().empty());
}

// ---- flip floor ----

// The flip floor's skeleton: counts, faces and turns; the turns say when shown contents go and
// hidden ones come. With slot false the contents have no slot to ride in.
std::string flipSkeleton(bool slot) {
    std::vector<m3test::FixtureAnimation> animations =
        spritetest::plain({"stand_01", "stand_02", "tip_01", "tip_02", "tip_03"});
    // Each turn lasts 0.25 s, about 15 frames, with its event at 0.1 s, about frame 6; the frame
    // counts below rest on these times.
    animations.push_back({"show_01", 0.25f, {{0.1f, "yuansu"}}});
    animations.push_back({"show_02", 0.25f, {{0.1f, "yuansu2"}}});
    std::string source = m3test::skeletonSource("flip", animations);
    // The slot and its skin entry are renamed together, since a skin finds its slot by name; the
    // events keep theirs. Both search strings must match the source exactly: a failed find gives
    // npos, and replace then throws std::out_of_range.
    if (!slot)
        for (const std::string from : {R"({"name": "yuansu", "bone")", R"({"yuansu": {"body")"}) {
            std::string to = from;
            to.replace(to.find("yuansu"), 6, "plate");
            source.replace(source.find(from), from.size(), to);
        }
    return source;
}

class FlipFloorSprites : public FloorActorSprites {
protected:
    void build(const std::string& board) {
        stage = std::make_unique<BoardStage>(board, drawn());
        floor = dynamic_cast<TileFlipFloor*>(stage->view->getTileSprite(at, TileLayer::FlipFloor));
        ASSERT_NE(nullptr, floor);
        piece = stage->view->getTileSprite(at, TileLayer::Main);
        ASSERT_NE(nullptr, piece);
    }
    // No frame runs between the requests, so values read right afterwards hold just the immediate
    // completions.
    void activate(int n, std::vector<int>* values) {
        for (int i = 0; i < n; ++i) floor->active(counted(values).setCoord(at).setLogic(stage->logic));
    }
    // The count plays on track 1, apart from the face or turn; an empty string means nothing plays
    // there. Needs a skeleton.
    std::string countShown() const {
        skel::TrackEntry* entry = floor->getSpine()->getCurrent(1);
        return entry && entry->animation ? entry->animation->getName() : "";
    }
    // In the cell view and drawn there.
    bool pieceShownInCell() const {
        return stage->view->getTileSprite(at, TileLayer::Main) == piece && piece->isVisible();
    }
    bool pieceInSlot() const {
        for (eng::Node* node : floor->getSlotChildren())
            if (node == piece) return true;
        return false;
    }
    // The stage is a member and would otherwise live until the fixture is destroyed, after the
    // pool has been cleared.
    void TearDown() override {
        stage.reset();
        FloorActorSprites::TearDown();
    }

    const IntCoord at{0, 0, 0};
    std::unique_ptr<BoardStage> stage;
    TileFlipFloor* floor = nullptr;
    TileSprite* piece = nullptr;
};

TEST_F(FlipFloorSprites, ItsCountShowsTheActivationsSinceTheLastTurn) {
    ASSERT_TRUE(m3test::useSkeletons(flipSkeleton(true)));
    build("1[flip2] 2\n");
    ASSERT_NE(nullptr, floor->getSpine());
    EXPECT_EQ("stand_01", currentAnimation(floor));
    std::vector<int> values;
    // The tip runs one ahead of the count: tip_01 before any activation, tip_03 after two. The
    // third starts the turn and empties track 1.
    for (const char* tip : {"tip_01", "tip_02", "tip_03"}) {
        EXPECT_EQ(tip, countShown());
        activate(1, &values);
    }
    EXPECT_EQ("show_01", currentAnimation(floor));
    EXPECT_EQ("", countShown());
    // The first two activations complete at once; the third with the turn.
    EXPECT_EQ((std::vector<int>{0, 0}), values);
}

TEST_F(FlipFloorSprites, WithTheSlotTheContentsRideTheTurnAndStayHiddenUnderTheClosedFace) {
    ASSERT_TRUE(m3test::useSkeletons(flipSkeleton(true)));
    build("1[flip2] 2\n");
    std::vector<int> values;
    activate(3, &values);
    EXPECT_TRUE(pieceInSlot());
    EXPECT_EQ(nullptr, stage->view->getTileSprite(at, TileLayer::Main));
    // Past the turn's end the held completion has come, the kind is 150 and the count is back at
    // 0, so opening takes three more activations.
    BoardStage::frames(25);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), values);
    EXPECT_EQ(150, floor->getKind());
    EXPECT_EQ(0, floor->getCount());
    EXPECT_EQ("stand_02", currentAnimation(floor));
    EXPECT_TRUE(pieceInSlot());

    activate(3, &values);
    EXPECT_EQ("show_02", currentAnimation(floor));
    BoardStage::frames(25);
    EXPECT_EQ(151, floor->getKind());
    EXPECT_FALSE(pieceInSlot());
    EXPECT_TRUE(pieceShownInCell());
}

TEST_F(FlipFloorSprites, WithoutTheSlotTheSkeletonsEventsHideAndShowTheContentsInPlace) {
    ASSERT_TRUE(m3test::useSkeletons(flipSkeleton(false)));
    build("1[flip2] 2\n");
    std::vector<int> values;
    activate(3, &values);
    EXPECT_EQ("show_01", currentAnimation(floor));
    // Hidden at once: there is no slot to carry them.
    EXPECT_FALSE(piece->isVisible());
    BoardStage::frames(25);
    EXPECT_EQ(150, floor->getKind());
    // Unlike in the slot, the piece stays registered in its cell and just its visibility changes.
    EXPECT_EQ(piece, stage->view->getTileSprite(at, TileLayer::Main));
    EXPECT_FALSE(piece->isVisible());

    activate(3, &values);
    // Three frames are about 0.05 s, short of the event at 0.1 s; six more make about 0.15 s, past
    // it but before the turn ends at 0.25 s. So it is the event that shows the piece.
    BoardStage::frames(3);
    EXPECT_FALSE(piece->isVisible());
    BoardStage::frames(6);  // past "yuansu2"
    EXPECT_TRUE(piece->isVisible());
    BoardStage::frames(16);
    EXPECT_EQ(151, floor->getKind());
    EXPECT_EQ(6u, values.size());
}

TEST_F(FlipFloorSprites, WithoutASkeletonTheThirdActivationTurnsInPlaceAndGoesOn) {
    build("1[flip2] 2\n");
    ASSERT_EQ(nullptr, floor->getSpine());
    std::vector<int> values;
    activate(3, &values);
    // No frame has run yet: kind, count and visibility change inside the third active() call.
    EXPECT_EQ(150, floor->getKind());
    EXPECT_EQ(0, floor->getCount());
    EXPECT_FALSE(piece->isVisible());
    BoardStage::frames(14);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), values);
    EXPECT_TRUE(floor->getAnimations().empty());

    activate(3, &values);
    EXPECT_EQ(151, floor->getKind());
    EXPECT_TRUE(pieceShownInCell());
}

TEST_F(FlipFloorSprites, AClosedFloorHidesItsContentsWhenDrawn) {
    build("1[flip1] 2\n");
    // flip1 starts in the closed kind that flip2 reaches by turning, so its contents are hidden
    // without any activation.
    EXPECT_EQ(150, floor->getKind());
    EXPECT_FALSE(piece->isVisible());
}

TEST_F(FlipFloorSprites, ACellOffThePageHasNothingToTurn) {
    build("1[flip2] 2\n");
    const IntCoord off{40, 40, 0};
    // Row 40, column 40 lies outside this board of two cells; asking for it must leave the piece
    // in the floor's own cell alone.
    floor->flip(true, stage->logic, off);
    EXPECT_FALSE(floor->swapToSlot(true, stage->logic, off));
    EXPECT_TRUE(pieceShownInCell());
}

}  // namespace
