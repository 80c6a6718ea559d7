#include "PictureSeries.h"

#include <unistd.h>

#include <cstdio>

#include "BoardPicture.h"
#include "engine/files/FileUtils.h"

bool PictureSeries::ready(std::string& error) const {
    if (!eng::FileUtils::getInstance()->isDirectoryExist(_folder) || access(_folder.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write pictures into " + _folder;
        return false;
    }
    return true;
}

bool PictureSeries::frame(GameBoardView* view, int number, std::string& error) {
    if (number % _every != 0) return true;
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%06d.png", number);
    if (!BoardPicture::write(view, _folder + name, error)) return false;
    ++_written;
    return true;
}
