#include "skeleton/Attachment.h"

#include <cmath>

namespace skel {

void RegionAttachment::computeOffsets(float out[8]) const {
    const float hw = width * scaleX / 2, hh = height * scaleY / 2;
    const float rad = rotation * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float corners[8] = {-hw, -hh, -hw, hh, hw, hh, hw, -hh};
    for (int i = 0; i < 8; i += 2) {
        out[i] = x + corners[i] * c - corners[i + 1] * s;
        out[i + 1] = y + corners[i] * s + corners[i + 1] * c;
    }
}

}  // namespace skel
