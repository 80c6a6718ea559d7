#pragma once

#include <string>

#include "sprites/TileSprite.h"

namespace skel {
struct TrackEntry;
}

// The sprite of the explore hero: it walks the road one cell per step, changing places with the
// item of each cell it enters, attacks a barrier in its way and stops on the goal. The road
// queries read the model alone.
class TileExploreHero : public TileSprite {
public:
    // The states a step writes into its request (it arrives as broken).
    static constexpr int ATTACKING = 16;
    static constexpr int MOVING = 17;
    static constexpr int ARRIVING = 18;
    static constexpr int STANDING = 19;
    static constexpr int BREAKING = 20;
    // Seconds of idleness before the hero dozes, and between dozes.
    static constexpr float DOZE = 9.0f;
    // A step's time without artwork.
    static constexpr float STEP = 0.2f;

    // The next cell of the road from c; null when the road goes no further.
    static GameItemData* getNext(GameBoardLogic* logic, const IntCoord& c);
    // 1 facing right, -1 facing left, on that cell.
    static int getFaceDirection(GameBoardLogic* logic, const IntCoord& c);
    static bool checkFinishing(const GameItemData* cell);
    static bool hasBarrier(const GameItemData* cell);
    static int barrierLevel(const GameItemData* cell);

    // The moves of one step: the hero into next's cell and what stood there into the hero's
    // place, after the delay, in the time the look gives (or the step's time without one).
    void runMoveAction(GameBoardLogic* logic, const IntCoord& c, GameItemData* next, skel::TrackEntry* entry,
                       float delay, bool attack);
    bool isFinished() const { return finished; }
    int getFacing() const { return faceDirection; }
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;
    void update(float dt) override;

protected:
    void initialize() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;
    void onResumeAnimation() override;

private:
    void playLook(const char* name);
    void playStep(Animation& front);
    void attack(Animation& front, GameItemData* next);
    void attackWithoutLook();
    // The look's events, handled out of the skeleton's update.
    void listen();
    void onEvent(const std::string& name);
    // Reports the front request; its callbacks stay while it has plays left.
    void reportStep(bool keepWhilePlaysLeft);
    void flip();
    void flipUnlessTurned();

    float idleTimer = 0.0f;
    bool finished = false;
    int faceDirection = 1;
};
