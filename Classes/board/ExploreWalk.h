#pragma once

#include <vector>

#include "board/IntCoord.h"

class GameBoardLogic;
class GameItemData;

// The explore hero's walk as the model decides it, step by step, drawn or not: the next road
// cell, the goal and the barriers in the way, the steps handed back to the level, and the hold
// of a hero whose blow left a barrier standing. The hero's sprite only plays what is decided.
class ExploreWalk {
public:
    // The states a step reports.
    static constexpr int ATTACKING = 16;
    static constexpr int MOVING = 17;
    static constexpr int ARRIVING = 18;
    static constexpr int STANDING = 19;
    static constexpr int BREAKING = 20;
    // Frames of one step, and of a collected power gem's flight into the hero (0.6 s and 0.4 s).
    static constexpr int STEP_FRAMES = 12;
    static constexpr int POWER_FLIGHT_FRAMES = 60;

    struct Step {
        int state = STANDING;
        IntCoord from{0, 0, 0};
        IntCoord to{0, 0, 0};
        // Plays left after this one.
        int times = 0;
        // A blow that follows a held one starts without its wind-up.
        bool windUp = true;
        // The blow leaves the barrier standing and the steps went back: the hero waits.
        bool holds = false;
    };

    // The next cell of the road from c; null when the road goes no further.
    static GameItemData* getNext(GameBoardLogic* logic, const IntCoord& c);
    // 1 facing right, -1 facing left, on that cell.
    static int getFaceDirection(GameBoardLogic* logic, const IntCoord& c);
    static bool checkFinishing(const GameItemData* cell);
    static bool hasBarrier(const GameItemData* cell);
    static int barrierLevel(const GameItemData* cell);
    // The hero has reached the goal.
    static bool isFinished(const GameItemData* hero);
    // The first hero on the board that has not reached the goal; null when there is none.
    static GameItemData* findHero(GameBoardLogic* logic);

    // The step of a hero at `from` with `times` plays, this one included. Steps that a blow does
    // not use go back to the level's explore step counter.
    Step decide(GameBoardLogic* logic, const IntCoord& from, int times);

    // A power gem was collected: with a hero on its way, one step more and the hero waits for
    // the gem's flight. False without one.
    bool powerCollected(GameBoardLogic* logic);
    bool isLocked() const { return _lockFrames > 0; }
    void tick() {
        if (_lockFrames > 0) --_lockFrames;
    }
    bool isHeld(const IntCoord& hero) const;

private:
    void hold(const IntCoord& hero, bool held);

    int _lockFrames = 0;
    std::vector<IntCoord> _held;
};
