/*
 * Takes a cell's sprites out of the view, moves them together with the lift along an active
 * request's path and files them in the destination cell. playAnimation passes the request's record
 * to ride, which collects the sprites through initTarget and gives each one its own chain of
 * moves. The lift's chain ends in land, which sets them down and goes on with the queue. The
 * targets list links these steps and keeps a reference to each carried sprite until it is replaced
 * or emptied.
 */
#include "sprites/TileLift.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "view/GameBoardView.h"

namespace {

// The layers a lift carries, in the order it takes them.
constexpr TileZOrder CARRIED_LAYERS[] = {18, 22, 12, 14, 13, 26, 24, 23};

}  // namespace

// Drops the references of a ride that was cut off before it landed.
TileLift::~TileLift() {
    setTargets({});
}

void TileLift::initialize() {
    localZOrderOffset = 1;
}

void TileLift::setTargets(std::vector<TileSprite*> sprites) {
    // The carried sprites are held while they ride; the lift itself is not.
    for (TileSprite* sprite : sprites)
        if (sprite != this) sprite->retain();
    // Releasing comes after retaining, so a sprite found in both lists never loses its last
    // reference in between.
    for (TileSprite* sprite : targets)
        if (sprite != this) sprite->release();
    targets = std::move(sprites);
}

void TileLift::initTarget(GameBoardView* view, const IntCoord& cell) {
    std::vector<TileSprite*> carried;
    for (TileZOrder layer : CARRIED_LAYERS) {
        TileSprite* sprite = view->eraseTileSprite(cell, layer);
        if (!sprite) continue;
        // land reads the layer back from the local z-order, so it must hold the plain layer number
        // during the ride.
        sprite->setLocalZOrder(layer);
        carried.push_back(sprite);
    }
    carried.push_back(this);
    setTargets(std::move(carried));
}

eng::FiniteTimeAction* TileLift::createAction(GameBoardView*, const IntCoord& from, const IntCoord& to,
                                              float duration) {
    // The board's y grows upward while its rows count downward.
    eng::Vec2 by(SIZE * static_cast<float>(to.column - from.column), -SIZE * static_cast<float>(to.row - from.row));
    // One row down in the same column gives (0, -SIZE); one column to the right gives (SIZE, 0).
    return eng::MoveBy::create(duration, by);
}

void TileLift::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    GameBoardView* view = front->logic ? front->logic->view : nullptr;
    GameBoardActionDataSet* record = front->action;
    if (front->state != Animation::State::active || !view || !record) {
        playAnimation();
        return;
    }
    ride(view, record->from, record->to, record->cells);
}

void TileLift::ride(GameBoardView* view, const IntCoord& from, const IntCoord& to,
                    const std::vector<IntCoord>& path) {
    initTarget(view, from);
    for (TileSprite* sprite : targets) {
        std::vector<eng::FiniteTimeAction*> steps;
        IntCoord at = from;
        for (const IntCoord& next : path) {
            steps.push_back(createAction(view, at, next, STEP_TIME));
            at = next;
        }
        // Only the lift's chain carries the landing, so it happens once. With an empty path the
        // lift still gets this step and lands, while the other sprites have no steps and are
        // skipped.
        if (sprite == this) steps.push_back(eng::CallFunc::create([this, view, to] { land(view, to); }));
        if (steps.empty()) continue;
        sprite->runAction(steps.size() == 1 ? steps[0] : eng::Sequence::create(steps));
    }
}

void TileLift::land(GameBoardView* view, const IntCoord& to) {
    // The sprites are the view's children already; they only change cell.
    std::vector<TileSprite*> landing = targets;
    for (TileSprite* sprite : landing) {
        TileZOrder layer = sprite == this ? TileLayer::Floor : sprite->getLocalZOrder();
        view->setTileSprite(to, layer, sprite, eng::Vec2());
    }
    // The references go only after every sprite has its new cell, and before the queue goes on,
    // since the next request may fill the list again.
    setTargets({});
    playAnimation();
}
