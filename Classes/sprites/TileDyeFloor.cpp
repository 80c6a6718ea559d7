/*
 * Recolours the cell's piece while it hangs in the floor's skeleton. The piece goes into the slot
 * for "show1", comes out for the caller's report, goes back in for "show2", and returns to the
 * board before the queue moves on.
 */
#include "sprites/TileDyeFloor.h"

#include "board/GameBoardLogic.h"
#include "zubCore/component/animation/Spine.h"

void TileDyeFloor::initialize() {
    // A colour already set is kept; otherwise kind 113 gives colour 3.
    if (property.color == 0) property.color = property.kind - (Tile::DyeFloor - 1);  // the first kind is colour 1
    spineNames.emplace(Animation::State::stand, "floor_dyed");
    skinName = "item" + std::to_string(property.color);
}

void TileDyeFloor::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::active) {
        playAnimation();
        return;
    }
    if (dyeWithSkeleton(*front)) return;
    (*front)(1);
    // Without the skeleton's animations the caller has still had its report, and the request ends
    // after the wait.
    delayPlayAnimation(UNPLAYED_DELAY);
}

bool TileDyeFloor::dyeWithSkeleton(const Animation& front) {
    // Both animations are checked before the piece is moved, so a false result leaves the board
    // untouched.
    if (!spine || !spine->findAnimation("show1") || !spine->findAnimation("show2")) return false;
    // The listeners run later, when the request may have left the queue, so they work on copies of
    // its values.
    GameBoardLogic* logic = front.logic;
    const IntCoord at = front.coord;
    const std::string slot = DEFAULT_SLOT_NAME;
    pushSlotChild(slot, logic, at, TileLayer::Main);
    skel::TrackEntry* first = spine->setAnimation(0, "show1", false);
    skel::TrackEntry* second = spine->addAnimation(0, "show2", false, 0.0f);
    spine->setTrackCompleteListener(first, [this, logic, at, slot](skel::TrackEntry*) {
        // The piece takes its new colour while it is back on the board.
        pullSlotChild(slot, logic, at, TileLayer::Main);
        // The queue may have been emptied in the meantime, so the front is checked first.
        if (!animations.empty()) animations.front()(1);
        pushSlotChild(slot, logic, at, TileLayer::Main);
    });
    spine->setTrackCompleteListener(second, [this, logic, at, slot](skel::TrackEntry*) {
        pullSlotChild(slot, logic, at, TileLayer::Main);
        playAnimation();
    });
    return true;
}

void TileDyeFloor::standAnimation() {
    loopAnimation("stand");
}
