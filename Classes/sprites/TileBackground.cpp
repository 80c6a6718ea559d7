#include "sprites/TileBackground.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/images/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

const char* const SHADES[] = {"img/tile_center.png", "img/tile_center_02.png"};

}  // namespace

void TileBackground::initialize() {
    strokeFolder = "img";
}

bool TileBackground::initSprite() {
    if (property.level != 0 && property.level != 1) return false;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(SHADES[property.level]);
    if (!frame) return false;
    image = eng::Sprite::createWithSpriteFrame(frame);
    if (!image) return false;
    // Neighbouring tiles must meet without a blurred seam.
    if (frame->getTexture()) frame->getTexture()->setAliasTexParameters();
    return true;
}

void TileBackground::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    if (cell) strokeWithLogic(cell->coord, logic);
}

bool TileBackground::hasBrotherAt(const IntCoord& c, GameBoardLogic* logic) {
    // A lift's cell has no tile: for the outline it is outside the board.
    GameItemData* there = logic ? logic->book.view.get(c) : nullptr;
    return there && there->exists && !there->has(Tile::Lift);
}
