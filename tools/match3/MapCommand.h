#pragma once

#include <string>

#include "Arguments.h"

// `match3 map [--top N] [--unlock [--stars S]] [--jump L] [--png FILE]`: the world map on a fresh
// scene for a fresh profile in memory whose top level is N; with --unlock, N - 1 was just passed
// with S stars and the unlock show plays. The walk (MapWalk) prints what the map did.
class MapCommand {
public:
    static constexpr int WALKED = 0;
    static constexpr int NOT_WALKED = 1;
    static constexpr int USAGE = 2;
    static constexpr int PICTURE_NOT_WRITTEN = 3;
    static constexpr int TOP_LIMIT = 10001;

    struct Options {
        int top = 1;
        bool unlock = false;
        int stars = 3;
        bool jump = false;
        int jumpLevel = 0;
        std::string picture;
    };

    static int run(Arguments& arguments);
    // False for words the command does not take.
    static bool parse(Arguments& arguments, Options& options);
};
