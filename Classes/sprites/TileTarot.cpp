/*
 * Shows a card that spans several cells and plays its queued requests, with a sound for the broken
 * state.
 */
#include "sprites/TileTarot.h"

#include <map>

const char* const TileTarot::SOUND = "sounds/battle_tarot_collect.mp3";

std::pair<int, int> TileTarot::shapeOf(TileConst kind) {
    static const std::map<TileConst, std::pair<int, int>> SHAPES = {
        {Tile::Tarot, {2, 1}},     {Tile::Tarot + 1, {1, 2}}, {Tile::Tarot + 2, {3, 2}},
        {Tile::Tarot + 3, {2, 3}}, {Tile::Tarot + 4, {3, 3}},
    };
    auto it = SHAPES.find(kind);
    return it == SHAPES.end() ? std::make_pair(1, 1) : it->second;
}

void TileTarot::initialize() {
    spineNames.clear();
    fitToCell = false;
    auto [rows, columns] = shapeOf(property.kind);
    // Half a cell in from the left and from the top: 3 rows by 2 columns give (0.25, 0.833).
    setAnchorPoint(eng::Vec2(0.5f / static_cast<float>(columns), 1.0f - 0.5f / static_cast<float>(rows)));
}

void TileTarot::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state == Animation::State::broken) playSound(SOUND);
    // Calls itself to go through the queue in one go, ending when playFront returns null.
    playAnimation();
}
