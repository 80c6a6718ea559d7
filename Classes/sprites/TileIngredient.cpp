#include "sprites/TileIngredient.h"

#include "engine/files/FileUtils.h"

const char* const TileIngredient::SECOND_LOOK_FILE = "EFFECT/collection_02.json";

void TileIngredient::initialize() {
    // A look only: drawn from the looks' generator, never the rules'.
    if (property.params.empty()) property.params.push_back(static_cast<int>(looksRandom()() % 2));
    if (!eng::FileUtils::getInstance()->isFileExist(SECOND_LOOK_FILE)) property.params[0] = 1;
    spineNames.emplace(Animation::State::stand, lookName(""));
    localZOrderOffset = 1;
}

std::string TileIngredient::lookName(const char* suffix) const {
    return numberedName("collection_0%d", getVariant()) + suffix;
}

void TileIngredient::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::active) {
        completeUnplayed(*front);
        return;
    }
    // Without the skeleton the touch has no look and goes on at once.
    if (!playOnceThenNext(lookName("_touch"))) playAnimation();
}

void TileIngredient::standAnimation() {
    loopAnimation(lookName("_stand"));
}
