#pragma once

#include <memory>
#include <vector>

#include "board/IntCoord.h"
#include "engine/Node.h"
#include "engine/Vec2.h"
#include "view/ItemView.h"
#include "view/TileZOrder.h"

class GameBoardLogic;
class InteractionController;
class TileSprite;
namespace zub {
class UIFormGame;
}

// The board node of a running level. Until the board view lands it draws
// nothing: it keeps one cell view per cell of the board, the geometry of the
// cells, the touch flags and the interaction controller, and runs the
// logic's timed sequences as engine actions on itself.
class GameBoardView : public eng::Node {
public:
    static constexpr float CELL = 70.0f;
    static constexpr float BORDER = 6.0f;

    static GameBoardView* create(GameBoardLogic* logic, zub::UIFormGame* form);

    // Stores the view in the logic and builds the cell views.
    bool initWith(GameBoardLogic* logic, zub::UIFormGame* form);
    ~GameBoardView() override;

    GameBoardLogic* getLogic() const { return _logic; }
    zub::UIFormGame* getForm() const { return _form; }
    InteractionController* getInteractionController() const { return _controller.get(); }
    void setInteractionController(std::shared_ptr<InteractionController> controller);

    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    // Set from touch began to touch ended or cancelled.
    bool isTouching() const { return _touching; }
    void setTouching(bool touching) { _touching = touching; }

    eng::Vec2 getGameItemPosInView(const IntCoord& c) const;
    // A point of the board's content in world space.
    eng::Vec2 convertToWorld(const eng::Vec2& inView) const { return convertToWorldSpace(inView); }
    static float getActionTime(float frames) { return frames / 60.0f; }

    // Null for a coordinate without a cell view.
    ItemView* getItemView(const IntCoord& c) const;
    TileSprite* getTileSprite(const IntCoord& c, TileZOrder layer) const;
    TileSprite* getTileSpriteIn(const IntCoord& c, const std::vector<TileZOrder>& layers) const;
    void setTileSprite(const IntCoord& c, TileZOrder layer, TileSprite* sprite, const eng::Vec2& offset);
    TileSprite* eraseTileSprite(const IntCoord& c, TileZOrder layer);
    void updateTileSprite(const IntCoord& /*c*/, TileZOrder /*layer*/, bool /*flag*/) {}

    void cleanItemView();
    void initItemView();
    // How often the cell views were built from the cells.
    int getItemViewBuilds() const { return _itemViewBuilds; }
    void animalStartTimeScale() {}

private:
    GameBoardLogic* _logic = nullptr;
    zub::UIFormGame* _form = nullptr;
    std::shared_ptr<InteractionController> _controller;
    std::vector<std::unique_ptr<ItemView>> _itemViews;
    bool _touchEnabled = true;
    bool _touching = false;
    int _itemViewBuilds = 0;
};
