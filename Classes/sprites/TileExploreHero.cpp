#include "sprites/TileExploreHero.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/actions/Actions.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

constexpr TileConst ROAD = 230;
constexpr TileConst POINT = 222;
constexpr TileConst GOAL = 223;
constexpr TileConst TARGET = 221;
constexpr int PUSHED_TAG = 111;

// A road piece: where the hero comes from to enter it, and the facing on it (0: that of the
// cell it leads on to, above for 230 and below for 231).
struct RoadPiece {
    TileConst piece;
    int face;
};
const RoadPiece ROAD_PIECES[] = {{230, 0},  {231, 0},  {232, -1}, {233, 1},  {234, -1}, {235, -1},
                                 {236, 1},  {237, 1},  {238, -1}, {239, -1}, {240, 1},  {241, 1}};

TileConst pieceOf(const GameItemData* cell) {
    const GameItemProperty* road = cell ? cell->layer(ROAD) : nullptr;
    return road ? road->tile : 0;
}

bool isPiece(const GameItemData* cell, std::initializer_list<TileConst> pieces) {
    const TileConst piece = pieceOf(cell);
    for (TileConst p : pieces)
        if (piece == p) return true;
    return false;
}

}  // namespace

// ---- the road, read from the model ----

GameItemData* TileExploreHero::getNext(GameBoardLogic* logic, const IntCoord& c) {
    if (!logic) return nullptr;
    // Above, below, left, right.
    std::array<GameItemData*, 4> side = logic->book.view.side(c);
    if (isPiece(side[0], {230, 234, 240})) return side[0];
    if (isPiece(side[1], {231, 236, 238})) return side[1];
    if (isPiece(side[2], {232, 235, 239})) return side[2];
    if (isPiece(side[3], {233, 237, 241})) return side[3];
    for (GameItemData* cell : side)
        if (checkFinishing(cell)) return cell;
    return nullptr;
}

int TileExploreHero::getFaceDirection(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic ? logic->book.get(c) : nullptr;
    if (!cell || cell->kind == TARGET || !cell->has(ROAD)) return 1;
    const TileConst piece = pieceOf(cell);
    for (const RoadPiece& p : ROAD_PIECES) {
        if (p.piece != piece) continue;
        if (p.face != 0) return p.face;
        std::array<GameItemData*, 4> side = logic->book.view.side(c);
        GameItemData* on = piece == 230 ? side[0] : side[1];
        return on ? getFaceDirection(logic, on->coord) : 1;
    }
    return 1;
}

bool TileExploreHero::checkFinishing(const GameItemData* cell) {
    return cell && cell->has(POINT, GOAL);
}

bool TileExploreHero::hasBarrier(const GameItemData* cell) {
    return barrierLevel(cell) != 0;
}

int TileExploreHero::barrierLevel(const GameItemData* cell) {
    if (!cell) return 0;
    const int sum = cell->levelSum({Tile::Locker, Tile::Chest, 31});
    if (sum != 0) return sum;
    return cell->blocked ? cell->level(0) : 0;
}

// ---- set-up and idling ----

void TileExploreHero::initialize() {
    spineNames.emplace(Animation::State::stand, "path_roles");
    localZOrderOffset = 21;
    shakeParams[0] = 0.5f;
}

void TileExploreHero::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    if (cell) faceDirection = getFaceDirection(logic, cell->coord);
    standAnimation();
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
    if (finished || !animations.empty() || idleTimer <= 0.0f) return;
    idleTimer -= dt;
    if (idleTimer > 0.0f) return;
    idleTimer = DOZE;
    sleep();
}

void TileExploreHero::flip() {
    if (spine) spine->setSkeletonFlipX(faceDirection == -1);
}

void TileExploreHero::flipUnlessTurned() {
    if (!spine || !spine->findEventData("turn")) flip();
}

// ---- the queue ----

bool TileExploreHero::mergeAnimation(const Animation& request) {
    const bool idleLook = request.state == Animation::State::sleep || request.state == Animation::State::active;
    if (finished || idleLook) {
        request(0);
        return true;
    }
    Animation& front = animations.front();
    if (front.state != Animation::State::sleep && front.state != Animation::State::active) return false;
    // A step wakes the hero at once.
    Animation dropped = front;
    animations.pop_front();
    dropped(0);
    return false;
}

void TileExploreHero::onResumeAnimation() {
    while (!animations.empty()) {
        Animation& front = animations.front();
        if (front.state == ATTACKING) break;
        if (front.state == Animation::State::broken) {
            // The next step starts as a repeated blow.
            front.state = ATTACKING;
            break;
        }
        Animation dropped = front;
        animations.pop_front();
        dropped(0);
    }
    if (animations.empty()) paused = true;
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
        if (front->action) front->action->from = front->action->to;
        front->coord = front->coord2;
        playStep(*front);
        break;
    case Animation::State::broken:
    case ATTACKING:
    case ARRIVING:
    case STANDING:
        playStep(*front);
        break;
    default:
        delayPlayAnimation(0.2f);
        break;
    }
}

void TileExploreHero::playStep(Animation& front) {
    idleTimer = DOZE;
    GameItemData* next = finished ? nullptr : getNext(front.logic, front.coord);
    if (!next) {
        // On the goal, or where the road ends: the hero stands and the steps left are dropped.
        front.state = STANDING;
        front.times = 0;
        delayPlayAnimation(STEP);
        flipUnlessTurned();
        return;
    }
    if (front.action) front.action->to = next->coord;
    front.coord2 = next->coord;
    faceDirection = getFaceDirection(front.logic, front.coord2);
    finished = checkFinishing(next);
    if (!finished && hasBarrier(next)) {
        attack(front, next);
    } else {
        front.state = finished ? ARRIVING : MOVING;
        skel::TrackEntry* entry = nullptr;
        if (spine) {
            spine->setCompleteListener(nullptr, nullptr);
            entry = spine->setAnimation(0, finished ? "spurt" : "move", false);
        }
        if (entry)
            spine->setTrackCompleteListener(entry, [this](skel::TrackEntry*) { playAnimation(); });
        else
            delayPlayAnimation([this] { reportStep(!finished); }, STEP);
        runMoveAction(front.logic, front.coord, next, entry, 0.0f, false);
    }
    listen();
    flipUnlessTurned();
}

void TileExploreHero::attack(Animation& front, GameItemData* next) {
    if (spine && spine->findAnimation("attack")) {
        front.state = ATTACKING;
        playOnce(0, "attack", [this] { playAnimation(); });
        return;
    }
    if (spine) spine->setCompleteListener(nullptr, nullptr);
    const IntCoord a = front.action ? front.action->from : front.coord;
    const IntCoord b = front.action ? front.action->to : front.coord2;
    int k = 0;
    if (a.column == b.column && a.row != b.row)
        k = b.row < a.row ? 1 : 2;
    else if (a.row == b.row && a.column != b.column)
        k = 3;
    const std::string prefix = numberedName("attack_0%d_", k);
    auto has = [this](const std::string& name) { return spine && spine->findAnimation(name); };
    skel::TrackEntry* windUp = nullptr;
    if (front.state != ATTACKING && has(prefix + "a")) windUp = spine->setAnimation(0, prefix + "a", false);
    // The next look: after the wind-up when there is one, else at once.
    auto then = [this, &windUp](const std::string& name) -> skel::TrackEntry* {
        if (!spine || !spine->findAnimation(name)) return nullptr;
        return windUp ? spine->addAnimation(0, name, false, 0.0f) : spine->setAnimation(0, name, false);
    };
    GameBoardLogic* logic = front.logic;
    if (has(prefix + "c2") && front.times > 0 && barrierLevel(next) == 1) {
        float delay = windUp ? spine->getAnimationDuration(windUp) : 0.0f;
        skel::TrackEntry* breaking = then(prefix + "c2");
        if (spine->findEvent(breaking, "start")) delay += spine->getEventTime(breaking, "start");
        if (logic) logic->exploreSteps += front.times - 1;
        front.times = 0;
        front.state = BREAKING;
        spine->setTrackCompleteListener(breaking, [this](skel::TrackEntry*) { playAnimation(); });
        runMoveAction(logic, front.coord, next, breaking, delay, true);
        return;
    }
    skel::TrackEntry* blow = then(prefix + "b");
    if (blow) windUp = blow;
    front.state = ATTACKING;
    bool waits = false;
    if (front.times > 0) {
        waits = barrierLevel(next) != 1;
        // The steps this blow does not use go back to the level.
        if (logic) logic->exploreSteps += front.times;
        front.times = 0;
    }
    if (waits) {
        pauseAnimation();
        if (!windUp) attackWithoutLook();
        return;
    }
    skel::TrackEntry* last = then(prefix + "c");
    if (!last) last = windUp;
    if (last)
        spine->setTrackCompleteListener(last, [this](skel::TrackEntry*) { playAnimation(); });
    else
        attackWithoutLook();
}

void TileExploreHero::attackWithoutLook() {
    // The blow lands after the step's time: reported once, and the queue goes on unless paused.
    scheduleOnce(
        [this] {
            onEvent("broke");
            if (!paused) playAnimation();
        },
        STEP);
}

void TileExploreHero::listen() {
    if (!spine) return;
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        performLater([this, name] { onEvent(name); });
    });
}

void TileExploreHero::reportStep(bool keepWhilePlaysLeft) {
    if (animations.empty()) return;
    Animation report = animations.front();
    report(0);
    if (animations.empty()) return;
    Animation& front = animations.front();
    if (!keepWhilePlaysLeft || front.times == 0) front.callbacks.clear();
}

void TileExploreHero::onEvent(const std::string& name) {
    if (name == "broke") {
        if (animations.empty()) return;
        if (paused) {
            Animation report = animations.front();
            animations.pop_front();
            report(0);
        } else {
            reportStep(true);
        }
    } else if (name == "over") {
        reportStep(!finished);
    } else if (name == "end") {
        if (spine) spine->nextAnimation(0);
    } else if (name == "turn") {
        flip();
    } else if (name == "shake") {
        shake();
    }
}

void TileExploreHero::runMoveAction(GameBoardLogic* logic, const IntCoord&, GameItemData* next,
                                    skel::TrackEntry* entry, float delay, bool attack) {
    GameBoardView* view = logic ? logic->view : nullptr;
    if (!view || !next) return;
    float t = STEP;
    if (entry && spine) {
        t = spine->findEvent(entry, "over") ? spine->getEventTime(entry, "over") : spine->getAnimationDuration(entry);
        if (spine->findEvent(entry, "start")) t -= spine->getEventTime(entry, "start");
    }
    const IntCoord target = next->coord;
    TileSprite* standing = view->getTileSprite(target, TileLayer::Main);
    const eng::Vec2 home = getPosition();
    if (attack && next->hasAny({Tile::Locker, Tile::Chest})) {
        if (standing) {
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
                    TileSprite* out = view->getTileSprite(target, TileLayer::Main);
                    if (out && out != this)
                        out->runAction(eng::Sequence::create({eng::MoveTo::create(t, home), eng::Place::create(home)}));
                },
                delay);
        }
    } else if (!attack && standing) {
        standing->runAction(eng::Sequence::create(
            {eng::DelayTime::create(delay), eng::MoveTo::create(t, home), eng::Place::create(home)}));
    }
    const eng::Vec2 there = view->getGameItemPosInView(target);
    runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveTo::create(t, there),
                                     eng::Place::create(there), eng::DelayTime::create(0.1f)}));
}
