/*
 * Plays a show request as a move effect over the running stand loop or, where the skeleton has no
 * such move, as a one-shot on the sprite's own track. Every branch leads back to playAnimation,
 * which moves the queue on.
 */
#include "sprites/TileConveyorFloor.h"

#include <cstdio>

#include "zubCore/component/animation/Spine.h"

void TileConveyorFloor::initialize() {
    spineNames.emplace(Animation::State::stand, "belt");
}

std::string TileConveyorFloor::named(const char* pattern) const {
    char name[32];
    // For kind 130 the pattern "conveyor%d_move" gives "conveyor130_move"; a result over 31
    // characters would be cut.
    std::snprintf(name, sizeof name, pattern, property.kind);
    return name;
}

void TileConveyorFloor::standAnimation() {
    if (spine && standEnabled) spine->setAnimation(0, named("conveyor%d_stand"), true);
}

void TileConveyorFloor::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::show || !spine) {
        playAnimation();
        return;
    }
    const std::string move = named("conveyor%d_move");
    if (spine->findAnimation(move)) {
        // The stand loop keeps running under the move and is not started again.
        standEnabled = false;
        addSpineEffect("belt", move, this, 1, [this] { playAnimation(); }, 0.0f);
        return;
    }
    skel::TrackEntry* entry = spine->setAnimation(0, named("conveyor%d_show"), false);
    // With no entry there is nothing to listen to, so the queue must be moved on here.
    if (!entry) {
        playAnimation();
        return;
    }
    spine->setTrackCompleteListener(entry, [this](skel::TrackEntry*) { playAnimation(); });
}
