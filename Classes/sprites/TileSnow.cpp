#include "sprites/TileSnow.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/component/animation/Spine.h"

int TileSnow::getLevel() const {
    return property.kind >= Tile::Snow ? property.kind - Tile::Snow + 1 : 0;
}

void TileSnow::initialize() {
    spineNames.emplace(Animation::State::stand, "block");
}

void TileSnow::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::broken) {
        playAnimation();
        return;
    }
    int grade = getLevel();
    if (grade == 0) {
        playAnimation();
        return;
    }
    // The last grade goes over the pieces around it as it falls apart.
    if (grade == 1) setLocalZOrder(getLocalZOrder() + 1);
    --property.kind;
    if (spine && playOnceThenNext("lv0" + std::to_string(grade) + "_dead")) {
        callBackAtDrop();
        return;
    }
    // No look to wait for: the request is done.
    playAnimation();
}

void TileSnow::callBackAtDrop() {
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        if (name != "drop" || animations.empty()) return;
        Animation dropped = animations.front();
        animations.front().callbacks.clear();
        // Run outside the skeleton's update: a callback may take this sprite off the board.
        retain();
        eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([this, dropped] {
            dropped(0);
            release();
        });
    });
}

void TileSnow::standAnimation() {
    if (spine && getLevel() > 0) loopAnimation("lv0" + std::to_string(getLevel()) + "_stand");
}
