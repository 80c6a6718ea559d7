// The booster overlays of the board view: the dark layer with holes, the booster offer, the
// aim markers and the powerful booster's suggestion. Without drawing they build no sprites and
// keep what they were asked to show, for the interactions and the tests.
#include <cstdint>
#include <map>

#include "board/GameBoardLogic.h"
#include "board/TileConst.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/render/LayerColor.h"
#include "screens/UIFormGame.h"
#include "sprites/TileSprite.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"
#include "view/PropsChoiceLayer.h"
#include "zubCore/component/cache/ClippingNode.h"

namespace {

// An order among the children of the board's parent, unlike the other two, which order the board's
// content.
constexpr int PROPS_LAYER_Z = 100;
// Just below the selection layers 39 and 40, so the aim markers are not darkened; the cell label
// at 41 lies above them all.
constexpr int DARK_LAYER_Z = 38;
constexpr uint8_t DARK_ALPHA = 150;
constexpr float HOLE_ALPHA_THRESHOLD = 0.8f;
constexpr int CELL_LABEL_Z = 41;
constexpr float LABEL_FONT_SIZE = 28.0f;
constexpr float LABEL_RISE_TIME = 0.8f;

// The tip sprite of each booster that marks where it would act.
const std::map<GamePropsType, TileConst>& tipKinds() {
    // A booster without an entry, such as 10003, gets no markers from createPropsSelect.
    static const std::map<GamePropsType, TileConst> kinds = {
        {10001, Tile::PropsTipRefresh}, {10002, Tile::PropsTipSwap},  {10004, Tile::PropsTipHammer},
        {10005, Tile::PropsTipCross},   {10006, Tile::PropsTipColor}, {10009, Tile::PropsTipPowerful},
    };
    return kinds;
}

}  // namespace

qz::ClippingNode* GameBoardView::createClippingLayer() {
    qz::ClippingNode* clip = qz::ClippingNode::create();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // Twice the window and centred on the origin, the colour reaches a full window size in each
    // direction. For a window of 640 by 960 it spans -640 to 640 and -960 to 960, so it still
    // covers the screen when the origin lies anywhere on it.
    const eng::Size doubled(window.width * 2, window.height * 2);
    eng::LayerColor* dark = eng::LayerColor::create(eng::Color4B(0, 0, 0, DARK_ALPHA), doubled.width, doubled.height);
    dark->setPosition(eng::Vec2(-doubled.width * 0.5f, -doubled.height * 0.5f));
    clip->addChild(dark);
    // Inverted, the clip draws the dark colour where the stencil is not, so stencil shapes become
    // holes. The alpha threshold keeps faint pixels of the stencil from cutting.
    clip->setInverted(true);
    clip->setAlphaThreshold(HOLE_ALPHA_THRESHOLD);
    return clip;
}

// The holes take the shape of the cells' floor tiles.
void GameBoardView::addHighlight(qz::ClippingNode* clip, const std::vector<IntCoord>& cells) const {
    if (!clip) return;
    // Drops the holes of the previous call first, so an empty list leaves the overlay dark
    // throughout.
    clip->setStencil(nullptr);
    if (cells.empty()) return;
    eng::Node* stencil = eng::Node::create();
    for (const IntCoord& c : cells) {
        TileSprite* floor = getTileSprite(c, TileLayer::Floor);
        if (!floor) continue;
        // A copy is needed because the floor sprite itself stays on the board. Its position is in
        // the board's content and fits the stencil only while the clip sits at the content's
        // origin, where showDarkLayer leaves it.
        if (TileSprite* hole = floor->clone()) {
            hole->setPosition(floor->getPosition());
            stencil->addChild(hole);
        }
    }
    clip->setStencil(stencil);
}

void GameBoardView::showDarkLayer(const std::vector<IntCoord>& cells) {
    // Cells and count are kept before the drawing check, so they can be read on an undrawn board
    // too. A nested show replaces the cells and holes of the one before; hiding it does not bring
    // the earlier ones back.
    _darkCells = cells;
    ++_darkCount;
    if (!_drawing) return;
    if (!_darkLayer) {
        _darkLayer = createClippingLayer();
        addChild(_darkLayer, DARK_LAYER_Z);
    }
    addHighlight(_darkLayer, cells);
    _darkLayer->setVisible(true);
}

void GameBoardView::hideDarkLayer() {
    // A hide without a show is ignored. hidePropsSelect relies on this, as it calls here whether
    // or not an overlay is up, and a negative count would swallow the next show.
    if (_darkCount == 0) return;
    --_darkCount;
    if (_darkCount == 0 && _darkLayer) _darkLayer->setVisible(false);
}

bool GameBoardView::isDarkLayerShown() const {
    return _darkLayer && _darkLayer->isVisible();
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
    PropsChoiceLayer* layer = PropsChoiceLayer::create(this, prop, callback, cells);
    if (!layer) return;
    // Balanced by the release in hidePropsLayer, which must therefore be the way an offer ends;
    // until then further offers are ignored.
    layer->retain();
    _propsLayer = layer;
    parent->addChild(layer, PROPS_LAYER_Z);
}

void GameBoardView::hidePropsLayer() {
    PropsChoiceLayer* layer = _propsLayer;
    if (!layer) return;
    // Cleared before the removal, so a call that comes back here while the layer is being removed
    // returns at once and the layer is released only once.
    _propsLayer = nullptr;
    layer->removeFromParent();
    layer->release();
}

// Aimed cells get a tip and a selection marker, extra cells only the selection marker. Just the
// tips are returned, and they are not retained for the caller.
std::vector<TileSprite*> GameBoardView::createPropsSelect(const BaseInteraction::Property& property) {
    std::vector<TileSprite*> tips;
    auto tip = tipKinds().find(property.propsType);
    if (!_drawing || tip == tipKinds().end()) return tips;
    auto place = [this](ItemView* item, TileConst kind, AnimalTypeConfig color, TileZOrder layer) {
        TileSprite* sprite = item->buildTileItem(kind, color, layer);
        if (sprite) addChild(sprite, layer);
        return sprite;
    };
    for (const IntCoord& c : property.coords) {
        ItemView* item = getItemView(c);
        if (!item) continue;
        if (TileSprite* made = place(item, tip->second, property.value, TileLayer::AboveSelection))
            tips.push_back(made);
        place(item, Tile::PropsSelect, property.value, TileLayer::Selection);
    }
    for (const IntCoord& c : property.extraCoords) {
        ItemView* item = getItemView(c);
        // A cell that is also among the aimed ones, or is listed twice, already has its marker and
        // is not given a second.
        if (item && !item->getItemSprite(TileLayer::Selection))
            place(item, Tile::PropsSelect, property.value, TileLayer::Selection);
    }
    return tips;
}

void GameBoardView::showPropsSelect(const BaseInteraction::Property& property) {
    // Must come before the new aim is stored, as it resets _select. It also takes one dark overlay
    // away, so an overlay meant for this aim has to be shown after this call.
    hidePropsSelect();
    _select = property;
    _selectShown = true;
    ++_selectShows;
    createPropsSelect(property);
}

// Works without an aim on show as well: the layers are emptied and the form is told each time.
void GameBoardView::hidePropsSelect() {
    for (auto& item : _itemViews) {
        item->removeItemSprite(TileLayer::Selection, true);
        item->removeItemSprite(TileLayer::AboveSelection, true);
    }
    hideDarkLayer();
    _selectShown = false;
    _select = BaseInteraction::Property();
    if (_form) _form->onHideSuggest();
}

void GameBoardView::showPropsSuggest(GamePropsType /*prop*/,
                                     const std::vector<BaseInteraction::Property>& hints,
                                     const std::function<void()>& callback) {
    // Clears the old markers once, before the loop. The loop calls createPropsSelect directly,
    // because showPropsSelect would wipe the markers of the hint before; getPropsSelect therefore
    // answers null during a suggestion.
    hidePropsSelect();
    _suggested = hints;
    if (hints.empty()) return;
    std::vector<TileSprite*> tips;
    for (const BaseInteraction::Property& hint : hints) {
        for (TileSprite* tip : createPropsSelect(hint)) {
            tip->active(TileSprite::Animation().setCleanup(true));
            tips.push_back(tip);
        }
    }
    // Without a tip to fly back, the suggestion goes on at once.
    if (tips.empty()) {
        if (callback) callback();
        return;
    }
    // Only the last tip in the list carries the callback: with three tips, the one at index 2.
    for (size_t i = 0; i < tips.size(); ++i) flyTip(tips[i], i + 1 == tips.size() ? callback : nullptr);
}

// The tip hides while a copy of it flies in; it shows again when the copy arrives.
void GameBoardView::flyTip(TileSprite* tip, const std::function<void()>& last) {
    tip->setVisible(false);
    // Keeps the tip alive until the copy arrives, even if hidePropsSelect takes it off the board
    // meanwhile. The arrived callback holds the matching release, so it has to run exactly once.
    tip->retain();
    const eng::Size size = tip->getContentSize();
    // The middle of the tip in world space, since the form does not share the board content's
    // coordinates.
    const eng::Vec2 centre = tip->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    TileSprite* copy = tip->clone();
    if (copy) copy->fly();
    auto arrived = [tip, last]() {
        tip->setVisible(true);
        tip->release();
        if (last) last();
    };
    if (_form)
        _form->playPowerfulSuggestFlyEffect(copy, centre, arrived);
    else
        arrived();
}

bool GameBoardView::showUseProp(int propId) {
    // Also false while no controller is set.
    return _controller && _controller->onUsePropsBegan(propId);
}

// The text rises from the cell and fades, then takes itself away.
void GameBoardView::showCellLabel(const IntCoord& c, const std::string& text) {
    // Recorded before the drawing check, so an undrawn board still reports the last text and the
    // count.
    _cellLabel.cell = c;
    _cellLabel.text = text;
    ++_cellLabel.shown;
    if (!_drawing) return;
    eng::Label* label = eng::Label::createWithSystemFont(text, "", LABEL_FONT_SIZE);
    if (!label) return;
    label->setName(CELL_LABEL_NAME);
    label->setPosition(getGameItemPosInView(c));
    addChild(label, CELL_LABEL_Z);
    // Rise and fade last the same 0.8 seconds, the rise covering one cell, 70 units. The removal
    // follows in sequence, when the text is fully faded.
    label->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveBy::create(LABEL_RISE_TIME, eng::Vec2(0.0f, CELL)),
                             eng::FadeOut::create(LABEL_RISE_TIME)}),
         eng::RemoveSelf::create()}));
}
