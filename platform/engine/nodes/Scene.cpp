/*
 * Copies the director's window size once, at init, so a scene does not follow later changes of
 * that size.
 */
#include "engine/nodes/Scene.h"

#include "engine/nodes/Director.h"

namespace eng {

Scene* Scene::create() {
    return createWithInit<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
