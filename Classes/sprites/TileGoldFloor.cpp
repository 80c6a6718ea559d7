#include "sprites/TileGoldFloor.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

namespace {

// Kept as the sound table names it.
const char* const MADE_SOUND = "battle_gold_generate.mp3";

std::string pavedName(int variant, const char* suffix) {
    return "paved_0" + std::to_string(variant) + suffix;
}

}  // namespace

void TileGoldFloor::initialize() {
    frameFolder = "golds";
    spineNames.emplace(Animation::State::stand, "paved");
    // The variant is a look, so it comes from the looks' generator, never the rules'.
    if (property.params.empty())
        property.params.push_back(static_cast<int>(looksRandom()() % VARIANTS) + 1);
}

void TileGoldFloor::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    if (cell) seamlessWithLogic(cell->coord, logic, {});
}

bool TileGoldFloor::hasBrotherAt(const IntCoord& c, GameBoardLogic* logic) {
    GameItemData* there = logic ? logic->book.view.get(c) : nullptr;
    return there && there->has(Tile::GoldFloor);
}

void TileGoldFloor::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::show:
        if (!playOnceThenNext(pavedName(getVariant(), "_show"))) playAnimation();
        break;
    case Animation::State::active: {
        // The neighbours count this cell as gold floor before the model shows it to them.
        IntCoord at = front->coord;
        seamlessAroundWithLogic(at, front->logic, TileLayer::GoldFloor, {at});
        playAnimation();
        playSound(MADE_SOUND);
        break;
    }
    default:
        playAnimation();
        break;
    }
}

void TileGoldFloor::standAnimation() {
    loopAnimation(pavedName(getVariant(), "_stand"));
}
