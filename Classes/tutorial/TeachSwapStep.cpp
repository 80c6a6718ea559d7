/*
 * Runs the swap lesson from entry to the drag that completes it. On entry the cells are checked
 * before anything is drawn. A touch start then records which swap cell it hit and where, as named
 * values on the layer, and the moves read these back to recognise the drag. The layer's callback
 * lock goes with them: it is open only between a valid start and the completed swap. Since the
 * functions are static, whatever must survive between callbacks lives on the layer.
 */
#include "tutorial/TeachSwapStep.h"

#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "screens/UIFormGame.h"
#include "tutorial/TeachCellList.h"
#include "tutorial/TeachGameLookup.h"
#include "tutorial/TeachGameOverlay.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace zub {

namespace {

const qz::TeachDataManager* data() {
    return qz::TeachDataManager::getInstance();
}

TeachGameOverlay overlay(qz::UITeachLayerBase* layer, int t, int s) {
    return TeachGameOverlay(layer, t, s, TeachGameOverlay::SWAP_FIELDS);
}

// Which swap cell the touch started on: 1 the first, 2 the second, -1 neither or too early.
constexpr float NO_SWAP_CELL = -1.0f;

}  // namespace

qz::TeachSourceTypeCallBackData TeachSwapStep::record() {
    qz::TeachSourceTypeCallBackData record;
    record.type = TYPE;
    record.onEnter_ = &TeachSwapStep::enter;
    // Does nothing on purpose: this step has no automatic end, so time alone never finishes it.
    record.onUpdateCallBack_ = [](qz::UITeachLayerBase*, int, int, float) {};
    record.onTouchBeganCallBack_ = &TeachSwapStep::began;
    record.onTouchMovedCallBack_ = &TeachSwapStep::moved;
    record.onTouchEndedCallBack_ = &TeachSwapStep::ended;
    return record;
}

// Fills missing with a reason for the log whenever it returns false. Cells past the second are
// accepted, but the step uses just the first two. A false return may still leave a single cell in
// the list, so callers must not index it without a check.
bool TeachSwapStep::swapCells(int t, int s, UIFormGame*& screen, std::vector<IntCoord>& cells,
                              std::string& missing) {
    const std::string& form = data()->getTeachStringDataBy(t, s, FORM);
    screen = TeachGameLookup::levelScreen(form);
    if (screen == nullptr) {
        missing = "no open level screen \"" + form + "\"";
        return false;
    }
    const std::string& text = data()->getTeachStringDataBy(t, s, SWAP_CELLS);
    if (!TeachCellList::parse(text, cells, missing)) return false;
    if (cells.size() >= 2) return true;
    missing = "the swap cells \"" + text + "\" name fewer than two cells";
    return false;
}

void TeachSwapStep::enter(qz::UITeachLayerBase* layer, int t, int s) {
    const TeachGameOverlay look = overlay(layer, t, s);
    // Comes before the checks, so touches are already locked if the step turns out to have
    // something missing.
    look.begin();
    UIFormGame* screen = nullptr;
    std::vector<IntCoord> swap;
    std::vector<IntCoord> cut;
    std::string missing;
    const bool darkens = data()->getTeachListDataBy(t, s, TeachGameOverlay::SWAP_FIELDS.darken) == 1;
    // The cut cells are parsed only when the step darkens, so a bad list there does not end a step
    // that would not use it.
    if (!swapCells(t, s, screen, swap, missing) ||
        (darkens && !TeachCellList::parse(data()->getTeachStringDataBy(t, s, CUT_CELLS), cut, missing))) {
        TeachGameLookup::endMissing(t, s, missing);
        return;
    }
    std::vector<eng::Rect> holes;
    for (const IntCoord& cell : cut) holes.push_back(TeachGameLookup::cellSquare(screen, cell));
    look.darken(holes);
    look.addBubble();
    slideFinger(layer, t, s, screen, swap);
}

void TeachSwapStep::slideFinger(qz::UITeachLayerBase* layer, int t, int s, const UIFormGame* screen,
                                const std::vector<IntCoord>& cells) {
    // Indexes two cells unchecked; enter calls this only after swapCells has succeeded.
    const eng::Vec2 first = screen->convertIntCoordToPos(cells[0]);
    eng::Node* finger = overlay(layer, t, s).addFinger(first);
    if (finger == nullptr || data()->getTeachListDataBy(t, s, FINGER_SLIDES) != 1) return;
    // The finger node stands on the layer: the slide runs between the cells' points on it.
    const eng::Vec2 from = finger->getPosition();
    // Adding the difference between the cells keeps the finger's offset at both ends. With cells
    // at (100, 200) and (170, 200) and an offset of (10, -5), on a layer whose space matches the
    // world, the finger runs from (110, 195) to (180, 195).
    const eng::Vec2 to = from + (screen->convertIntCoordToPos(cells[1]) - first);
    // Both moves go to absolute points, so repeated rounds do not drift.
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::MoveTo::create(data()->getTeachFloatDataBy(t, s, SLIDE_SECONDS), to),
                               eng::MoveTo::create(SLIDE_BACK_SECONDS, from)})));
}

bool TeachSwapStep::began(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    // Cleared first, so a start that misses cannot inherit the flag of an earlier touch.
    layer->setDataValueByName(FLAG, NO_SWAP_CELL);
    UIFormGame* screen = nullptr;
    std::vector<IntCoord> cells;
    std::string missing;
    const eng::Vec2 at = touch->getLocation();
    // The limit itself is in time: with a field value of 30, frame 29 is too early and frame 30
    // counts.
    const bool inTime = layer->getStepFrame() >= data()->getTeachIntDataBy(t, s, FEWEST_FRAMES);
    const IntCoord under = swapCells(t, s, screen, cells, missing) ? screen->covertPosToIntCoord(at) : IntCoord::NPOS;
    // The size test precedes the comparisons because cells may be empty or hold one entry after a
    // failed lookup.
    const float flag = !inTime || cells.size() < 2 ? NO_SWAP_CELL
                       : under == cells[0]         ? 1.0f
                       : under == cells[1]         ? 2.0f
                                                   : NO_SWAP_CELL;
    // Every touch is claimed and swallowed: the board never sees one directly.
    layer->setSwallowTouches(true);
    // Unlocks for a start on a swap cell and locks for any other; moved checks both this lock and
    // the flag.
    layer->setTouchCallBackLocked(flag < 0);
    if (flag < 0) return true;
    layer->setDataValueByName(FLAG, flag);
    layer->setDataValueByName(START_X, at.x);
    layer->setDataValueByName(START_Y, at.y);
    return true;
}

void TeachSwapStep::moved(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    layer->setSwallowTouches(true);
    const float flag = layer->getDataValueByName(FLAG);
    if (flag < 0 || layer->isTouchCallBackLocked()) return;
    if (layer->getStepFrame() < data()->getTeachIntDataBy(t, s, FEWEST_FRAMES)) return;
    UIFormGame* screen = nullptr;
    std::vector<IntCoord> cells;
    std::string missing;
    // Looked up again on each move, since the level screen may have closed since the touch began.
    if (!swapCells(t, s, screen, cells, missing)) return;
    const eng::Vec2 at = touch->getLocation();
    const IntCoord under = screen->covertPosToIntCoord(at);
    // The drag works in either direction: from the first cell it must reach the second, from the
    // second the first. Over any other cell the touch just goes on, and may still reach its target
    // later.
    const bool reached = (flag == 1.0f && under == cells[1]) || (flag == 2.0f && under == cells[0]);
    if (!reached) return;
    // The board gets the stored start point because the touch itself has moved on. Start must come
    // before move, so that the board sees one drag from cell to cell.
    screen->handleTouchBegin(eng::Vec2(layer->getDataValueByName(START_X), layer->getDataValueByName(START_Y)));
    screen->handleTouchMove(at);
    overlay(layer, t, s).remove();
    // Later moves of the same touch do nothing.
    layer->setTouchCallBackLocked(true);
    qz::TeachManager::getInstance()->postNextTeachData();
}

// A release never ends the step but on the skip button.
void TeachSwapStep::ended(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    // Tested whatever the flag or lock says, so the skip button also works for a touch that began
    // off the swap cells.
    if (overlay(layer, t, s).onSkip(touch->getLocation())) qz::TeachManager::getInstance()->setTeachEnd();
}

}  // namespace zub
