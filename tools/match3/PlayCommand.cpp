/*
 * Plays one level from start to result on a HeadlessPlay and prints each step. The arguments
 * become Options, the tables and the level are loaded, play() prepares folders, profile and
 * pictures, and playGame() runs the opening, the pre-level boosters and then a loop of boosters
 * and swaps. The board has to settle after each action before the next one. The steps hand a
 * status back: ENDED lets the run go on, anything else ends it and becomes the exit code. A lost
 * level is still ENDED, since the code tells how the run went and not who won.
 */
#include "PlayCommand.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <sstream>

#include "Arguments.h"
#include "PictureSeries.h"
#include "ScratchFolder.h"
#include "app/HeadlessPlay.h"
#include "app/RuntimeConfigManager.h"
#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/ScreenCapture.h"
#include "os/Seam.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "player/RunDataManager.h"
#include "resolve/FallingSpeedConfig.h"
#include "view/GameBoardView.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/teach/TeachDataManager.h"

namespace {

std::string cellText(const IntCoord& c) {
    return std::to_string(c.row) + "," + std::to_string(c.column);
}

// Returns the exit code along with printing, so that run() can leave with it in one statement.
int usage() {
    std::fprintf(stderr,
                 "usage: match3 play N [--seed S] [--moves K] [--board] [--quiet] [--form] [--tutorial] [--prev ID:C ...]\n"
                 "                     [--capture F] [--png-every K DIR] [--swap WORD ... | --booster WORD ...]\n"
                 "  F: draw a picture of the screen every F frames (and drop it); play is the same\n"
                 "  K DIR: write a picture of the board every K frames as DIR/frame-NNNNNN.png\n"
                 "  --form: play inside the level screen, from the goal intro to the form that ends the level;\n"
                 "          K DIR then draws the whole screen\n"
                 "  --tutorial: as --form, for a player who reaches N for the first time; the level's guide and\n"
                 "          the tutorials of the opening are answered, each printed before the moves\n"
                 "  WORD: a swap r,c-r2,c2 or a booster ID, ID@r,c or ID@r,c-r2,c2 (rows and columns from 0)\n");
    return PlayCommand::REFUSED;
}

// Asks for a picture of the running scene every so many frames, last in each frame's updates.
void captureEvery(int frames) {
    // The counters are static because the scheduled update goes on using them after this function
    // has returned. Each call starts the count over: with 3, pictures are asked for on updates 3,
    // 6 and 9. The number must not be 0, which the caller checks.
    static int every = 0;
    static int counted = 0;
    every = frames;
    counted = 0;
    // Only the address of this variable matters: it is the key the scheduler files the update
    // under.
    static const char target = 0;
    eng::Director::getInstance()->getScheduler()->scheduleUpdate(
        const_cast<char*>(&target), INT_MAX, false, [](float) {
            if (++counted % every == 0) eng::ScreenCapture::captureImage();
        });
}

}  // namespace

bool PlayCommand::parseSwap(const std::string& word, Swap& swap) {
    const size_t dash = word.find('-');
    if (dash == std::string::npos) return false;
    // Both cells are read into a local first, so a word that fails halfway leaves the caller's
    // swap as it was.
    Swap read;
    if (!BoosterWords::parseCell(word.substr(0, dash), read[0]) ||
        !BoosterWords::parseCell(word.substr(dash + 1), read[1])) return false;
    swap = read;
    return true;
}

// Takes the named options out first, so that what stays positional is the level number followed by
// the rest of the list. For `12 --swap 1,2-1,3 4,4-4,5` the option takes the first swap,
// takeFirst() takes 12, and parseSteps() finds 4,4-4,5 left over. Taking the level later than
// parseSteps() would turn it into a word of the list.
bool PlayCommand::parse(Arguments& arguments, Options& options) {
    const std::string seed = arguments.takeOption("--seed");
    const std::string moves = arguments.takeOption("--moves");
    const std::string firstSwap = arguments.takeOption("--swap");
    const std::string firstBooster = arguments.takeOption("--booster");
    if (!parsePrev(arguments, options)) return false;
    options.board = arguments.takeFlag("--board");
    options.quiet = arguments.takeFlag("--quiet");
    options.form = arguments.takeFlag("--form");
    options.tutorial = arguments.takeFlag("--tutorial");
    const std::string capture = arguments.takeOption("--capture");
    const std::vector<std::string> png = arguments.takeOption("--png-every", 2);
    if (arguments.hasMissingValue() || arguments.positional().empty()) return false;
    if (!capture.empty() && !Arguments::parseNumber(capture, options.capture, 1)) return false;
    if (!png.empty()) {
        if (!Arguments::parseNumber(png[0], options.pngEvery, 1)) return false;
        options.pngFolder = png[1];
    }
    if (!seed.empty() && !Arguments::parseNumber(seed, options.seed, 1)) return false;
    if (!moves.empty() && !Arguments::parseNumber(moves, options.moves)) return false;
    if (!Arguments::parseNumber(arguments.takeFirst(), options.level)) return false;
    return parseSteps(arguments, firstSwap, firstBooster, options);
}

// The list after --swap (or --booster): swaps and booster words in the order given.
bool PlayCommand::parseSteps(Arguments& arguments, const std::string& firstSwap, const std::string& firstBooster,
                             Options& options) {
    // Only one of the two options may open the list, since the order of two openers would be
    // unknown. Words without an opener are refused further down, so a stray argument never turns
    // into a move.
    if (!firstSwap.empty() && !firstBooster.empty()) return false;
    options.scripted = !firstSwap.empty() || !firstBooster.empty();
    std::vector<std::string> words;
    if (options.scripted) words.push_back(firstSwap.empty() ? firstBooster : firstSwap);
    for (const std::string& word : arguments.positional()) words.push_back(word);
    if (!options.scripted && !words.empty()) return false;
    for (size_t i = 0; i < words.size(); ++i) {
        Step step;
        // The word given to --booster is read as a booster without trying it as a swap. Any other
        // word is tried as a swap first and as a booster when that fails, so a list opened by
        // --swap can mix both.
        const bool boosterFirst = i == 0 && !firstBooster.empty();
        if (boosterFirst || !parseSwap(words[i], step.swap)) {
            step.booster = true;
            if (!BoosterWords::parseBooster(words[i], step.use)) return false;
        }
        options.steps.push_back(step);
    }
    return true;
}

// Counts the --prev options before taking them, as each takeOption() removes one from the
// arguments. Repeated ids add up: 3:1 and 3:2 give three of id 3.
bool PlayCommand::parsePrev(Arguments& arguments, Options& options) {
    const long given = std::count(arguments.positional().begin(), arguments.positional().end(), "--prev");
    for (long i = 0; i < given; ++i) {
        const std::string word = arguments.takeOption("--prev");
        int id = 0;
        int count = 0;
        if (!BoosterWords::parsePrev(word, id, count)) return false;
        options.prev[id] += count;
    }
    return true;
}

// The tables come first, then the run data and the falling speeds, and the level is looked up only
// once the level file has been read. Every failure up to play() leaves with REFUSED before a game
// exists.
int PlayCommand::run(Arguments& arguments) {
    Options options;
    if (!parse(arguments, options)) return usage();
    // The records as start-up builds them; the profile is neither loaded nor written.
    qz::EditorDataManager::getInstance()->initGameDataWithFile(GAMEDATA_FILE);
    zub::RunDataManager::getInstance()->initDatas();
    FallingSpeedConfig::applyPlayConfig();
    LevelManager* store = LevelManager::getInstance();
    if (!store->initialize()) {
        std::fprintf(stderr, "cannot read the level file %s\n", LevelManager::DEFAULT_FILE);
        return REFUSED;
    }
    Level* level = store->get(options.level);
    if (level == nullptr) {
        std::fprintf(stderr, "no level %d in the level file\n", options.level);
        return REFUSED;
    }
    if (!level->load()) {
        std::printf("cannot set up level %d: %s\n", level->totalLevel, level->errors.c_str());
        return REFUSED;
    }
    return play(level, options);
}

// The top level stays the fresh profile's, as without the screen: it changes play (a level
// with a score goal below the top level goes on until its moves are spent).
void PlayCommand::returningPlayer(int level) {
    UserRef* user = UserManager::getInstance()->getUserRef();
    user->isFirstTimeEnterGame = false;
    user->teachVec[level] = true;
    ChangeSkinManager::getInstance()->skillTaught = true;
}

// Needs the writable path to point at the run's own folder already, because loadAllData() reads
// from there; play() sets it first. The skillTaught flag is cleared after the load, so the run
// begins with it false whatever the load left in it.
void PlayCommand::firstTimeAt(int level) {
    // The skins as start-up loads them, from the run's own folder: the skill the skin tutorial teaches.
    ChangeSkinManager::getInstance()->loadAllData();
    UserRef* user = UserManager::getInstance()->getUserRef();
    user->isFirstTimeEnterGame = false;
    user->setTopLevelId(level);
    user->teachVec.erase(level);
    ChangeSkinManager::getInstance()->skillTaught = false;
}

void PlayCommand::loadTutorials() {
    qz::TeachDataManager::getInstance()->initWithFile(TEACH_FILE);
    zub::RuntimeConfigManager::registerTeachType();
}

int PlayCommand::stuck(const HeadlessPlay& game, int level) {
    return stuckAt(game, level, "move " + std::to_string(game.movesMade()));
}

int PlayCommand::stuckAt(const HeadlessPlay& game, int level, const std::string& what) {
    std::printf("level %d: %s does not settle within %d frames; records still open:\n%s", level, what.c_str(),
                HeadlessPlay::SETTLE_FRAMES, HeadlessPlay::openRecords(game.logic()).c_str());
    return STUCK;
}

void PlayCommand::printBoard(const HeadlessPlay& game, const Options& options) {
    if (options.board) std::printf("%s", BoardNotation::print(game.logic()->book).c_str());
}

// Chooses and makes the next swap; false means the loop has to stop. The status tells why: it
// stays as it was when the level is over, the move limit is reached or no move is left, and
// becomes REFUSED when a listed swap is impossible. On true the swap holds the move made, for
// printing once the board is still.
bool PlayCommand::nextMove(HeadlessPlay& game, const Options& options, size_t& step, HeadlessPlay::Swap& swap,
                           int& status) {
    const size_t made = static_cast<size_t>(game.movesMade());
    if (!game.playing()) return false;
    if (options.moves >= 0 && made >= static_cast<size_t>(options.moves)) return false;
    if (!options.scripted) return game.autoMove(swap);
    if (step >= options.steps.size()) return false;
    // The step here is always a swap. playBoosters() has just run and consumed the boosters in
    // front of it, and it stops early only at a level end or move limit, on which this method has
    // returned above.
    swap = options.steps[step++].swap;
    if (game.playSwap(swap)) return true;
    std::fprintf(stderr, "move %zu: %s-%s is not a possible swap\n", made + 1, cellText(swap[0]).c_str(),
                 cellText(swap[1]).c_str());
    status = REFUSED;
    return false;
}

// Plays the run of boosters at the current step and stops at the next swap. A refused booster is
// used up and reported, but the run goes on. Boosters spend no entry of --moves, yet they obey it:
// with --moves 3 those listed after the third swap are not played.
int PlayCommand::playBoosters(HeadlessPlay& game, const Options& options, size_t& step, int& used) {
    while (step < options.steps.size() && options.steps[step].booster && game.playing()) {
        if (options.moves >= 0 && game.movesMade() >= options.moves) break;
        const BoosterWords::Booster& use = options.steps[step++].use;
        // The number covers refused boosters too, so it matches the position among the listed
        // boosters.
        const std::string name = "booster " + std::to_string(++used);
        const HeadlessPlay::BoosterUse played = game.playBooster(use.id, use.cells);
        const bool applied = played.result == HeadlessPlay::BoosterUse::Result::Applied;
        // Settling comes before the quiet check, because the next booster or swap needs a still
        // board whether or not anything is printed.
        if (applied && !game.settle()) return stuckAt(game, options.level, name);
        if (options.quiet) continue;
        std::printf("%s: %s %s\n", name.c_str(), use.word.c_str(),
                    applied ? game.goalsText().c_str() : refusalText(played).c_str());
        if (applied) printBoard(game, options);
    }
    return ENDED;
}

std::string PlayCommand::refusalText(const HeadlessPlay::BoosterUse& played) {
    // Only this result carries a cell worth naming; for the others the position is left out.
    if (played.result != HeadlessPlay::BoosterUse::Result::CannotUseHere) return "refused";
    return "refused (cannot use it here at " + cellText(played.at) + ")";
}

// Hands the requested boosters to GameData, lets the game place them and waits for the board to
// rest. When usePrevProps() reports nothing placed, the run goes on without a line.
int PlayCommand::placePrev(HeadlessPlay& game, const Options& options) {
    GameData::getInstance()->prevProps = options.prev;
    if (!game.usePrevProps()) return ENDED;
    if (!game.settle()) return stuckAt(game, options.level, "placing the pre-level boosters");
    if (options.quiet) return ENDED;
    std::ostringstream line;
    line << "prev: ";
    const char* comma = "";
    for (const auto& entry : options.prev) {
        // Prints the count GameData holds after the placement, not the one asked for.
        line << comma << entry.first << ":" << GameData::getInstance()->prevProps[entry.first];
        comma = ",";
    }
    line << " moves " << game.logic()->movesLeft;
    std::printf("%s\n", line.str().c_str());
    printBoard(game, options);
    return ENDED;
}

// Prepares everything around the game, then leaves the playing to playGame(). The order matters:
// the picture folder is tested before anything is played, the writable path moves before the
// tutorials and profile are set up, and the form, drawing and observer are set before the game
// starts.
int PlayCommand::play(Level* level, const Options& options) {
    std::unique_ptr<PictureSeries> pictures;
    std::string error;
    if (options.pngEvery > 0) {
        pictures = std::make_unique<PictureSeries>(options.pngEvery, options.pngFolder);
        if (!pictures->ready(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return NO_FOLDER;
        }
    }
    const bool inScreen = options.form || options.tutorial;
    // A level's end in the level screen stores the pass: the run keeps that in a folder of its
    // own, so playing never overwrites the player's saved profile.
    std::unique_ptr<ScratchFolder> scratch;
    // Declared ahead of the game, so that the folder object is destroyed after it and outlives
    // everything the game does.
    if (inScreen) {
        scratch = std::make_unique<ScratchFolder>("match3-play-");
        if (scratch->path().empty()) {
            std::fprintf(stderr, "cannot make a temporary folder for the level's records\n");
            return NO_FOLDER;
        }
        eng::FileUtils::getInstance()->setWritablePath(scratch->path());
    }
    HeadlessPlay game;
    std::unique_ptr<FirstVisit> visit;
    if (inScreen) {
        loadTutorials();
        if (options.tutorial)
            firstTimeAt(options.level);
        else
            returningPlayer(options.level);
        game.setForm(true);
    }
    if (options.tutorial) {
        // Without a seed the level keeps its own board, which the bundled tutorials teach on, and
        // the clock that hints and landing order read stands still, so a run repeats exactly.
        if (options.seed <= 0) sys::Seam::freezeClock(sys::Seam::frozenMicrosFor(0));
        // The host's view: the steps' automatic taps come in through its touch entry.
        eng::Director::getInstance()->setOpenGLView(eng::GLView::create("match3"));
        visit = std::make_unique<FirstVisit>(options.level);
    }
    if (pictures) {
        game.setDrawing(true);
        GameBoardView::loadSheets();
    }
    const bool screen = inScreen;
    // Runs on the game's frames and refers to the locals above, which live as long as playGame()
    // needs them. It advances the first visit and takes the pictures.
    game.setFrameObserver([&game, &pictures, &error, &visit, &options, screen](int frame) {
        if (visit) {
            // The lines are taken even in quiet runs, because takeLines() is what moves the guide
            // and the tutorial forward; skipping it would leave playOpening() waiting until its
            // frame limit.
            for (const std::string& line : visit->takeLines())
                if (!options.quiet) std::printf("%s\n", line.c_str());
        }
        // The first failed picture fills error, which stops all later ones. The reason is printed
        // once, and the game itself plays on with its status unchanged.
        if (!pictures || !error.empty()) return;
        const bool written = screen ? pictures->screen(eng::Director::getInstance()->getRunningScene(), frame, error)
                                    : pictures->frame(game.view(), frame, error);
        if (!written) std::fprintf(stderr, "%s\n", error.c_str());
    });
    const int status = playGame(game, level, options, visit.get());
    if (pictures) std::fprintf(stderr, "pictures=%d %s\n", pictures->written(), options.pngFolder.c_str());
    return status;
}

// Both helpers get their turn after the frame before any line is collected, so the guide's lines
// come ahead of the tutorial's within a frame.
std::vector<std::string> PlayCommand::FirstVisit::takeLines() {
    guide.afterFrame();
    tutorial.afterFrame();
    std::vector<std::string> lines = guide.takeLines();
    for (std::string& line : tutorial.takeLines()) lines.push_back(std::move(line));
    return lines;
}

// Waits in stages, each with its own frame limit: until something opens or the board rests, until
// a shown guide is closed, until a tutorial starts or the board rests, and until a started
// tutorial ends. It only watches; the frame observer set in play() does the answering. A level
// with neither guide nor tutorial passes as soon as it settles.
int PlayCommand::playOpening(HeadlessPlay& game, FirstVisit& visit, int level) {
    const HeadlessGuide& guide = visit.guide;
    const HeadlessTutorial& tutorial = visit.tutorial;
    const auto reached = [&] { return guide.shown() || tutorial.started() || game.isSettled(); };
    if (!game.runFramesUntil(reached, HeadlessPlay::SETTLE_FRAMES)) return stuckAt(game, level, "the opening");
    if (guide.shown() && !game.runFramesUntil([&guide] { return guide.closed(); }, HeadlessGuide::CLOSE_FRAMES)) {
        std::printf("level %d: guide %d is not closed within %d frames\n", level, level, HeadlessGuide::CLOSE_FRAMES);
        return STUCK;
    }
    // Asked anew after the guide, since a tutorial may start only once the guide is out of the
    // way.
    const auto taught = [&] { return tutorial.started() || game.isSettled(); };
    if (!game.runFramesUntil(taught, HeadlessPlay::SETTLE_FRAMES)) return stuckAt(game, level, "the opening");
    if (!tutorial.started() ||
        game.runFramesUntil([&tutorial] { return tutorial.ended(); }, HeadlessTutorial::END_FRAMES))
        return ENDED;
    std::printf("level %d: %s does not end within %d frames\n", level, tutorial.where().c_str(),
                HeadlessTutorial::END_FRAMES);
    return STUCK;
}

// Compares the moves left with the number read before the opening. With 20 before and 19 now the
// taught swap spent a move and is reported; with 20 still left it did not and is passed over.
void PlayCommand::printTaughtMove(HeadlessPlay& game, const FirstVisit& visit, int movesBefore,
                                  const Options& options) {
    HeadlessPlay::Swap swap;
    if (!visit.tutorial.taughtSwap(swap) || !game.logic() || game.logic()->movesLeft >= movesBefore) return;
    // Counted ahead of the quiet check, so that quiet and printed runs count the same moves.
    game.countMove();
    if (options.quiet) return;
    std::printf("%s\n", game.moveLine(swap).c_str());
    printBoard(game, options);
}

// Runs the level in a fixed order and returns at the first status other than ENDED. The moves left
// are read right after the start, before a tutorial can spend one.
int PlayCommand::playGame(HeadlessPlay& game, Level* level, const Options& options, FirstVisit* visit) {
    if (!game.start(level, static_cast<unsigned>(options.seed))) {
        std::printf("cannot set up level %d\n", level->totalLevel);
        return REFUSED;
    }
    if (options.capture > 0) captureEvery(options.capture);
    const int movesBefore = game.logic()->movesLeft;
    if (visit) {
        const int status = playOpening(game, *visit, level->totalLevel);
        if (status != ENDED) return status;
    }
    if (!game.settle()) return stuck(game, level->totalLevel);
    if (visit) printTaughtMove(game, *visit, movesBefore, options);
    // A tutorial's move may already have ended the level, in which case no pre-level boosters are
    // placed.
    int status = options.prev.empty() || !game.playing() ? ENDED : placePrev(game, options);
    size_t step = 0;
    int boosters = 0;
    HeadlessPlay::Swap swap;
    while (status == ENDED) {
        status = playBoosters(game, options, step, boosters);
        // This break serves both a normal stop and a failure; the status after the loop tells them
        // apart.
        if (status != ENDED || !nextMove(game, options, step, swap, status)) break;
        if (!game.settle()) return stuck(game, level->totalLevel);
        if (options.quiet) continue;
        std::printf("%s\n", game.moveLine(swap).c_str());
        printBoard(game, options);
    }
    if (status != ENDED) return status;
    // A level that ended plays its bonus out before the result is known.
    if (!game.playing() && !game.finish()) return stuck(game, level->totalLevel);
    if (options.form || options.tutorial) {
        // Only a level that is over is expected to open its closing form. A run that stops early,
        // by --moves or at the end of its list, skips both waits and prints the result as it
        // stands.
        if (!game.playing() && !game.awaitLevelEndForm()) return noLevelEndForm(game, level->totalLevel);
        if (!options.quiet) std::printf("%s\n", formsLine(game).c_str());
    }
    std::printf("%s\n", game.resultLine().c_str());
    return ENDED;
}

// Joins the names with commas and no spaces; with no form opened, the line is just the prefix.
std::string PlayCommand::formsLine(const HeadlessPlay& game) {
    std::string line = "forms: ";
    const char* comma = "";
    for (const std::string& name : game.formsOpened()) {
        line += comma + name;
        comma = ",";
    }
    return line;
}

// Lists the forms opened so far and those open now, so the output shows what the run was waiting
// behind.
int PlayCommand::noLevelEndForm(const HeadlessPlay& game, int level) {
    const std::string open = HeadlessPlay::openForms();
    std::printf("level %d: no form ends the level within %d frames; %s; open now: %s\n", level,
                HeadlessPlay::FORM_FRAMES, formsLine(game).c_str(), open.empty() ? "none" : open.c_str());
    return STUCK;
}
