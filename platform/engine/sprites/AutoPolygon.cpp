/*
 * Loads a picture through the texture cache and scans the texels of the chosen rectangle for the
 * smallest box around those whose alpha exceeds the threshold.
 */
#include "engine/sprites/AutoPolygon.h"

#include <algorithm>
#include <cmath>

#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"

namespace eng {

PolygonInfo AutoPolygon::generatePolygon(const std::string& filename, const Rect& rect, float, float threshold) {
    PolygonInfo info;
    info.filename = filename;
    info.rect = rect;
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (texture == nullptr) return info;
    if (rect.size.width <= 0.0f || rect.size.height <= 0.0f) info.rect = Rect(Vec2::ZERO, texture->getContentSize());
    // Rounds outward and then clips to the texture, so partly covered pixels count: a span from
    // 2.3 to 5.1 scans columns 2 to 5.
    const int x0 = std::max(0, static_cast<int>(std::floor(info.rect.getMinX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(info.rect.getMinY())));
    const int x1 = std::min(texture->getPixelsWide(), static_cast<int>(std::ceil(info.rect.getMaxX())));
    const int y1 = std::min(texture->getPixelsHigh(), static_cast<int>(std::ceil(info.rect.getMaxY())));
    // Starts inside out, so that if no pixel passes, the maxima stay below the minima and bounds
    // stays empty.
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (texture->getTexel(x, y).a / 255.0f <= threshold) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // Both extremes are inclusive, hence the + 1: columns 3 to 7 are 5 wide. The box is in texture
    // pixels, not relative to rect.
    if (maxX >= minX && maxY >= minY)
        info.bounds = Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                           static_cast<float>(maxY - minY + 1));
    return info;
}

}  // namespace eng
