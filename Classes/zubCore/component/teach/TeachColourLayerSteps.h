#pragma once

#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace qz {

// Step types 2, 3 and 4: pauses and fades of the colour layer between the interactive steps. Each
// claims and swallows every touch while it lasts and moves on when its action of the colour layer
// ends (at once when it has none): type 2 holds the screen until a step frame between an opening and
// a closing action, type 3 plays one action, type 4 makes the colour layer first when there is none.
class TeachColourLayerSteps {
public:
    static constexpr int HOLD_TYPE = 2;
    static constexpr int PLAY_TYPE = 3;
    static constexpr int MAKE_TYPE = 4;
    // Field positions.
    static constexpr int CLOSE_FRAME = 0, OPEN_ACTION = 1, CLOSE_ACTION = 2;
    static constexpr int ACTION = 0;

    static TeachSourceTypeCallBackData holdRecord();
    static TeachSourceTypeCallBackData playRecord();
    static TeachSourceTypeCallBackData makeRecord();

private:
    static void blockTouches(UITeachLayerBase* layer);
    static void enterHold(UITeachLayerBase* layer, int tutorial, int step);
    static void updateHold(UITeachLayerBase* layer, int tutorial, int step, float seconds);
    static void enterPlay(UITeachLayerBase* layer, int tutorial, int step);
    static void enterMake(UITeachLayerBase* layer, int tutorial, int step);
    static TeachSourceTypeCallBackData claimingRecord(int type);
};

}  // namespace qz
