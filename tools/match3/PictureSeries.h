#pragma once

#include <string>

class GameBoardView;
namespace eng {
class Node;
}

// Pictures of a board in play: every so many frames the board's content at scale 1,
// sprites in flight included, written as DIR/frame-NNNNNN.png (the frame number).
class PictureSeries {
public:
    PictureSeries(int every, std::string folder) : _every(every), _folder(std::move(folder)) {}

    // Whether the folder exists and takes files; a message naming it otherwise.
    bool ready(std::string& error) const;
    // Called after each frame; false, with the reason in error, when a picture cannot be written.
    bool frame(GameBoardView* view, int number, std::string& error);
    // The same for the whole screen (root at the design size): board, HUD and flights.
    bool screen(eng::Node* root, int number, std::string& error);
    int written() const { return _written; }

private:
    std::string nameOf(int number) const;

    int _every;
    std::string _folder;
    int _written = 0;
};
