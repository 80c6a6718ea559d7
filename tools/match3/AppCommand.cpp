/*
 * Turns the words after `match3 app` into an Options value, then prepares the process and hands
 * over to AppRun. Parsing finishes before any of this takes effect, so a refused word ends in the
 * usage text and nothing has been started. After that the order matters: the picture folder is
 * checked, the Java script applied, the clocks pinned and the start level set, all before the app
 * runs. The inputs leave here sorted by frame, which AppRun relies on when it walks through them
 * once.
 */
#include "AppCommand.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "AppRun.h"
#include "Arguments.h"
#include "PictureSeries.h"
#include "app/GameApplication.h"
#include "app/StartupConfig.h"
#include "java/QuarvScript.h"
#include "os/Seam.h"
#include "player/DayNumber.h"
#include "screens/UIFormGame.h"
#include "view/GameBoardView.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: match3 app [--frames N] [--screen WxH] [--level N] [--file PATH] [--seed S] [--date Y-M-D]\n"
                 "                  [--touch X,Y@F | --touch FORM/ELEMENT@F ...] [--key back@F ...]\n"
                 "                  [--switch map|level@F ...] [--java FILE] [--png-every K DIR]\n"
                 "  runs the app without a window for N frames (600), with the writable folder's profile\n"
                 "  --screen: the host view's frame in pixels (without it the library makes its own view)\n"
                 "  --date: the clock frozen at noon UTC of that day, one frame at a time\n"
                 "  --touch: a tap at frame F at design coordinates, or on the element of the topmost open form\n"
                 "  --switch: a switch behind the leaves at frame F\n"
                 "  --java: the Java side plays the script FILE (login state, \"me\", configuration, remote values)\n"
                 "  K DIR: a picture of the visible area every K frames as DIR/frame-NNNNNN.png\n");
    return AppCommand::USAGE;
}

// Plain ASCII ranges, so the answer does not depend on the locale. An empty name is refused, and
// so is a second slash left in an element name.
bool plainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

// Splits at the last '@', so "back@30" gives "back" and 30, while "@30" is refused for having
// nothing before the sign. Frame 0 is accepted. On a bad frame number `what` has already been
// written, so callers must not use it after false.
bool AppCommand::parseAt(const std::string& word, std::string& what, int& frame) {
    const size_t at = word.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    what = word.substr(0, at);
    return Arguments::parseNumber(word.substr(at + 1), frame);
}

// The slash decides the kind: "Shop/close@12" is an element, "100,200@12" a point. Everything is
// gathered in `read` and copied at the end, so `input` keeps its old content when the word is
// refused.
bool AppCommand::parseTouch(const std::string& word, Input& input) {
    std::string what;
    Input read;
    if (!parseAt(word, what, read.frame)) return false;
    const size_t slash = what.find('/');
    if (slash != std::string::npos) {
        read.kind = Input::Kind::Element;
        read.form = what.substr(0, slash);
        read.element = what.substr(slash + 1);
        if (!plainName(read.form) || !plainName(read.element)) return false;
    } else {
        const size_t comma = what.find(',');
        read.kind = Input::Kind::Point;
        // Coordinates go through parseNumber with its default minimum of 0, so negative or
        // fractional values are refused.
        if (comma == std::string::npos || !Arguments::parseNumber(what.substr(0, comma), read.x) ||
            !Arguments::parseNumber(what.substr(comma + 1), read.y))
            return false;
    }
    input = read;
    return true;
}

bool AppCommand::parseDate(const std::string& word, int64_t& seconds) {
    const size_t first = word.find('-'), second = word.find('-', first == std::string::npos ? 0 : first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    int year = 0, month = 0, day = 0;
    // The month has to be known to lie in 1 to 12 before it indexes DAYS below. The day is checked
    // here only against 1; its upper end depends on the month and the leap year.
    if (!Arguments::parseNumber(word.substr(0, first), year, 1970) ||
        !Arguments::parseNumber(word.substr(first + 1, second - first - 1), month, 1) ||
        !Arguments::parseNumber(word.substr(second + 1), day, 1) || year > 9999 || month > 12)
        return false;
    static const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > DAYS[month - 1] + (month == 2 && isLeap(year) ? 1 : 0)) return false;
    // Counted from 1970-01-01 as day 0: 1970-01-02 is 1 * 86400 + 43200 = 129600. The earliest
    // accepted day gives 43200, so a parsed date can never be mistaken for the -1 that means no
    // date.
    const int64_t days = DayNumber::of(year, month, day) - DayNumber::of(1970, 1, 1);
    seconds = days * 86400 + 12 * 3600;
    return true;
}

bool AppCommand::parseScreen(const std::string& word, eng::Size& screen) {
    const size_t x = word.find('x');
    int width = 0, height = 0;
    if (x == std::string::npos || !Arguments::parseNumber(word.substr(0, x), width, 1) ||
        !Arguments::parseNumber(word.substr(x + 1), height, 1))
        return false;
    screen = eng::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool AppCommand::parseInputs(Arguments& arguments, const std::string& option, Options& options) {
    // Counted before the loop because takeOption removes one occurrence per call and returns an
    // empty string both for an absent option and for an empty value, so its result could not end
    // the loop.
    const long given = std::count(arguments.positional().begin(), arguments.positional().end(), option);
    for (long i = 0; i < given; ++i) {
        const std::string word = arguments.takeOption(option);
        Input input;
        std::string what;
        if (option == "--touch") {
            if (!parseTouch(word, input)) return false;
        } else if (!parseAt(word, what, input.frame)) {
            return false;
        } else if (option == "--key") {
            if (what != "back") return false;
            input.kind = Input::Kind::Back;
        } else {
            if (what != "map" && what != "level") return false;
            input.kind = Input::Kind::Switch;
            input.state = what == "map" ? 3 : 4;
        }
        options.inputs.push_back(input);
    }
    return true;
}

// The repeatable options are drained first, then each single option is taken once. Whatever is
// left over makes the command fail, which is how unknown words and a second `--frames` are caught.
bool AppCommand::parse(Arguments& arguments, Options& options) {
    if (!parseInputs(arguments, "--touch", options) || !parseInputs(arguments, "--key", options) ||
        !parseInputs(arguments, "--switch", options))
        return false;
    const std::string frames = arguments.takeOption("--frames");
    const std::string screen = arguments.takeOption("--screen");
    const std::string level = arguments.takeOption("--level");
    options.file = arguments.takeOption("--file");
    options.javaScript = arguments.takeOption("--java");
    const std::string seed = arguments.takeOption("--seed");
    const std::string date = arguments.takeOption("--date");
    const std::vector<std::string> png = arguments.takeOption("--png-every", 2);
    // This has to come before the values are read: below, an empty string simply means that the
    // option was not given and its default stays. It also guarantees that a non-empty `png` has
    // both of its values.
    if (arguments.hasMissingValue() || !arguments.positional().empty()) return false;
    if (!frames.empty() && !Arguments::parseNumber(frames, options.frames, 1)) return false;
    if (!screen.empty() && !parseScreen(screen, options.screen)) return false;
    if (!level.empty() && !Arguments::parseNumber(level, options.level, 1)) return false;
    if (!seed.empty() && !Arguments::parseNumber(seed, options.seed, 1)) return false;
    if (!date.empty() && !parseDate(date, options.dateSeconds)) return false;
    if (!png.empty()) {
        if (!Arguments::parseNumber(png[0], options.pngEvery, 1)) return false;
        options.pngFolder = png[1];
    }
    // In frame order; inputs of one frame in the order given.
    std::stable_sort(options.inputs.begin(), options.inputs.end(),
                     [](const Input& a, const Input& b) { return a.frame < b.frame; });
    return true;
}

// Seed 0 and date -1 mean not given and leave the random sources and the clock alone. The frozen
// clock is set in microseconds, hence the factor; AppRun then moves it on after each frame.
void AppCommand::pinClocks(const Options& options) {
    if (options.seed > 0) {
        sys::Seam::seedAll(static_cast<unsigned>(options.seed));
        GameBoardView::seedLooks(static_cast<unsigned>(options.seed));
    }
    if (options.dateSeconds >= 0) {
        sys::Seam::fixTimeZone(0);
        sys::Seam::freezeClock(options.dateSeconds * 1000000);
    }
}

int AppCommand::run(Arguments& arguments) {
    Options options;
    if (!parse(arguments, options)) return usage();
    std::unique_ptr<PictureSeries> pictures;
    if (options.pngEvery > 0) {
        pictures = std::make_unique<PictureSeries>(options.pngEvery, options.pngFolder);
        std::string error;
        // Checked before the app starts, so an unusable folder ends the command with its own exit
        // code instead of failing in the middle of a run.
        if (!pictures->ready(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return NO_FOLDER;
        }
        zub::UIFormGame::setDrawing(true);
        GameBoardView::loadSheets();
    }
    if (!options.javaScript.empty()) {
        jvm::QuarvScript script;
        std::string reason;
        // A script that does not load also returns USAGE, but prints its own reason instead of the
        // usage text.
        if (!script.load(options.javaScript, reason)) {
            std::fprintf(stderr, "match3 app: %s: %s\n", options.javaScript.c_str(), reason.c_str());
            return USAGE;
        }
        script.apply();
    }
    pinClocks(options);
    // With a file alone the level goes in as -1. The configuration is left untouched when neither
    // was given.
    if (options.level > 0 || !options.file.empty())
        qz::SingletonT<StartupConfig>::getInstance()->setCommandLine(options.level > 0 ? options.level : -1, options.file);
    // AppRun keeps a reference to `options` and a bare pointer to `pictures`, so both must be
    // declared before it and outlive it.
    AppRun watch(options, pictures.get());
    const int status = watch.run();
    if (pictures) std::fprintf(stderr, "pictures=%d %s\n", pictures->written(), options.pngFolder.c_str());
    return status;
}
