/*
 * Plays the lamp's hits and recovery with animations whose names are put together from its
 * direction word and level. The level lives in the first parameter; playAnimation changes it as a
 * look starts, and the stand loop reads it through getLevel.
 */
#include "sprites/TileMagicLamp.h"

#include <cstdio>

#include "board/GamePlayConfig.h"
#include "zubCore/component/animation/Spine.h"

namespace {

const char* wordOf(TileConst kind) {
    switch (kind) {
    case Tile::MagicLamp: return "heng";
    case Tile::MagicLamp + 1: return "shu";
    case Tile::MagicLamp + 2: return "wrap";
    default: return "";
    }
}

}  // namespace

void TileMagicLamp::initialize() {
    directionWord = wordOf(property.kind);
    // playAnimation writes to the first parameter without checking for it, so it has to exist from
    // here on.
    if (property.params.empty()) property.params.push_back(GamePlayConfig::getTileMaxGrade(Tile::MagicLamp));
    spineNames.emplace(Animation::State::stand, "magic_eye");
    skinName = std::to_string(property.color);
}

// With the word "heng" and the numbers 3 and 4, "magiceye_%s_0%dto0%d" becomes
// "magiceye_heng_03to04". A pattern with a single "%d" ignores b.
std::string TileMagicLamp::lookName(const char* pattern, int a, int b) const {
    char name[128];
    std::snprintf(name, sizeof name, pattern, directionWord.c_str(), a, b);
    return name;
}

void TileMagicLamp::standAnimation() {
    if (spine) spine->setAnimation(0, lookName("magiceye_%s_0%d", getLevel()), true);
}

void TileMagicLamp::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    // Read before the parameter changes, since the look is named after the old level: a hit at
    // level 3 stores 2 but plays "03to04".
    const int level = getLevel();
    auto next = [this] { playAnimation(); };
    bool looks = false;
    if (front->state == Animation::State::recover) {
        property.params[0] = GamePlayConfig::getTileMaxGrade(Tile::MagicLamp);
        looks = playOnce(0, lookName("magiceye_%s_0%dto00", level), next);
    } else if (front->state == Animation::State::broken) {
        property.params[0] = level - 1;
        // The name runs from the old level up by one, as the artwork names it.
        looks = playOnce(0, lookName("magiceye_%s_0%dto0%d", level, level + 1), next);
    } else {
        delayPlayAnimation(0.2f);
        return;
    }
    // Without its look a request still ends, so that the queue and its caller go on.
    if (!looks) completeUnplayed(*front);
}
