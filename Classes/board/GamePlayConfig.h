#pragma once

#include <vector>

#include "board/TileConst.h"

// Fixed play settings of the board and the test settings whose defaults
// leave ordinary play unchanged. Static members only.
class GamePlayConfig {
public:
    struct Attack {
        bool enabled = false;
        int repeats = 0;
        int refillMoves = 10;
        int delay = 0;
        std::vector<int> levels;
    };

    static constexpr int BRANCH = 2;
    static constexpr float BoardViewShowClosingDelay = 0.3f;
    static constexpr int TileRabbitHatOffset = 1;
    // Past this many rounds of matches in one resolution new pieces are dealt
    // so that they make no match, so that a board that would refill its own
    // matches forever comes to rest. Far above the longest chain of the bundled levels.
    static constexpr int CascadeRoundBound = 200;

    static constexpr float ScoreScaleSwapBirdBird = 5.0f;
    static constexpr float ScoreScaleSwapBirdWrap = 4.5f;
    static constexpr float ScoreScaleSwapBirdMissle = 4.0f;
    static constexpr float ScoreScaleSwapBirdButterfly = 4.5f;
    static constexpr float ScoreScaleSwapBirdAnimal = 2.5f;
    static constexpr float ScoreScaleSwapWrapWrap = 0.0f;
    static constexpr float ScoreScaleSwapWrapMissle = 3.5f;
    static constexpr float ScoreScaleSwapWrapButterfly = 4.0f;
    static constexpr float ScoreScaleSwapMissleMissle = 3.0f;
    static constexpr float ScoreScaleSwapMissleButterfly = 4.0f;
    static constexpr float ScoreScaleSwapButterflyButterfly = 1.0f;

    // Test settings; only the developer panel changes them.
    static Attack attack;
    static bool props[2];  // booster test, skin test
    static bool level[3];  // open every map button, one move, goals of one
    static bool CinderpodTileSpriteShowDebugDraw;
    static int GameFailureTimes;

    // Drawing layers, not item kinds.
    static int getRabbitHatItemType() { return 17; }
    static int getPassEnterItemType() { return 33; }
    static int getPassExitItemType() { return 34; }

    // Highest grade of the kinds graded this way; -1 for every other kind.
    static int getTileMaxGrade(TileConst kind);

    // Puts every test setting back to its default.
    static void resetTestSettings();
};
