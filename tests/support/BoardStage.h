#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "board/GameTarget.h"
#include "board/IntCoord.h"
#include "board/Level.h"

class GameBoardView;
class GameItemData;
class StateMachine;
namespace eng {
class Scene;
}

namespace m3test {

class RecordingForm;

// A level logic around a board written in the notation (or a level element),
// on as much of a stage as a test needs: headless or with its board view in a
// running scene, with or without a recording in-level form, with a game mode,
// turn machine, producers, goals and moves as options. It runs frames until
// the board is still and prints the board for literal comparisons. The
// environment it touches (seams, logs, the director, the sound) is set on
// creation and everything process-wide is put back when it goes.
class BoardStage {
public:
    // The seed that leaves the random seams as they are.
    static constexpr int KEEP_SEEDS = -1;
    static constexpr int STILL_FRAMES = 900;
    static constexpr float FRAME = 1.0f / 60.0f;

    struct Options {
        // The stage: a running scene; the board view in it; a recording form holding the view.
        bool scene = false;
        bool view = false;
        bool form = false;
        // The form's completion callbacks run at once, so play goes on without a test ending them.
        bool formRunsCallbacks = false;
        // The view's depth on the form.
        int viewDepth = 0;
        // The view's per-frame update runs, as after the board's opening.
        bool viewUpdates = false;
        // The board shows a page of that many rows from the top (0: the whole board).
        int pageRows = 0;
        // The view builds sprites.
        bool drawing = false;
        // The random seams; a fresh scene seeds them with 7 unless a seed is given.
        int seed = KEEP_SEEDS;

        // The level: a game mode by name (none when empty) and the turn machine.
        std::string mode;
        bool turnMachine = false;
        // The level's generator, seeded (none when negative).
        int generatorSeed = -1;
        // Colours of new animals, and rule producers by producer number.
        std::vector<AnimalTypeConfig> colors;
        std::map<int, GameBoardLogic::ProducerList> producers;
        // The falling passes' help map is laid before the first frame.
        bool fallingMap = false;
        std::vector<GameTarget> goals;
        // Moves left and the move limit (left alone when negative); the level is in play.
        int movesLeft = -1;
        int moveLimit = -1;
        bool playing = false;
    };

    // A board view in a running scene, held by a recording form or standing alone.
    static Options onStage(bool withForm);
    // No scene and no view; the random seams seeded.
    static Options headless(int seed);

    explicit BoardStage(const Options& options);
    BoardStage(const std::string& notation, const Options& options);
    virtual ~BoardStage();
    BoardStage(const BoardStage&) = delete;
    BoardStage& operator=(const BoardStage&) = delete;

    // Replaces the logic by one around the board; false, with the reader's
    // error in `error` and a test failure, when the notation does not read.
    bool load(const std::string& notation);
    // Replaces the logic by the one a level element makes; false when the logic refuses the level.
    bool loadLevel(const std::string& element);
    // The view leaves the stage and the logic goes (its end clears the current logic).
    void unload();
    // The logic and its stage go; the seams, the log and the scene are set afresh.
    void restage();

    // Engine frames: the scheduler, the actions, the view and its records advance.
    static void frames(int n);
    // One frame of the stage: an engine frame with a view; without one the turn
    // machine's update, or the logic's own frame when there is no machine.
    void frame();
    // Frames until the test holds; fails, naming the open records, after the budget.
    ::testing::AssertionResult runUntil(const std::function<bool()>& done, int maxFrames = STILL_FRAMES,
                                        const std::string& what = "end");
    // Frames until the board is still: with a turn machine, until it waits for a move;
    // otherwise until every record has played, nothing is held and every piece rests.
    // A logic without a view is driven by its own frame (falling and matching).
    ::testing::AssertionResult settle(int maxFrames = STILL_FRAMES);
    bool isStill() const;

    GameItemData* cell(int row, int column) const;
    // The board as the notation prints it: the grid alone, or with its lists and fields.
    std::string board() const;
    std::string detailed() const;
    // A hand-written board as `board` would print it.
    static std::string expected(const std::string& notation);

    // A record appended to a list, over the cells given (the second left out when npos).
    GameBoardActionDataSet* queue(int list, GameItemActionType type, float frames, const IntCoord& from,
                                  const IntCoord& to = IntCoord::NPOS);

    Options options;
    eng::Scene* scene = nullptr;
    RecordingForm* form = nullptr;
    GameBoardView* view = nullptr;
    GameBoardLogic* logic = nullptr;
    StateMachine* machine = nullptr;
    std::unique_ptr<Level> level;
    std::string error;

private:
    void begin();
    bool staged() const { return options.view || options.form; }
    void setUpLevel();
    void attach();
};

}  // namespace m3test
