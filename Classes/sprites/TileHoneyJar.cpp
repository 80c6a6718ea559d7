/*
 * Plays the jar's break and puts a honey puddle into its cell, at the look's "go" event when the
 * skeleton has one, else as the look starts.
 */
#include "sprites/TileHoneyJar.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

constexpr TileZOrder PUDDLE_LAYER = 12;

}  // namespace

void TileHoneyJar::standAnimation() {
    if (spine) spine->setAnimation(0, "stand_main", true);
}

void TileHoneyJar::playAnimation() {
    playOneState(Animation::State::broken, [this] { playBroken(); });
}

void TileHoneyJar::playBroken() {
    if (!playOnce(0, "dead_main", [this] { playAnimation(); })) {
        // Without its look the sprite leaves no puddle.
        delayPlayAnimation(0.2f);
        return;
    }
    setLocalZOrder(getLocalZOrder() + 1);
    // Without the event nothing would call for the puddle later, so it is laid at once.
    if (!spine->findEventData("go")) {
        deposit(animations.front());
        return;
    }
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        if (name != "go") return;
        performLater([this] {
            // The queue may have emptied between the event and this deferred call, and front()
            // needs an element.
            if (animations.empty()) return;
            deposit(animations.front());
            reportFront();
        });
    });
}

void TileHoneyJar::deposit(const Animation& request) {
    GameBoardView* view = request.logic ? request.logic->view : nullptr;
    if (!view || !request.action) return;
    const IntCoord c = request.action->from;
    ItemView* item = view->getItemView(c);
    // A cell already showing a puddle gets no second one.
    if (!item || view->getTileSprite(c, PUDDLE_LAYER)) return;
    TileSprite* puddle = item->buildTileItem(Tile::HoneyPuddle, PUDDLE_LAYER);
    if (!puddle) return;
    puddle->show();
    // The puddle becomes a child of the board view, not of the jar, so it does not depend on the
    // jar staying.
    view->addChild(puddle, PUDDLE_LAYER);
}
