#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class GameBoardLogic;
class GameBoardView;
class Level;
namespace eng {
class Scene;
}
namespace zub {
class UIFormGame;
}

namespace m3test {

// A level played frame by frame without a screen: its logic and board view in
// a running scene, driven by director frames as the engine drives them. With
// an in-level form the form goes on stage and holds the view, as in the game;
// without one the view stands in the scene alone. Everything process-wide the
// level touches is put back afterwards.
class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Builds the logic of a level element and its board view; false, with the
    // reason logged, when the level is refused.
    bool load(const std::string& levelElement, zub::UIFormGame* form = nullptr);
    // The level starts as the game starts it: the game mode's opening (a
    // recording form should run its callbacks at once for play to start),
    // then the board's opening, which starts the per-frame update.
    void start();

    // Runs frames until the turn machine waits for a move again or the play
    // status leaves 1; fails, naming the records still open, after maxFrames.
    ::testing::AssertionResult runUntilSettled(int maxFrames);
    // Runs frames until every record has played, falling is not held and
    // every piece is at rest.
    ::testing::AssertionResult runUntilStill(int maxFrames, const std::string& what);
    ::testing::AssertionResult runUntil(const std::function<bool()>& done, int maxFrames,
                                        const std::string& what);
    void frames(int n);
    int framesRun() const { return _frames; }

    bool isWaiting() const;
    // One line per record of each list: type, state, countdown, status word, cells.
    std::string openRecords() const;

    GameBoardLogic* logic = nullptr;
    GameBoardView* view = nullptr;
    zub::UIFormGame* form = nullptr;
    eng::Scene* scene = nullptr;
    std::unique_ptr<Level> level;

private:
    bool settled() const;
    std::string where() const;

    int _frames = 0;
};

}  // namespace m3test
