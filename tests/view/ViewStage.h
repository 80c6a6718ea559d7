#pragma once

#include <string>

#include "tests/support/BoardStage.h"
#include "tests/support/RecordingForm.h"
#include "view/GameBoardView.h"

// A board view on stage over a logic read from board notation, with no turn
// machine: nothing consumes the records but the test. The view's per-frame
// update runs as after the opening.
class ViewStage : public m3test::BoardStage {
public:
    explicit ViewStage(const std::string& notation, bool withForm = false, int pageRows = 0)
        : BoardStage(notation, staged(withForm, pageRows)) {}

private:
    // The in-level form holds the board at this depth.
    static constexpr int BOARD_Z = 67;

    static Options staged(bool withForm, int pageRows) {
        Options options = onStage(withForm);
        options.viewDepth = BOARD_Z;
        options.viewUpdates = true;
        options.pageRows = pageRows;
        return options;
    }
};
