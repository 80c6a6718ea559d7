#include "view/GameBoardView.h"

#include "board/GameBoardLogic.h"
#include "sprites/TileSprite.h"
#include "turn/InteractionController.h"

GameBoardView* GameBoardView::create(GameBoardLogic* logic, zub::UIFormGame* form) {
    auto* view = new GameBoardView();
    if (!view->initWith(logic, form)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GameBoardView::initWith(GameBoardLogic* logic, zub::UIFormGame* form) {
    if (!logic || !eng::Node::init()) return false;
    _logic = logic;
    _form = form;
    logic->view = this;
    _controller = InteractionController::create(this);
    initItemView();
    return true;
}

GameBoardView::~GameBoardView() {
    if (_logic && _logic == GameBoardLogic::getCurrentLogic() && _logic->view == this) _logic->view = nullptr;
}

void GameBoardView::setInteractionController(std::shared_ptr<InteractionController> controller) {
    _controller = std::move(controller);
}

eng::Vec2 GameBoardView::getGameItemPosInView(const IntCoord& c) const {
    int rows = _logic ? _logic->book.size.height : 0;
    return eng::Vec2((c.column + 0.5f) * CELL + BORDER, (rows - 1 - c.row + 0.5f) * CELL + BORDER);
}

ItemView* GameBoardView::getItemView(const IntCoord& c) const {
    if (!_logic) return nullptr;
    int i = _logic->book.index(c);
    if (i < 0 || i >= static_cast<int>(_itemViews.size())) return nullptr;
    return _itemViews[i].get();
}

TileSprite* GameBoardView::getTileSprite(const IntCoord& c, TileZOrder layer) const {
    ItemView* item = getItemView(c);
    return item ? item->getItemSprite(layer) : nullptr;
}

TileSprite* GameBoardView::getTileSpriteIn(const IntCoord& c, const std::vector<TileZOrder>& layers) const {
    for (TileZOrder layer : layers) {
        if (TileSprite* sprite = getTileSprite(c, layer)) return sprite;
    }
    return nullptr;
}

void GameBoardView::setTileSprite(const IntCoord& c, TileZOrder layer, TileSprite* sprite,
                                  const eng::Vec2& offset) {
    ItemView* item = getItemView(c);
    if (!item) return;
    TileSprite* old = item->takeItemSprite(layer);
    if (old && old != sprite && old->getParent() == this) old->removeFromParent();
    if (!sprite) return;
    if (sprite->getParent() != this) {
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        addChild(sprite, layer);
    }
    sprite->setPosition(getGameItemPosInView(c) + offset);
    item->setItemSprite(layer, sprite);
}

TileSprite* GameBoardView::eraseTileSprite(const IntCoord& c, TileZOrder layer) {
    ItemView* item = getItemView(c);
    return item ? item->takeItemSprite(layer) : nullptr;
}

void GameBoardView::cleanItemView() {
    for (auto& item : _itemViews) {
        for (auto& entry : item->sprites) {
            if (entry.second && entry.second->getParent() == this) entry.second->removeFromParent();
        }
    }
    _itemViews.clear();
}

void GameBoardView::initItemView() {
    _itemViews.clear();
    if (!_logic) return;
    for (GameItemData* cell : _logic->book.items) {
        IntCoord at = cell ? cell->coord : IntCoord::NPOS;
        _itemViews.push_back(std::make_unique<ItemView>(at));
    }
    ++_itemViewBuilds;
}
