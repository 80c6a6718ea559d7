#pragma once

#include <string>
#include <vector>

#include "board/IntCoord.h"
#include "engine/base/Rect.h"
#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace zub {

class UIFormGame;

// Step type 7: darkens all but holes over a list of board cells of the level screen, shows the
// bubble and the finger at the first cell, keeps every drag from the board, and ends on a tap of
// a listed cell, which may also reach the board; or by itself after some frames, perhaps by
// tapping the first cell.
class TeachBoardCellStep {
public:
    static constexpr int TYPE = 7;
    // Field positions of its own; the rest are the overlay's and the tap rules'.
    static constexpr int FORM = 28, CELLS = 29;

    static qz::TeachSourceTypeCallBackData record();
    // The open level screen and the step's cells; false, with what is missing, when either is.
    static bool cells(int tutorial, int step, UIFormGame*& screen, std::vector<IntCoord>& cells, std::string& missing);
    // The cells' squares in world coordinates, in list order; empty when anything is missing.
    static std::vector<eng::Rect> squares(int tutorial, int step);

private:
    static void enter(qz::UITeachLayerBase* layer, int tutorial, int step);
    static void update(qz::UITeachLayerBase* layer, int tutorial, int step, float seconds);
    static bool began(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void moved(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
    static void ended(qz::UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event, int tutorial, int step);
};

}  // namespace zub
