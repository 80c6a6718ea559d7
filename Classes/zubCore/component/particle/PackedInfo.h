#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace qz {

// A packed texture: one image holding named lists of frame rectangles (pixels of the image).
struct PackedInfo {
    std::string name;
    std::string imageFile;
    std::map<std::string, std::vector<eng::Rect>> frameRects;
};

}  // namespace qz
