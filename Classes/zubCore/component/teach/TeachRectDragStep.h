#pragma once

#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace qz {

// Step type 1: darkens all but a source rect S and a target rect T (view space), can show a bubble
// and a finger sliding from S to T, lets a drag from S through to what lies below, and ends when the
// drag reaches T, or when it is lifted inside T.
class TeachRectDragStep {
public:
    static constexpr int TYPE = 1;
    // Field positions.
    static constexpr int END_ON_RELEASE = 0, STRICT_PATH = 1, SOURCE = 2, TARGET = 3, DARKEN = 4, OPACITY = 5,
                         ALPHA_THRESHOLD = 6, SOURCE_CUT_OUT = 7, SOURCE_CUT_OUT_ENTER = 8,
                         SOURCE_CUT_OUT_EXIT = 9, TARGET_CUT_OUT = 10, TARGET_CUT_OUT_ENTER = 11,
                         TARGET_CUT_OUT_EXIT = 12, FINGER = 13, FINGER_SLIDES = 14, SLIDE_SECONDS = 15,
                         FINGER_OFFSET = 16, FINGER_ENTER = 17, FINGER_EXIT = 18, FEWEST_FRAMES = 19,
                         BUBBLE = 21, BUBBLE_TEXT = 22, BUBBLE_RECT = 23, BUBBLE_BACKGROUND = 24,
                         CAP_INSETS_ORIGIN = 25, CAP_INSETS_SIZE = 26, BUBBLE_MARGIN = 27, LINE_SPACING = 28,
                         BUBBLE_ENTER = 29, BUBBLE_EXIT = 30;
    // The finger's way back to S.
    static constexpr float RETURN_SECONDS = 0.01f;

    static TeachSourceTypeCallBackData record();

private:
    static void enter(UITeachLayerBase* layer, int tutorial, int step);
    static bool began(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void moved(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void ended(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void addFinger(UITeachLayerBase* layer, int tutorial, int step);
    // The cut-outs, bubble and finger seen out, and the next step posted.
    static void finish(UITeachLayerBase* layer, int tutorial, int step);
    static bool early(UITeachLayerBase* layer, int tutorial, int step);
};

}  // namespace qz
