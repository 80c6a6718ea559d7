#pragma once

#include "board/GamePropsType.h"

class InteractionController;

namespace zub {

// How the in-level form sets up the interactions of the boosters it offers:
// those of its booster bar and the chosen skin's skill booster. Nothing
// happens for a booster without an interaction.
class InteractionFlags {
public:
    // Hints and swap offers on, one use ends the aim; the refresh applies at
    // once, every other booster starts its aim without a hint.
    static void forBoosterBar(InteractionController* controller, GamePropsType prop);
    // Aimed on the board; one use ends the aim.
    static void forSkinSkill(InteractionController* controller, GamePropsType prop);
};

}  // namespace zub
