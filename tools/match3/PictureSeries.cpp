#include "PictureSeries.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "board/GameBoardLogic.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "view/GameBoardView.h"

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
    if (!write(view, _folder + name, error)) return false;
    ++_written;
    return true;
}

bool PictureSeries::write(GameBoardView* view, const std::string& path, std::string& error) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    eng::Node* content = view ? view->getContainer() : nullptr;
    if (!logic || !content) {
        error = "no board to draw";
        return false;
    }
    const int width = static_cast<int>(GameBoardView::CELL) * logic->book.size.width + 2 * static_cast<int>(GameBoardView::BORDER);
    const int height = static_cast<int>(GameBoardView::CELL) * logic->book.size.height + 2 * static_cast<int>(GameBoardView::BORDER);
    // The content is drawn where it stands in the board, unzoomed and unscrolled.
    const eng::Vec2 position = content->getPosition();
    const float scaleX = content->getScaleX(), scaleY = content->getScaleY();
    content->setPosition(eng::Vec2());
    content->setScale(1.0f);
    std::unique_ptr<eng::FrameBuffer> frame =
        eng::Director::getInstance()->getRenderer()->drawPicture(content, width, height);
    content->setPosition(position);
    content->setScale(scaleX, scaleY);
    const std::vector<uint8_t> pixels = frame->bytesTopDown();
    eng::Image image;
    if (!image.initWithRawData(pixels.data(), pixels.size(), width, height, true) || !image.saveToFile(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
