#pragma once

#include <memory>
#include <string>

class GameBoardLogic;
class GameBoardView;
namespace eng {
class FrameBuffer;
class Node;
}  // namespace eng

// Pictures of a board as its drawn board view shows it: the view's content at scale 1,
// unzoomed and unscrolled, 70-pixel cells inside a 6-pixel border, row 0 at the top, cells off
// the board on the background.
class BoardPicture {
public:
    static int widthOf(const GameBoardLogic& logic);
    static int heightOf(const GameBoardLogic& logic);

    // Null, with the reason in error, when the view has no board.
    static std::unique_ptr<eng::FrameBuffer> draw(GameBoardView* view, std::string& error);
    // Draws and writes a PNG; false, with the reason in error, when either fails.
    static bool write(GameBoardView* view, const std::string& path, std::string& error);
    // Everything under root (a whole screen) in a picture of that size, over the background.
    static bool writeScreen(eng::Node* root, int width, int height, const std::string& path, std::string& error);
    // The board of a logic that has no view yet, drawn by a view made for the picture (cells
    // shown, no opening) and gone afterwards.
    static bool write(GameBoardLogic& logic, const std::string& path, std::string& error);
};
