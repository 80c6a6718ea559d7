/*
 * Builds small autoreleased textures with known bytes and turns a node tree into a frame, then
 * into text, so that a test can compare a whole drawing with a string literal.
 */
#include "Pictures.h"

#include <vector>

#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace m3test {

eng::Texture2D* solidTexture(int width, int height, const eng::Color4B& color) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < width * height; ++i) bytes.insert(bytes.end(), {color.r, color.g, color.b, color.a});
    auto* texture = new eng::Texture2D();
    texture->initWithData(bytes.data(), bytes.size(), width, height);
    texture->autorelease();
    return texture;
}

eng::Texture2D* rampTexture(int width, int height) {
    std::vector<uint8_t> bytes;
    // The casts wrap at 256, so column 16 has red 0 again; texels are distinct only up to 16 by
    // 16.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes.insert(bytes.end(), {uint8_t(x * 16), uint8_t(y * 16), uint8_t(0), uint8_t(255)});
    auto* texture = new eng::Texture2D();
    texture->initWithData(bytes.data(), bytes.size(), width, height);
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

std::unique_ptr<eng::FrameBuffer> picture(eng::Node* root, int width, int height) {
    return eng::Director::getInstance()->getRenderer()->drawPicture(root, width, height);
}

std::string coverage(const eng::FrameBuffer& frame) {
    std::string out;
    // Row 0 is the bottom of the frame, so y counts down to put the top row first. Each row ends
    // in a newline, the last one too.
    for (int y = frame.getHeight() - 1; y >= 0; --y) {
        for (int x = 0; x < frame.getWidth(); ++x) out += frame.getPixel(x, y).a > 0 ? '#' : '.';
        out += '\n';
    }
    return out;
}

}  // namespace m3test
