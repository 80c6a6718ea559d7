/*
 * Counts activations and turns the floor over on the third, moving the cell's contents between the
 * cell view and the skeleton's slot, or switching their visibility in place. With a turning
 * animation the face changes when that completes; without one it changes at once. Changing the
 * face also resets the count, and the queue goes on only after that.
 */
#include "sprites/TileFlipFloor.h"

#include <memory>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

constexpr int TURN_COUNT = 3;
constexpr int COUNT_TRACK = 1;

// Everything drawn above the floor but the four sides (fences, walls) and layer 37.
bool carried(TileZOrder layer) {
    return layer != 37 && (layer < 28 || layer > 31);
}

template <class Each>
void forCarriedLayers(Each each) {
    // Layers 11 to 41 without 28 to 31 and 37, which leaves 26.
    for (TileZOrder layer = 11; layer <= 41; ++layer)
        if (carried(layer)) each(layer);
}

}  // namespace

void TileFlipFloor::initialize() {
    spineNames.emplace(Animation::State::stand, "flip");
    // The count is read and written through front(), which needs at least one param.
    if (property.params.empty()) property.params.push_back(0);
}

void TileFlipFloor::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    if (!cell || !hidden()) return;
    swapToSlot(true, logic, cell->coord);
    // Hides whatever the cell view still holds after the swap. Without a slot swapToSlot has
    // already hidden it, and the repeat changes nothing.
    flip(true, logic, cell->coord);
}

void TileFlipFloor::flip(bool hide, GameBoardLogic* logic, const IntCoord& cell) {
    // The look-up that answers null: a cell off the page has no view and nothing to hide.
    ItemView* item = logic && logic->view ? logic->view->getItemView(cell) : nullptr;
    if (!item) return;
    forCarriedLayers([item, hide](TileZOrder layer) {
        if (eng::Node* node = item->getItemSprite(layer)) node->setVisible(!hide);
    });
}

bool TileFlipFloor::swapToSlot(bool into, GameBoardLogic* logic, const IntCoord& cell) {
    if (!spine || !spine->findSlot(DEFAULT_SLOT_NAME)) {
        flip(into, logic, cell);
        return false;
    }
    const std::string slot = DEFAULT_SLOT_NAME;
    forCarriedLayers([this, into, logic, &cell, &slot](TileZOrder layer) {
        if (into)
            pushSlotChild(slot, logic, cell, layer);
        else
            pullSlotChild(slot, logic, cell, layer);
    });
    return true;
}

void TileFlipFloor::standAnimation() {
    if (!spine) return;
    // A count of 0 shows "tip_01", a count of 2 "tip_03". The tip has its own track, so it runs
    // beside the stand.
    const std::string count = numberedName("tip_0%d", getCount() + 1);
    if (spine->findAnimation(count)) spine->setAnimation(COUNT_TRACK, count, true);
    loopAnimation(numberedName("stand_0%d", face()));
}

void TileFlipFloor::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    // The count rises only for an active request, because the first test cuts the second short.
    // From 0, two activations leave 1 and 2 and pass on to the next request; the next one reaches
    // 3 and turns.
    if (front->state != Animation::State::active || ++property.params.front() < TURN_COUNT) {
        playAnimation();
        return;
    }
    turn(front->logic, front->coord);
}

void TileFlipFloor::turn(GameBoardLogic* logic, const IntCoord& cell) {
    if (!turnWithSkeleton(logic, cell)) turnInPlace(logic, cell);
}

bool TileFlipFloor::turnWithSkeleton(GameBoardLogic* logic, const IntCoord& cell) {
    const std::string show = numberedName("show_0%d", face());
    if (!spine || !spine->findAnimation(show)) return false;
    spine->clearTrack(COUNT_TRACK);
    skel::TrackEntry* entry = spine->setAnimation(0, show, false);
    // The kind is still the old one here, since endTurn changes it afterwards: a floor that was
    // hiding gives its contents back, one that is closing keeps them in the slot.
    spine->setTrackCompleteListener(entry, [this, logic, cell](skel::TrackEntry*) {
        if (hidden()) swapToSlot(false, logic, cell);
        endTurn();
    });
    // Without the slot the contents are still in the cell: the skeleton says when they go or come.
    auto heard = std::make_shared<bool>(false);
    spine->setEventNameListener([this, logic, cell, heard](skel::TrackEntry*, const std::string& name) {
        // Only the first of the two events counts: "yuansu" hides the contents, "yuansu2" shows
        // them. The flag is shared because the listener outlives this call.
        if (*heard || (name != "yuansu" && name != "yuansu2")) return;
        *heard = true;
        flip(name == "yuansu", logic, cell);
    });
    // A closing floor takes its contents in as the turn starts, so that they turn with it; an
    // opening one gives them back on completion.
    if (!hidden()) swapToSlot(true, logic, cell);
    return true;
}

// Without the artwork the floor turns at once: shown contents are hidden, hidden ones shown.
void TileFlipFloor::turnInPlace(GameBoardLogic* logic, const IntCoord& cell) {
    // Must come before changeFace, as hidden() has to answer for the old face.
    swapToSlot(!hidden(), logic, cell);
    changeFace();
    delayPlayAnimation(UNPLAYED_DELAY);
}

void TileFlipFloor::endTurn() {
    changeFace();
    playAnimation();
}

void TileFlipFloor::changeFace() {
    property.kind = hidden() ? Tile::FlipFloorOpen : Tile::FlipFloor;
    property.params.front() = 0;
}
