#pragma once

#include <string>

#include "board/IntCoord.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace qz {
class UIBase;
}

namespace zub {

class UIFormGame;

// Where the game's tutorial steps find what they teach, in world coordinates: open forms and their
// controls, the level screen and its cells. Each step looks again whenever it needs it, so a form
// that has gone is missing rather than dangling.
class TeachGameLookup {
public:
    // The side of a cell's square before the board's scale.
    static constexpr float CELL_SIDE = 70.0f;

    // The open form of that name: the main form on layer 0, else the newest pop-up of that element
    // name; null when none is open.
    static qz::UIBase* findForm(const std::string& name);
    // The control of that element name in the open form; null when either is missing.
    static qz::UIBase* findControl(const std::string& form, const std::string& control);
    // The control's area: the size of its layout rect scaled to the screen, centred on the control's
    // world position. False when the form or the control is missing.
    static bool controlArea(const std::string& form, const std::string& control, eng::Rect& area);
    // The open level screen of that name on main layer 0 (pop-ups are not searched); null when none
    // is open there. Its cells and touches go through its own calls.
    static UIFormGame* levelScreen(const std::string& name);
    // A cell's square: CELL_SIDE times the board's scale on each axis, centred on the cell's world
    // position.
    static eng::Rect cellSquare(const UIFormGame* screen, const IntCoord& cell);
    // Edges included.
    static bool contains(const eng::Rect& rect, const eng::Vec2& point);
    // A step that finds what it teaches missing ends the tutorial, naming it in the log.
    static void endMissing(int tutorial, int step, const std::string& what);
};

}  // namespace zub
