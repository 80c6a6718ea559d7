/*
 * Decides when a producer drops the element of a keep rule, from a growing random chance, the
 * goal's remaining need, the count on the board and a pace tied to the moves left. setup() has to
 * run first, since a check without a target generates nothing. generateElement() then resets the
 * chance and books the piece in counters of the shared board logic, which later checks read.
 */
#include "board/GenerateConditionKeep.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Tools.h"
#include "board/GameBoardLogic.h"
#include "board/GameTarget.h"
#include "os/Random.h"
#include "zubCore/Tools.h"

namespace {

// Position of the highest set bit: 8 takes three shifts and gives 3; 1 and anything below give 0.
int colourOfBit(int value) {
    int colour = 0;
    while (value > 1) {
        value >>= 1;
        ++colour;
    }
    return colour;
}

}  // namespace

GenerateConditionKeep::GenerateConditionKeep(GameBoardLogic* owner, const Level::KP& rule)
    : GenerateCondition(owner),
      minOnBoard(rule.minOnBoard),
      maxOnBoard(rule.maxOnBoard),
      startSpawn(rule.startSpawn),
      expectMove(pickExpectMove(rule.expects)),
      probability(rule.probability),
      element(rule.k[0], rule.k[1]) {}

int GenerateConditionKeep::pickExpectMove(const std::string& expects) {
    // An empty list draws nothing; otherwise every piece, empty ones too, is a place to draw.
    if (expects.empty()) return 0;
    const std::vector<std::string> parts = qz::Tools::split(expects, ",");
    const std::string& part = parts[static_cast<size_t>(sys::rand()) % parts.size()];
    return std::atoi(part.c_str());
}

GameTarget* GenerateConditionKeep::findTarget() const {
    if (element.first == Tile::Animal) {
        return logic->targets.get(GameTargetBook::KindColor(Tile::Animal, colourOfBit(element.second)));
    }
    return logic->targets.get(static_cast<TileConst>(element.second));
}

bool GenerateConditionKeep::setup() {
    // The target is looked up once; the spawn gate is reset on every call, the chance is not.
    if (target == nullptr) target = findTarget();
    nextSpawn = startSpawn;
    return true;
}

int GenerateConditionKeep::countOnBoard() const {
    int count = logic->countsOnBoard(element);
    // Puddles take a jar's place in the limits and in the remaining need.
    if (element.second == Tile::HoneyJar) count += logic->countsOnBoard({element.first, Tile::HoneyPuddle});
    return count;
}

// A straight line from the total down to 0 at expectMove: total 20, limit 30, expectMove 10 and 20
// moves left give 20 * 10 / 20 = 10.
int GenerateConditionKeep::schedule() const {
    const int divisor = logic->moveLimit - expectMove;
    if (divisor == 0) return 0;
    // Wide, since the product of two level numbers is unchecked input.
    return static_cast<int>(static_cast<long long>(target->total) * (logic->movesLeft - expectMove) /
                            divisor);
}

bool GenerateConditionKeep::isConditionOK() {
    if (expired) return false;
    if (logic->movesLeft == expectMove) {
        // The element goes back into the ordinary deal; this check still runs once.
        expired = true;
        logic->addMapColor(element);
    }
    chance = Tools::saturatingAdd(chance, probability);
    const int onBoard = countOnBoard();
    if (target == nullptr) return false;
    // With probability 10 the third check after a drop compares against 30; a win skips the tests
    // below.
    if (sys::rand() % 100 < chance) return true;
    const int needed = target->total - target->count - onBoard;
    if (needed < 1) return false;
    auto pending = logic->keepGenerated.find(element);
    if (pending != logic->keepGenerated.end() && pending->second >= 1) {
        // A generated piece is still on its way; the next check counts it on the board.
        pending->second = 0;
        return false;
    }
    if (onBoard < minOnBoard) return true;
    if (onBoard >= maxOnBoard) return false;
    if (logic->productCounter < nextSpawn) return false;
    return needed > schedule();
}

GenerateCondition::Element GenerateConditionKeep::generateElement() {
    chance = 0;
    // startSpawn 3 at counter 12 holds the pace test back until 15.
    nextSpawn = startSpawn + logic->productCounter;
    ++logic->keepGenerated[element];
    ++logic->elementCounts[element];
    return element;
}
