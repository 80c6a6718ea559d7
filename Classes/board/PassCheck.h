#pragma once

#include <cstdint>
#include <string>

#include "board/IntCoord.h"

// The checking mode of the tracked passes: while it is on, every pass that
// visits a set of changed cells also walks the whole board beside it and
// compares, cell by cell, what the two would do. The first difference is kept
// (frame, pass, cell, both answers) and later ones are not looked for. Off
// by default; a process reset turns it off.
class PassCheck {
public:
    static void setOn(bool on);
    static bool on() { return _on; }

    // Whether a difference was seen since the last clear.
    static bool failed() { return !_first.empty(); }
    // "frame F, pass P, cell R,C: tracked A, scan B"; empty when none.
    static const std::string& firstDifference() { return _first; }
    static void clear();

    // Compares one cell's two answers; false, with the first difference kept, when they differ.
    static bool same(uint64_t frame, const char* pass, const IntCoord& cell, bool tracked, bool scanned);
    // A difference that is not one cell's answer (a count, a list's length).
    static void differ(uint64_t frame, const char* pass, const IntCoord& cell, const std::string& detail);

private:
    static bool _on;
    static std::string _first;
};
