#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "engine/base/Vec2.h"

class GameBoardLogic;
class GameBoardView;
class Level;
namespace qz {
class SelfWatcher;
}
namespace zub {
class UIFormGame;
}

// A level played without a screen: its logic and board view on the running
// scene, driven one engine frame at a time, each move made by auto-play or
// given as a swap and handed to the interaction controller as a drag ends.
// The program, the play tests and the benchmark all play through it.
class HeadlessPlay {
public:
    using Swap = std::array<IntCoord, 2>;
    enum class Outcome { Playing, Won, Lost };
    // A move that takes longer than this to settle is stuck. A resolution that the bound of
    // rounds cuts short may take some 7,000 frames (200 rounds on a level whose producer feeds
    // its own matches).
    static constexpr int SETTLE_FRAMES = 12000;
    // The wait for the form that ends a level played in its screen.
    static constexpr int FORM_FRAMES = 5000;

    HeadlessPlay() = default;
    ~HeadlessPlay();
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // Sets the level up on the running scene (one is started when there is
    // none). A seed above 0 replaces the level's own and pins every random
    // source and clock, so that a run repeats exactly. False when the level
    // cannot be set up.
    bool start(Level* level, unsigned seed);
    // Before start: the board view builds its sprites (off by default: a level simulated).
    void setDrawing(bool on) { _drawing = on; }
    // Before start: the level plays inside its level screen ("battleui") on a fresh scene, which
    // owns the logic and the view; play starts once the screen's opening has switched touch on.
    void setForm(bool on) { _inForm = on; }
    zub::UIFormGame* form() const { return _form; }
    // In a level screen: the pop-ups opened so far, in order, and "map" where a switch to the
    // world map was asked for.
    const std::vector<std::string>& formsOpened() const { return _formsOpened; }
    // The pop-ups open now, bottom first, joined by commas.
    static std::string openForms();
    // After the end of a level played in its screen: frames until the first form that ends it
    // ("win", "retry", "more_5") or the switch to the map; false when none comes in maxFrames.
    bool awaitLevelEndForm(int maxFrames = FORM_FRAMES);
    // Called after every frame the play runs; for traces and pictures.
    void setFrameObserver(std::function<void(int frame)> observer) { _observer = std::move(observer); }

    // Frames until the board waits for a move or the level has ended; false
    // when that takes more than maxFrames.
    bool settle(int maxFrames = SETTLE_FRAMES);
    // After the last move: frames until the level is won or lost.
    bool finish(int maxFrames = SETTLE_FRAMES);
    // Frames until done() holds; false when it does not within maxFrames.
    bool runFramesUntil(const std::function<bool()>& done, int maxFrames);
    // Whether settle() would run no frame now.
    bool isSettled() const { return settled(); }

    // One move of auto-play; false when the board offers none.
    bool autoMove(Swap& played);
    // One given swap; false when the cells cannot be swapped.
    bool playSwap(const Swap& swap);
    // A booster applied with its cells while the board waits, as the controller's
    // dispatch applies it; false when it is refused. It is no move.
    bool useBooster(GamePropsType type, const std::vector<IntCoord>& cells);

    // How a booster chosen the player's way ended; `at` is where the cannot-use label stood.
    struct BoosterUse {
        enum class Result { Applied, Refused, CannotUseHere };
        Result result = Result::Refused;
        IntCoord at = IntCoord::NPOS;
    };
    // A booster chosen the player's way while the board waits. One with an
    // interaction is set up as the skin's skill and chosen; without cells it
    // applies at once, otherwise its aim is touched at the first cell (the
    // forced swap drags on to the second) and an aim left open is cancelled.
    // Boosters without an interaction are applied as useBooster applies them.
    BoosterUse playBooster(GamePropsType type, const std::vector<IntCoord>& cells);
    // Places the pre-level boosters held in the game data as the in-level form
    // does; false when none has a count.
    bool usePrevProps();

    bool waiting() const;
    bool playing() const;
    Outcome outcome() const;
    int stars() const;
    int framesRun() const { return _frames; }
    int movesMade() const { return _moves; }
    // Counts a move that other input made (a tutorial's taught swap), for the move lines.
    void countMove() { ++_moves; }

    // The line `match3 play` prints after a move, and the line it ends with.
    std::string moveLine(const Swap& swap) const;
    // "score S goals KEY:COUNT/TOTAL,...", the tail of a move or booster line.
    std::string goalsText() const;
    std::string resultLine() const;

    // In a level screen these are the screen's, read afresh each time (a replay replaces them).
    GameBoardLogic* logic() const;
    GameBoardView* view() const;

    // Whether the logic's turn machine waits for a move.
    static bool isWaiting(const GameBoardLogic* logic);
    // One line per record still on the logic's lists.
    static std::string openRecords(const GameBoardLogic* logic);
    static const char* outcomeName(Outcome outcome);

private:
    bool startInForm(Level* level);
    // Notes the pop-ups that opened since the last look.
    void notePopUps();
    bool levelEndFormOpened() const;
    bool settled() const;
    bool decided() const;
    bool runUntil(bool (HeadlessPlay::*done)() const, int maxFrames);
    bool swapQueued() const;
    // Touches the open aim at the cells as a player would.
    void touchAim(GamePropsType type, const std::vector<IntCoord>& cells);
    eng::Vec2 worldOf(const IntCoord& c) const;

    std::unique_ptr<GameBoardLogic> _logic;
    GameBoardView* _view = nullptr;
    int _frames = 0;
    int _moves = 0;
    bool _drawing = false;
    bool _inForm = false;
    zub::UIFormGame* _form = nullptr;  // retained
    std::vector<std::string> _formsOpened;
    std::vector<std::weak_ptr<qz::SelfWatcher>> _popUpsSeen;
    std::function<void(int)> _observer;
};
