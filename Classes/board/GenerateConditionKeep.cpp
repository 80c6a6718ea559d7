#include "board/GenerateConditionKeep.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/GameTarget.h"
#include "os/Random.h"

namespace {

// Pieces between separators, empty ones kept so positions hold.
std::vector<std::string> splitKeepingEmpty(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Level numbers are unchecked input; the chance saturates instead of wrapping.
int addSaturated(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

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
    std::vector<std::string> parts = splitKeepingEmpty(expects, ",");
    if (parts.empty()) return 0;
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
    if (target == nullptr) target = findTarget();
    nextSpawn = startSpawn;
    return true;
}

int GenerateConditionKeep::countOnBoard() const {
    int count = logic->countsOnBoard(element);
    if (element.second == Tile::HoneyJar) count += logic->countsOnBoard({element.first, Tile::HoneyPuddle});
    return count;
}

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
    chance = addSaturated(chance, probability);
    const int onBoard = countOnBoard();
    if (target == nullptr) return false;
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
    nextSpawn = startSpawn + logic->productCounter;
    ++logic->keepGenerated[element];
    ++logic->elementCounts[element];
    return element;
}
