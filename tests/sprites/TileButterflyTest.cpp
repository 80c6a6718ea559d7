/*
 * Sends butterflies off from the first cell of a drawn board and checks where they land, how long
 * they take and what is drawn and heard on the way. The target comes either from an action record
 * or from the second coordinate of the request. The request takes the record as a raw pointer, so
 * each test holds the record in a unique_ptr until its frames have run. Positions are compared
 * through the board view, which turns a cell into a point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "sprites/TileButterfly.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/SkeletonFixture.h"

// The butterfly's flight to the cell the rules picked, and what it does without a target.

namespace {

using Record = GameBoardActionDataSet;
// 1.5 s of flight.
constexpr int FLIGHT_FRAMES = 90;

class TileButterflyFlight : public looks::DrawnBoard {
protected:
    TileButterfly* butterfly() {
        auto* sprite = dynamic_cast<TileButterfly*>(onBoard(Tile::Butterfly, 18));
        EXPECT_NE(sprite, nullptr);
        // The flight starts at the sprite's position, so the sprite is put on its cell first.
        sprite->setPosition(stage->view->getGameItemPosInView(IntCoord{0, 0, 0}));
        return sprite;
    }
    std::unique_ptr<Record> record(const IntCoord& to) {
        std::unique_ptr<Record> made(Record::create(GameItemActionType::BombSpecialButterfly, 3000));
        made->to = to;
        return made;
    }
    static bool heard(const std::string& sound) {
        std::vector<std::string> played = looks::soundsPlayed();
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
};

TEST_F(TileButterflyFlight, FliesToItsTargetOrWaitsTheFlightOut) {
    // IntCoord::NPOS stands for no target in either place. With both at NPOS the butterfly stays
    // where it is but takes as long as a flight.
    struct Case {
        const char* name;
        IntCoord recordTarget;
        IntCoord requestTarget;  // a butterfly hit in its cell carries its target in the request
        bool withRecord;
        bool flies;
    };
    const IntCoord target{1, 2, 0};
    const Case cases[] = {
        {"the record's target", target, IntCoord::NPOS, true, true},
        {"the request's target", IntCoord::NPOS, target, false, true},
        {"no target", IntCoord::NPOS, IntCoord::NPOS, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::AudioEngine::reset();
        TileButterfly* sprite = butterfly();
        const eng::Vec2 start = sprite->getPosition();
        std::unique_ptr<Record> flight = record(c.recordTarget);
        looks::Calls calls;
        // The first coordinate is the butterfly's own cell, the second its target.
        TileSprite::Animation request = calls.request().setLogic(stage->view).setCoord({IntCoord{0, 0, 0}, c.requestTarget});
        if (c.withRecord) request.setAction(flight.get());
        // The sprite's position is read after the request has completed. The extra reference keeps
        // the sprite alive until then and is given back by release below.
        sprite->retain();
        sprite->broken(request);
        // Frame 88 is two short of the flight's end and the next 4 frames lead to 92, so
        // completion is pinned to within two frames of 90.
        calls.run(FLIGHT_FRAMES - 2);
        EXPECT_TRUE(calls.seen.empty());
        // A flying butterfly is lifted from 18 to 38; a waiting one keeps its order.
        EXPECT_EQ(c.flies ? 38 : 18, sprite->getLocalZOrder());
        calls.run(4);
        ASSERT_EQ((std::vector<int>{0}), calls.values());
        const eng::Vec2 end = c.flies ? stage->view->getGameItemPosInView(target) : start;
        EXPECT_NEAR(end.x, sprite->getPosition().x, 0.01f);
        EXPECT_NEAR(end.y, sprite->getPosition().y, 0.01f);
        EXPECT_EQ(c.flies, heard("sounds/battle_butterfly_dead.mp3"));
        sprite->removeFromParent();
        sprite->release();
    }
}

TEST_F(TileButterflyFlight, TheAimMarkerStandsOnTheTargetWhileItFlies) {
    // The marker's skeleton has to be registered before the flight that shows it.
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("qp_zhunxin", {{"shiyongdaoju", 0.5f, {}}})));
    TileButterfly* sprite = butterfly();
    std::unique_ptr<Record> flight = record(IntCoord{1, 1, 0});
    looks::Calls calls;
    sprite->broken(calls.request().setLogic(stage->view).setAction(flight.get()));
    calls.run(10);
    ASSERT_NE(sprite->getAimMarker(), nullptr);
    const eng::Vec2 aim = stage->view->getGameItemPosInView(IntCoord{1, 1, 0});
    EXPECT_NEAR(aim.x, sprite->getAimMarker()->getPosition().x, 0.01f);
    // This makes 100 frames in total, past the 90 of the flight, and the getter must then return
    // null.
    calls.run(FLIGHT_FRAMES);
    EXPECT_EQ(sprite->getAimMarker(), nullptr);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

TEST_F(TileButterflyFlight, DestroyCompletesWithoutItsParticleGroup) {
    TileButterfly* sprite = butterfly();
    looks::Calls calls;
    sprite->destroy(calls.request());
    calls.run(10);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

}  // namespace
