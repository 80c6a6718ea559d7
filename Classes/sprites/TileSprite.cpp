#include "sprites/TileSprite.h"

TileSprite* TileSprite::create(TileConst kind, AnimalTypeConfig color) {
    auto* sprite = new TileSprite();
    if (!sprite->initWith(kind, color)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool TileSprite::initWith(TileConst kind, AnimalTypeConfig color) {
    if (!eng::Node::init()) return false;
    _kind = kind;
    _color = color;
    return true;
}

TileSprite* TileSprite::clone() const {
    TileSprite* copy = create(_kind, _color);
    if (!copy) return nullptr;
    copy->setPosition(getPosition());
    copy->setVisible(isVisible());
    return copy;
}
