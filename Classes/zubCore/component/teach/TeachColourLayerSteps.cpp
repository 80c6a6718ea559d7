/*
 * Builds the callback records of three step types that run actions on the colour layer. The enter
 * callbacks block touches first, then start an action or advance the tutorial; the hold type
 * leaves its closing to the update callback. No state is kept here: the frame and the colour layer
 * come from the layer passed in, and the action ids from TeachDataManager by tutorial and step.
 */
#include "zubCore/component/teach/TeachColourLayerSteps.h"

#include <algorithm>

#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/TeachStepTools.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace qz {

namespace {
const TeachDataManager* data() {
    return TeachDataManager::getInstance();
}
constexpr int FULL_OPACITY = 255;
}  // namespace

// Returning true from touch-began claims the touch. The three records start from this one and add
// their own callbacks.
TeachSourceTypeCallBackData TeachColourLayerSteps::claimingRecord(int type) {
    TeachSourceTypeCallBackData record;
    record.type = type;
    record.onTouchBeganCallBack_ = [](UITeachLayerBase*, eng::Touch*, eng::Event*, int, int) { return true; };
    return record;
}

TeachSourceTypeCallBackData TeachColourLayerSteps::holdRecord() {
    TeachSourceTypeCallBackData record = claimingRecord(HOLD_TYPE);
    record.onEnter_ = &TeachColourLayerSteps::enterHold;
    record.onUpdateCallBack_ = &TeachColourLayerSteps::updateHold;
    return record;
}

TeachSourceTypeCallBackData TeachColourLayerSteps::playRecord() {
    TeachSourceTypeCallBackData record = claimingRecord(PLAY_TYPE);
    record.onEnter_ = &TeachColourLayerSteps::enterPlay;
    return record;
}

TeachSourceTypeCallBackData TeachColourLayerSteps::makeRecord() {
    TeachSourceTypeCallBackData record = claimingRecord(MAKE_TYPE);
    record.onEnter_ = &TeachColourLayerSteps::enterMake;
    return record;
}

// Called before anything that may advance the tutorial, since setting these flags afterwards could
// overwrite what the next step has set.
void TeachColourLayerSteps::blockTouches(UITeachLayerBase* layer) {
    layer->setTouchCallBackLocked(true);
    layer->setSwallowTouches(true);
}

void TeachColourLayerSteps::enterHold(UITeachLayerBase* layer, int t, int s) {
    blockTouches(layer);
    TeachStepTools::runAction(layer->getColourLayer(), data()->getTeachActionDataBy(t, s, OPEN_ACTION));
}

// A negative closing frame would never come, and the screen would stay blocked: it closes at once.
void TeachColourLayerSteps::updateHold(UITeachLayerBase* layer, int t, int s, float) {
    // Compared for equality, because with "at or after" later frames would start the closing
    // again. A closing frame of 30 waits for step frame 30; -5 is taken as 0, and so is a missing
    // field, whose default is 0.
    if (layer->getStepFrame() != std::max(0, data()->getTeachIntDataBy(t, s, CLOSE_FRAME))) return;
    eng::Node* colour = layer->getColourLayer();
    const int close = data()->getTeachActionDataBy(t, s, CLOSE_ACTION);
    // An id of -1 means the field is missing or is not an action. With no action whose end could
    // move the tutorial on, the step advances here, and the return keeps it from advancing twice.
    if (close < 0 || colour == nullptr) {
        TeachManager::getInstance()->runNextTeachData();
        return;
    }
    TeachStepTools::runActionThenAdvance(colour, close);
}

void TeachColourLayerSteps::enterPlay(UITeachLayerBase* layer, int t, int s) {
    blockTouches(layer);
    eng::Node* colour = layer->getColourLayer();
    const int action = data()->getTeachActionDataBy(t, s, ACTION);
    // Decided on entry, as this type has no update callback that could move it on later.
    if (colour == nullptr || action < 0) {
        TeachManager::getInstance()->runNextTeachData();
        return;
    }
    TeachStepTools::runActionThenAdvance(colour, action);
}

void TeachColourLayerSteps::enterMake(UITeachLayerBase* layer, int t, int s) {
    blockTouches(layer);
    eng::Node* colour = layer->getColourLayer();
    // Only a missing layer is made, at full opacity; an existing one is used as it stands.
    if (colour == nullptr) colour = TeachStepTools::useColourLayer(layer, FULL_OPACITY);
    TeachStepTools::runActionThenAdvance(colour, data()->getTeachActionDataBy(t, s, ACTION));
}

}  // namespace qz
