/*
 * Implements the step in which the player drags from a source rect S to a target rect T. record
 * bundles the callbacks, and enter builds the darkening, the bubble and the finger from the step's
 * data. The touch callback lock on the layer carries the state of a drag: enter sets it, a valid
 * press in began clears it, and moved and ended finish the step only while it is clear. The
 * swallow flag is set beside it and decides whether the touch also reaches what lies below.
 * Nothing is kept in the class itself, so each callback fetches its values again by tutorial and
 * step.
 */
#include "zubCore/component/teach/TeachRectDragStep.h"

#include "engine/actions/Actions.h"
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

TeachSourceTypeCallBackData TeachRectDragStep::record() {
    TeachSourceTypeCallBackData record;
    record.type = TYPE;
    record.onEnter_ = &TeachRectDragStep::enter;
    // An empty function: this step does nothing per frame and moves on only by touch.
    record.onUpdateCallBack_ = [](UITeachLayerBase*, int, int, float) {};
    record.onTouchBeganCallBack_ = &TeachRectDragStep::began;
    record.onTouchMovedCallBack_ = &TeachRectDragStep::moved;
    record.onTouchEndedCallBack_ = &TeachRectDragStep::ended;
    return record;
}

void TeachRectDragStep::enter(UITeachLayerBase* layer, int t, int s) {
    // Starts locked, so no drag can finish the step before began has accepted a press inside S.
    layer->setTouchCallBackLocked(true);
    layer->getClippingNode()->setAlphaThreshold(data()->getTeachFloatDataBy(t, s, ALPHA_THRESHOLD));
    const eng::Rect& source = data()->getTeachRectDataBy(t, s, SOURCE);
    const eng::Rect& target = data()->getTeachRectDataBy(t, s, TARGET);
    // Both cut-outs belong to the darkening and are left out with it, but the bubble and the
    // finger appear either way.
    if (data()->getTeachListDataBy(t, s, DARKEN) == 1) {
        TeachStepTools::useColourLayer(layer, data()->getTeachIntDataBy(t, s, OPACITY));
        eng::Node* from = TeachStepTools::addCutOut(
            layer, data()->getTeachStringDataBy(t, s, SOURCE_CUT_OUT), source.size,
            TeachStepTools::placeInView(TeachStepTools::centreOf(source)), UITeachLayerBase::CUT_OUT_TAG);
        TeachStepTools::runAction(from, data()->getTeachActionDataBy(t, s, SOURCE_CUT_OUT_ENTER));
        // The second cut-out has a tag of its own, so that finish can name the two separately and
        // give each its own exit action.
        eng::Node* to =
            TeachStepTools::addCutOut(layer, data()->getTeachStringDataBy(t, s, TARGET_CUT_OUT), target.size,
                                      TeachStepTools::placeInView(TeachStepTools::centreOf(target)),
                                      UITeachLayerBase::SECOND_CUT_OUT_TAG);
        TeachStepTools::runAction(to, data()->getTeachActionDataBy(t, s, TARGET_CUT_OUT_ENTER));
    }
    const std::string& text = data()->getTeachStringDataBy(t, s, BUBBLE_TEXT);
    // The bubble needs both the switch and a text; with an empty text none is built, even when the
    // switch is 1.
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
    addFinger(layer, t, s);
}

// Shows the pointing hand at S and, if the data asks for it, slides it to T over and over. It
// relies on the same rects as the touch tests, so the hint follows the areas that really count.
void TeachRectDragStep::addFinger(UITeachLayerBase* layer, int t, int s) {
    eng::Node* finger = TeachStepTools::makeFinger(data()->getTeachAniDataBy(t, s, FINGER));
    // Without a finger node the step simply runs without this hint.
    if (finger == nullptr) return;
    const eng::Vec2& offset = data()->getTeachVec2DataBy(t, s, FINGER_OFFSET);
    // The offset is added before the conversion by placeInView, so it is given in the same space
    // as the rects. The same offset applies at both ends, which keeps the slide parallel to the
    // line between the centres.
    const eng::Vec2 from = TeachStepTools::placeInView(
        TeachStepTools::centreOf(data()->getTeachRectDataBy(t, s, SOURCE)) + offset);
    const eng::Vec2 to = TeachStepTools::placeInView(
        TeachStepTools::centreOf(data()->getTeachRectDataBy(t, s, TARGET)) + offset);
    finger->setTag(UITeachLayerBase::FINGER_TAG);
    finger->setPosition(from);
    layer->addChild(finger);
    if (data()->getTeachListDataBy(t, s, FINGER_SLIDES) == 1) {
        // The way back takes RETURN_SECONDS, so the finger seems to jump to S. With a slide of 1.5
        // seconds, one round lasts 1.51 seconds. The action has no end of its own and goes on
        // until the finger is removed or its actions are stopped.
        finger->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::MoveTo::create(data()->getTeachFloatDataBy(t, s, SLIDE_SECONDS), to),
                                   eng::MoveTo::create(RETURN_SECONDS, from)})));
    }
    TeachStepTools::runAction(finger, data()->getTeachActionDataBy(t, s, FINGER_ENTER));
}

bool TeachRectDragStep::early(UITeachLayerBase* layer, int t, int s) {
    // The limit itself is no longer early: with FEWEST_FRAMES at 30, frame 29 is refused and frame
    // 30 counts.
    return layer->getStepFrame() < data()->getTeachIntDataBy(t, s, FEWEST_FRAMES);
}

bool TeachRectDragStep::began(UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    const bool inSource =
        TeachStepTools::contains(data()->getTeachRectDataBy(t, s, SOURCE), touch->getLocationInView());
    // A press inside S in time reaches the board or control below; any other is kept from it.
    const bool counts = !early(layer, t, s) && inSource;
    layer->setTouchCallBackLocked(!counts);
    layer->setSwallowTouches(!counts);
    // A press that does not count is accepted as well; the lock, not this result, marks it as
    // invalid.
    return true;
}

void TeachRectDragStep::moved(UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    if (early(layer, t, s)) {
        layer->setSwallowTouches(true);
        return;
    }
    const eng::Vec2 point = touch->getLocationInView();
    const bool inTarget = TeachStepTools::contains(data()->getTeachRectDataBy(t, s, TARGET), point);
    const bool inSource = TeachStepTools::contains(data()->getTeachRectDataBy(t, s, SOURCE), point);
    // On a strict path, a single move point outside both rects spoils the drag, and coming back
    // into S does not revive it; only a new valid press does. If S spans x from 0 to 100 and T
    // from 300 to 400, a move point at x 200 locks the drag.
    if (data()->getTeachListDataBy(t, s, STRICT_PATH) == 1 && !inSource && !inTarget)
        layer->setTouchCallBackLocked(true);
    // This test follows the strict path check, so a drag locked just above or by an earlier move
    // cannot finish here.
    if (data()->getTeachListDataBy(t, s, END_ON_RELEASE) != 1 && inTarget &&
        !layer->isTouchCallBackLocked()) {
        finish(layer, t, s);
        // Its release must not move on a second time.
        layer->setTouchCallBackLocked(true);
    }
    layer->setSwallowTouches(false);
}

// A release counts only for a drag still unlocked that ends inside T; any other leaves the step, its
// cut-outs and its hints as they are, so a later drag from S still finds them.
void TeachRectDragStep::ended(UITeachLayerBase* layer, eng::Touch* touch, eng::Event*, int t, int s) {
    if (early(layer, t, s)) {
        layer->setSwallowTouches(true);
        return;
    }
    layer->setSwallowTouches(false);
    const bool inTarget =
        TeachStepTools::contains(data()->getTeachRectDataBy(t, s, TARGET), touch->getLocationInView());
    // END_ON_RELEASE is not asked here: a release inside T finishes the step under either setting.
    // When moved has already finished it, the lock set there keeps this line from doing so again.
    if (!layer->isTouchCallBackLocked() && inTarget) finish(layer, t, s);
}

// Each entry names a parent, a tag and an exit action. The cut-outs are named under the stencil
// node, and the bubble and finger under the layer itself, with the tags given in enter; changing a
// tag in one place means changing it in the other.
void TeachRectDragStep::finish(UITeachLayerBase* layer, int t, int s) {
    TeachStepTools::clearAndAdvance(
        {{layer->getStencilNode(), UITeachLayerBase::CUT_OUT_TAG,
          data()->getTeachActionDataBy(t, s, SOURCE_CUT_OUT_EXIT)},
         {layer->getStencilNode(), UITeachLayerBase::SECOND_CUT_OUT_TAG,
          data()->getTeachActionDataBy(t, s, TARGET_CUT_OUT_EXIT)},
         {layer, UITeachLayerBase::BUBBLE_TAG, data()->getTeachActionDataBy(t, s, BUBBLE_EXIT)},
         {layer, UITeachLayerBase::FINGER_TAG, data()->getTeachActionDataBy(t, s, FINGER_EXIT)}});
}

}  // namespace qz
