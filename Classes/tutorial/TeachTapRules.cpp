/*
 * Decides for the tap-driven steps which touches count, which reach the game below and when the
 * step ends. The verdict at touch start is kept in the layer's callback lock, and the release
 * reads it back, so both ends of a tap are judged together. The caller passes the taught areas in
 * at each call, and update handles the end that needs no touch.
 */
#include "tutorial/TeachTapRules.h"

#include "engine/events/Event.h"
#include "tutorial/TeachGameLookup.h"
#include "tutorial/TeachGameOverlay.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/TeachStepTools.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace zub {

namespace {

const qz::TeachDataManager* data() {
    return qz::TeachDataManager::getInstance();
}

bool isOn(int t, int s, int field) {
    return data()->getTeachListDataBy(t, s, field) == 1;
}

TeachGameOverlay overlay(qz::UITeachLayerBase* layer, int t, int s) {
    return TeachGameOverlay(layer, t, s, TeachGameOverlay::TAP_FIELDS);
}

}  // namespace

bool TeachTapRules::onAny(const std::vector<eng::Rect>& areas, const eng::Vec2& at) {
    // With no areas nothing matches, so only anywhere mode can then make a touch count.
    for (const eng::Rect& area : areas)
        if (TeachGameLookup::contains(area, at)) return true;
    return false;
}

void TeachTapRules::judge(qz::UITeachLayerBase* layer, int t, int s, bool counts) {
    layer->setTouchCallBackLocked(!counts);
    layer->setSwallowTouches(!counts || !isOn(t, s, PASS_THROUGH) || isOn(t, s, ANYWHERE));
}

bool TeachTapRules::began(qz::UITeachLayerBase* layer, eng::Event* event, int t, int s,
                          const std::vector<eng::Rect>& areas, const eng::Vec2& at) {
    // Frame 20 is still refused; frame 21 is the first that gets judged.
    if (layer->getStepFrame() <= BLOCKED_FRAMES) {
        event->stopPropagation();
        return false;
    }
    judge(layer, t, s, isOn(t, s, ANYWHERE) || onAny(areas, at));
    return true;
}

void TeachTapRules::ended(qz::UITeachLayerBase* layer, int t, int s, const std::vector<eng::Rect>& areas,
                          const eng::Vec2& at) {
    // Comes before the other tests, so skipping needs neither a counted touch nor the fewest
    // frames.
    if (overlay(layer, t, s).onSkip(at)) {
        qz::TeachManager::getInstance()->setTeachEnd();
        return;
    }
    // A touch that started away from every taught area never ends the step, even released on one.
    const bool counts = isOn(t, s, ANYWHERE) || (onAny(areas, at) && !layer->isTouchCallBackLocked());
    // Rewrites the lock, so it must follow the line above, which still needs the verdict from the
    // touch start.
    judge(layer, t, s, counts);
    // With a field value of 40, a counted release at frame 39 leaves the step running and one at
    // frame 40 ends it.
    if (!counts || layer->getStepFrame() < data()->getTeachIntDataBy(t, s, FEWEST_FRAMES)) return;
    overlay(layer, t, s).clearAndAdvance();
}

void TeachTapRules::update(qz::UITeachLayerBase* layer, int t, int s, const TapPoint& tapPoint) {
    const int autoEnd = data()->getTeachIntDataBy(t, s, AUTO_END_FRAME);
    // Values below 1 turn the automatic end off. The test is for equality, so later frames do not
    // trigger it again.
    if (autoEnd < 1 || layer->getStepFrame() != autoEnd) return;
    if (!isOn(t, s, PASS_THROUGH)) {
        overlay(layer, t, s).clearAndAdvance();
        return;
    }
    eng::Vec2 point;
    // Nothing is advanced here: in pass-through mode this only sends a tap, and none when the
    // target is missing.
    if (tapPoint(point)) qz::TeachStepTools::autoTapInWorld(point);
}

}  // namespace zub
