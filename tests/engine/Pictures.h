#pragma once

#include <memory>
#include <string>

#include "engine/base/Colors.h"

namespace eng {
class FrameBuffer;
class Node;
class Texture2D;
}  // namespace eng

namespace m3test {

// A texture of one colour (premultiplied bytes as given), held by the release pool.
eng::Texture2D* solidTexture(int width, int height, const eng::Color4B& color);
// A texture whose texel (x, y) has red x * 16, green y * 16, blue 0, alpha 255.
eng::Texture2D* rampTexture(int width, int height);

// Draws root into a frame of the given size cleared to transparent black.
std::unique_ptr<eng::FrameBuffer> picture(eng::Node* root, int width, int height);

// The covered pixels as text, top row first: '#' where alpha is above 0, '.' elsewhere.
std::string coverage(const eng::FrameBuffer& frame);

}  // namespace m3test
