/*
 * Draws the running scene into a new frame through the renderer and passes the pixels on as an
 * image, a texture or a saved file. The other two captures build on captureImage, so a missing
 * scene or a failed image reaches them as null.
 */
#include "engine/render/ScreenCapture.h"

#include <cmath>

#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace eng {

Image* ScreenCapture::captureImage() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (scene == nullptr) return nullptr;
    const Size size = director->getWinSize();
    // Rounds to the nearest pixel: 959.6 gives 960, where a plain cast would give 959. Frame and
    // image share these numbers, so the row data fits both.
    const int w = static_cast<int>(std::lround(size.width)), h = static_cast<int>(std::lround(size.height));
    auto frame = director->getRenderer()->drawPicture(scene, w, h);
    const std::vector<uint8_t> rows = frame->bytesTopDown();
    auto* image = new Image();
    if (!image->initWithRawData(rows.data(), rows.size(), w, h, true)) {
        // Not yet in the release pool, so it is deleted directly.
        delete image;
        return nullptr;
    }
    image->autorelease();
    return image;
}

Texture2D* ScreenCapture::captureTexture() {
    Image* image = captureImage();
    if (image == nullptr) return nullptr;
    auto* texture = new Texture2D();
    texture->initWithImage(image);
    texture->autorelease();
    return texture;
}

void ScreenCapture::captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                                  const std::string& filename) {
    std::string path = filename;
    // Only a leading slash counts as absolute. The two parts are joined with no separator added.
    if (!path.empty() && path[0] != '/') path = FileUtils::getInstance()->getWritablePath() + path;
    Image* image = captureImage();
    const bool ok = image != nullptr && image->saveToFile(path);
    // Runs before captureScreen returns, on failure too, and receives the completed path.
    if (afterCaptured) afterCaptured(ok, path);
}

}  // namespace eng
