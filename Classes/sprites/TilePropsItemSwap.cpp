/*
 * Plays a swap look chosen by the direction between the request's two cells, while the inherited
 * queue decides when each request ends.
 */
#include "sprites/TilePropsItemSwap.h"

#include <string>

#include "zubCore/component/animation/Spine.h"

void TilePropsItemSwap::initialize() {
    useLooks({"item_teach", nullptr, nullptr, nullptr, nullptr, 0.0f, 0.0f});
}

int TilePropsItemSwap::directionOf(const IntCoord& from, const IntCoord& to) {
    // A diagonal pair or twice the same cell passes both tests and gives 5; row 5 to row 4 in one
    // column gives 4.
    if (from.column == to.column && to.row != from.row) return to.row < from.row ? 4 : 3;
    if (from.row == to.row && to.column != from.column) return to.column < from.column ? 2 : 1;
    return 5;
}

void TilePropsItemSwap::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::show || !spine) {
        delayPlayAnimation(UNPLAYED_DELAY);
        return;
    }
    const std::string name = "item_04_use_0" + std::to_string(directionOf(front->coord, front->coord2));
    if (!spine->findAnimation(name)) {
        // Without the look the queue moves on at once.
        playAnimation();
        return;
    }
    spine->setAnimation(0, name, false);
    spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& event) {
        if (event != "movestart" || animations.empty()) return;
        Animation& moving = animations.front();
        moving(0);
        // The callbacks have run, so finishing the request must not run them again.
        moving.callbacks.clear();
    });
}
