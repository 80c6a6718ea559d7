#pragma once

#include <string>

#include "zubCore/component/animation/AnimationID.h"

namespace zub {

// A booster record of the in-level (table 4) and pre-level (table 7) booster tables.
struct Prop {
    std::string name;
    int numberA = 0;
    qz::AnimationID icon;
    qz::AnimationID animationB;
    std::string textB;
    qz::AnimationID animationC;
    // Game-mode names separated by ";".
    std::string modes;
    int unlockLevel = 0;
    qz::AnimationID animationD;
    // The key of getProp.
    int propId = 0;
    // The key of the player's count (10009 powerful, 10010 retreat).
    int stockId = 0;
    std::string textC;
    qz::AnimationID lockIcon;
    int numberD = 0;
    int numberE = 0;
};

}  // namespace zub
