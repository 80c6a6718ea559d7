#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Size.h"

class Arguments;

// `match3 app [--frames N] [--screen WxH] [--level N] [--file PATH] [--seed S] [--date Y-M-D]
// [--touch X,Y@F | --touch FORM/ELEMENT@F ...] [--key back@F ...] [--switch map|level@F ...]
// [--java FILE] [--png-every K DIR]`: runs the app without a window for N frames and prints what it
// does, frame by frame: the screen, the loading steps, the scenes, the switches, the pop-ups, the
// input and the shell's calls to the Java side, which the script FILE plays (docs/java-stand-in.md).
class AppCommand {
public:
    static constexpr int ENDED = 0;
    static constexpr int USAGE = 1;
    static constexpr int LAUNCH_STOPPED = 2;
    static constexpr int NO_FOLDER = 3;
    static constexpr int DEFAULT_FRAMES = 600;

    // One input at its frame: a tap at design coordinates or on a form's element, the back key,
    // or a switch behind the leaves.
    struct Input {
        enum class Kind { Point, Element, Back, Switch };
        Kind kind = Kind::Point;
        int frame = 0;
        int x = 0, y = 0;
        std::string form, element;
        int state = 0;
    };

    struct Options {
        int frames = DEFAULT_FRAMES;
        eng::Size screen;  // zero: the library makes its own view
        int level = -1;
        std::string file;
        int seed = 0;
        int64_t dateSeconds = -1;  // noon UTC of the day; -1: the clock runs
        std::vector<Input> inputs;
        std::string javaScript;
        int pngEvery = 0;
        std::string pngFolder;
    };

    static int run(Arguments& arguments);
    static bool parse(Arguments& arguments, Options& options);
    // "X,Y@F" or "FORM/ELEMENT@F".
    static bool parseTouch(const std::string& word, Input& input);
    // "Y-M-D", a real calendar day from 1970 on: its noon, UTC, in Unix seconds.
    static bool parseDate(const std::string& word, int64_t& seconds);
    // "WxH", both at least 1.
    static bool parseScreen(const std::string& word, eng::Size& screen);

private:
    static bool parseInputs(Arguments& arguments, const std::string& option, Options& options);
    static bool parseAt(const std::string& word, std::string& what, int& frame);
    static void pinClocks(const Options& options);
};
