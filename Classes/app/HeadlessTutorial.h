#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/IntCoord.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace eng {
class EventListenerTouchOneByOne;
class Node;
}  // namespace eng

// A tutorial played through as a player would, beside a level played in its screen: each step is
// noted as it is entered and the end as it comes; at an interactive step, once its touches count,
// it touches away from the taught area and the skip button, notes whether that stayed, moved the
// tutorial on or passed through to what lies below, and then makes the taught touch: a tap at the
// centre of the rect, the control or the first cell, or a drag from the first rect or swap cell to
// the second.
class HeadlessTutorial {
public:
    // A tutorial still running after this many frames is stuck.
    static constexpr int END_FRAMES = 5000;

    HeadlessTutorial();
    ~HeadlessTutorial();
    HeadlessTutorial(const HeadlessTutorial&) = delete;
    HeadlessTutorial& operator=(const HeadlessTutorial&) = delete;

    // Called after every frame: counts the tutorial's frames and makes the touch that is due.
    void afterFrame();
    // The lines finished since the last call: "tutorial T step S: type K" (an interactive step adds
    // what it teaches and how the outside touch went) and "tutorial T: ended".
    std::vector<std::string> takeLines();
    // The swap cells of the last swap step it dragged; false when it dragged none.
    bool taughtSwap(std::array<IntCoord, 2>& swap) const;

    bool started() const { return _started; }
    bool ended() const { return _ended; }
    int framesRunning() const { return _frames; }
    // "tutorial T step S (type K)" of the current step.
    std::string where() const;

private:
    enum class Touching { Waiting, OutsideTouched, TaughtTouched };

    void entered(int tutorial, int step, int type);
    void finishLine();
    bool touchesCount() const;
    void touchOutside();
    void judgeOutside();
    void touchTaught();
    // What a step of the game's set teaches, as rects in view space.
    void enteredGameStep();
    // Where no taught rect of the step and no skip button lies, in view space.
    eng::Vec2 outsidePoint() const;
    void listenBelowTheLayer();
    void stopListening();

    bool _started = false;
    bool _ended = false;
    int _frames = 0;
    int _tutorial = -1, _step = -1, _type = -1;
    unsigned _run = 0;
    std::vector<eng::Rect> _taught;
    std::vector<IntCoord> _cells;
    bool _swapped = false;
    std::array<IntCoord, 2> _swap;
    Touching _touching = Touching::Waiting;
    std::string _line;
    std::vector<std::string> _lines;
    eng::EventListenerTouchOneByOne* _listener = nullptr;
    bool _heardBelow = false;
};
