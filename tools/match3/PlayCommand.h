#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "BoosterWords.h"
#include "app/HeadlessGuide.h"
#include "app/HeadlessPlay.h"
#include "app/HeadlessTutorial.h"
#include "board/IntCoord.h"

class Arguments;
class Level;

// `match3 play N [--seed S] [--moves K] [--board] [--quiet] [--form] [--tutorial] [--prev ID:C ...] [--swap WORD ...]`:
// plays level N without a screen, by auto-play or through the given swaps and
// boosters (`--booster WORD` may start the list in place of `--swap`). With --form
// the level plays in its screen from the goal intro to the first form that ends it;
// with --tutorial it does so for a player who reaches N for the first time, and the
// tutorials of its opening are played through as such a player would.
class PlayCommand {
public:
    static constexpr int ENDED = 0;
    static constexpr int REFUSED = 1;
    static constexpr int STUCK = 2;
    // The bundled editor tables, whose play settings give the falling speeds.
    static constexpr const char* GAMEDATA_FILE = "gamedata.bin";
    static constexpr const char* TEACH_FILE = "teachData.bin";

    // A folder the run needs (the pictures', or the temporary one of --form) is missing or takes
    // no files; nothing was played.
    static constexpr int NO_FOLDER = 3;

    using Swap = HeadlessPlay::Swap;

    static int run(Arguments& arguments);
    static bool parseSwap(const std::string& word, Swap& swap);

private:
    // One word of the given list: a swap, or a booster.
    struct Step {
        bool booster = false;
        Swap swap;
        BoosterWords::Booster use;
    };

    struct Options {
        int level = 0;
        int seed = 0;
        int moves = -1;
        bool board = false;
        bool quiet = false;
        bool scripted = false;
        // Frames between pictures of the screen; 0 draws none.
        int capture = 0;
        // A picture of the board every so many frames into the folder (0: none).
        int pngEvery = 0;
        std::string pngFolder;
        std::vector<Step> steps;
        // Pre-level boosters by id.
        std::map<int, int> prev;
        // Played inside the level screen ("battleui").
        bool form = false;
        // In the level screen, reached for the first time: its tutorials run.
        bool tutorial = false;
    };

    // What a first-time player answers in the opening: the level's guide, then its tutorials.
    struct FirstVisit {
        explicit FirstVisit(int level) : guide(level) {}
        // Their lines, the guide's first, as they come.
        std::vector<std::string> takeLines();
        HeadlessGuide guide;
        HeadlessTutorial tutorial;
    };

    static bool parse(Arguments& arguments, Options& options);
    static bool parseSteps(Arguments& arguments, const std::string& firstSwap, const std::string& firstBooster,
                           Options& options);
    static bool parsePrev(Arguments& arguments, Options& options);
    static int play(Level* level, const Options& options);
    // The profile of a returning player whose guides of level N are done, in memory only.
    static void returningPlayer(int level);
    // The profile of a player who reaches level N for the first time: N is the top level, and
    // neither its guide nor the skin tutorial has been shown.
    static void firstTimeAt(int level);
    // The tutorials and their step types, as start-up loads them.
    static void loadTutorials();
    // The play itself, on a game set up for pictures or not.
    static int playGame(HeadlessPlay& game, Level* level, const Options& options, FirstVisit* visit);
    // The opening up to its guide and its tutorial and through them; ENDED, or STUCK when one
    // never comes to an end.
    static int playOpening(HeadlessPlay& game, FirstVisit& visit, int level);
    // The move a tutorial's swap made, once the board is still, as every move is printed; none
    // when its swap spent no move.
    static void printTaughtMove(HeadlessPlay& game, const FirstVisit& visit, int movesBefore, const Options& options);
    static bool nextMove(HeadlessPlay& game, const Options& options, size_t& step, HeadlessPlay::Swap& swap,
                         int& status);
    // The boosters due before the next swap; ENDED, or STUCK when one does not settle.
    static int playBoosters(HeadlessPlay& game, const Options& options, size_t& step, int& used);
    static int placePrev(HeadlessPlay& game, const Options& options);
    static int stuck(const HeadlessPlay& game, int level);
    static int stuckAt(const HeadlessPlay& game, int level, const std::string& what);
    static std::string refusalText(const HeadlessPlay::BoosterUse& played);
    // "forms: " and the pop-ups the level screen opened, "map" for a switch to the world map.
    static std::string formsLine(const HeadlessPlay& game);
    static int noLevelEndForm(const HeadlessPlay& game, int level);
    static void printBoard(const HeadlessPlay& game, const Options& options);
};
