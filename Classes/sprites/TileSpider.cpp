#include "sprites/TileSpider.h"

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

void TileSpider::addLevel(int by) {
    if (property.params.empty()) property.params.push_back(0);
    property.params[0] += by;
}

void TileSpider::standAnimation() {
    if (!spine) return;
    if (getLevel() == 1)
        spine->setAnimation(0, "sleep_stand", true);
    else if (getLevel() == 2)
        spine->setAnimation(0, "stand_01", true);
}

void TileSpider::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    auto next = [this] { playAnimation(); };
    bool looks = false;
    switch (front->state) {
    case Animation::State::recover:
        addLevel(1);
        looks = playOnce(0, "sleep_to_stand", next);
        break;
    case Animation::State::active:
        looks = playJump(*front);
        break;
    case Animation::State::broken:
        addLevel(-1);
        looks = playOnce(0, getLevel() == 1 ? "stand_to_sleep" : "dead_01", next);
        break;
    default:
        break;
    }
    // Without its look a request still ends, so that the queue and its caller go on.
    if (!looks) completeUnplayed(*front);
}

bool TileSpider::playJump(const Animation& request) {
    GameBoardLogic* logic = request.logic;
    const IntCoord target = request.coord2;
    return playOnce(0, "jump_01", [this, logic, target] {
        GameBoardView* view = logic ? logic->view : nullptr;
        if (view) setPosition(view->getGameItemPosInView(target));
        bool lands = playOnce(0, "jump_02", [this, logic, target] {
            eat(logic, target);
            playAnimation();
        });
        if (!lands) {
            eat(logic, target);
            playAnimation();
        }
    });
}

void TileSpider::eat(GameBoardLogic* logic, const IntCoord& c) {
    GameBoardView* view = logic ? logic->view : nullptr;
    TileSprite* piece = view ? view->getTileSprite(c, TileLayer::Main) : nullptr;
    // The board view may already have put the spider itself into the cell it jumps to.
    if (!piece || piece == this) return;
    // The eaten piece leaves its cell before it fades, so that no cell points to it once it is gone.
    view->eraseTileSprite(c, TileLayer::Main);
    // The ease of rate 0 holds the move until the very end: the piece fades where it is.
    piece->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseOut::create(eng::MoveBy::create(1.0f, eng::Vec2(0, -490)), 0.0f),
                             eng::EaseSineOut::create(eng::FadeOut::create(1.0f))}),
         eng::RemoveSelf::create()}));
}
