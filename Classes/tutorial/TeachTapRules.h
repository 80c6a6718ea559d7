#pragma once

#include <functional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace eng {
class Event;
}
namespace qz {
class UITeachLayerBase;
}

namespace zub {

// The touch rules the form-control and board-cell steps share: touches are refused outright in
// the first frames; a touch counts when it starts, and is released, on a taught area (or anywhere
// in anywhere mode); a counted touch may pass through to what lies below; a release on the skip
// button ends the tutorial; the step ends on a counted release from its fewest frames on, or by
// itself at its automatic end frame, then perhaps by tapping what it teaches.
class TeachTapRules {
public:
    // Field positions.
    static constexpr int FEWEST_FRAMES = 10, AUTO_END_FRAME = 11, PASS_THROUGH = 24, ANYWHERE = 25;
    // Touches while the step frame counter is at most this reach no listener at all.
    static constexpr int BLOCKED_FRAMES = 20;
    // The automatic tap's world point; false when what it taps is missing.
    using TapPoint = std::function<bool(eng::Vec2&)>;

    static bool began(qz::UITeachLayerBase* layer, eng::Event* event, int tutorial, int step,
                      const std::vector<eng::Rect>& areas, const eng::Vec2& at);
    static void ended(qz::UITeachLayerBase* layer, int tutorial, int step, const std::vector<eng::Rect>& areas,
                      const eng::Vec2& at);
    static void update(qz::UITeachLayerBase* layer, int tutorial, int step, const TapPoint& tapPoint);

private:
    // A counted touch unlocks, and is swallowed unless the step passes it through (never in
    // anywhere mode); another locks and is swallowed.
    static void judge(qz::UITeachLayerBase* layer, int tutorial, int step, bool counts);
    static bool onAny(const std::vector<eng::Rect>& areas, const eng::Vec2& at);
};

}  // namespace zub
