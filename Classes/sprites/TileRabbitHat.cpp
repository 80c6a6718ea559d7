/*
 * Plays a sound and a collecting look for each active request, and passes over requests of other
 * states without a look.
 */
#include "sprites/TileRabbitHat.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

const char* const TileRabbitHat::SOUND = "sounds/bunny_in_hat.mp3";

void TileRabbitHat::initialize() {
    spineNames.emplace(Animation::State::stand, "collection_fall");
    // An anchor above the top edge puts the centre one full height below the set position.
    setAnchorPoint(eng::Vec2(0.5f, 1.5f));
}

std::string TileRabbitHat::collectLook(const Animation& request) {
    const GameItemData* cell = request.logic ? request.logic->book.view.get(request.coord) : nullptr;
    bool first = cell && !cell->property.values.empty() && cell->property.values.front() != 0;
    return first ? "collect_01" : "collect_02";
}

void TileRabbitHat::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::active) {
        // Counts the request down again until it is popped and its callbacks run.
        playAnimation();
        return;
    }
    playSound(SOUND);
    if (!playOnceThenNext(collectLook(*front))) playAnimation();
}

void TileRabbitHat::standAnimation() {
    loopAnimation("removearea");
}
