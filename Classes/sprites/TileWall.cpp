/*
 * Draws one wall piece and turns it to the edge that its kind names.
 */
#include "sprites/TileWall.h"

#include "engine/sprites/Sprite.h"
#include "sprites/EdgePlacement.h"
#include "zubCore/component/animation/Spine.h"

void TileWall::initialize() {
    spineNames.emplace(Animation::State::stand, "divide");
}

void TileWall::layout() {
    // Turns the kind into a side from 1 to 4, so kind 27 gives 3. Other kinds give 0.
    int side = property.kind >= Tile::Wall && property.kind < Tile::Wall + 4 ? property.kind - Tile::Wall + 1 : 0;
    EdgePlacement place = EdgePlacement::forSide(side, getContentSize().height);
    // The skeleton is placed when there is one, otherwise the image.
    eng::Node* shown = spine ? static_cast<eng::Node*>(spine) : image;
    if (!shown) return;
    shown->setRotation(place.rotation);
    shown->setPosition(place.position);
}

void TileWall::standAnimation() {
    loopAnimation("stand");
}
