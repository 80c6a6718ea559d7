/*
 * Draws a board or a whole screen into a frame buffer and saves it as PNG. The write for a bare
 * logic builds a temporary view and passes it to the write for a view, which draws and then saves;
 * writeScreen goes to the renderer directly. Failures come back as false or null with a text in
 * `error`.
 */
#include "BoardPicture.h"

#include "board/GameBoardLogic.h"
#include "board/TileZOrder.h"
#include "engine/images/Image.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

const eng::Color4B BACKGROUND(40, 44, 52, 255);

// A new view hides its cells for the opening; the picture shows them as they stand after it.
void showCells(GameBoardView* view, const GameBoardLogic& logic) {
    // Empty places in the book, cells without an item view and layers without a sprite are
    // skipped.
    for (const GameItemData* cell : logic.book.items) {
        ItemView* item = cell ? view->getItemView(cell->coord) : nullptr;
        if (!item) continue;
        for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer)
            if (eng::Node* node = item->getItemSprite(layer)) node->setOpacity(255);
    }
}

}  // namespace

int BoardPicture::widthOf(const GameBoardLogic& logic) {
    // With 70-pixel cells and a 6-pixel border, 9 columns give 9 * 70 + 2 * 6 = 642 pixels.
    return static_cast<int>(GameBoardView::CELL) * logic.book.size.width + 2 * static_cast<int>(GameBoardView::BORDER);
}

int BoardPicture::heightOf(const GameBoardLogic& logic) {
    return static_cast<int>(GameBoardView::CELL) * logic.book.size.height +
           2 * static_cast<int>(GameBoardView::BORDER);
}

std::unique_ptr<eng::FrameBuffer> BoardPicture::draw(GameBoardView* view, std::string& error) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    eng::Node* content = view ? view->getContainer() : nullptr;
    if (!logic || !content) {
        error = "no board to draw";
        return nullptr;
    }
    // The container belongs to a view that may be in use, so its position and scale are saved here
    // and put back right after drawing. Without that, taking a picture would lose the view's zoom
    // and scroll.
    const eng::Vec2 position = content->getPosition();
    const float scaleX = content->getScaleX(), scaleY = content->getScaleY();
    content->setPosition(eng::Vec2());
    content->setScale(1.0f);
    std::unique_ptr<eng::FrameBuffer> frame =
        eng::Director::getInstance()->getRenderer()->drawPicture(content, widthOf(*logic), heightOf(*logic), BACKGROUND);
    content->setPosition(position);
    content->setScale(scaleX, scaleY);
    return frame;
}

namespace {

bool save(const eng::FrameBuffer& frame, const std::string& path, std::string& error) {
    // Straight from the frame's rows, bottom row first: no copy of the picture.
    if (!eng::Image::savePNG(path, frame.bytes().data(), frame.getWidth(), frame.getHeight(), true, true)) {
        error = "cannot write the picture " + path;
        return false;
    }
    return true;
}

}  // namespace

bool BoardPicture::writeScreen(eng::Node* root, int width, int height, const std::string& path, std::string& error) {
    if (!root) {
        error = "no screen to draw";
        return false;
    }
    // Unlike draw(), this leaves the root's position and scale as they are.
    std::unique_ptr<eng::FrameBuffer> frame =
        eng::Director::getInstance()->getRenderer()->drawPicture(root, width, height, BACKGROUND);
    return save(*frame, path, error);
}

bool BoardPicture::write(GameBoardView* view, const std::string& path, std::string& error) {
    std::unique_ptr<eng::FrameBuffer> frame = draw(view, error);
    if (!frame) return false;
    return save(*frame, path, error);
}

bool BoardPicture::write(GameBoardLogic& logic, const std::string& path, std::string& error) {
    // The art has to be loaded before the view is made, since the view is built from it.
    if (!GameBoardView::loadSheets()) {
        error = "the board art does not load";
        return false;
    }
    GameBoardView* view = GameBoardView::create(&logic, nullptr, true);
    if (!view) {
        error = "no board to draw";
        return false;
    }
    // The view is attached to no parent, so this reference holds it until the picture is written;
    // the release below gives it up on success and failure alike.
    view->retain();
    showCells(view, logic);
    const bool written = write(view, path, error);
    view->release();
    return written;
}
