#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "zubCore/component/particle/EaseType.h"
#include "zubCore/component/particle/PathData.h"

namespace eng {
class ActionInterval;
class FiniteTimeAction;
class Node;
}  // namespace eng

namespace qz {

class ParticleNode;

// Turns movement paths into engine actions. Every random value is drawn from the shared
// engine as v + var * (2u - 1), u in [0, 1), per axis and per use.
class ParticlePathActions {
public:
    // The action wrapped in the numbered ease (0: the action itself); null for a null action
    // or a number outside the table.
    static eng::ActionInterval* createEaseAction(EaseType type, eng::ActionInterval* action);
    // One pass over the path's points; null for a null node or a path without points.
    static eng::ActionInterval* createPass(const PathData& path, eng::Node* node);
    // Places the node at its origin plus a drawn start offset and runs the path on it, tagged.
    static void run(const PathData& path, ParticleNode* node);

    static float draw(float value, float variance);

private:
    static eng::Vec3 draw(const eng::Vec3& value, const eng::Vec3& variance);
    // The ease when the number is in the table, else the action unwrapped.
    static eng::ActionInterval* eased(int type, eng::ActionInterval* action);
    static eng::ActionInterval* createSegment(const PathPointData& point, eng::Node* node);
    static eng::ActionInterval* createMovement(const PathPointData& point, float duration);
    static eng::FiniteTimeAction* createEventCall(const EventData& event, eng::Node* node);
    static void fireEvent(const EventData& event, eng::Node* node);
};

}  // namespace qz
