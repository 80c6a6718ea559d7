/*
 * Plays a furball's break and its jump between two cells, either as one look per direction or as a
 * single "move" look during which the sprite itself travels.
 */
#include "sprites/TileFurball.h"

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

int TileFurball::directionOf(const IntCoord& a, const IntCoord& b) {
    // In one row, column 2 to column 5 gives 3. When the rows differ the columns are ignored, so a
    // diagonal gives 1 or 2; equal cells give 4.
    if (a.row == b.row) return a.column < b.column ? 3 : 4;
    return a.row < b.row ? 2 : 1;
}

void TileFurball::standAnimation() {
    if (spine) spine->setAnimation(0, "stand", true);
}

void TileFurball::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    bool looks = false;
    if (front->state == Animation::State::broken)
        looks = playOnce(0, "dead", [this] { playAnimation(); });
    else if (front->state == Animation::State::active)
        looks = playJump(*front);
    // Without its look a request still ends, so that the queue and its caller go on.
    if (!looks) completeUnplayed(*front);
}

bool TileFurball::playJump(const Animation& request) {
    if (!spine) return false;
    auto next = [this] { playAnimation(); };
    // A skeleton without "move" has the direction in the animation's name, and the node is not
    // moved here.
    if (!spine->findAnimation("move"))
        return playOnce(0, numberedName("move_0%d", directionOf(request.coord, request.coord2)), next);
    GameBoardView* view = request.logic ? request.logic->view : nullptr;
    if (!view || !playOnce(0, "move", next)) return false;
    const eng::Vec2 to = view->getGameItemPosInView(request.coord2);
    // The move lasts as long as the look, and the final Place sets the exact position.
    runAction(eng::Sequence::create(
        {eng::MoveTo::create(spine->getAnimationDuration("move"), to), eng::Place::create(to)}));
    return true;
}
