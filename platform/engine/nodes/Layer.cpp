/*
 * Sizes the node to the director's window and sets its middle anchor to be ignored for position.
 */
#include "engine/nodes/Layer.h"

#include "engine/nodes/Director.h"

namespace eng {

bool Layer::init() {
    if (!Node::init()) return false;
    _ignoreAnchor = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
