#pragma once

#include "sprites/TileSprite.h"

// The colour bomb (kind 57): the skeleton "powergem". It pops in, stands, charges when active (a
// two-part release whose middle loops, raised to z 42 above its neighbours), ends the release when
// broken, and plays the double release of two bombs swapped together (a bomb request of type 57),
// whose "boom" reaches the caller once with 0. Without a skeleton the show and the double release
// still complete (the latter reporting once), so that the queue and the caller go on.
class TileBird : public TileSprite {
public:
    static constexpr int SHOW_ACTION_TAG = 2;
    static constexpr int RELEASE_Z = 42;
    static constexpr float PLAIN_DELAY = UNPLAYED_DELAY;

protected:
    void initialize() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;

private:
    void playShow();
    void playDoubleRelease(Animation& front);
    void playBroken();
    void playActive();
    // The look's end: the skeleton's completion, or the plain wait without one.
    void playAnimationOnCompletion();
};
