#include "app/HeadlessTutorial.h"

#include <cstdio>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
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

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string rectText(const eng::Rect& rect) {
    return number(rect.origin.x) + "," + number(rect.origin.y) + "," + number(rect.size.width) + "," +
           number(rect.size.height);
}

bool holds(const eng::Rect& rect, const eng::Vec2& point) {
    return point.x >= rect.getMinX() && point.x <= rect.getMaxX() && point.y >= rect.getMinY() &&
           point.y <= rect.getMaxY();
}

void tapAt(const eng::Vec2& view) {
    input()->touchBegan(FINGER, eng::Touch::fromView(view));
    input()->touchEnded(FINGER, eng::Touch::fromView(view));
}

}  // namespace

HeadlessTutorial::HeadlessTutorial() {
    qz::TeachManager::Watch watch;
    watch.entered = [this](int tutorial, int step, int type) { entered(tutorial, step, type); };
    watch.ended = [this](int tutorial) {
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

std::vector<std::string> HeadlessTutorial::takeLines() {
    std::vector<std::string> lines;
    lines.swap(_lines);
    return lines;
}

std::string HeadlessTutorial::where() const {
    return "tutorial " + std::to_string(_tutorial) + " step " + std::to_string(_step) + " (type " +
           std::to_string(_type) + ")";
}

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
    _run = runner()->getRunNumber();
    _touching = Touching::Waiting;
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
    } else {
        finishLine();
    }
}

void HeadlessTutorial::afterFrame() {
    if (!_started || _ended) return;
    ++_frames;
    const bool current = runner()->isTeaching() && runner()->getRunNumber() == _run &&
                         runner()->getCurrentStepIndex() == _step && runner()->getTeachLayer();
    if (!current || _taught.empty()) return;
    if (_touching == Touching::Waiting && touchesCount()) {
        touchOutside();
    } else if (_touching == Touching::OutsideTouched) {
        judgeOutside();
        touchTaught();
    }
}

bool HeadlessTutorial::touchesCount() const {
    const int frame = runner()->getTeachLayer()->getStepFrame();
    if (_type == qz::TeachRectTapStep::TYPE)
        return frame > qz::TeachRectTapStep::BLOCKED_FRAMES &&
               frame >= data()->getTeachIntDataBy(_tutorial, _step, qz::TeachRectTapStep::FEWEST_FRAMES);
    return frame >= data()->getTeachIntDataBy(_tutorial, _step, qz::TeachRectDragStep::FEWEST_FRAMES);
}

eng::Vec2 HeadlessTutorial::outsidePoint() const {
    const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 corners[] = {{INSET, INSET},
                                 {screen.width - INSET, INSET},
                                 {INSET, screen.height - INSET},
                                 {screen.width - INSET, screen.height - INSET}};
    for (const eng::Vec2& corner : corners) {
        bool free = true;
        for (const eng::Rect& rect : _taught) free = free && !holds(rect, corner);
        if (free) return corner;
    }
    return corners[0];
}

// The outside touch is judged on the next frame, once what it posted has run.
void HeadlessTutorial::touchOutside() {
    listenBelowTheLayer();
    tapAt(outsidePoint());
    stopListening();
    _touching = Touching::OutsideTouched;
}

void HeadlessTutorial::judgeOutside() {
    _line += _heardBelow ? " outside passed through" : " outside stayed";
    finishLine();
}

void HeadlessTutorial::touchTaught() {
    _touching = Touching::TaughtTouched;
    const auto centre = [](const eng::Rect& rect) { return eng::Vec2(rect.getMidX(), rect.getMidY()); };
    if (_type == qz::TeachRectTapStep::TYPE) {
        tapAt(centre(_taught[0]));
        return;
    }
    input()->touchBegan(FINGER, eng::Touch::fromView(centre(_taught[0])));
    input()->touchMoved(FINGER, eng::Touch::fromView(centre(_taught[1])));
    input()->touchEnded(FINGER, eng::Touch::fromView(centre(_taught[1])));
}

// A listener just behind the tutorial layer hears a touch only when the layer let it through.
void HeadlessTutorial::listenBelowTheLayer() {
    qz::UITeachLayerBase* layer = runner()->getTeachLayer();
    _heardBelow = false;
    if (!layer || !layer->getParent()) return;
    eng::Node* behind = eng::Node::create();
    layer->getParent()->addChild(behind, layer->getLocalZOrder() - 1);
    _listener = eng::EventListenerTouchOneByOne::create();
    _listener->retain();
    _listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
        _heardBelow = true;
        return false;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener,
                                                                                               behind);
}

void HeadlessTutorial::stopListening() {
    if (!_listener) return;
    eng::Node* behind = _listener->getAssociatedNode();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
    _listener->release();
    _listener = nullptr;
    if (behind) behind->removeFromParent();
}
