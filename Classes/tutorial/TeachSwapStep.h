#pragma once

#include <string>
#include <vector>

#include "board/IntCoord.h"
#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace zub {

class UIFormGame;

// Step type 8: darkens all but holes over a list of cells, slides the finger from the first swap
// cell to the second, and swallows every touch; a drag that starts on one swap cell (from its
// fewest frames on) and reaches the other is handed to the level screen as a touch start at the
// start point and a move to the current one, so the board swaps through its normal input, and
// the step moves on. Only the skip button ends it otherwise.
class TeachSwapStep {
public:
    static constexpr int TYPE = 8;
    // Field positions of its own; the rest are the overlay's.
    static constexpr int FINGER_SLIDES = 7, SLIDE_SECONDS = 8, FEWEST_FRAMES = 12, FORM = 28, CUT_CELLS = 29,
                         SWAP_CELLS = 30;
    // Named values of the layer, rewritten by each touch start: "flag" -1 when the touch did not
    // start on a swap cell in time, else 1 or 2 for the swap cell it started on, and the start point.
    static constexpr const char* FLAG = "flag";
    static constexpr const char* START_X = "pos_x";
    static constexpr const char* START_Y = "pos_y";
    // How long the finger takes to go back for the next slide.
    static constexpr float SLIDE_BACK_SECONDS = 0.01f;

    static qz::TeachSourceTypeCallBackData record();
    // The open level screen and the two swap cells; false, with what is missing, when either is
    // (fewer than two cells are missing cells).
    static bool swapCells(int tutorial, int step, UIFormGame*& screen, std::vector<IntCoord>& cells,
                          std::string& missing);

private:
    static void enter(qz::UITeachLayerBase* layer, int tutorial, int step);
    static bool began(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void moved(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void ended(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void slideFinger(qz::UITeachLayerBase* layer, int tutorial, int step, const UIFormGame* screen,
                            const std::vector<IntCoord>& cells);
};

}  // namespace zub
