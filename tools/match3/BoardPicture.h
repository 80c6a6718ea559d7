#pragma once

#include <memory>
#include <string>

#include "board/GameItemData.h"
#include "board/Page.h"

namespace eng {
class FrameBuffer;
class Node;
}  // namespace eng

// The picture of a board with the placeholder art: 70-pixel cells inside a 6-pixel border, row 0
// at the top; cells off the board show the background; a cell's items stack in the view's layer
// order, grades and counters as small text, walls and fences on their edges. Stands in until the
// board view draws itself.
class BoardPicture {
public:
    static constexpr int CELL = 70;
    static constexpr int BORDER = 6;
    static constexpr const char* SHEET = "plist/placeholder.plist";

    static int widthOf(const Page<GameItemData*>& board) { return CELL * board.size.width + 2 * BORDER; }
    static int heightOf(const Page<GameItemData*>& board) { return CELL * board.size.height + 2 * BORDER; }

    // Null, with the reason in error, when the placeholder sheet does not load.
    static std::unique_ptr<eng::FrameBuffer> draw(const Page<GameItemData*>& board, std::string& error);
    // Draws and writes a PNG; false, with the reason in error, when either fails.
    static bool write(const Page<GameItemData*>& board, const std::string& path, std::string& error);

private:
    static eng::Node* build(const Page<GameItemData*>& board);
    static void addCell(eng::Node* root, const GameItemData& cell, float x, float y);
};
