#include "sprites/TileBanger.h"

#include "board/GameBoardActionDataSet.h"

void TileBanger::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    float wait = 0.2f;
    if (front->state == Animation::State::broken) {
        --property.kind;
        initSprite();
    } else if (front->state == Animation::State::bomb) {
        property.kind = 286;
        initSprite();
        wait = front->action ? front->action->value * CHAIN_STEP : 0.0f;
    }
    delayPlayAnimation(wait);
}
