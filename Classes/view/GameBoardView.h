#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/base/Vec2.h"
#include "engine/ui/ScrollView.h"
#include "turn/BaseInteraction.h"
#include "view/ItemView.h"
#include "view/RecordClock.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class InteractionController;
class PropsChoiceLayer;
class TileSprite;
namespace qz {
class ClippingNode;
}
namespace zub {
class UIFormGame;
}

// The board of the running level on the engine's scroll view: one cell view
// per cell of the board book, the fitting to the screen, the mapping of
// touches to cells, and the per-frame drive of the level (logic, cell sync,
// record players, idle shine, interactions). Children added to it go into
// the scroll view's container, the board's content.
class GameBoardView : public eng::ScrollView {
public:
    static constexpr float CELL = 70.0f;
    static constexpr float BORDER = 6.0f;
    // The board's fitted zoom, 1.0 until a board has been fitted.
    static float GameBoardView_ScaleX;
    static float GameBoardView_ScaleY;

    // Null when the view cannot be set up for the logic. Drawing is off unless asked for.
    static GameBoardView* create(GameBoardLogic* logic, zub::UIFormGame* form, bool drawing = false);
    // Whether the view builds sprites; set before initWith. Off, it builds none and the
    // records play by their times alone, the way a level is simulated.
    void setDrawing(bool on) { _drawing = on; }
    bool isDrawing() const { return _drawing; }
    // The sheets the board sprites draw from (until the app's loader loads them); false when one
    // is missing: sprites of its frames then draw nothing and play goes on.
    static bool loadSheets();
    // The form may be null: every call to it is then skipped.
    bool initWith(GameBoardLogic* logic, zub::UIFormGame* form);
    ~GameBoardView() override;

    // Null once the logic has been deleted or has another view.
    GameBoardLogic* getLogic() const;
    zub::UIFormGame* getForm() const { return _form; }
    InteractionController* getInteractionController() const { return _controller.get(); }
    void setInteractionController(std::shared_ptr<InteractionController> controller);
    RecordClock& getClock() { return _clock; }

    // --- geometry and touch ---

    // The cell's centre in the board's content.
    eng::Vec2 getGameItemPosInView(const IntCoord& c) const;
    // A point of the board's content in world space.
    eng::Vec2 convertToWorld(const eng::Vec2& inContent) const;
    // The cell under a world point; it may lie outside the board.
    IntCoord touchAt(const eng::Vec2& world) const;
    static float getActionTime(int frames);
    // The frames a look of that many seconds spans, to the nearest frame: what a record waits
    // for when the look plays without artwork, or not at all.
    static constexpr int getActionFrames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
    void autoFit();

    // Set from touch began to touch ended or cancelled.
    bool isTouching() const { return isDragging(); }
    void setTouching(bool touching) { _dragging = touching; }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // Touches that the form or a tutorial step received itself, at world points.
    bool handleTouchBegin(const eng::Vec2& world);
    void handleTouchMove(const eng::Vec2& world);
    void handleTouchEnd(const eng::Vec2& world);

    // --- cell views and their sprites ---

    // Null for a coordinate without a cell view.
    ItemView* getItemView(const IntCoord& c) const;
    TileSprite* getTileSprite(const IntCoord& c, TileZOrder layer) const;
    // The first sprite of that creation kind in the layer, in book order.
    TileSprite* getTileSprite(TileConst kind, TileZOrder layer) const;
    TileSprite* getTileSpriteIn(const IntCoord& c, const std::vector<TileZOrder>& layers) const;
    // The cell views of a and b exchange what they hold in each layer; nothing when either is missing.
    void swapItemSprites(const IntCoord& a, const IntCoord& b, const std::vector<TileZOrder>& layers);
    // The sprite becomes the layer's entry, at the cell centre + offset, drawn at the layer + its own
    // z offset, whether it is new to the board or already on it.
    void setTileSprite(const IntCoord& c, TileZOrder layer, TileSprite* sprite, const eng::Vec2& offset);
    // Takes the sprite out of the cell view; it stays on the board and the caller owns its fate.
    TileSprite* eraseTileSprite(const IntCoord& c, TileZOrder layer);
    // Builds the layer afresh from the model; empties it while there is no sprite factory.
    TileSprite* updateTileSprite(const IntCoord& c, TileZOrder layer, bool flag);

    void initItemView();
    void cleanItemView();
    void refreshItemView();
    void hideAllItem();
    void checkGL() {}
    // How often the cell views were built from the cells.
    int getItemViewBuilds() const { return _itemViewBuilds; }
    void animalStartTimeScale();

    // --- per frame ---

    void update(float dt) override;
    void updateItemViewByLogic();
    void updateRandColor();
    // While the falls, matches and refills are not drawn by their records, a drawn board
    // shows the model's pieces: a main layer that shows another piece than its cell is built again.
    void followModelPieces();
    // While the record lives, a look of its own moves the main layers of these cells.
    void holdCells(const GameBoardActionDataSet* record, std::initializer_list<IntCoord> cells);
    // Holds the cells while the returned token lives (a sprite look that moves pieces).
    std::shared_ptr<int> holdCellsForLook(const std::vector<IntCoord>& cells);
    // The same hold as a callback for the look: the cells go free when it runs or is dropped.
    std::function<void()> holdCellsUntilCalled(const std::vector<IntCoord>& cells);
    bool isHeld(const IntCoord& c) const;
    // How many main layers followModelPieces had to build again.
    int getFollowedPieces() const { return _followedPieces; }
    // The looks' generator (idle shine, arcs, the closing sweep) starts from the seed.
    static void seedLooks(unsigned seed);

    // The booster bar (or a skill) starts a booster; false when the controller will not aim it.
    bool showUseProp(int propId);

    // --- booster displays ---
    // Without drawing they build no sprites; what they were asked to show stays readable.

    // Markers on the aimed cells (layers 39 and 40); the aim on show, null when none is.
    void showPropsSelect(const BaseInteraction::Property& property);
    // Also empties the selection layers of every cell and takes one dark overlay away.
    void hidePropsSelect();
    const BaseInteraction::Property* getPropsSelect() const { return _selectShown ? &_select : nullptr; }
    int getPropsSelectShows() const { return _selectShows; }
    // Builds the markers of the aim (its value is their colour) and answers its tip sprites
    // (none without drawing).
    std::vector<TileSprite*> createPropsSelect(const BaseInteraction::Property& property);

    // The dark overlay with holes at the cells: shown while shows outnumber hides.
    void showDarkLayer(const std::vector<IntCoord>& cells);
    void hideDarkLayer();
    int getDarkLayerCount() const { return _darkCount; }
    const std::vector<IntCoord>& getDarkLayerCells() const { return _darkCells; }
    // The overlay's node, made by the first show on a drawn board; null until then.
    qz::ClippingNode* getDarkLayer() const { return _darkLayer; }
    bool isDarkLayerShown() const;
    // An inverted clip of a dark colour spanning a window around its origin.
    static qz::ClippingNode* createClippingLayer();
    // The clip's holes: copies of the cells' floor sprites; none for an empty list.
    void addHighlight(qz::ClippingNode* clip, const std::vector<IntCoord>& cells) const;

    // The offer of one booster, on the board view's parent; ignored while one is shown.
    void showPropsLayer(GamePropsType prop, const std::function<void(GamePropsType)>& callback,
                        const std::vector<IntCoord>& cells);
    void hidePropsLayer();
    PropsChoiceLayer* getPropsLayer() const { return _propsLayer; }

    // The hints' tips fly in through the form and show again on arrival; the callback runs
    // after the last (at once when no tip was drawn).
    void showPropsSuggest(GamePropsType prop, const std::vector<BaseInteraction::Property>& hints,
                          const std::function<void()>& callback);
    const std::vector<BaseInteraction::Property>& getPropsSuggest() const { return _suggested; }

    // A floating text at a cell, such as "Can't use it here": the last one and how many were shown.
    // A drawn board shows it rising from the cell under this name.
    static constexpr const char* CELL_LABEL_NAME = "cell_label";
    struct CellLabel {
        IntCoord cell = IntCoord::NPOS;
        std::string text;
        int shown = 0;
    };
    void showCellLabel(const IntCoord& c, const std::string& text);
    const CellLabel& getCellLabel() const { return _cellLabel; }

    // --- opening and closing ---

    // Fades the cells in, then turns touch on, calls back and starts the per-frame update.
    void showOpening(const std::function<void()>& callback);
    // Fades the cells out in a random sweep, then calls back.
    void showClosing(const std::function<void()>& callback);
    void showItemClosing(const IntCoord& c, float delay);

private:
    bool isInArray(const IntCoord& c) const;
    int slotOf(const IntCoord& c) const;
    bool acceptsTouch() const;
    void centreUsedArea();
    void startPlay(const std::function<void()>& callback);
    float closingDelay(int pattern, int index) const;
    void flyTip(TileSprite* tip, const std::function<void()>& last);

    GameBoardLogic* _logic = nullptr;
    zub::UIFormGame* _form = nullptr;
    std::shared_ptr<InteractionController> _controller;
    std::vector<std::unique_ptr<ItemView>> _itemViews;
    int _width = 9;
    int _height = 9;
    int _itemViewBuilds = 0;
    bool _drawing = false;
    int _shineCounter = 0;
    int _followedPieces = 0;
    std::vector<std::pair<const GameBoardActionDataSet*, IntCoord>> _held;
    std::vector<std::pair<std::weak_ptr<int>, IntCoord>> _lookHeld;
    RecordClock _clock{this};
    BaseInteraction::Property _select;
    bool _selectShown = false;
    int _selectShows = 0;
    std::vector<IntCoord> _darkCells;
    int _darkCount = 0;
    // A child of the board's content once made.
    qz::ClippingNode* _darkLayer = nullptr;
    // Retained while shown: its parent may drop it first.
    PropsChoiceLayer* _propsLayer = nullptr;
    std::vector<BaseInteraction::Property> _suggested;
    CellLabel _cellLabel;
};
