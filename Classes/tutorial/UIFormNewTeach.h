#pragma once

#include <array>

#include "board/IntCoord.h"
#include "engine/base/Vec2.h"
#include "zubCore/ui/UICustomBase.h"

class GameBoardLogic;
namespace eng {
class Node;
class Touch;
}  // namespace eng

namespace zub {

// A one-step board lesson: the screen darkens but for four cells, only touches on those cells
// reach the board, and "NextTeach" takes the mask away. No creator is registered for it.
class UIFormNewTeach : public qz::UICustomBase {
public:
    static constexpr const char* NEXT_EVENT = "NextTeach";
    static constexpr const char* CLIPPING_NAME = "clippingNode";
    static constexpr const char* HOLE_FRAME = "img/tile_center.png";
    static constexpr float HOLE_START_SCALE = 20.0f;
    static constexpr float HOLE_SECONDS = 1.0f;
    static constexpr float ALPHA_THRESHOLD = 0.8f;
    static constexpr int SHADE_ALPHA = 150;
    // (row, column): three cells down column 4 and one to the right of the last.
    static const std::array<IntCoord, 4> TAUGHT;

    // Builds the mask over that level's board and the touch rules; a second call does nothing.
    void initWithGameLogic(GameBoardLogic* logic);
    // Whether the board cell under a world point is a taught one.
    bool isTouchRect(const eng::Vec2& location) const;

    eng::Node* getTouchCatcher() const { return _catcher; }

private:
    eng::Node* buildStencil() const;
    void listen();
    void nextTeach();

    eng::Node* _catcher = nullptr;
    GameBoardLogic* _logic = nullptr;
};

}  // namespace zub
