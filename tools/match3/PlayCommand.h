#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "board/IntCoord.h"

class Arguments;
class Level;

// `match3 play N [--seed S] [--moves K] [--board] [--quiet] [--swap r,c-r2,c2 ...]`:
// plays level N without a screen, by auto-play or through the given swaps.
class PlayCommand {
public:
    static constexpr int ENDED = 0;
    static constexpr int REFUSED = 1;
    static constexpr int STUCK = 2;

    using Swap = HeadlessPlay::Swap;

    static int run(Arguments& arguments);
    static bool parseSwap(const std::string& word, Swap& swap);

private:
    struct Options {
        int level = 0;
        int seed = 0;
        int moves = -1;
        bool board = false;
        bool quiet = false;
        bool scripted = false;
        std::vector<Swap> swaps;
    };

    static bool parse(Arguments& arguments, Options& options);
    static int play(Level* level, const Options& options);
    static bool nextMove(HeadlessPlay& game, const Options& options, HeadlessPlay::Swap& swap, int& status);
    static int stuck(const HeadlessPlay& game, int level);
    static std::string moveLine(const HeadlessPlay& game, const HeadlessPlay::Swap& swap);
    static std::string resultLine(const HeadlessPlay& game);
};
