/*
 * Supplies the handlers of one tutorial step type as static functions that keep no state between
 * calls. The layer gets them through record() and passes the tutorial and step numbers each time.
 * Entering, updating and the start and end of a touch look up the level screen and the cell list
 * afresh, so they work with the screen as it is at that moment. TeachGameOverlay draws the step,
 * while TeachTapRules receives the current squares or finger point and handles taps and frames.
 */
#include "tutorial/TeachBoardCellStep.h"

#include "engine/events/Touch.h"
#include "screens/UIFormGame.h"
#include "tutorial/TeachCellList.h"
#include "tutorial/TeachGameLookup.h"
#include "tutorial/TeachGameOverlay.h"
#include "tutorial/TeachTapRules.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace zub {

namespace {

const qz::TeachDataManager* data() {
    return qz::TeachDataManager::getInstance();
}

}  // namespace

qz::TeachSourceTypeCallBackData TeachBoardCellStep::record() {
    qz::TeachSourceTypeCallBackData record;
    record.type = TYPE;
    record.onEnter_ = &TeachBoardCellStep::enter;
    record.onUpdateCallBack_ = &TeachBoardCellStep::update;
    record.onTouchBeganCallBack_ = &TeachBoardCellStep::began;
    record.onTouchMovedCallBack_ = &TeachBoardCellStep::moved;
    record.onTouchEndedCallBack_ = &TeachBoardCellStep::ended;
    return record;
}

// The screen is looked up before the list is read, so when both are at fault the message names the
// screen. Callers use list.front() without a check after a true result, which relies on parse
// refusing a text with no entry.
bool TeachBoardCellStep::cells(int t, int s, UIFormGame*& screen, std::vector<IntCoord>& cells,
                               std::string& missing) {
    const std::string& form = data()->getTeachStringDataBy(t, s, FORM);
    screen = TeachGameLookup::levelScreen(form);
    if (screen == nullptr) {
        missing = "no open level screen \"" + form + "\"";
        return false;
    }
    return TeachCellList::parse(data()->getTeachStringDataBy(t, s, CELLS), cells, missing);
}

std::vector<eng::Rect> TeachBoardCellStep::squares(int t, int s) {
    UIFormGame* screen = nullptr;
    std::vector<IntCoord> list;
    std::string missing;
    std::vector<eng::Rect> squares;
    // With a failed lookup the list stays empty, so the tap rules get no square for a touch to
    // fall in.
    if (!cells(t, s, screen, list, missing)) return squares;
    for (const IntCoord& cell : list) squares.push_back(TeachGameLookup::cellSquare(screen, cell));
    return squares;
}

void TeachBoardCellStep::enter(qz::UITeachLayerBase* layer, int t, int s) {
    const TeachGameOverlay overlay(layer, t, s, TeachGameOverlay::TAP_FIELDS);
    overlay.begin();
    UIFormGame* screen = nullptr;
    std::vector<IntCoord> list;
    std::string missing;
    // A step that cannot find its screen or cells is handed to endMissing with the reason. The
    // return matters, since screen may still be null here and is dereferenced below.
    if (!cells(t, s, screen, list, missing)) {
        TeachGameLookup::endMissing(t, s, missing);
        return;
    }
    overlay.darken(squares(t, s));
    overlay.addBubble();
    // The finger points at the first listed cell, so the order of the entries in the step's text
    // matters.
    overlay.addFinger(screen->convertIntCoordToPos(list.front()));
}

void TeachBoardCellStep::update(qz::UITeachLayerBase* layer, int t, int s, float) {
    // The lambda finds the point when the rules ask for it, and returns false with the point
    // untouched when the screen or the cells are missing.
    TeachTapRules::update(layer, t, s, [t, s](eng::Vec2& point) {
        UIFormGame* screen = nullptr;
        std::vector<IntCoord> list;
        std::string missing;
        if (!cells(t, s, screen, list, missing)) return false;
        point = screen->convertIntCoordToPos(list.front());
        return true;
    });
}

bool TeachBoardCellStep::began(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int t, int s) {
    // The squares are in world coordinates, as is the touch's location, so the two can be compared
    // directly.
    return TeachTapRules::began(layer, event, t, s, squares(t, s), touch->getLocation());
}

// No drag reaches the board while the step runs.
void TeachBoardCellStep::moved(qz::UITeachLayerBase* layer, eng::Touch*, eng::Event*, int, int) {
    // Swallowing is switched on with every move, whatever the setting was when the touch began.
    layer->setSwallowTouches(true);
}

void TeachBoardCellStep::ended(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    TeachTapRules::ended(layer, t, s, squares(t, s), touch->getLocation());
}

}  // namespace zub
