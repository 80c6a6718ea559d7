#pragma once

class GameBoardLogic;

// Score and combo rules. The praise shown at the end of a long chain waits
// for the level screens; the chain itself is closed.
class ScoreCountLogic {
public:
    static void addScoreToTotal(GameBoardLogic* logic, int points);
    // Closes the chain; only while the level is being played.
    static void endCombo(GameBoardLogic* logic);
};
