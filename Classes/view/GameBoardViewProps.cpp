// The booster displays of the board view. Nothing is drawn for them yet:
// each keeps what it was asked to show, for the interactions and the tests.
#include "engine/base/Log.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"
#include "view/PropsChoiceLayer.h"

namespace {

constexpr int PROPS_LAYER_Z = 100;

}  // namespace

void GameBoardView::showPropsSelect(const BaseInteraction::Property& property) {
    hidePropsSelect();
    _select = property;
    _selectShown = true;
    ++_selectShows;
}

void GameBoardView::hidePropsSelect() {
    for (auto& item : _itemViews) {
        item->removeItemSprite(TileLayer::Selection, true);
        item->removeItemSprite(TileLayer::AboveSelection, true);
    }
    hideDarkLayer();
    _selectShown = false;
    _select = BaseInteraction::Property();
}

void GameBoardView::showDarkLayer(const std::vector<IntCoord>& cells) {
    _darkCells = cells;
    ++_darkCount;
}

void GameBoardView::hideDarkLayer() {
    if (_darkCount > 0) --_darkCount;
}

void GameBoardView::showPropsLayer(GamePropsType prop, const std::function<void(GamePropsType)>& callback,
                                   const std::vector<IntCoord>& cells) {
    if (_propsLayer) return;
    eng::Node* parent = getParent();
    if (!parent) {
        // Nothing could ever answer an offer made off stage.
        eng::logWarn("booster offer %d without a parent of the board: declined", prop);
        if (callback) callback(0);
        return;
    }
    PropsChoiceLayer* layer = PropsChoiceLayer::create(prop, callback, cells);
    if (!layer) return;
    layer->retain();
    _propsLayer = layer;
    parent->addChild(layer, PROPS_LAYER_Z);
}

void GameBoardView::hidePropsLayer() {
    PropsChoiceLayer* layer = _propsLayer;
    if (!layer) return;
    _propsLayer = nullptr;
    layer->removeFromParent();
    layer->release();
}

void GameBoardView::showPropsSuggest(GamePropsType /*prop*/,
                                     const std::vector<BaseInteraction::Property>& hints,
                                     const std::function<void()>& callback) {
    hidePropsSelect();
    _suggested = hints;
    if (hints.empty()) return;
    if (callback) callback();
}

bool GameBoardView::showUseProp(int propId) {
    return _controller && _controller->onUsePropsBegan(propId);
}

void GameBoardView::showCellLabel(const IntCoord& c, const std::string& text) {
    _cellLabel.cell = c;
    _cellLabel.text = text;
    ++_cellLabel.shown;
}
