/*
 * Builds the scrolling board and keeps one ItemView for each cell of the book in a flat vector,
 * through which sprites are found, placed, swapped and taken. It ties itself to the logic on
 * creation and unties itself on destruction; in between, methods reach the model through getLogic,
 * which answers null once the two no longer belong together. Setup sizes and zooms the board
 * before the cell views are built. Touches go to the interaction controller while the logic is
 * waiting, and a scheduled timer ticks the record clock.
 */
#include "view/GameBoardView.h"

#include <cmath>

#include "board/GameBoardLogic.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "os/ProcessRegistry.h"
#include "sprites/TileSprite.h"
#include "turn/InteractionController.h"
#include "view/PropsChoiceLayer.h"

namespace {

constexpr float MIN_ZOOM = 0.5f;
constexpr float MAX_ZOOM = 2.0f;
const char* const CLOCK_TIMER = "GameBoardView.recordClock";

// One border on each side, which is why the conversions between cells and points shift by a single
// BORDER.
eng::Size boardSize(int columns, int rows) {
    return eng::Size(columns * GameBoardView::CELL + 2 * GameBoardView::BORDER,
                     rows * GameBoardView::CELL + 2 * GameBoardView::BORDER);
}

}  // namespace

float GameBoardView::GameBoardView_ScaleX = 1.0f;
float GameBoardView::GameBoardView_ScaleY = 1.0f;
// The constant exists so that the registration runs during static initialization; the callback
// puts both scales back to 1.
static const bool scaleEnlisted = sys::ProcessRegistry::enlistValue("GameBoardView::scale", [] {
    GameBoardView::GameBoardView_ScaleX = 1.0f;
    GameBoardView::GameBoardView_ScaleY = 1.0f;
});

GameBoardView* GameBoardView::create(GameBoardLogic* logic, zub::UIFormGame* form, bool drawing) {
    auto* view = new GameBoardView();
    // Set before initWith, because the cell views are already built in there. A failed init
    // deletes the view and returns null; otherwise the view is autoreleased, and a caller that
    // wants to keep it must retain it or add it to a parent.
    view->setDrawing(drawing);
    if (!view->initWith(logic, form)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GameBoardView::initWith(GameBoardLogic* logic, zub::UIFormGame* form) {
    if (!logic) return false;
    _logic = logic;
    _form = form;
    // Both links must stand before anything below calls getLogic. Without them autoFit and
    // initItemView would get null and leave the board unfitted and without cells.
    logic->view = this;
    const IntSize& page = logic->book.view.size;
    // The window is the size of the visible page, while the content set further down covers the
    // whole book.
    if (!initWithViewSize(boardSize(page.width, page.height))) return false;
    setTouchEnabled(false);
    setClippingToBounds(false);
    setDirection(Direction::VERTICAL);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setMinScale(MIN_ZOOM);
    setMaxScale(MAX_ZOOM);
    setContentSize(boardSize(logic->book.size.width, logic->book.size.height));
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPosition(visible.width / 2.0f, visible.height / 2.0f);
    // Goes before autoFit, which may shift this offset to centre the used cells.
    setContentOffset(minContainerOffset(), false);
    autoFit();
    initItemView();
    hideAllItem();
    // Stands in for the sprites' animations, which run whether or not the level updates.
    schedule([this](float) { _clock.tick(); }, CLOCK_TIMER);
    _controller = InteractionController::create(this);
    return true;
}

GameBoardView::~GameBoardView() {
    // If another view has taken the logic over, getLogic answers null and that view's link is left
    // alone.
    if (GameBoardLogic* logic = getLogic()) logic->view = nullptr;
    // The clock is emptied while the cell views still exist, since its steps work on them.
    _clock.clear();
    _itemViews.clear();
    _controller.reset();
    // An offer still shown stays with the parent, which owns it now.
    if (_propsLayer) {
        // The layer must forget this view before the release, which may give up the last reference
        // to it.
        _propsLayer->forgetView();
        _propsLayer->release();
    }
}

bool GameBoardView::loadSheets() {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    bool all = true;
    // The load stands to the left of "&& all", so a sheet that fails does not keep the later ones
    // from being tried. A sheet already loaded counts as success.
    for (const char* sheet : {"plist/bubbles.plist", "plist/golds.plist", "plist/infection.plist"})
        all = (cache->isSpriteFramesWithFileLoaded(sheet) || cache->addSpriteFramesWithFile(sheet)) && all;
    return all;
}

GameBoardLogic* GameBoardView::getLogic() const {
    // The stored pointer is compared with the current logic before it is followed, so a logic that
    // has been replaced is not read through it.
    bool current = _logic && GameBoardLogic::getCurrentLogic() == _logic && _logic->view == this;
    return current ? _logic : nullptr;
}

void GameBoardView::setInteractionController(std::shared_ptr<InteractionController> controller) {
    _controller = std::move(controller);
}

// ---- geometry ----

eng::Vec2 GameBoardView::getGameItemPosInView(const IntCoord& c) const {
    // Rows count from the top but y grows upward, so the row is flipped: on a board 9 rows high,
    // row 0 has its centre at 8.5 cells plus the border. The result is a cell's centre, not its
    // corner.
    return eng::Vec2((c.column + 0.5f) * CELL + BORDER, (_height - 1 - c.row + 0.5f) * CELL + BORDER);
}

eng::Vec2 GameBoardView::convertToWorld(const eng::Vec2& inContent) const {
    return getContainer() ? getContainer()->convertToWorldSpace(inContent) : convertToWorldSpace(inContent);
}

IntCoord GameBoardView::touchAt(const eng::Vec2& world) const {
    eng::Vec2 p = getContainer() ? getContainer()->convertToNodeSpace(world) : convertToNodeSpace(world);
    // floor, not a plain cast, which rounds toward zero: a point 0.2 cells left of the first
    // column must give -1, not column 0. The result is not limited to the board, and getItemView
    // answers null for cells outside it.
    int fx = static_cast<int>(std::floor((p.x - BORDER) / CELL));
    int fy = static_cast<int>(std::floor((p.y - BORDER) / CELL));
    return IntCoord{_height - 1 - fy, fx, 0};
}

float GameBoardView::getActionTime(int frames) {
    // Counts 60 frames to the second, so 30 frames are 0.5 s.
    return static_cast<float>(frames * (1.0 / 60.0));
}

void GameBoardView::autoFit() {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    if (logic->book.size.height <= 9) centreUsedArea();
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    IntSize used = logic->book.entity(true);
    // A page without a used cell has nothing to fit.
    if (used.width <= 0 || used.height <= 0) return;
    float sx = visible.width / (used.width * CELL + 2 * BORDER);
    // Narrow boards would be blown up to fill the width, so each column short of nine takes off a
    // tenth: 7 columns give a factor of 0.81.
    if (used.width <= 9) sx = static_cast<float>(sx * std::pow(0.9, 9 - used.width));
    // Keeps 560/1280 of the height free of the board: of 1280 visible, 720 are left for it. More
    // than 9 used rows are then enlarged by 13 percent, and fewer shrink as the columns do.
    float sy = (visible.height + visible.height * (-560.0f) / 1280.0f) / (used.height * CELL + 2 * BORDER);
    if (used.height > 9)
        sy = static_cast<float>(sy * 1.13);
    else
        sy = static_cast<float>(sy * std::pow(0.9, 9 - used.height));
    // The smaller factor decides, so the tighter direction sets the zoom.
    float s = sy < sx ? sy : sx;
    setZoomScale(s);
    // What the board shows: the zoom as the scroll view clamped it.
    GameBoardView_ScaleX = getZoomScale();
    GameBoardView_ScaleY = getZoomScale();
    float windowHeight = getViewSize().height;
    // Replaces the y set in initWith. With a window height of 720 and 1280 visible this gives 1280
    // / 1280 * (360 + 360) = 720.
    setPositionY(visible.height / (windowHeight + 560.0f) * (windowHeight * 0.5f + 360.0f));
}

// The caller must have checked that getLogic is not null. The content moves by half the difference
// of the empty margins: two empty rows at the top and none at the bottom move it up by one cell.
void GameBoardView::centreUsedArea() {
    GameItemBook::Margins pad = getLogic()->book.padding(true);
    int top = pad[0], bottom = pad[1], left = pad[2], right = pad[3];
    if (top == bottom && left == right) return;
    eng::Vec2 offset = getContentOffset();
    offset.y += (top - bottom) * CELL * 0.5f;
    offset.x += (right - left) * CELL * 0.5f;
    setContentOffset(offset, false);
}

// ---- touch ----

bool GameBoardView::acceptsTouch() const {
    GameBoardLogic* logic = getLogic();
    // Asked again for each touch event, so a gesture already begun stops reaching the controller
    // as soon as the logic no longer waits.
    return logic && logic->waiting && isTouchEnabled() && _controller;
}

bool GameBoardView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // A touch that is not claimed gets no end, so it must not leave the board marked as touched.
    _dragging = handleTouchBegin(touch->getLocation());
    return _dragging;
}

void GameBoardView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    handleTouchMove(touch->getLocation());
}

void GameBoardView::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Cleared before the handler runs, so the mark goes even when the touch is no longer accepted.
    _dragging = false;
    handleTouchEnd(touch->getLocation());
}

void GameBoardView::onTouchCancelled(eng::Touch*, eng::Event*) {
    _dragging = false;
}

bool GameBoardView::handleTouchBegin(const eng::Vec2& world) {
    return acceptsTouch() && _controller->onTouchBegan(world);
}

void GameBoardView::handleTouchMove(const eng::Vec2& world) {
    if (acceptsTouch()) _controller->onTouchMoved(world);
}

void GameBoardView::handleTouchEnd(const eng::Vec2& world) {
    if (acceptsTouch()) _controller->onTouchEnded(world);
}

// ---- cell views ----

bool GameBoardView::isInArray(const IntCoord& c) const {
    return c.page == 0 && c.row >= 0 && c.row < _height && c.column >= 0 && c.column < _width;
}

int GameBoardView::slotOf(const IntCoord& c) const {
    // Must match the order of the book's items, from which the vector is filled: with 9 columns,
    // row 2 and column 3 of page 0 give slot 21.
    return _width * (_height * c.page + c.row) + c.column;
}

ItemView* GameBoardView::getItemView(const IntCoord& c) const {
    if (!isInArray(c)) return nullptr;
    size_t slot = static_cast<size_t>(slotOf(c));
    // The size check covers the time before the views are built and after they are cleaned, when
    // the vector is empty.
    return slot < _itemViews.size() ? _itemViews[slot].get() : nullptr;
}

TileSprite* GameBoardView::getTileSprite(const IntCoord& c, TileZOrder layer) const {
    ItemView* item = getItemView(c);
    return item ? item->getTileSprite(layer) : nullptr;
}

TileSprite* GameBoardView::getTileSprite(TileConst kind, TileZOrder layer) const {
    for (const auto& item : _itemViews) {
        TileSprite* sprite = item->getTileSprite(layer);
        if (sprite && sprite->getKind() == kind) return sprite;
    }
    return nullptr;
}

TileSprite* GameBoardView::getTileSpriteIn(const IntCoord& c, const std::vector<TileZOrder>& layers) const {
    // The order of the layers is their priority.
    for (TileZOrder layer : layers) {
        if (TileSprite* sprite = getTileSprite(c, layer)) return sprite;
    }
    return nullptr;
}

void GameBoardView::swapItemSprites(const IntCoord& a, const IntCoord& b,
                                    const std::vector<TileZOrder>& layers) {
    ItemView* first = getItemView(a);
    ItemView* second = getItemView(b);
    if (!first || !second) return;
    for (TileZOrder layer : layers) first->swapItemSprite(layer, second);
}

void GameBoardView::setTileSprite(const IntCoord& c, TileZOrder layer, TileSprite* sprite,
                                  const eng::Vec2& offset) {
    ItemView* item = getItemView(c);
    if (!item) return;
    // The cell is told first, also when the sprite is null, which leaves nothing more to place.
    item->setItemSprite(sprite, layer, offset);
    if (!sprite) return;
    const int z = layer + sprite->getLocalZOrderOffset();
    // A sprite already in the container only changes its depth.
    if (sprite->getParent() == getContainer()) {
        sprite->setLocalZOrder(z);
        return;
    }
    // Leaving the old parent may drop the last reference, so the sprite is retained across the
    // move. Passing false keeps its running actions going.
    sprite->retain();
    if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
    addChild(sprite, z);
    sprite->release();
}

TileSprite* GameBoardView::eraseTileSprite(const IntCoord& c, TileZOrder layer) {
    ItemView* item = getItemView(c);
    TileSprite* sprite = item ? item->getTileSprite(layer) : nullptr;
    // The sprite is returned, not destroyed: from here on the caller must animate it, place it
    // again or remove it.
    if (sprite) item->takeItemSprite(layer);
    return sprite;
}

TileSprite* GameBoardView::updateTileSprite(const IntCoord& c, TileZOrder layer, bool flag) {
    GameBoardLogic* logic = getLogic();
    // An undrawn board or a missing cell leads to a null sprite, which setTileSprite uses to empty
    // the layer.
    GameItemData* cell = _drawing && logic ? logic->book.get(c) : nullptr;
    TileSprite* sprite = cell ? TileSprite::create(cell, layer, flag) : nullptr;
    setTileSprite(c, layer, sprite, eng::Vec2());
    return sprite;
}

void GameBoardView::initItemView() {
    _itemViews.clear();
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    // The size must be known before refreshItemView, because getItemView turns coordinates into
    // slots with it.
    _width = logic->book.size.width;
    _height = logic->book.size.height;
    const Page<GameItemData*>& page = logic->book.view;
    for (GameItemData* cell : logic->book.items) {
        // Every entry gets a view, even a null cell or one off the page, because the position in
        // the vector is the slot. Only cells on the visible page have their view initialized.
        std::unique_ptr<ItemView> item(ItemView::create(this, cell));
        if (cell && page.contains(cell->coord)) item->initView(cell);
        _itemViews.push_back(std::move(item));
    }
    ++_itemViewBuilds;
    refreshItemView();
}

void GameBoardView::cleanItemView() {
    for (auto& item : _itemViews) {
        // Sprites are children of the board's container, so they are removed layer by layer while
        // the views that know them still exist.
        for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) item->removeItemSprite(layer, true);
        item->removeClippers();
    }
    _itemViews.clear();
}

void GameBoardView::refreshItemView() {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell) continue;
        if (ItemView* item = getItemView(cell->coord)) item->refreshWithLogic(logic);
    }
}

void GameBoardView::hideAllItem() {
    for (auto& item : _itemViews) item->hideItem();
}

void GameBoardView::animalStartTimeScale() {
    GameBoardLogic* logic = getLogic();
    if (!logic) return;
    for (GameItemData* cell : logic->book.view.items) {
        // Only these four kinds play the scale effect; other cells on the page are passed over.
        if (!cell || !(cell->kind == Tile::Animal || cell->kind == Tile::Butterfly ||
                       cell->kind == Tile::ExplorePower || cell->kind == Tile::Crystal))
            continue;
        if (ItemView* item = getItemView(cell->coord)) item->playAnimalScaleEffect();
    }
}
