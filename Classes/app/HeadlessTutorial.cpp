/*
 * Plays a tutorial from two sides: the teach manager's watch reports each step entered and the
 * end, and afterFrame makes the touches. Entering a step resets the touch state and fills the
 * taught rects; afterFrame then takes that state from Waiting to OutsideTouched and, on a later
 * frame, to TaughtTouched. The text of a step gathers in _line and moves to _lines once the
 * outside touch is judged, or earlier when the next step or the end arrives first. Taught rects
 * are kept in view space, the space the tap and drag helpers take their points in.
 */
#include "app/HeadlessTutorial.h"

#include <cstdio>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "screens/UIFormGame.h"
#include "tutorial/TeachBoardCellStep.h"
#include "tutorial/TeachCellList.h"
#include "tutorial/TeachFormControlStep.h"
#include "tutorial/TeachGameLookup.h"
#include "tutorial/TeachGameOverlay.h"
#include "tutorial/TeachSwapStep.h"
#include "tutorial/TeachTapRules.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/TeachRectDragStep.h"
#include "zubCore/component/teach/TeachRectTapStep.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace {

// The player's finger; the automatic tap of the steps presses touch 0.
constexpr int FINGER = 1;
// How far inside the screen's corners the outside touch goes.
constexpr float INSET = 8.0f;

qz::TeachManager* runner() {
    return qz::TeachManager::getInstance();
}
const qz::TeachDataManager* data() {
    return qz::TeachDataManager::getInstance();
}
eng::InputInjector* input() {
    return eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
}

// %g drops trailing zeros, so 120.0 prints as "120" and 0.5 as "0.5"; it keeps six significant
// digits.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string rectText(const eng::Rect& rect) {
    return number(rect.origin.x) + "," + number(rect.origin.y) + "," + number(rect.size.width) + "," +
           number(rect.size.height);
}

// The edges count as inside, so a corner lying exactly on a rect's border is avoided too.
bool holds(const eng::Rect& rect, const eng::Vec2& point) {
    return point.x >= rect.getMinX() && point.x <= rect.getMaxX() && point.y >= rect.getMinY() &&
           point.y <= rect.getMaxY();
}

void tapAt(const eng::Vec2& view) {
    input()->touchBegan(FINGER, eng::Touch::fromView(view));
    input()->touchEnded(FINGER, eng::Touch::fromView(view));
}

// One move jumps straight to the target; no points between are sent.
void dragFrom(const eng::Vec2& fromView, const eng::Vec2& toView) {
    input()->touchBegan(FINGER, eng::Touch::fromView(fromView));
    input()->touchMoved(FINGER, eng::Touch::fromView(toView));
    input()->touchEnded(FINGER, eng::Touch::fromView(toView));
}

eng::Vec2 centreOf(const eng::Rect& rect) {
    return {rect.getMidX(), rect.getMidY()};
}

// A world rect (y up) as a rect of view space (y down).
eng::Rect inView(const eng::Rect& world) {
    // With y up the top edge is the largest y: a world rect at (10, 20) sized 30 by 40 has its
    // corner (10, 60) converted, and the size carries over unchanged.
    const eng::Vec2 topLeft = eng::Touch::toView(eng::Vec2(world.getMinX(), world.getMaxY()));
    return {topLeft.x, topLeft.y, world.size.width, world.size.height};
}

bool isGameStep(int type) {
    return type == zub::TeachFormControlStep::TYPE || type == zub::TeachBoardCellStep::TYPE ||
           type == zub::TeachSwapStep::TYPE;
}

std::string cellsText(const std::vector<IntCoord>& cells, const char* between) {
    std::string text;
    for (const IntCoord& cell : cells) text += (text.empty() ? "" : between) + zub::TeachCellList::text(cell);
    return text;
}

}  // namespace

HeadlessTutorial::HeadlessTutorial() {
    // Both callbacks capture this object, which is why the destructor replaces the watch with an
    // empty one.
    qz::TeachManager::Watch watch;
    watch.entered = [this](int tutorial, int step, int type) { entered(tutorial, step, type); };
    watch.ended = [this](int tutorial) {
        // Still OutsideTouched here means that afterFrame has not judged the touch yet, so the
        // tutorial moved on between the two and the open line gets its third possible result.
        if (_touching == Touching::OutsideTouched) _line += " outside advanced";
        finishLine();
        _lines.push_back("tutorial " + std::to_string(tutorial) + ": ended");
        _ended = true;
    };
    runner()->setWatch(watch);
}

HeadlessTutorial::~HeadlessTutorial() {
    stopListening();
    if (qz::TeachManager::hasInstance()) runner()->setWatch({});
}

// Swapping leaves _lines empty, so a line is handed out once. The line still being built in _line
// is held back until it is finished.
std::vector<std::string> HeadlessTutorial::takeLines() {
    std::vector<std::string> lines;
    lines.swap(_lines);
    return lines;
}

std::string HeadlessTutorial::where() const {
    return "tutorial " + std::to_string(_tutorial) + " step " + std::to_string(_step) + " (type " +
           std::to_string(_type) + ")";
}

// An empty line adds nothing, so this can be called again after judgeOutside has already closed
// the step's line.
void HeadlessTutorial::finishLine() {
    if (!_line.empty()) _lines.push_back(_line);
    _line.clear();
}

void HeadlessTutorial::entered(int tutorial, int step, int type) {
    if (_touching == Touching::OutsideTouched) _line += " outside advanced";
    finishLine();
    _started = true;
    _tutorial = tutorial;
    _step = step;
    _type = type;
    // The run number tells this run from a later one that reaches the same step index; afterFrame
    // compares both.
    _run = runner()->getRunNumber();
    _touching = Touching::Waiting;
    // A step that fills in no rect below keeps this empty, and afterFrame then never touches it.
    _taught.clear();
    _line = "tutorial " + std::to_string(tutorial) + " step " + std::to_string(step) + ": type " +
            std::to_string(type);
    if (type == qz::TeachRectTapStep::TYPE) {
        _taught = {data()->getTeachRectDataBy(tutorial, step, qz::TeachRectTapStep::RECT)};
        _line += " rect " + rectText(_taught[0]);
    } else if (type == qz::TeachRectDragStep::TYPE) {
        _taught = {data()->getTeachRectDataBy(tutorial, step, qz::TeachRectDragStep::SOURCE),
                   data()->getTeachRectDataBy(tutorial, step, qz::TeachRectDragStep::TARGET)};
        _line += " drag " + rectText(_taught[0]) + " to " + rectText(_taught[1]);
    } else if (isGameStep(type)) {
        enteredGameStep();
    } else {
        // Other types get no touch, so nothing more can be added to their line.
        finishLine();
    }
}

// A step whose form, control or cells are missing ends the tutorial as it enters: it is noted
// without a touch.
void HeadlessTutorial::enteredGameStep() {
    const int t = _tutorial, s = _step;
    _cells.clear();
    zub::UIFormGame* screen = nullptr;
    std::string missing;
    if (_type == zub::TeachFormControlStep::TYPE) {
        _line += " control " + data()->getTeachStringDataBy(t, s, zub::TeachFormControlStep::FORM) + "/" +
                 data()->getTeachStringDataBy(t, s, zub::TeachFormControlStep::CONTROL);
        eng::Rect area;
        // Without an area _taught stays empty; the line then waits for the next step or the end to
        // close it.
        if (zub::TeachFormControlStep::area(t, s, area)) _taught = {inView(area)};
        return;
    }
    const bool found = _type == zub::TeachBoardCellStep::TYPE
                           ? zub::TeachBoardCellStep::cells(t, s, screen, _cells, missing)
                           : zub::TeachSwapStep::swapCells(t, s, screen, _cells, missing);
    if (_type == zub::TeachSwapStep::TYPE) {
        // Only the pair to be dragged is kept, so the line and the rects below cover exactly two
        // cells.
        if (found) _cells.resize(2);
        _line += " swap " + cellsText(_cells, "-");
    } else {
        _line += " cells " + cellsText(_cells, " ");
    }
    if (!found) return;
    // Rects follow the order of _cells, so _taught[0] and _taught[1] are the squares that
    // touchTaught drags between.
    for (const IntCoord& cell : _cells) _taught.push_back(inView(zub::TeachGameLookup::cellSquare(screen, cell)));
}

// The argument is left as it was when no swap has been dragged.
bool HeadlessTutorial::taughtSwap(std::array<IntCoord, 2>& swap) const {
    if (_swapped) swap = _swap;
    return _swapped;
}

void HeadlessTutorial::afterFrame() {
    if (!_started || _ended) return;
    ++_frames;
    // A touch is due only while the manager still teaches the run and step that entered noted and
    // has a layer up; otherwise it would land on something else.
    const bool current = runner()->isTeaching() && runner()->getRunNumber() == _run &&
                         runner()->getCurrentStepIndex() == _step && runner()->getTeachLayer();
    if (!current || _taught.empty()) return;
    // One stage runs per frame: an outside touch on frame N is judged on N+1 at the earliest,
    // followed at once by the taught touch. TaughtTouched matches neither branch, so a step is not
    // touched again.
    if (_touching == Touching::Waiting && touchesCount()) {
        touchOutside();
    } else if (_touching == Touching::OutsideTouched) {
        judgeOutside();
        touchTaught();
    }
}

// Tap-like steps must pass the blocked frames and also reach the step's own minimum. Were 10
// frames blocked, a minimum of 5 would give frame 11 and a minimum of 15 frame 15. Drag and swap
// steps have the minimum alone.
bool HeadlessTutorial::touchesCount() const {
    const int frame = runner()->getTeachLayer()->getStepFrame();
    const auto fewest = [this](int field) { return data()->getTeachIntDataBy(_tutorial, _step, field); };
    switch (_type) {
        case qz::TeachRectTapStep::TYPE:
            return frame > qz::TeachRectTapStep::BLOCKED_FRAMES && frame >= fewest(qz::TeachRectTapStep::FEWEST_FRAMES);
        case qz::TeachRectDragStep::TYPE:
            return frame >= fewest(qz::TeachRectDragStep::FEWEST_FRAMES);
        case zub::TeachSwapStep::TYPE:
            return frame >= fewest(zub::TeachSwapStep::FEWEST_FRAMES);
        // Control and cell steps land here; types that teach no rect are turned away in afterFrame
        // before this is asked.
        default:
            return frame > zub::TeachTapRules::BLOCKED_FRAMES && frame >= fewest(zub::TeachTapRules::FEWEST_FRAMES);
    }
}

// Tries the four inset corners in order. On a 640 by 960 screen the first is (8, 8); if a taught
// rect covers it, (632, 8) is next. When all four are covered the first is returned.
eng::Vec2 HeadlessTutorial::outsidePoint() const {
    const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 corners[] = {{INSET, INSET},
                                 {screen.width - INSET, INSET},
                                 {INSET, screen.height - INSET},
                                 {screen.width - INSET, screen.height - INSET}};
    std::vector<eng::Rect> avoided = _taught;
    eng::Rect skip;
    if (zub::TeachGameOverlay::skipRect(runner()->getTeachLayer(), skip)) avoided.push_back(inView(skip));
    for (const eng::Vec2& corner : corners) {
        bool free = true;
        for (const eng::Rect& rect : avoided) free = free && !holds(rect, corner);
        if (free) return corner;
    }
    return corners[0];
}

// The outside touch is judged on the next frame, once what it posted has run.
void HeadlessTutorial::touchOutside() {
    // The listener is up only around this tap, so the taught touch that follows cannot set
    // _heardBelow.
    listenBelowTheLayer();
    tapAt(outsidePoint());
    stopListening();
    _touching = Touching::OutsideTouched;
}

// Reached only while the step is still current, so the touch did not advance it and two results
// remain.
void HeadlessTutorial::judgeOutside() {
    _line += _heardBelow ? " outside passed through" : " outside stayed";
    finishLine();
}

void HeadlessTutorial::touchTaught() {
    _touching = Touching::TaughtTouched;
    const bool drags = _type == qz::TeachRectDragStep::TYPE || _type == zub::TeachSwapStep::TYPE;
    // Steps that tap use the first rect only, even when several cells are taught.
    if (!drags || _taught.size() < 2) {
        tapAt(centreOf(_taught[0]));
        return;
    }
    dragFrom(centreOf(_taught[0]), centreOf(_taught[1]));
    if (_type != zub::TeachSwapStep::TYPE) return;
    // Records that the drag was made, not that the board accepted it.
    _swapped = true;
    _swap = {_cells[0], _cells[1]};
}

// A listener just behind the tutorial layer hears a touch only when the layer let it through.
void HeadlessTutorial::listenBelowTheLayer() {
    qz::UITeachLayerBase* layer = runner()->getTeachLayer();
    _heardBelow = false;
    // With nowhere to put the listener, _heardBelow stays false and the touch reads as stayed.
    if (!layer || !layer->getParent()) return;
    eng::Node* behind = eng::Node::create();
    layer->getParent()->addChild(behind, layer->getLocalZOrder() - 1);
    _listener = eng::EventListenerTouchOneByOne::create();
    // Holds a reference of our own until stopListening releases it, so the pointer stays valid
    // after the dispatcher lets go.
    _listener->retain();
    _listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
        _heardBelow = true;
        // Refusing the touch lets it travel on to whatever lies below, as if this listener were
        // not there.
        return false;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener,
                                                                                               behind);
}

void HeadlessTutorial::stopListening() {
    if (!_listener) return;
    // Fetched first, because the listener may be gone after the release.
    eng::Node* behind = _listener->getAssociatedNode();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
    _listener->release();
    _listener = nullptr;
    if (behind) behind->removeFromParent();
}
