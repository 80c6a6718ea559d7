#pragma once

#include <string>

#include "board/ExploreWalk.h"
#include "sprites/TileSprite.h"

namespace skel {
struct TrackEntry;
}

// The sprite of the explore hero. The level decides each step of its walk (ExploreWalk); the
// sprite plays the step's look: the move into the next road cell, changing places with the item
// there, the blows on a barrier, the arrival on the goal.
class TileExploreHero : public TileSprite {
public:
    // The states of the decided steps, each queued as a request of its own.
    static constexpr int ATTACKING = ExploreWalk::ATTACKING;
    static constexpr int MOVING = ExploreWalk::MOVING;
    static constexpr int ARRIVING = ExploreWalk::ARRIVING;
    static constexpr int STANDING = ExploreWalk::STANDING;
    static constexpr int BREAKING = ExploreWalk::BREAKING;
    // Request type bits of a blow.
    static constexpr int NO_WIND_UP = 1;
    static constexpr int HOLDS = 2;
    // Seconds of idleness before the hero dozes, and between dozes.
    static constexpr float DOZE = 9.0f;
    // A step's time without artwork.
    static constexpr float STEP = 0.2f;

    // Queues the look of a decided step; the request reports once, at the look's "over" or
    // "broke", else when the look ends.
    void playStep(GameBoardLogic* logic, const ExploreWalk::Step& step, const Animation::Callback& report);

    // The moves of one step: the hero into next's cell and what stood there into the hero's
    // place, after the delay, in the time the look gives (or the step's time without one).
    void runMoveAction(GameBoardLogic* logic, GameItemData* next, skel::TrackEntry* entry, float delay, bool attack);
    bool isFinished() const { return finished; }
    int getFacing() const { return faceDirection; }
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;
    void update(float dt) override;

protected:
    void initialize() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;

private:
    void playLook(const char* name);
    void playWalk(Animation& front);
    void playBlow(Animation& front);
    // Continues when the entry ends, or after the step's time without one.
    void continueAfter(skel::TrackEntry* entry);
    // The look's events, handled out of the skeleton's update.
    void listen();
    void onEvent(const std::string& name);
    // Reports the front request now; it does not report again when it ends.
    void reportStep();
    void flip();
    void flipUnlessTurned();

    float idleTimer = 0.0f;
    bool finished = false;
    int faceDirection = 1;
};
