/*
 * Shows a blast centred on the screen, its side picked from the aimed cell's world position.
 */
#include "sprites/TilePropsItemWrap.h"

#include <string>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/nodes/Director.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

void TilePropsItemWrap::initialize() {
    useLooks({"item_teach", nullptr, nullptr, "sounds/battle_cannon.mp3", nullptr, 0.5f, 0.3f});
}

bool TilePropsItemWrap::initSpine() {
    if (!TilePropsItem::initSpine()) return false;
    // A first look; refreshWithLogic replaces it on track 0 once the cell is known.
    if (spine->findAnimation("item_03_use")) spine->setAnimation(0, "item_03_use", false);
    return true;
}

int TilePropsItemWrap::sideOf(float cellX, float centreX) {
    if (centreX > cellX) return 1;
    if (centreX < cellX) return 2;
    // The looks' generator yields 0 or 1 here, so the result is 1 or 2.
    return static_cast<int>(looksRandom()() % 2) + 1;
}

void TilePropsItemWrap::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    // Both sides must exist, or the first look is kept.
    if (!spine || !spine->findAnimation("item_03_use01") || !spine->findAnimation("item_03_use02")) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 centre(visible.width / 2.0f, visible.height / 2.0f);
    spine->setPosition(convertToNodeSpace(centre));
    // The inverse of the board's scale cancels it.
    spine->setScaleX(1.0f / GameBoardView::GameBoardView_ScaleX);
    spine->setScaleY(1.0f / GameBoardView::GameBoardView_ScaleY);
    GameBoardView* view = logic ? logic->view : nullptr;
    // Without a view or cell the centre stands in, which makes the side random.
    float cellX = centre.x;
    if (view && cell) cellX = view->convertToWorld(view->getGameItemPosInView(cell->coord)).x;
    spine->setAnimation(0, "item_03_use0" + std::to_string(sideOf(cellX, centre.x)), false);
}
