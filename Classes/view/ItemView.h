#pragma once

#include <map>

#include "board/AnimalTypeConfig.h"
#include "board/IntCoord.h"
#include "view/TileZOrder.h"

class GameBoardView;
class TileSprite;

// The drawing state of one cell: its sprites by layer. The sprites belong to
// the board's content; the cell view only points to them.
class ItemView {
public:
    explicit ItemView(const IntCoord& at) : coord(at) {}

    IntCoord coord;
    std::map<TileZOrder, TileSprite*> sprites;
    // The hint movement on show: its direction, and whether it is the last cell.
    bool adviseShown = false;
    IntCoord adviseDirection = IntCoord::NPOS;
    bool adviseLast = false;

    TileSprite* getItemSprite(TileZOrder layer) const;
    void setItemSprite(TileZOrder layer, TileSprite* sprite);
    // Null when the layer is empty; the caller then holds the sprite.
    TileSprite* takeItemSprite(TileZOrder layer);
    void removeItemSprite(TileZOrder layer, bool cleanup);
    void swapItemSprite(TileZOrder layer, ItemView* other);

    void showAdviseEffect(GameBoardView* view, const IntCoord& direction, bool last);
    void stopAdviseEffect();
    void playElasticEffect() {}
    void playAnimalDestroyEffect(GameBoardView* /*view*/, AnimalTypeConfig /*color*/, bool /*remove*/) {}
};
