/*
 * Starts the view's share of the records in the logic's main action list. runAllAction walks the
 * list once and hands each record to RecordPlayers, which plays it by its type. The reshuffle
 * flight and the worm hole swap are played here: their sprites move by engine actions, while the
 * record's progress is reported by steps on the view's frame clock. Cells in motion are held under
 * their record.
 */
#include "view/BoardViewAction.h"

#include <memory>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/KyBezierTo.h"
#include "view/RecordPlayers.h"

namespace {

// The arc takes 0.9166667 s; the blinking jump scales for 0.825 s.
constexpr float ARC_FLIGHT_TIME = 0.9166667f;
constexpr int ARC_FLIGHT_FRAMES = GameBoardView::getActionFrames(ARC_FLIGHT_TIME);
// The jump's four scalings add up to 0.275 + 0.275 + 0.183 + 0.092 = 0.825 s; at 60 frames a
// second that is 49.5 frames, rounded up to 50.
constexpr int BLINK_FLIGHT_FRAMES = 50;
constexpr float ARC_HEIGHT_SHARE = 0.4f;
// The flight's look, stopped when the piece lands on its frame.
constexpr int FLIGHT_TAG = 43043;

// Keeps a flying sprite alive until it lands or its record goes.
struct HeldSprite {
    // Accepts null, since the source cell may have no sprite; the destructor then has nothing to
    // release.
    explicit HeldSprite(TileSprite* held) : sprite(held) {
        if (sprite) sprite->retain();
    }
    ~HeldSprite() {
        if (sprite) sprite->release();
    }
    // A copy would release the sprite a second time without having retained it, so the flight
    // shares one holder through a shared_ptr.
    HeldSprite(const HeldSprite&) = delete;
    HeldSprite& operator=(const HeldSprite&) = delete;
    TileSprite* sprite;
};

eng::ActionInterval* sine(eng::ActionInterval* action) {
    return eng::EaseSineInOut::create(action);
}

// The piece shrinks away and grows back in its new cell, or flies there on an arc.
void fly(GameBoardView* view, GameBoardActionDataSet* record, TileSprite* sprite) {
    const eng::Vec2 p0 = view->getGameItemPosInView(record->from);
    const eng::Vec2 p1 = view->getGameItemPosInView(record->to);
    eng::Action* look = nullptr;
    if (record->special != 0) {
        // The move to the new cell happens while the scale is 0, so no jump is seen; the piece
        // then overshoots to 1.05, dips to 0.9 and settles at 1.
        look = eng::Sequence::create({sine(eng::ScaleTo::create(0.275f, 0.0f)), eng::Place::create(p1),
                                      sine(eng::ScaleTo::create(0.275f, 1.05f)),
                                      sine(eng::ScaleTo::create(0.18333334f, 0.9f)),
                                      sine(eng::ScaleTo::create(0.09166667f, 1.0f))});
    } else {
        // The arc rises with the distance, cut to a whole number: cells 201 units apart give 0.4 *
        // 201 = 80.4, so 80.
        int height = static_cast<int>(ARC_HEIGHT_SHARE * p0.distance(p1));
        look = eng::Sequence::create(
            {sine(KyBezierTo::create(ARC_FLIGHT_TIME, p1, true, height)), eng::Place::create(p1)});
    }
    look->setTag(FLIGHT_TAG);
    sprite->runAction(look);
}

// Runs when the clock's frames are up, whether or not the look has finished. It therefore stops
// the look and sets scale, depth and position itself, so an unfinished flight still ends exactly
// in its cell.
void land(GameBoardView* view, GameBoardActionDataSet* record, TileSprite* sprite) {
    ItemView* target = view->getItemView(record->to);
    if (!sprite || !target) return;
    sprite->stopActionByTag(FLIGHT_TAG);
    sprite->setScale(1.0f);
    target->replaceItemSprite(TileLayer::Main, sprite, true);
    sprite->setLocalZOrder(TileLayer::Main + sprite->getLocalZOrderOffset());
    sprite->setPosition(target->getPosition());
}

}  // namespace

void BoardViewAction::runAllAction(GameBoardView* view) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    if (!logic) return;
    // Records the logic makes meanwhile wait for the next frame.
    const GameBoardActionArray::Pass records(logic->actions, GameBoardActionArray::Main);
    for (GameBoardActionDataSet* record : records) {
        // Playing one record can change the list, so once it has changed, a record no longer in
        // the main list is skipped. The lookup is spared while nothing has changed.
        if (!records.unchanged() && logic->actions.listOf(record) != GameBoardActionArray::Main) continue;
        runGameItemAction(view, record);
    }
}

void BoardViewAction::runGameItemAction(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view || !record) return;
    RecordPlayers::play(view, GameBoardActionArray::Main, record);
}

void BoardViewAction::runGameItemActionPassRefreshItemFlying(GameBoardView* view,
                                                             GameBoardActionDataSet* record,
                                                             bool forBooster) {
    if (!view || !record) return;
    // Taken out of its cell before the flight, so the cell's slot is free for another piece; the
    // holder keeps the sprite alive in between.
    auto held = std::make_shared<HeldSprite>(view->eraseTileSprite(record->from, TileLayer::Main));
    if (held->sprite) {
        held->sprite->setLocalZOrder(TileLayer::Flying);
        fly(view, record, held->sprite);
        view->holdCells(record, {record->from, record->to});
    }
    // The landing step is scheduled even without a sprite, so the record still ends after the same
    // number of frames; land then changes nothing.
    RecordSteps::Step landing;
    landing.frames = record->special != 0 ? BLINK_FLIGHT_FRAMES : ARC_FLIGHT_FRAMES;
    landing.effect = [held](GameBoardView* board, GameBoardActionDataSet* flown) {
        land(board, flown, held->sprite);
    };
    landing.word = forBooster ? nullptr : "over";
    landing.done = forBooster;
    RecordClock& player = view->getClock();
    player.begin(record);
    player.run(record, {landing});
}

void BoardViewAction::runGameItemActionWormHoleSwap(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view || !record) return;
    // The status words follow the swap's time on the frame clock, drawn or not.
    TileSprite* first = view->getTileSprite(record->from, TileLayer::Wormhole);
    TileSprite* second = view->getTileSprite(record->to, TileLayer::Wormhole);
    if (first || second) view->holdCells(record, {record->from, record->to});
    // Each sprite gets the two cells in its own order, its own cell first and its destination
    // second.
    if (first) first->active(TileSprite::Animation().setLogic(view).setCoord({record->from, record->to}));
    if (second) second->active(TileSprite::Animation().setLogic(view).setCoord({record->to, record->from}));
}
