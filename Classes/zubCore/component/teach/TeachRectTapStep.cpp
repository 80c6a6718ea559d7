/*
 * Implements the step in which the player taps inside one rect R. enter puts up the optional
 * darkening, bubble and finger, began and ended judge the touch, and update can act on its own at
 * a set frame. As there is no state in the class, a press that started inside R is remembered
 * through the touch callback lock on the layer: began clears it and ended requires it to be clear.
 * lockFor sets this lock together with the swallow flag, and clearAndAdvance is the common way out
 * for a tap and for the automatic end.
 */
#include "zubCore/component/teach/TeachRectTapStep.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/render/ClippingNode.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachStepTools.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace qz {

namespace {
const TeachDataManager* data() {
    return TeachDataManager::getInstance();
}
}  // namespace

// No moved callback is set, and TeachManager skips a missing one: a finger may leave R and come
// back, because only the press and the release are judged.
TeachSourceTypeCallBackData TeachRectTapStep::record() {
    TeachSourceTypeCallBackData record;
    record.type = TYPE;
    record.onEnter_ = &TeachRectTapStep::enter;
    record.onUpdateCallBack_ = &TeachRectTapStep::update;
    record.onTouchBeganCallBack_ = &TeachRectTapStep::began;
    record.onTouchEndedCallBack_ = &TeachRectTapStep::ended;
    return record;
}

void TeachRectTapStep::enter(UITeachLayerBase* layer, int t, int s) {
    // Locked until began sees a press inside R, so a release without such a press cannot end the
    // step.
    layer->setTouchCallBackLocked(true);
    layer->getClippingNode()->setAlphaThreshold(data()->getTeachFloatDataBy(t, s, ALPHA_THRESHOLD));
    const eng::Rect& rect = data()->getTeachRectDataBy(t, s, RECT);
    const eng::Vec2 centre = TeachStepTools::centreOf(rect);
    // Only the darkening and its cut-out depend on this switch; the bubble and finger below have
    // their own conditions.
    if (data()->getTeachListDataBy(t, s, DARKEN) == 1) {
        TeachStepTools::useColourLayer(layer, data()->getTeachIntDataBy(t, s, OPACITY));
        eng::Node* cutOut =
            TeachStepTools::addCutOut(layer, data()->getTeachStringDataBy(t, s, CUT_OUT), rect.size,
                                      TeachStepTools::placeInView(centre), UITeachLayerBase::CUT_OUT_TAG);
        TeachStepTools::runAction(cutOut, data()->getTeachActionDataBy(t, s, CUT_OUT_ENTER));
    }
    const std::string& text = data()->getTeachStringDataBy(t, s, BUBBLE_TEXT);
    if (data()->getTeachListDataBy(t, s, BUBBLE) == 1 && !text.empty()) {
        TeachStepTools::Bubble look;
        look.text = text;
        look.rect = data()->getTeachRectDataBy(t, s, BUBBLE_RECT);
        look.background = data()->getTeachStringDataBy(t, s, BUBBLE_BACKGROUND);
        look.capInsetsOrigin = data()->getTeachVec2DataBy(t, s, CAP_INSETS_ORIGIN);
        look.capInsetsSize = data()->getTeachVec2DataBy(t, s, CAP_INSETS_SIZE);
        look.margin = data()->getTeachVec2DataBy(t, s, BUBBLE_MARGIN);
        look.lineSpacing = data()->getTeachFloatDataBy(t, s, LINE_SPACING);
        eng::Node* bubble = TeachStepTools::makeBubble(look);
        bubble->setTag(UITeachLayerBase::BUBBLE_TAG);
        bubble->setPosition(TeachStepTools::placeInView(TeachStepTools::centreOf(look.rect)));
        layer->addChild(bubble);
        TeachStepTools::runAction(bubble, data()->getTeachActionDataBy(t, s, BUBBLE_ENTER));
    }
    if (eng::Node* finger = TeachStepTools::makeFinger(data()->getTeachAniDataBy(t, s, FINGER))) {
        finger->setTag(UITeachLayerBase::FINGER_TAG);
        // The finger points at the centre of R, shifted by an offset that is added before the
        // conversion by placeInView.
        finger->setPosition(
            TeachStepTools::placeInView(centre + data()->getTeachVec2DataBy(t, s, FINGER_OFFSET)));
        layer->addChild(finger);
        TeachStepTools::runAction(finger, data()->getTeachActionDataBy(t, s, FINGER_ENTER));
    }
}

void TeachRectTapStep::update(UITeachLayerBase* layer, int t, int s, float) {
    const int autoEnd = data()->getTeachIntDataBy(t, s, AUTO_END_FRAME);
    // A value below 1 turns the automatic end off. The test is for equality, so that the action
    // happens at that frame and is not repeated on the later ones.
    if (autoEnd < 1 || layer->getStepFrame() != autoEnd) return;
    // Where touches pass through, a tap is made at the minimum corner of R and the step is not
    // cleared here. It then stays current until something else ends it, such as a valid release in
    // ended.
    if (data()->getTeachListDataBy(t, s, PASS_THROUGH) == 1) {
        const eng::Rect& rect = data()->getTeachRectDataBy(t, s, RECT);
        TeachStepTools::autoTapInView(eng::Vec2(rect.getMinX(), rect.getMinY()));
        return;
    }
    clearAndAdvance(layer, t, s);
}

bool TeachRectTapStep::began(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int t, int s) {
    // In the first frames, up to and including BLOCKED_FRAMES, the press is refused and its event
    // stopped, so it goes no further either. The lock stays as it was.
    if (layer->getStepFrame() <= BLOCKED_FRAMES) {
        event->stopPropagation();
        return false;
    }
    const bool inside =
        TeachStepTools::contains(data()->getTeachRectDataBy(t, s, RECT), touch->getLocationInView());
    lockFor(layer, inside, data()->getTeachListDataBy(t, s, PASS_THROUGH) == 1);
    return true;
}

void TeachRectTapStep::ended(UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    const bool inside =
        TeachStepTools::contains(data()->getTeachRectDataBy(t, s, RECT), touch->getLocationInView());
    // A touch that started outside R never ends the step, even released inside.
    if (!inside || layer->isTouchCallBackLocked()) {
        // The release is swallowed and the lock is set again, so the next attempt needs a fresh
        // press inside R.
        lockFor(layer, false, false);
        return;
    }
    lockFor(layer, true, data()->getTeachListDataBy(t, s, PASS_THROUGH) == 1);
    // The waiting time is tested at the release and not at the press. With FEWEST_FRAMES at 30, a
    // press held from an earlier frame counts if it is lifted at frame 30, but not at frame 29.
    // After a release that comes too early, the step and its hints stay for another tap.
    if (layer->getStepFrame() < data()->getTeachIntDataBy(t, s, FEWEST_FRAMES)) return;
    clearAndAdvance(layer, t, s);
}

// Three outcomes: outside R, the touch is locked and swallowed; inside without pass-through,
// unlocked but swallowed; inside with pass-through, unlocked and let through to what lies below.
void TeachRectTapStep::lockFor(UITeachLayerBase* layer, bool inside, bool passThrough) {
    layer->setTouchCallBackLocked(!inside);
    layer->setSwallowTouches(!(inside && passThrough));
}

// The parents and tags must match those used in enter: the cut-out is named under the stencil
// node, the bubble and finger under the layer. The list is the same whichever hints enter really
// built.
void TeachRectTapStep::clearAndAdvance(UITeachLayerBase* layer, int t, int s) {
    TeachStepTools::clearAndAdvance(
        {{layer->getStencilNode(), UITeachLayerBase::CUT_OUT_TAG,
          data()->getTeachActionDataBy(t, s, CUT_OUT_EXIT)},
         {layer, UITeachLayerBase::BUBBLE_TAG, data()->getTeachActionDataBy(t, s, BUBBLE_EXIT)},
         {layer, UITeachLayerBase::FINGER_TAG, data()->getTeachActionDataBy(t, s, FINGER_EXIT)}});
}

}  // namespace qz
