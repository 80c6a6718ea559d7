/*
 * Swaps the sprites of two cells through a pair of holes. For an active request, playAnimation
 * runs two halves: this cell's sprites shrink and leave their cell view, then the partner's grow
 * here while this cell's are entered in the partner's view. The targets list links the halves:
 * phase 0 of createAction fills it, detach reads it, and attach hands it over and empties it.
 */
#include "sprites/TileWormHole.h"

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

// The layers a worm hole carries over, the main piece last.
constexpr TileZOrder CARRIED_LAYERS[] = {22, 12, 14, 13, 26, 24, 23};
constexpr float FULL_TURN = 360.0f;

}  // namespace

TileWormHole::~TileWormHole() {
    // Gives back the references still held if the sprite goes away in mid-swap.
    setTargets({});
}

void TileWormHole::initialize() {
    spineNames.emplace(Animation::State::stand, "black_hole");
}

void TileWormHole::standAnimation() {
    if (spine) spine->setAnimation(0, "stand", true);
}

void TileWormHole::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    GameBoardView* view = front->logic ? front->logic->view : nullptr;
    if (front->state != Animation::State::active || !view) {
        completeUnplayed(*front);
        return;
    }
    // Copied because the callbacks below run later, when the request may no longer be there.
    const IntCoord own = front->coord;
    const IntCoord partner = front->coord2;
    float d = HALF_SWAP_TIME;
    if (spine) {
        // The hole's own look does not move the queue on; the swap's end does.
        spine->setAnimation(0, "show", false);
        // Each half takes half of the skeleton's animation, so 1.0 s gives 0.5 s.
        d = spine->getAnimationDuration("show") * 0.5f;
    }
    // Both moves are built now, before either runs, so both cells are read with their sprites
    // still in place. The next request starts only after attach.
    runAction(eng::Sequence::create({createAction(view, own, 0, d), eng::CallFunc::create([this, view, own] {
                                         detach(view, own);
                                     }),
                                     createAction(view, partner, 1, d), eng::CallFunc::create([this, view, partner] {
                                         attach(view, partner);
                                         playAnimation();
                                     })}));
}

std::vector<TileSprite*> TileWormHole::collect(GameBoardView* view, const IntCoord& cell) const {
    std::vector<TileSprite*> sprites;
    ItemView* item = view->getItemView(cell);
    if (!item) return sprites;
    for (TileZOrder layer : CARRIED_LAYERS) {
        if (TileSprite* sprite = item->getTileSprite(layer)) sprites.push_back(sprite);
    }
    if (TileSprite* piece = view->getTileSprite(cell, TileLayer::Main)) {
        // The local order serves as the layer key in detach and attach, so an offset added on an
        // earlier arrival is taken off again.
        piece->setLocalZOrder(TileLayer::Main);
        sprites.push_back(piece);
    }
    return sprites;
}

eng::FiniteTimeAction* TileWormHole::createAction(GameBoardView* view, const IntCoord& cell, int phase, float d) {
    std::vector<TileSprite*> sprites = collect(view, cell);
    std::vector<eng::FiniteTimeAction*> moves;
    for (TileSprite* sprite : sprites) {
        if (phase == 0) {
            eng::FiniteTimeAction* shrink = eng::ScaleTo::create(d, 0.0f);
            if (!spine) shrink = eng::Spawn::create({shrink, eng::RotateBy::create(d, FULL_TURN)});
            moves.push_back(eng::TargetedAction::create(sprite, shrink));
            continue;
        }
        // Puts the partner's sprite on this hole before it grows.
        moves.push_back(eng::TargetedAction::create(sprite, eng::Place::create(getPosition())));
        // The scale is read while the action is built; by the time it runs, the partner hole may
        // have shrunk the sprite to 0.
        eng::FiniteTimeAction* grow = eng::ScaleTo::create(d, sprite->getScaleX(), sprite->getScaleY());
        if (!spine)
            grow = eng::Spawn::create(
                {grow, eng::Sequence::create({eng::RotateBy::create(d, FULL_TURN), eng::RotateTo::create(0.0f, 0.0f)})});
        moves.push_back(eng::TargetedAction::create(sprite, grow));
    }
    // Only the outgoing sprites are kept; those growing here belong to the partner's list.
    if (phase == 0) setTargets(sprites);
    // An empty cell still waits its half, which keeps the timing of the swap.
    if (moves.empty()) return eng::DelayTime::create(d);
    return eng::Spawn::create(moves);
}

void TileWormHole::setTargets(std::vector<TileSprite*> sprites) {
    // Retains before releasing, so a sprite in both lists never drops to no owner in between.
    for (TileSprite* sprite : sprites) sprite->retain();
    for (TileSprite* sprite : targets) sprite->release();
    targets = std::move(sprites);
}

void TileWormHole::detach(GameBoardView* view, const IntCoord& from) {
    ItemView* item = view->getItemView(from);
    if (!item) return;
    for (TileSprite* sprite : targets) {
        // The slot may hold another node by now; only this sprite's entry is cleared.
        TileZOrder layer = sprite->getLocalZOrder();
        if (item->getItemSprite(layer) == sprite) item->storeItemSprite(layer, nullptr);
    }
}

void TileWormHole::attach(GameBoardView* view, const IntCoord& to) {
    ItemView* item = view->getItemView(to);
    for (TileSprite* sprite : targets) {
        TileZOrder layer = sprite->getLocalZOrder();
        // A stand-in the board built meanwhile gives way.
        if (item) item->replaceItemSprite(layer, sprite, true);
        // Adds the offset only after the plain layer has been used as the key.
        sprite->setLocalZOrder(layer + sprite->getLocalZOrderOffset());
    }
    setTargets({});
}
