/*
 * Darkens the screen except for four taught cells and lets a touch begin on the board only there,
 * until the next-step event arrives. initWithGameLogic adds two children: an empty catcher node
 * that carries the touch listener, and an inverted clipping node that draws the shade around the
 * holes. The listener asks isTouchRect before it hands a touch to the board's view. nextTeach
 * removes both children and clears _catcher.
 */
#include "tutorial/UIFormNewTeach.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"

namespace zub {

const std::array<IntCoord, 4> UIFormNewTeach::TAUGHT = {IntCoord{3, 4}, IntCoord{4, 4}, IntCoord{5, 4},
                                                         IntCoord{5, 5}};

void UIFormNewTeach::initWithGameLogic(GameBoardLogic* logic) {
    // _catcher doubles as the "already built" mark, so a repeated call adds no second shade or
    // listener.
    if (_catcher || !logic) return;
    // Set before anything is built, because buildStencil reads the cells' positions through
    // _logic.
    _logic = logic;
    const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
    _catcher = eng::Node::create();
    _catcher->setContentSize(screen);
    addChild(_catcher);

    auto* clipping = eng::ClippingNode::create(buildStencil());
    // Inverted, the stencil cuts holes instead of showing its content; stencil pixels at or below
    // the alpha threshold cut nothing and stay shaded.
    clipping->setInverted(true);
    clipping->setAlphaThreshold(ALPHA_THRESHOLD);
    clipping->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, SHADE_ALPHA), screen.width, screen.height));
    clipping->setName(CLIPPING_NAME);
    addChild(clipping);

    listen();
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(NEXT_EVENT, this, [this] { nextTeach(); });
}

// The holes close in from far outside the screen onto the cells where they are now.
eng::Node* UIFormNewTeach::buildStencil() const {
    eng::Node* stencil = eng::Node::create();
    for (const IntCoord& cell : TAUGHT) {
        eng::Sprite* hole = eng::Sprite::createWithSpriteFrameName(HOLE_FRAME);
        if (!hole) continue;
        hole->setPosition(_logic->getGameItemWorldPosInView(cell));
        hole->setScale(HOLE_START_SCALE);
        hole->runAction(eng::ScaleTo::create(HOLE_SECONDS, GameBoardView::GameBoardView_ScaleX,
                                             GameBoardView::GameBoardView_ScaleY));
        stencil->addChild(hole);
    }
    return stencil;
}

bool UIFormNewTeach::isTouchRect(const eng::Vec2& location) const {
    GameBoardView* view = _logic ? _logic->view : nullptr;
    if (!view) return false;
    const IntCoord at = view->touchAt(location);
    // Compares row and column: a touch on row 5, column 5 matches the last entry, one on row 4,
    // column 5 matches none.
    return std::any_of(TAUGHT.begin(), TAUGHT.end(),
                       [&at](const IntCoord& cell) { return cell.row == at.row && cell.column == at.column; });
}

// Off the taught cells a touch is claimed and goes no further; its end still reaches the board.
void UIFormNewTeach::listen() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
        GameBoardView* view = _logic->view;
        if (!view || !isTouchRect(touch->getLocation())) return true;
        // The board decides whether it wants the touch; if it answers false, no move or end
        // follows for it here.
        return view->handleTouchBegin(touch->getLocation());
    };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event*) {
        if (_logic->view && isTouchRect(touch->getLocation())) _logic->view->handleTouchMove(touch->getLocation());
    };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) {
        if (_logic->view) _logic->view->handleTouchEnd(touch->getLocation());
    };
    // Bound to the catcher, so the listener goes when nextTeach removes that node.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _catcher);
}

// A second "NextTeach" finds nothing left to take away.
void UIFormNewTeach::nextTeach() {
    if (!_catcher) return;
    _catcher->removeFromParent();
    _catcher = nullptr;
    removeChildByName(CLIPPING_NAME, true);
}

}  // namespace zub
