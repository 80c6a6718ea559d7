#pragma once

#include "engine/base/Rect.h"
#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace zub {

// Step type 6: darkens all but a hole over a named control of an open form (world coordinates),
// shows the bubble and the finger, and ends on a tap of that control, which may also reach it; or
// by itself after some frames, perhaps by tapping the control's lower-left corner.
class TeachFormControlStep {
public:
    static constexpr int TYPE = 6;
    // Field positions of its own; the rest are the overlay's and the tap rules'.
    static constexpr int FORM = 28, CONTROL = 29;

    static qz::TeachSourceTypeCallBackData record();
    // The step's control area in world coordinates; false when its form or control is not open.
    static bool area(int tutorial, int step, eng::Rect& area);

private:
    static void enter(qz::UITeachLayerBase* layer, int tutorial, int step);
    static void update(qz::UITeachLayerBase* layer, int tutorial, int step, float seconds);
    static bool began(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void ended(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
};

}  // namespace zub
