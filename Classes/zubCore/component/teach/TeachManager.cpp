/*
 * Runs one tutorial at a time, from putting up its layer to removing it. runTeachByIndex sets the
 * current tutorial, step and layer, and enterCurrentStep calls the enter callback registered for
 * the step's type. The layer's touches and frames then go to the callbacks of that same record
 * until runNextTeachData moves on or setTeachEnd finishes. _teachIndex and _layer are set and
 * cleared together, and a handler called with any layer but _layer does nothing. Work that has to
 * wait goes through the game-thread queue and checks, when it runs, that its target still exists.
 */
#include "zubCore/component/teach/TeachManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace qz {

namespace {

void post(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(task));
}

// Above every form and pop-up: the form system's topmost layer node, else the running scene.
eng::Node* layerParent() {
    // The highest layer index is asked for first; the running scene serves only when that layer
    // has no node, and may itself be null.
    if (eng::Node* top = UIManager::getInstance()->getLayerNode(UIManager::LAYER_COUNT - 1)) return top;
    return eng::Director::getInstance()->getRunningScene();
}

const TeachDataManager* data() {
    return TeachDataManager::getInstance();
}

}  // namespace

void TeachManager::registerTeachSourceTypeCallBack(int type, TeachSourceTypeCallBackData record) {
    // The key wins over whatever type the record carried, so the two cannot disagree.
    record.type = type;
    _registry[type] = std::move(record);
}

// The pointer leads into _registry, and registering the same type again overwrites the record
// behind it. The handlers below therefore copy a callback before they call it.
const TeachSourceTypeCallBackData* TeachManager::currentRecord() const {
    if (!isTeaching()) return nullptr;
    const auto found = _registry.find(data()->getTeachDataSourceTypeByIndex(_teachIndex, _stepIndex));
    return found == _registry.end() ? nullptr : &found->second;
}

void TeachManager::runTeachByIndex(int tutorial) {
    if (tutorial < 0 || tutorial >= data()->getTeachDataCount()) return;
    if (isTeaching()) {
        eng::logWarn("TeachManager: tutorial %d is running; tutorial %d is not started", _teachIndex,
                     tutorial);
        return;
    }
    // Parent and layer are obtained before any member changes, so a failed start leaves the runner
    // idle.
    eng::Node* parent = layerParent();
    UITeachLayerBase* layer = parent ? UITeachLayerBase::create() : nullptr;
    if (!layer) {
        eng::logWarn("TeachManager: no scene to show tutorial %d on", tutorial);
        return;
    }
    _teachIndex = tutorial;
    _stepIndex = 0;
    ++_run;
    // Set before the layer joins the scene and before step 0 is entered, since both the handlers
    // and the enter callback depend on it.
    _layer = layer;
    parent->addChild(layer);
    enterCurrentStep();
}

// A step entered from inside another step's enter is entered once that enter has returned, so a
// run of steps that move on at once never deepens the stack.
void TeachManager::enterCurrentStep() {
    if (_entering) {
        _enterPending = true;
        return;
    }
    do {
        _enterPending = false;
        // Read again on each round, because the previous enter may have moved the step on.
        const int tutorial = _teachIndex;
        const int step = _stepIndex;
        const int type = data()->getTeachDataSourceTypeByIndex(tutorial, step);
        if (_watch.entered) _watch.entered(tutorial, step, type);
        const auto found = _registry.find(type);
        // Nothing would ever end an unknown step, and its layer would stay over the scene.
        if (found == _registry.end()) {
            eng::logWarn("TeachManager: tutorial %d step %d has the unregistered type %d; the tutorial ends",
                         tutorial, step, type);
            setTeachEnd();
            return;
        }
        const TeachSourceTypeCallBackData::EnterCallBack enter = found->second.onEnter_;
        // In a do-while, continue jumps to the condition. Nothing is pending at this point, so the
        // loop ends and the step stays current without an enter.
        if (!enter) continue;
        _entering = true;
        // If the enter of step 2 calls runNextTeachData, _stepIndex becomes 3 and the nested
        // enterCurrentStep only sets _enterPending. Once this call returns, the loop goes round
        // and enters step 3. If the enter ended the tutorial instead, isTeaching stops the loop.
        enter(_layer, tutorial, step);
        _entering = false;
    } while (_enterPending && isTeaching());
}

void TeachManager::runNextTeachData() {
    if (!isTeaching()) return;
    UIManager::getInstance()->setIgnoreScrollCheck(false);
    // With 3 steps, leaving step 2 makes the index 3, which is no longer below the count, so the
    // tutorial ends.
    ++_stepIndex;
    if (_stepIndex >= data()->getTeachDataCountByIndex(_teachIndex)) {
        setTeachEnd();
        return;
    }
    // Steps measure their waiting times from their own start, so the frame count has to be reset
    // before the next enter.
    if (_layer) _layer->setStepFrame(0);
    enterCurrentStep();
}

std::function<void()> TeachManager::nextTeachDataCall() const {
    const unsigned run = _run;
    const int step = _stepIndex;
    // The step index tells steps of one tutorial apart, and the run number tells apart equal
    // indexes of two tutorials. If two such calls were made in step 2, the first moves to step 3
    // and the second finds 3 instead of 2 and does nothing.
    return [run, step] {
        if (!hasInstance()) return;
        TeachManager* runner = getInstance();
        if (runner->isTeaching() && runner->_run == run && runner->_stepIndex == step)
            runner->runNextTeachData();
    };
}

void TeachManager::postNextTeachData() {
    post(nextTeachDataCall());
}

// The runner is idle as soon as this returns, while the layer goes later from the queue. A second
// call finds no layer and does nothing, so one tutorial does not end twice.
void TeachManager::setTeachEnd() {
    if (!_layer) return;
    UITeachLayerBase* layer = _layer;
    const int tutorial = _teachIndex;
    _teachIndex = -1;
    // Cleared before the removal, so that layerLeft does not take the departure of this layer for
    // a dropped tutorial.
    _layer = nullptr;
    const std::weak_ptr<SelfWatcher> alive = layer->getSelfWatcher();
    post([layer, alive, tutorial] {
        // If the layer died before the queue ran, neither the watch nor the end callback is told.
        if (alive.expired()) return;
        layer->removeFromParent();
        // Removing the layer runs foreign code, so the manager is looked up afresh afterwards.
        if (!hasInstance()) return;
        TeachManager* runner = getInstance();
        if (runner->_watch.ended) runner->_watch.ended(tutorial);
        // A copy runs, so the callback may replace or clear itself.
        const std::function<void()> end = runner->endCallback;
        if (end) end();
    });
}

void TeachManager::clear() {
    _teachIndex = -1;
    _layer = nullptr;
}

void TeachManager::layerLeft(UITeachLayerBase* layer) {
    if (layer == nullptr || layer != _layer) return;
    eng::logInfo("TeachManager: the layer of tutorial %d left its scene; the tutorial is dropped",
                 _teachIndex);
    clear();
}

bool TeachManager::doTouchBegan(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event) {
    // A layer waiting for its removal no longer equals _layer, so its late touches reach no step.
    const TeachSourceTypeCallBackData* record = layer == _layer ? currentRecord() : nullptr;
    if (!record) return false;
    const TeachSourceTypeCallBackData::BeganCallBack began = record->onTouchBeganCallBack_;
    // A step without a began callback still accepts the touch.
    return began ? began(layer, touch, event, _teachIndex, _stepIndex) : true;
}

void TeachManager::doTouchMoved(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event) {
    const TeachSourceTypeCallBackData* record = layer == _layer ? currentRecord() : nullptr;
    if (!record || !record->onTouchMovedCallBack_) return;
    const TeachSourceTypeCallBackData::TouchCallBack moved = record->onTouchMovedCallBack_;
    moved(layer, touch, event, _teachIndex, _stepIndex);
}

void TeachManager::doTouchEnded(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event) {
    const TeachSourceTypeCallBackData* record = layer == _layer ? currentRecord() : nullptr;
    if (!record || !record->onTouchEndedCallBack_) return;
    const TeachSourceTypeCallBackData::TouchCallBack ended = record->onTouchEndedCallBack_;
    ended(layer, touch, event, _teachIndex, _stepIndex);
}

void TeachManager::update(UITeachLayerBase* layer, float seconds) {
    const TeachSourceTypeCallBackData* record = layer == _layer ? currentRecord() : nullptr;
    if (!record || !record->onUpdateCallBack_) return;
    const TeachSourceTypeCallBackData::UpdateCallBack frame = record->onUpdateCallBack_;
    frame(layer, _teachIndex, _stepIndex, seconds);
}

}  // namespace qz
