/*
 * Builds the engine actions that carry a node along a movement path, and runs them on it. A run
 * first puts the node at its origin plus a drawn offset, then makes one pass or several, each a
 * sequence of segments in which movement, turning, scaling, skewing and event calls run side by
 * side. Random values are drawn while the actions are built, not while they play, so a repeated
 * action repeats its values; a path that wants fresh ones has its passes built anew.
 */
#include "zubCore/component/particle/ParticlePathActions.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "os/Random.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleNode.h"

namespace qz {

namespace {

constexpr float ELASTIC_PERIOD = 0.3f;

// The engine's curve of each ease number from 1 on.
const eng::EaseCurve CURVES[] = {
    eng::EaseCurve::BackIn,           eng::EaseCurve::BackInOut,        eng::EaseCurve::BackOut,
    eng::EaseCurve::BounceIn,         eng::EaseCurve::BounceInOut,      eng::EaseCurve::BounceOut,
    eng::EaseCurve::CircleIn,         eng::EaseCurve::CircleInOut,      eng::EaseCurve::CircleOut,
    eng::EaseCurve::CubicIn,          eng::EaseCurve::CubicInOut,       eng::EaseCurve::CubicOut,
    eng::EaseCurve::ElasticIn,        eng::EaseCurve::ElasticInOut,     eng::EaseCurve::ElasticOut,
    eng::EaseCurve::ExponentialIn,    eng::EaseCurve::ExponentialInOut, eng::EaseCurve::ExponentialOut,
    eng::EaseCurve::QuadraticIn,      eng::EaseCurve::QuadraticInOut,   eng::EaseCurve::QuadraticOut,
    eng::EaseCurve::QuarticIn,        eng::EaseCurve::QuarticInOut,     eng::EaseCurve::QuarticOut,
    eng::EaseCurve::QuinticIn,        eng::EaseCurve::QuinticInOut,     eng::EaseCurve::QuinticOut,
    eng::EaseCurve::SineIn,           eng::EaseCurve::SineInOut,        eng::EaseCurve::SineOut,
};
// createEaseAction indexes the table with any number below EaseTypeCount, so an ease added without
// its curve has to stop the build.
static_assert(sizeof(CURVES) / sizeof(CURVES[0]) == EaseTypeCount - 1, "one curve per ease number");

float unitDraw() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double u = unit(sys::looksEngine());
    return static_cast<float>(std::min(u, std::nextafter(1.0, 0.0)));
}

// A node's position is relative to its parent, so the parent's transform takes it to world space.
// Without a parent the position is passed on unchanged.
eng::Vec2 worldPosition(eng::Node* node) {
    eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

// With value 10 and variance 4, a unit draw of 0.25 gives 10 + 4 * -0.5 = 8, and one of 0.5 gives
// 10. A draw is made even for a variance of 0, so data without variance still moves the shared
// engine on.
float ParticlePathActions::draw(float value, float variance) {
    return value + variance * (2.0f * unitDraw() - 1.0f);
}

// Separate statements fix the order in which x, y and z take their numbers from the engine.
eng::Vec3 ParticlePathActions::draw(const eng::Vec3& value, const eng::Vec3& variance) {
    const float x = draw(value.x, variance.x);
    const float y = draw(value.y, variance.y);
    const float z = draw(value.z, variance.z);
    return {x, y, z};
}

eng::ActionInterval* ParticlePathActions::createEaseAction(EaseType type, eng::ActionInterval* action) {
    if (action == nullptr || type < EaseNone || type >= EaseTypeCount) return nullptr;
    if (type == EaseNone) return action;
    // Ease 1 is the first row, BackIn, because 0 has no row of its own; the range test above must
    // stay ahead of this index.
    return eng::EaseCurveAction::create(CURVES[type - 1], action, ELASTIC_PERIOD);
}

eng::ActionInterval* ParticlePathActions::eased(int type, eng::ActionInterval* action) {
    eng::ActionInterval* wrapped = createEaseAction(static_cast<EaseType>(type), action);
    return wrapped ? wrapped : action;
}

eng::ActionInterval* ParticlePathActions::createMovement(const PathPointData& point, float duration) {
    if (point.segmentType == 0) return eng::MoveBy::create(duration, draw(point.endPoint, point.endPointVar));
    // The curve is flat: the z of the end point is neither drawn nor passed on, while the straight
    // move above uses all three axes.
    if (point.segmentType == 1) {
        eng::BezierConfig curve;
        curve.controlPoint1 = eng::Vec2(draw(point.control1.x, point.control1Var.x),
                                        draw(point.control1.y, point.control1Var.y));
        curve.controlPoint2 = eng::Vec2(draw(point.control2.x, point.control2Var.x),
                                        draw(point.control2.y, point.control2Var.y));
        curve.endPosition = eng::Vec2(draw(point.endPoint.x, point.endPointVar.x),
                                      draw(point.endPoint.y, point.endPointVar.y));
        return eng::BezierBy::create(duration, curve);
    }
    // No movement can be built: the segment still lasts, so its turns and events play.
    return eng::DelayTime::create(duration);
}

eng::ActionInterval* ParticlePathActions::createSegment(const PathPointData& point, eng::Node* node) {
    // Variance can take the duration below 0: 0.5 with a variance of 1 ranges from -0.5 to 1.5,
    // and a negative draw becomes a segment of no length.
    const float duration = std::max(0.0f, draw(point.duration, point.durationVar));
    eng::ActionInterval* movement = eased(point.easeType, createMovement(point, duration));
    // With nothing to run beside it, the movement goes back bare and no Spawn is made.
    if (point.pointEvents.empty() && !point.rotateOn && !point.scaleOn && !point.skewOn) return movement;
    // Turn, scale and skew get the duration drawn for the movement, so they all end together with
    // it, each bent by its own ease.
    std::vector<eng::FiniteTimeAction*> parts{movement};
    if (point.rotateOn) {
        const eng::Vec3 angles = draw(point.rotation, point.rotationVar);
        // The cast is needed because the two arms have different pointer types and the conditional
        // wants a common one; scale and skew do the same.
        eng::ActionInterval* rotate = point.rotateBy ? static_cast<eng::ActionInterval*>(eng::RotateBy::create(duration, angles))
                                                     : eng::RotateTo::create(duration, angles);
        parts.push_back(eased(point.rotateEase, rotate));
    }
    if (point.scaleOn) {
        const eng::Vec3 factors = draw(point.scale, point.scaleVar);
        eng::ActionInterval* scale =
            point.scaleBy ? static_cast<eng::ActionInterval*>(eng::ScaleBy::create(duration, factors.x, factors.y, factors.z))
                          : eng::ScaleTo::create(duration, factors.x, factors.y, factors.z);
        parts.push_back(eased(point.scaleEase, scale));
    }
    if (point.skewOn) {
        const float x = draw(point.skew.x, point.skewVar.x);
        const float y = draw(point.skew.y, point.skewVar.y);
        eng::ActionInterval* skew = point.skewBy ? static_cast<eng::ActionInterval*>(eng::SkewBy::create(duration, x, y))
                                                 : eng::SkewTo::create(duration, x, y);
        parts.push_back(eased(point.skewEase, skew));
    }
    // Event calls run beside the movement, not after it, and the event's percent is not looked at
    // here.
    for (const EventData& event : point.pointEvents) parts.push_back(createEventCall(event, node));
    return eng::Spawn::create(parts);
}

eng::FiniteTimeAction* ParticlePathActions::createEventCall(const EventData& event, eng::Node* node) {
    // The event is copied into the closure, so the path data may go away while the action still
    // plays. The node is a plain pointer and must outlive the action.
    return eng::CallFunc::create([event, node] { fireEvent(event, node); });
}

void ParticlePathActions::fireEvent(const EventData& event, eng::Node* node) {
    const int type = static_cast<int>(event.handlerType);
    const ExtendParticleDataManager::EventHandler* handler =
        ExtendParticleDataManager::getInstance()->getEventHandler(type);
    if (handler == nullptr) return;
    ParticleGroup* owner = nullptr;
    eng::Vec2 at;
    auto* particleNode = dynamic_cast<ParticleNode*>(node);
    // A sound goes out with no owner group and the default position. Other events from a particle
    // node report where it stands in the space of the group's parent, or in world space when there
    // is no group or the group has no parent.
    if (type != ExtendParticleDataManager::SOUND_EVENT && particleNode != nullptr) {
        owner = particleNode->getOwnerGroup();
        at = worldPosition(node);
        if (owner && owner->getParent()) at = owner->getParent()->convertToNodeSpace(at);
    }
    (*handler)(type, event.groupName, event.intValue, event.floatValue, event.soundName, node, owner, at.x, at.y);
}

eng::ActionInterval* ParticlePathActions::createPass(const PathData& path, eng::Node* node) {
    if (node == nullptr || path.pathPoints.empty()) return nullptr;
    std::vector<eng::FiniteTimeAction*> segments;
    for (const PathPointData& point : path.pathPoints) segments.push_back(createSegment(point, node));
    // The path's own ease bends the whole pass, on top of the eases its segments already carry.
    return eased(path.easeType, eng::Sequence::create(segments));
}

void ParticlePathActions::run(const PathData& path, ParticleNode* node) {
    if (node == nullptr) return;
    const eng::Vec3 start = draw(path.startOffset, path.startOffsetVar);
    const eng::Vec3& origin = node->getOrigin();
    // Starts from the origin, not from where the last run ended, so restarting a path does not
    // make the node drift.
    node->setPosition(origin.x + start.x, origin.y + start.y);
    node->setPositionZ(origin.z + start.z);

    eng::ActionInterval* action = nullptr;
    // Endless with fresh values: the pass ends in a call that starts the path again by name. The
    // name is copied because the call comes long after this method has returned.
    if (path.loopForever && path.rerandomize) {
        eng::ActionInterval* pass = createPass(path, node);
        const std::string name = path.name;
        if (pass)
            action = eng::Sequence::createWithTwoActions(pass, eng::CallFunc::create([name, node] {
                ExtendParticleDataManager::getInstance()->runPathToNode(name, node);
            }));
    } else if (path.loopForever) {
        // The one pass built here is replayed, so the values drawn now hold for every round.
        eng::ActionInterval* pass = createPass(path, node);
        if (pass) action = eng::RepeatForever::create(pass);
    } else if (path.rerandomize) {
        std::vector<eng::FiniteTimeAction*> passes;
        // The passes are all built up front, each with its own draws, and then chained.
        for (int i = 0; i < path.repeatCount; ++i) {
            eng::ActionInterval* pass = createPass(path, node);
            if (pass) passes.push_back(pass);
        }
        if (!passes.empty()) action = eased(path.easeType, eng::Sequence::create(passes));
    } else if (path.repeatCount > 0) {
        eng::ActionInterval* pass = createPass(path, node);
        // The count is known to be above 0 here, so the cast cannot turn a negative number into a
        // huge one.
        if (pass) action = eng::Repeat::create(pass, static_cast<unsigned>(path.repeatCount));
    }
    // A path without points or repeats leaves the node standing at its start offset with no
    // action.
    if (action == nullptr) return;
    // ParticleSystemExtend::resetSystem finds a running path by this tag and stops it before
    // starting another.
    action->setTag(ExtendParticleDataManager::PATH_ACTION_TAG);
    node->runAction(action);
}

}  // namespace qz
