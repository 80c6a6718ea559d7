/*
 * Moves the hero along an explore road, one queued request per step. playStep queues a step,
 * mergeAnimation clears idle looks out of its way, and playAnimation hands it to playWalk or
 * playBlow. Those start the skeleton's looks and, for a walk or a breaking blow, runMoveAction,
 * which shifts the hero and may send the target's piece the other way. Events in the skeleton
 * trigger the caller's report, the turn and the shake. The finished flag, set on arrival, ends
 * idling and makes later requests return at once.
 */
#include "sprites/TileExploreHero.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/actions/Actions.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

// The tag lets a push be stopped without stopping the piece's other actions.
constexpr int PUSHED_TAG = 111;

// The attack looks' direction: 1 up, 2 down, 3 sideways, 0 otherwise.
int attackDirection(const IntCoord& a, const IntCoord& b) {
    // Rows count downwards: a blow from row 5 at row 4 is 1, up. The same cell or a diagonal gives
    // 0.
    if (a.column == b.column && a.row != b.row) return b.row < a.row ? 1 : 2;
    if (a.row == b.row && a.column != b.column) return 3;
    return 0;
}

}  // namespace

// ---- set-up and idling ----

void TileExploreHero::initialize() {
    spineNames.emplace(Animation::State::stand, "path_roles");
    localZOrderOffset = 21;
    shakeParams[0] = 0.5f;
}

void TileExploreHero::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    if (cell) faceDirection = ExploreWalk::getFaceDirection(logic, cell->coord);
    standAnimation();
    // update needs this scheduling to count the idle time down.
    scheduleUpdate();
}

void TileExploreHero::standAnimation() {
    if (!spine) return;
    if (finished) {
        spine->setAnimation(0, "win", true);
        return;
    }
    spine->setAnimation(0, "stand", true);
    flip();
}

void TileExploreHero::update(float dt) {
    // Time counts only while the queue is empty and the hero has not arrived.
    if (finished || !animations.empty() || idleTimer <= 0.0f) return;
    idleTimer -= dt;
    if (idleTimer > 0.0f) return;
    // The timer is refilled before sleeping, so the next doze is a full DOZE away and not on the
    // next frame.
    idleTimer = DOZE;
    sleep();
}

void TileExploreHero::flip() {
    if (spine) spine->setSkeletonFlipX(faceDirection == -1);
}

void TileExploreHero::flipUnlessTurned() {
    // A skeleton with a "turn" event is mirrored when that event arrives, in onEvent; others are
    // mirrored at once.
    if (!spine || !spine->findEventData("turn")) flip();
}

// ---- the queue ----

void TileExploreHero::playStep(GameBoardLogic* logic, const ExploreWalk::Step& step,
                               const Animation::Callback& report) {
    Animation request;
    request.setLogic(logic).setCoord({step.from, step.to});
    // The wind-up flag is stored inverted, so type 0 means a blow with wind-up that does not hold.
    request.setType((step.windUp ? 0 : NO_WIND_UP) | (step.holds ? HOLDS : 0));
    if (report) request.setCallback(report);
    addAnimation(step.state, request);
}

bool TileExploreHero::mergeAnimation(const Animation& request) {
    const bool idleLook = request.state == Animation::State::sleep || request.state == Animation::State::active;
    if (finished || idleLook) {
        // An absorbed request is still answered, so its caller does not wait for it.
        request(0);
        return true;
    }
    // Reading the front needs a queue that is not empty; the caller must see to that.
    Animation& front = animations.front();
    if (front.state != Animation::State::sleep && front.state != Animation::State::active) return false;
    // A step wakes the hero at once.
    Animation dropped = front;
    // The idle look is copied and removed before its callback runs, so a callback that adds
    // requests does not find it at the front. The false result leaves the new step to be queued on
    // its own.
    animations.pop_front();
    dropped(0);
    return false;
}

void TileExploreHero::playLook(const char* name) {
    // Without the look nothing waits on it.
    if (!playOnce(0, name, [this] { playAnimation(); })) playAnimation();
    flip();
}

void TileExploreHero::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::sleep:
        playLook("sleep");
        break;
    case Animation::State::active:
        idleTimer = DOZE;
        playLook("excite");
        break;
    case MOVING:
    case ARRIVING:
        playWalk(*front);
        break;
    case ATTACKING:
    case BREAKING:
        playBlow(*front);
        break;
    default:
        // Standing, and anything the hero has no look for.
        idleTimer = DOZE;
        // There is no look to wait for, so the request lasts one STEP.
        delayPlayAnimation(STEP);
        break;
    }
}

// Ties the end of the request to the given entry, or to one STEP when there is none, so the queue
// moves on either way.
void TileExploreHero::continueAfter(skel::TrackEntry* entry) {
    if (entry)
        spine->setTrackCompleteListener(entry, [this](skel::TrackEntry*) { playAnimation(); });
    else
        delayPlayAnimation(STEP);
}

void TileExploreHero::playWalk(Animation& front) {
    idleTimer = DOZE;
    GameItemData* next = front.logic ? front.logic->book.get(front.coord2) : nullptr;
    faceDirection = ExploreWalk::getFaceDirection(front.logic, front.coord2);
    // Set as the final run starts, not when it ends: from here on new requests are answered at
    // once and the stand look is "win".
    finished = front.state == ARRIVING;
    skel::TrackEntry* entry = nullptr;
    if (spine) {
        // Clears any skeleton-wide listener, leaving the one continueAfter puts on the entry to
        // move the queue on.
        spine->setCompleteListener(nullptr, nullptr);
        entry = spine->setAnimation(0, finished ? "spurt" : "move", false);
    }
    continueAfter(entry);
    runMoveAction(front.logic, next, entry, 0.0f, false);
    listen();
    flipUnlessTurned();
}

void TileExploreHero::playBlow(Animation& front) {
    idleTimer = DOZE;
    GameItemData* next = front.logic ? front.logic->book.get(front.coord2) : nullptr;
    faceDirection = ExploreWalk::getFaceDirection(front.logic, front.coord2);
    const bool breaking = front.state == BREAKING;
    // A single "attack" look covers the whole blow where the skeleton has one. Breaking never
    // takes this path, because the hero also has to move.
    if (!breaking && spine && spine->findAnimation("attack")) {
        playOnce(0, "attack", [this] { playAnimation(); });
        listen();
        flipUnlessTurned();
        return;
    }
    if (spine) spine->setCompleteListener(nullptr, nullptr);
    // A blow upwards gives "attack_01_", to which the parts "a", "b", "c" and "c2" are added.
    const std::string prefix = numberedName("attack_0%d_", attackDirection(front.coord, front.coord2));
    auto has = [this](const std::string& name) { return spine && spine->findAnimation(name); };
    skel::TrackEntry* last = nullptr;
    if ((front.type & NO_WIND_UP) == 0 && has(prefix + "a")) last = spine->setAnimation(0, prefix + "a", false);
    // Each look after the one before, else at once.
    auto then = [this, &last, &has](const std::string& name) -> skel::TrackEntry* {
        if (!has(name)) return nullptr;
        // last follows the end of the chain, so continueAfter waits for the final part whichever
        // parts the skeleton has.
        last = last ? spine->addAnimation(0, name, false, 0.0f) : spine->setAnimation(0, name, false);
        return last;
    };
    // The move runs as an action apart from the track, so it has to wait out the looks itself. A
    // wind-up of 0.4 s and a "start" event 0.2 s into the blow give a delay of 0.6 s.
    float delay = last ? spine->getAnimationDuration(last) : 0.0f;
    if (breaking) {
        skel::TrackEntry* blow = then(prefix + "c2");
        if (blow && spine->findEvent(blow, "start")) delay += spine->getEventTime(blow, "start");
        // With no blow look to match, the hero moves at once.
        if (!blow) delay = 0.0f;
        continueAfter(last);
        runMoveAction(front.logic, next, blow, delay, true);
    } else {
        then(prefix + "b");
        // A blow that leaves the barrier standing keeps the hero in its stance.
        if ((front.type & HOLDS) == 0) then(prefix + "c");
        continueAfter(last);
    }
    listen();
    flipUnlessTurned();
}

void TileExploreHero::listen() {
    if (!spine) return;
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        // onEvent may skip the current entry or run the caller's report, so it is passed to
        // performLater instead of being called inside the listener. The name is captured by value
        // because the reference may not last that long.
        performLater([this, name] { onEvent(name); });
    });
}

void TileExploreHero::reportStep() {
    if (animations.empty()) return;
    // The callbacks are cleared before the copy is called, so a look with both "broke" and "over"
    // reports only once, and the report may change the queue freely.
    Animation report = animations.front();
    animations.front().callbacks.clear();
    report(0);
}

void TileExploreHero::onEvent(const std::string& name) {
    if (name == "broke" || name == "over") {
        reportStep();
    } else if (name == "end") {
        // Cuts the current look short and goes on to the next one on the track.
        if (spine) spine->nextAnimation(0);
    } else if (name == "turn") {
        flip();
    } else if (name == "shake") {
        shake();
    }
}

void TileExploreHero::runMoveAction(GameBoardLogic* logic, GameItemData* next, skel::TrackEntry* entry,
                                    float delay, bool attack) {
    GameBoardView* view = logic ? logic->view : nullptr;
    if (!view || !next) return;
    float t = STEP;
    if (entry && spine) {
        // The move ends at the "over" event, or with the look if it has none, and the part before
        // "start" is taken off. With "start" at 0.2 s and "over" at 0.9 s it lasts 0.7 s.
        t = spine->findEvent(entry, "over") ? spine->getEventTime(entry, "over") : spine->getAnimationDuration(entry);
        if (spine->findEvent(entry, "start")) t -= spine->getEventTime(entry, "start");
    }
    const IntCoord target = next->coord;
    TileSprite* standing = view->getTileSprite(target, TileLayer::Main);
    // Taken before the hero moves: this is the place the target's piece is sent to, so the two
    // change places.
    const eng::Vec2 home = getPosition();
    if (attack && next->hasAny({Tile::Locker, Tile::Chest})) {
        if (standing) {
            // The position is compared again after the delay, to notice a piece that was moved in
            // between.
            const eng::Vec2 was = standing->getPosition();
            eng::Action* push = eng::Sequence::create(
                {eng::DelayTime::create(delay), eng::CallFunc::create([standing, was] {
                     // Something else has moved it meanwhile: it stays where that put it.
                     if (standing->getPosition() != was) standing->stopAllActionsByTag(PUSHED_TAG);
                 }),
                 eng::MoveTo::create(t, home), eng::Place::create(home), eng::CallFunc::create([] {})});
            push->setTag(PUSHED_TAG);
            standing->runAction(push);
        } else if (next->has(Tile::Chest)) {
            // The chest's item comes out during the blow.
            scheduleOnce(
                [this, view, target, t, home] {
                    // The item was not there when the blow began, so it is looked up again after
                    // the delay. The hero itself may be found on that cell by then and must not be
                    // sent back.
                    TileSprite* out = view->getTileSprite(target, TileLayer::Main);
                    if (out && out != this)
                        out->runAction(eng::Sequence::create({eng::MoveTo::create(t, home), eng::Place::create(home)}));
                },
                delay);
        }
    } else if (!attack && standing) {
        // On a plain walk the piece ahead slides into the cell the hero leaves, over the same
        // time.
        standing->runAction(eng::Sequence::create(
            {eng::DelayTime::create(delay), eng::MoveTo::create(t, home), eng::Place::create(home)}));
    }
    const eng::Vec2 there = view->getGameItemPosInView(target);
    // Place sets the exact end position after the glide.
    runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveTo::create(t, there),
                                     eng::Place::create(there), eng::DelayTime::create(0.1f)}));
}
