/*
 * Plays the spreading and dying of moss, on the sprite's own skeleton or through a one-shot effect
 * beside it. initSpine settles which, and the answer is shared by all moss sprites through
 * usingspine. playAnimation tries the own skeleton first and otherwise hands over to playEffect,
 * whose closing callback redraws the borders and goes on with the queue.
 */
#include "sprites/TileMoss.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "os/ProcessRegistry.h"
#include "zubCore/component/animation/Spine.h"

int TileMoss::usingspine = -1;

namespace {

// Gives the registry a way to set the shared decision back to undecided, after which the next
// skeleton built is examined afresh.
const bool decisionEnlisted =
    sys::ProcessRegistry::enlistValue("TileMoss::usingspine", [] { TileMoss::usingspine = -1; });

}  // namespace

void TileMoss::initialize() {
    frameFolder = "infection";
    effectSpineName = "infected_floor";
    spineNames.emplace(Animation::State::stand, "infected_floor");
}

// Once the answer is 0 no further skeleton is built; once it is 1, skeletons are built without
// looking for "stand" again.
bool TileMoss::initSpine() {
    if (usingspine == 0) return false;
    spine = createSpine();
    if (spine && usingspine == -1) {
        usingspine = spine->findAnimation("stand") ? 1 : 0;
        // Not yet on the sprite: the release pool takes it.
        if (usingspine == 0) spine = nullptr;
    }
    return spine != nullptr;
}

void TileMoss::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    if (cell) seamlessWithLogic(cell->coord, logic, {});
}

bool TileMoss::hasBrotherAt(const IntCoord& c, GameBoardLogic* logic) {
    GameItemData* there = logic ? logic->book.view.get(c) : nullptr;
    return there && there->has(Tile::Moss);
}

void TileMoss::standAnimation() {
    loopAnimation("stand");
}

void TileMoss::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    const bool spreading = front->state == Animation::State::active;
    if (!spreading && front->state != Animation::State::broken) {
        playAnimation();
        return;
    }
    const std::string look = spreading ? "show" : "dead";
    // When the own skeleton cannot play the look, a spread redraws around coord2 and counts that
    // cell as moss, while a break redraws around coord with no extra cell.
    if (playOnceThenNext(look)) return;
    if (spreading)
        playEffect(look, front->coord2, front->logic, {front->coord2}, true);
    else
        playEffect(look, front->coord, front->logic, {}, false);
}

void TileMoss::playEffect(const std::string& animation, const IntCoord& around, GameBoardLogic* logic,
                          const std::vector<IntCoord>& cells, bool hideMeanwhile) {
    // The callback keeps its own copies of the cell and the list, because the arguments are gone
    // by the time the effect ends.
    auto done = keptAlive([this, around, logic, cells] {
        seamlessAroundWithLogic(around, logic, TileLayer::Moss, cells);
        setVisible(true);
        playAnimation();
    });
    qz::Spine* effect = addSpineEffect(effectSpineName, animation, getParent(), getLocalZOrder() + 1, done, 0.0f);
    // Hidden only if an effect really started, since its end is what shows the sprite again.
    if (effect && hideMeanwhile) setVisible(false);
}
