#pragma once

class GameBoardView;

namespace m3bench {

// A new view hides its cells for the opening; board pictures show them as they stand after it,
// as `match3 levels N --setup --png` does.
void showCells(GameBoardView* view);

}  // namespace m3bench
