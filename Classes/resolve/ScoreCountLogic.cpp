#include "resolve/ScoreCountLogic.h"

#include "board/GameBoardLogic.h"

void ScoreCountLogic::addScoreToTotal(GameBoardLogic* logic, int points) {
    if (logic) logic->score += points;
}

void ScoreCountLogic::endCombo(GameBoardLogic* logic) {
    if (!logic || logic->playStatus != GamePlayStatusPlaying) return;
    logic->comboCount = 0;
}
