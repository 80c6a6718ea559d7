#pragma once

#include <functional>

namespace zub {

// The opening of a level as the goal intro drives it: each step calls next once it is done.
// The level screen form implements it; tests stand in for it.
class LevelOpeningHost {
public:
    using Next = std::function<void()>;
    virtual ~LevelOpeningHost() = default;

    virtual void setGameBoardViewVisibleTrue(Next next) = 0;
    virtual void showOpening(Next next) = 0;
    virtual void doGuide(Next next) = 0;
    virtual void skinSkillTeach(Next next) = 0;
    virtual void usePrevProp(Next next) = 0;
    virtual void setAllTouchEnable(bool enable) = 0;
    // Asked before each step of a chain started now: false stops the chain there (a host whose
    // level was replaced while a step ran). Always true unless a host says otherwise.
    virtual std::function<bool()> openingGoesOn() { return [] { return true; }; }

    // The six steps in order, touch on last, each only while goesOn answers true (by default
    // the host's openingGoesOn, asked now).
    static void runOpeningChain(LevelOpeningHost* host);
    static void runOpeningChain(LevelOpeningHost* host, const std::function<bool()>& goesOn);
};

}  // namespace zub
