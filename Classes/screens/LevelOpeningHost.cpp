/*
 * Runs a level's opening as a chain of asynchronous steps, where each step gets a function that
 * starts the one after it. The table order is the running order, and the last entry takes no
 * continuation, so the chain ends there.
 */
#include "screens/LevelOpeningHost.h"

#include <iterator>
#include <utility>

namespace zub {

namespace {

using Next = LevelOpeningHost::Next;
using Step = void (*)(LevelOpeningHost*, Next);

const Step STEPS[] = {
    [](LevelOpeningHost* host, Next next) { host->setGameBoardViewVisibleTrue(std::move(next)); },
    [](LevelOpeningHost* host, Next next) { host->showOpening(std::move(next)); },
    [](LevelOpeningHost* host, Next next) { host->doGuide(std::move(next)); },
    [](LevelOpeningHost* host, Next next) { host->skinSkillTeach(std::move(next)); },
    [](LevelOpeningHost* host, Next next) { host->usePrevProp(std::move(next)); },
    [](LevelOpeningHost* host, Next) { host->setAllTouchEnable(true); },
};

void runFrom(LevelOpeningHost* host, size_t step, const std::function<bool()>& goesOn) {
    if (step >= std::size(STEPS) || !goesOn()) return;
    // The continuation holds the host as a plain pointer but its own copy of goesOn, which is
    // asked before the host is used again.
    STEPS[step](host, [host, step, goesOn] { runFrom(host, step + 1, goesOn); });
}

}  // namespace

void LevelOpeningHost::runOpeningChain(LevelOpeningHost* host) {
    if (host) runFrom(host, 0, host->openingGoesOn());
}

void LevelOpeningHost::runOpeningChain(LevelOpeningHost* host, const std::function<bool()>& goesOn) {
    if (host && goesOn) runFrom(host, 0, goesOn);
}

}  // namespace zub
