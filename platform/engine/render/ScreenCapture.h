#pragma once

#include <functional>
#include <string>

namespace eng {

class Image;
class Texture2D;

// Pictures of the running scene, drawn at once at the window's size.
class ScreenCapture {
public:
    // Null when no scene runs. Held by the release pool; rows top-down.
    static Image* captureImage();
    // Shows upright as a sprite. Held by the release pool.
    static Texture2D* captureTexture();
    // Writes a PNG (a relative name goes under the writable path) and calls back with the outcome.
    static void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                              const std::string& filename);
};

}  // namespace eng
