/*
 * Runs a tutorial step that highlights one control of an open form and waits for a tap on it. The
 * layer calls the handlers listed in record(), and they share no stored state: area() finds the
 * control again by its form and control names whenever a position is needed. Entering draws the
 * overlay or ends the step when the control is missing. Afterwards TeachTapRules takes the frames
 * and touches together with the current area.
 */
#include "tutorial/TeachFormControlStep.h"

#include <vector>

#include "engine/events/Touch.h"
#include "tutorial/TeachGameLookup.h"
#include "tutorial/TeachGameOverlay.h"
#include "tutorial/TeachTapRules.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachStepTools.h"

namespace zub {

namespace {

const qz::TeachDataManager* data() {
    return qz::TeachDataManager::getInstance();
}

// The area as a list: empty while the control is not open, so no touch counts on it.
std::vector<eng::Rect> areas(int t, int s) {
    eng::Rect area;
    if (!TeachFormControlStep::area(t, s, area)) return {};
    return {area};
}

}  // namespace

// No handler is set for moves, unlike in the board cell step; only the start and the end of a
// touch are judged here.
qz::TeachSourceTypeCallBackData TeachFormControlStep::record() {
    qz::TeachSourceTypeCallBackData record;
    record.type = TYPE;
    record.onEnter_ = &TeachFormControlStep::enter;
    record.onUpdateCallBack_ = &TeachFormControlStep::update;
    record.onTouchBeganCallBack_ = &TeachFormControlStep::began;
    record.onTouchEndedCallBack_ = &TeachFormControlStep::ended;
    return record;
}

// The rectangle is meant for use only after a true result, and every caller in this code checks
// that first.
bool TeachFormControlStep::area(int t, int s, eng::Rect& area) {
    return TeachGameLookup::controlArea(data()->getTeachStringDataBy(t, s, FORM),
                                        data()->getTeachStringDataBy(t, s, CONTROL), area);
}

void TeachFormControlStep::enter(qz::UITeachLayerBase* layer, int t, int s) {
    const TeachGameOverlay overlay(layer, t, s, TeachGameOverlay::TAP_FIELDS);
    overlay.begin();
    eng::Rect control;
    if (!area(t, s, control)) {
        const std::string& form = data()->getTeachStringDataBy(t, s, FORM);
        // The form is looked up once more only to word the message: an open form means that the
        // control was not found in it, otherwise the form itself is not open.
        TeachGameLookup::endMissing(
            t, s,
            TeachGameLookup::findForm(form)
                ? "no control \"" + data()->getTeachStringDataBy(t, s, CONTROL) + "\" in the form \"" + form + "\""
                : "no open form \"" + form + "\"");
        return;
    }
    overlay.darken({control});
    overlay.addBubble();
    // The finger goes to the middle of the same rectangle that was left undarkened.
    overlay.addFinger(qz::TeachStepTools::centreOf(control));
}

void TeachFormControlStep::update(qz::UITeachLayerBase* layer, int t, int s, float) {
    // Asked for a point while the control cannot be found, the lambda returns false and leaves the
    // point as it was.
    TeachTapRules::update(layer, t, s, [t, s](eng::Vec2& point) {
        eng::Rect control;
        if (!area(t, s, control)) return false;
        point = eng::Vec2(control.getMinX(), control.getMinY());
        return true;
    });
}

// The area is read anew here and again in ended, so a control that moves during the touch is
// judged by its place at each of the two moments.
bool TeachFormControlStep::began(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int t, int s) {
    return TeachTapRules::began(layer, event, t, s, areas(t, s), touch->getLocation());
}

void TeachFormControlStep::ended(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    TeachTapRules::ended(layer, t, s, areas(t, s), touch->getLocation());
}

}  // namespace zub
