#pragma once

namespace zub {

// The animation identifier of a record's animation column: the first two numbers of a two-number
// cell, -1 and -1 for a cell of any other length. Holds the fields of the framework's animation
// identifier until the animation players land.
struct RDAnimation {
    int first = -1;
    int second = -1;
    int third = 0;
    bool loop = true;
    int playState = 0;
    int playType = 0;
};

}  // namespace zub
