#include "ShownCells.h"

#include "board/GameBoardLogic.h"
#include "board/TileZOrder.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace m3bench {

void showCells(GameBoardView* view) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    if (!logic) return;
    for (const GameItemData* cell : logic->book.items) {
        ItemView* item = cell ? view->getItemView(cell->coord) : nullptr;
        if (!item) continue;
        for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer)
            if (eng::Node* node = item->getItemSprite(layer)) node->setOpacity(255);
    }
}

}  // namespace m3bench
