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
    skel::TrackEntry* look = nullptr;
    if (spine) {
        const std::string dead = numberedName("dead_0%d", level);
        look = spine->findAnimation(dead) ? spine->setAnimation(0, dead, false)
                                          : spine->setAnimation(1, numberedName("chip_0%d", level), false);
    }
    --property.kind;
    if (!look) {
        initSprite();
        playAnimation();
        return;
    }
    // The look's own entry: the standing loop on track 0 completes too, at each turn.
    spine->setTrackCompleteListener(look, [this](skel::TrackEntry*) {
        standAnimation();
        playAnimation();
    });
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        if (name == "drop") performLater([this] { reportFront(); });
    });
}
