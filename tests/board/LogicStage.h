#pragma once

#include <string>

#include "tests/support/BoardStage.h"
#include "tests/support/RecordingForm.h"

// A running scene with a recording in-level form, and a level logic with its
// board view built either from a level element or from board notation.
class LogicStage : public m3test::BoardStage {
public:
    LogicStage() : BoardStage(onStage(true)) {}

    // From a level element; false when the logic refuses the level.
    bool build(const std::string& element) { return loadLevel(element); }
};
