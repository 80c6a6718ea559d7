#pragma once

#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace qz {

// Step type 0: darkens all but a rect R (view space), can show a bubble and a finger, and ends on
// a tap inside R, which may also reach what lies below; or by itself after some frames.
class TeachRectTapStep {
public:
    static constexpr int TYPE = 0;
    // Field positions.
    static constexpr int RECT = 0, DARKEN = 1, OPACITY = 2, CUT_OUT = 3, ALPHA_THRESHOLD = 4,
                         CUT_OUT_ENTER = 5, CUT_OUT_EXIT = 6, FINGER = 7, FINGER_OFFSET = 8, FINGER_ENTER = 9,
                         FINGER_EXIT = 10, FEWEST_FRAMES = 11, AUTO_END_FRAME = 12, BUBBLE = 13,
                         BUBBLE_TEXT = 14, BUBBLE_RECT = 15, BUBBLE_BACKGROUND = 16, CAP_INSETS_ORIGIN = 17,
                         CAP_INSETS_SIZE = 18, BUBBLE_MARGIN = 19, LINE_SPACING = 20, BUBBLE_ENTER = 21,
                         BUBBLE_EXIT = 22, PASS_THROUGH = 23;
    // Touches during the first frames of the step reach no listener at all.
    static constexpr int BLOCKED_FRAMES = 60;

    static TeachSourceTypeCallBackData record();

private:
    static void enter(UITeachLayerBase* layer, int tutorial, int step);
    static void update(UITeachLayerBase* layer, int tutorial, int step, float seconds);
    static bool began(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void ended(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void clearAndAdvance(UITeachLayerBase* layer, int tutorial, int step);
    // Inside R: unlocked, and swallowing off only for a pass-through step; outside: locked.
    static void lockFor(UITeachLayerBase* layer, bool inside, bool passThrough);
};

}  // namespace qz
