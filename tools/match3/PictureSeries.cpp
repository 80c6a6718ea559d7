/*
 * Writes numbered pictures of a board or of a whole screen on every _every-th frame and counts
 * those that succeeded.
 */
#include "PictureSeries.h"

#include <unistd.h>

#include <cstdio>

#include "BoardPicture.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"

bool PictureSeries::ready(std::string& error) const {
    // Creating a file in a folder takes both write and search permission on that folder.
    if (!eng::FileUtils::getInstance()->isDirectoryExist(_folder) || access(_folder.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write pictures into " + _folder;
        return false;
    }
    return true;
}

std::string PictureSeries::nameOf(int number) const {
    char name[32];
    // Zero padding makes names sort in frame order: 42 becomes /frame-000042.png. Numbers above
    // 999999 only widen the name, and the buffer holds any int.
    std::snprintf(name, sizeof name, "/frame-%06d.png", number);
    return _folder + name;
}

bool PictureSeries::frame(GameBoardView* view, int number, std::string& error) {
    // _every must not be 0 here. A skipped frame returns true, so false means a failed write and
    // nothing else.
    if (number % _every != 0) return true;
    if (!BoardPicture::write(view, nameOf(number), error)) return false;
    ++_written;
    return true;
}

bool PictureSeries::screen(eng::Node* root, int number, std::string& error) {
    if (number % _every != 0) return true;
    // The visible area at design scale: the design size on a screen of the design's shape.
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (!BoardPicture::writeScreen(root, static_cast<int>(visible.width), static_cast<int>(visible.height),
                                   nameOf(number), error))
        return false;
    ++_written;
    return true;
}
