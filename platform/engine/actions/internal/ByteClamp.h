#pragma once

#include <cstdint>

namespace eng {

// A colour or opacity channel from a float that an overshooting ease may have pushed out of
// 0..255 (or to NaN): kept in range, then truncated.
inline uint8_t clampToByte(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<uint8_t>(value);
}

}  // namespace eng
