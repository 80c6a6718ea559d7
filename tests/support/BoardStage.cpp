/*
 * Builds a board logic for a test, puts it on as much of a stage as the options ask for, and runs
 * it frame by frame. The constructor prepares the surroundings through begin; load or loadLevel
 * then drops the old board, makes a new logic and hands it to attach, which adds a view if the
 * stage has one. The logic, view and machine pointers change together on each load, so a pointer
 * taken earlier must not be used afterwards. Whether there is a view or a turn machine decides
 * what frame advances and what isStill looks at.
 */
#include "tests/support/BoardStage.h"

#include "app/HeadlessPlay.h"
#include "board/BoardNotation.h"
#include "board/GameMode.h"
#include "board/RandomObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Seam.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/FallingSpeedConfig.h"
#include "tests/support/ProcessState.h"
#include "tests/support/RecordingForm.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"

namespace m3test {

BoardStage::Options BoardStage::onStage(bool withForm) {
    Options options;
    options.scene = true;
    options.view = true;
    options.form = withForm;
    return options;
}

BoardStage::Options BoardStage::headless(int seed) {
    Options options;
    options.seed = seed;
    return options;
}

// Leaves logic null, so cell, board and settle need a successful load first.
BoardStage::BoardStage(const Options& chosen) : options(chosen) {
    begin();
}

BoardStage::BoardStage(const std::string& notation, const Options& chosen) : options(chosen) {
    begin();
    load(notation);
}

BoardStage::~BoardStage() {
    unload();
    resetProcessState();
}

void BoardStage::begin() {
    // Asking for a view or a form brings a scene even when options.scene is false, since attach
    // and the form below need one to hang on.
    if (options.scene || staged()) {
        scene = startFreshScene();
    } else {
        eng::Log::clear();
    }
    // Comes after the fresh scene, which seeds the same random seams and would otherwise overwrite
    // the chosen seed.
    if (options.seed != KEEP_SEEDS) sys::Seam::seedAll(options.seed);
    eng::AudioEngine::reset();
    FallingSpeedConfig::reset();
    if (options.form) {
        form = RecordingForm::create();
        form->runCallbacksAtOnce = options.formRunsCallbacks;
        scene->addChild(form);
    }
}

void BoardStage::unload() {
    // The view leaves the stage with its logic, so a board loaded after it stands alone.
    if (view) view->removeFromParent();
    // Deleting null does nothing, so unload also works before the first load and when called
    // twice.
    delete logic;
    logic = nullptr;
    machine = nullptr;
    view = nullptr;
}

void BoardStage::restage() {
    unload();
    form = nullptr;
    scene = nullptr;
    // Sets up the surroundings from the same options but loads no board, so the caller has to load
    // again.
    begin();
}

bool BoardStage::load(const std::string& notation) {
    unload();
    BoardNotation::ParseResult parsed = BoardNotation::parse(notation);
    error = parsed.error;
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    if (!parsed.ok()) return false;
    logic = new GameBoardLogic();
    logic->book = std::move(*parsed.book);
    // Has to happen before attach, which builds the view from this book.
    if (options.pageRows > 0) {
        logic->book.view.size.height = options.pageRows;
        logic->book.make_view(IntCoord::ZERO);
    }
    setUpLevel();
    attach();
    return true;
}

// The options handled by setUpLevel, such as mode, goals and moves, and pageRows too, are not
// applied here: the level brings its own. The machine pointer stays null as well, so settle does
// not watch a turn machine.
bool BoardStage::loadLevel(const std::string& element) {
    // The old logic goes first, because the next line frees the Level it may have been made from.
    unload();
    level = std::make_unique<Level>(element);
    logic = GameBoardLogic::create(level.get(), 0);
    if (!logic) return false;
    attach();
    return true;
}

// Values left at their defaults, negative or empty, do not touch the logic. Zero does count:
// generatorSeed 0 creates a seeded generator and movesLeft 0 sets no moves left.
void BoardStage::setUpLevel() {
    if (!options.mode.empty()) logic->mode = GameMode::create(logic, options.mode);
    if (options.generatorSeed >= 0) {
        logic->random = RandomObject::create();
        logic->random->randSeed(options.generatorSeed);
    }
    if (!options.colors.empty()) logic->levelColors = options.colors;
    for (const auto& producer : options.producers) {
        logic->producerLists[producer.first] = producer.second;
        logic->producerFlags[producer.first] = 1;
    }
    for (const GameTarget& goal : options.goals) logic->targets.targets.push_back(goal);
    if (options.playing) logic->playStatus = GamePlayStatusPlaying;
    if (options.movesLeft >= 0) logic->movesLeft = options.movesLeft;
    if (options.moveLimit >= 0) logic->moveLimit = options.moveLimit;
    if (options.fallingMap) FallingItemLogic::preUpdateHelpMap(logic);
    if (options.turnMachine) {
        logic->stateMachine = StateMachine::create(logic);
        machine = logic->stateMachine;
    }
}

void BoardStage::attach() {
    // A form without the view option counts as staged too, so it also gets a view.
    if (!staged()) return;
    view = GameBoardView::create(logic, form, options.drawing);
    if (form) {
        form->addChild(view, options.viewDepth);
        logic->form = form;
    } else {
        scene->addChild(view);
    }
    if (options.viewUpdates) view->scheduleUpdate();
}

void BoardStage::frames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop();
}

void BoardStage::frame() {
    // The view comes first: with both a view and a machine, only the engine frame runs and the
    // machine is not updated from here.
    if (staged())
        frames(1);
    else if (machine)
        machine->update(FRAME);
    else
        logic->fallingMatchUpdate(FRAME);
}

::testing::AssertionResult BoardStage::runUntil(const std::function<bool()>& done, int maxFrames,
                                                const std::string& what) {
    // The condition is tested before each frame and once more after the loop, so one that already
    // holds costs no frame and one reached on the last frame still counts. It is asked again after
    // it first holds, so it must not change anything.
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no " << what << " within " << maxFrames << " frames; records still open:\n"
           << HeadlessPlay::openRecords(logic) << detailed();
}

bool BoardStage::isStill() const {
    // Here the machine comes first, even on a stage with a view, unlike in frame.
    if (machine) return machine->currentState == machine->waitingState;
    if (!staged()) return logic->stable;
    return logic->actions.empty() && !logic->holdFalling && logic->isItemAllStable();
}

::testing::AssertionResult BoardStage::settle(int maxFrames) {
    return runUntil([this] { return isStill(); }, maxFrames, "still board");
}

GameItemData* BoardStage::cell(int row, int column) const {
    return logic->book.get(IntCoord{row, column, 0});
}

std::string BoardStage::board() const {
    BoardNotation::PrintOptions grid;
    grid.details = false;
    return BoardNotation::print(logic->book, grid);
}

std::string BoardStage::detailed() const {
    return BoardNotation::print(logic->book);
}

std::string BoardStage::expected(const std::string& notation) {
    BoardNotation::PrintOptions grid;
    grid.details = false;
    return BoardNotation::normalize(notation, grid);
}

GameBoardActionDataSet* BoardStage::queue(int list, GameItemActionType type, float frames,
                                          const IntCoord& from, const IntCoord& to) {
    // The default for the second cell is NPOS, so a call with one coordinate makes a record over a
    // single cell.
    std::vector<IntCoord> cells{from};
    if (!to.isnpos()) cells.push_back(to);
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(type, frames, cells);
    logic->actions.append(list, record);
    return record;
}

}  // namespace m3test
