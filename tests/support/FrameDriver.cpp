/*
 * Puts a level's logic and view into a running scene and advances them by calling the director's
 * main loop, one call per frame. A caller loads, then starts, then runs frames through one of the
 * runUntil calls, whose failure text describes the turn state. The constructor prepares the scene
 * that load() attaches to and the destructor resets process-wide state, so two drivers alive at
 * once would disturb each other.
 */
#include "tests/support/FrameDriver.h"

#include <sstream>

#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/GameMapInitialLogic.h"
#include "board/GamePlayConfig.h"
#include "board/Level.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/MessageBox.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormGame.h"
#include "tests/support/ProcessState.h"
#include "turn/FallingMatchState.h"
#include "turn/StateMachine.h"
#include "turn/SwapState.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"
#include "zubCore/TeachManager.h"
#include "zubCore/UIManager.h"

namespace m3test {

namespace {

// The in-level form holds the board at this depth.
constexpr int BOARD_Z = 67;
}  // namespace

FrameDriver::FrameDriver() {
    scene = startFreshScene();
}

FrameDriver::~FrameDriver() {
    // The logic was given a raw pointer to the level. The member that owns the level is destroyed
    // only after this body, so the level outlives the logic.
    delete logic;
    resetProcessState();
}

bool FrameDriver::load(const std::string& levelElement, zub::UIFormGame* inLevelForm) {
    level = std::make_unique<Level>(levelElement);
    logic = GameBoardLogic::create(level.get(), 0);
    if (!logic) return false;
    form = inLevelForm;
    view = GameBoardView::create(logic, form);
    if (!view) return false;
    if (form) {
        // A form the test has already put on stage keeps its parent.
        if (!form->getParent()) scene->addChild(form);
        form->addChild(view, BOARD_Z);
        view->setOpacity(0);
        logic->form = form;
    } else {
        scene->addChild(view);
    }
    return true;
}

void FrameDriver::start() {
    if (!logic || !view) return;
    logic->onGameInit();
    // The callback copies the form pointer instead of capturing this, so it does not depend on the
    // driver still being there.
    zub::UIFormGame* opened = form;
    view->showOpening([opened] {
        if (opened) opened->setAllTouchEnable(true);
    });
}

void FrameDriver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        eng::Director::getInstance()->mainLoop();
        ++_frames;
    }
}

bool FrameDriver::isWaiting() const {
    return HeadlessPlay::isWaiting(logic);
}

bool FrameDriver::settled() const {
    if (!logic) return true;
    // While playing, only a waiting turn machine counts as settled. Status None means play has not
    // begun, so frames go on; any other status counts as the end of the level.
    if (logic->playStatus == GamePlayStatusPlaying) return isWaiting();
    return logic->playStatus != GamePlayStatusNone;
}

::testing::AssertionResult FrameDriver::runUntilSettled(int maxFrames) {
    return runUntil([this] { return settled(); }, maxFrames, "the turn to come back or the level to end");
}

::testing::AssertionResult FrameDriver::runUntilStill(int maxFrames, const std::string& what) {
    GameBoardLogic* played = logic;
    return runUntil(
        [played] { return played->actions.empty() && !played->holdFalling && played->isItemAllStable(); },
        maxFrames, what);
}

::testing::AssertionResult FrameDriver::runUntil(const std::function<bool()>& done, int maxFrames,
                                                 const std::string& what) {
    // The condition is asked before each frame, so one that already holds costs no frame. With
    // maxFrames 3, at most three frames run and the check below sees the state after the third.
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no " << what << " after " << maxFrames << " frames (" << where() << "); records still open:\n"
           << openRecords();
}

std::string FrameDriver::where() const {
    if (!logic) return "no level";
    std::ostringstream text;
    text << "play status " << logic->playStatus << ", turn state ";
    // The state is told by comparing pointers with the machine's own states; one that is none of
    // the three compared is reported as booster.
    StateMachine* machine = logic->stateMachine;
    if (!machine || !machine->currentState)
        text << "none";
    else if (machine->currentState == machine->waitingState)
        text << "waiting";
    else if (machine->currentState == machine->fallingMatchState)
        text << "falling and matching";
    else if (machine->currentState == machine->swapState)
        text << "swap";
    else
        text << "booster";
    return text.str();
}

std::string FrameDriver::openRecords() const {
    return HeadlessPlay::openRecords(logic);
}

}  // namespace m3test
