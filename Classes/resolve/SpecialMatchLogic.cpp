#include "resolve/SpecialMatchLogic.h"

#include <string>

#include "engine/Log.h"

namespace {

void notAvailable(const char* name, const SpecialMatchLogic::Pair& pair) {
    eng::logWarn("SpecialMatchLogic::%s %s %s is not available; the board is left as it is", name,
                 std::string(pair[0]).c_str(), std::string(pair[1]).c_str());
}

}  // namespace

void SpecialMatchLogic::birdAndBird(GameBoardLogic*, const Pair& pair) {
    notAvailable("birdAndBird", pair);
}

void SpecialMatchLogic::birdAndWrap(GameBoardLogic*, const Pair& pair) {
    notAvailable("birdAndWrap", pair);
}

void SpecialMatchLogic::birdAndLine(GameBoardLogic*, const Pair& pair) {
    notAvailable("birdAndLine", pair);
}

void SpecialMatchLogic::birdAndColor(GameBoardLogic*, const Pair& pair) {
    notAvailable("birdAndColor", pair);
}

void SpecialMatchLogic::birdAndButterfly(GameBoardLogic*, const Pair& pair) {
    notAvailable("birdAndButterfly", pair);
}

void SpecialMatchLogic::lineAndLine(GameBoardLogic*, const Pair& pair) {
    notAvailable("lineAndLine", pair);
}

void SpecialMatchLogic::wrapAndLine(GameBoardLogic*, const Pair& pair) {
    notAvailable("wrapAndLine", pair);
}

void SpecialMatchLogic::wrapAndWrap(GameBoardLogic*, const Pair& pair) {
    notAvailable("wrapAndWrap", pair);
}

void SpecialMatchLogic::wrapAndButterfly(GameBoardLogic*, const Pair& pair) {
    notAvailable("wrapAndButterfly", pair);
}

void SpecialMatchLogic::butterflyAndButterfly(GameBoardLogic*, const Pair& pair) {
    notAvailable("butterflyAndButterfly", pair);
}

void SpecialMatchLogic::lineAndButterfly(GameBoardLogic*, const Pair& pair, TileConst kind) {
    notAvailable(kind == Tile::Column ? "lineAndButterfly(55)" : "lineAndButterfly(54)", pair);
}

// The continuation is kept by nobody yet, so the combination never runs.
void SpecialMatchLogic::specialSwapBombWithCollide(GameBoardLogic*, const Pair& pair,
                                                   const std::function<void()>&) {
    notAvailable("specialSwapBombWithCollide", pair);
}
