#include "view/ItemView.h"

#include "sprites/TileSprite.h"

TileSprite* ItemView::getItemSprite(TileZOrder layer) const {
    auto it = sprites.find(layer);
    return it == sprites.end() ? nullptr : it->second;
}

void ItemView::setItemSprite(TileZOrder layer, TileSprite* sprite) {
    if (sprite)
        sprites[layer] = sprite;
    else
        sprites.erase(layer);
}

TileSprite* ItemView::takeItemSprite(TileZOrder layer) {
    TileSprite* sprite = getItemSprite(layer);
    sprites.erase(layer);
    return sprite;
}

void ItemView::removeItemSprite(TileZOrder layer, bool cleanup) {
    TileSprite* sprite = takeItemSprite(layer);
    if (sprite && sprite->getParent()) sprite->removeFromParentAndCleanup(cleanup);
}

void ItemView::swapItemSprite(TileZOrder layer, ItemView* other) {
    if (!other || other == this) return;
    TileSprite* mine = takeItemSprite(layer);
    TileSprite* theirs = other->takeItemSprite(layer);
    setItemSprite(layer, theirs);
    other->setItemSprite(layer, mine);
}

void ItemView::showAdviseEffect(GameBoardView* /*view*/, const IntCoord& direction, bool last) {
    adviseShown = true;
    adviseDirection = direction;
    adviseLast = last;
}

void ItemView::stopAdviseEffect() {
    adviseShown = false;
    adviseDirection = IntCoord::NPOS;
    adviseLast = false;
}
