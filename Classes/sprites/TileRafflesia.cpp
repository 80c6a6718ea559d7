#include "sprites/TileRafflesia.h"

#include "zubCore/component/animation/Spine.h"

void TileRafflesia::initialize() {
    fitToCell = false;
    localZOrderOffset = 1;
    // The centre of the top-left quarter sits where the board places the sprite.
    setAnchorPoint(eng::Vec2(0.25f, 0.75f));
    setContentSize(eng::Size(2 * SIZE, 2 * SIZE));
    spineNames.emplace(Animation::State::stand, "bigblock");
}

void TileRafflesia::standAnimation() {
    if (spine && getLevel() != 0) spine->setAnimation(0, numberedName("stand_0%d", getLevel()), true);
}

void TileRafflesia::playAnimation() {
    playOneState(Animation::State::broken, [this] { playBroken(); });
}

void TileRafflesia::playBroken() {
    const int level = getLevel();
    if (level == 0) {
        delayPlayAnimation(0.2f);
        return;
    }
    // The look's own end: the standing loop on track 0 completes too, at each turn.
    auto then = [this] {
        standAnimation();
        playAnimation();
    };
    const std::string dead = numberedName("dead_0%d", level);
    bool looks = spine && (spine->findAnimation(dead) ? playOnce(0, dead, then)
                                                      : playOnce(1, numberedName("chip_0%d", level), then));
    --property.kind;
    if (!looks) {
        initSprite();
        playAnimation();
        return;
    }
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        if (name == "drop") performLater([this] { reportFront(); });
    });
}
