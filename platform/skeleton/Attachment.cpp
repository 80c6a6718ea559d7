/*
 * Fits a region attachment to its atlas region: the texture it holds, its texture coordinates and
 * its corner positions.
 */
#include "skeleton/Attachment.h"

#include <cmath>

#include "engine/images/Texture2D.h"
#include "skeleton/Atlas.h"

namespace skel {

RegionAttachment::~RegionAttachment() {
    setTexture(nullptr);
}

void RegionAttachment::setRegion(AtlasRegion* atlasRegion) {
    region = atlasRegion;
    // A null region clears only the pointer; texture, coordinates and sizes stay as they were.
    if (!atlasRegion) return;
    setTexture(atlasRegion->page ? atlasRegion->page->texture : nullptr);
    renderData.pma = atlasRegion->page && atlasRegion->page->pma;
    setUVs(atlasRegion->u, atlasRegion->v, atlasRegion->u2, atlasRegion->v2, atlasRegion->rotate);
    regionOffsetX = static_cast<float>(atlasRegion->offsetX);
    regionOffsetY = static_cast<float>(atlasRegion->offsetY);
    regionWidth = static_cast<float>(atlasRegion->width);
    regionHeight = static_cast<float>(atlasRegion->height);
    regionOriginalWidth = static_cast<float>(atlasRegion->originalWidth);
    regionOriginalHeight = static_cast<float>(atlasRegion->originalHeight);
}

void RegionAttachment::setTexture(eng::Texture2D* texture) {
    if (texture == renderData.texture) return;
    // Retained before the old one is released, and balanced by the setTexture(nullptr) in the
    // destructor.
    if (texture) texture->retain();
    if (renderData.texture) renderData.texture->release();
    renderData.texture = texture;
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
    const float straight[8] = {u, v2, u, v, u2, v, u2, v2};
    // The image lies on its side, so the quad's left edge, bottom to top, runs along the v side of
    // the page rectangle from u to u2.
    const float turned[8] = {u, v, u2, v, u2, v2, u, v2};
    const float* chosen = rotate ? turned : straight;
    for (int i = 0; i < 8; ++i) renderData.uvs[i] = chosen[i];
}

void RegionAttachment::computeOffsets(float out[8]) const {
    const float hw = width * scaleX / 2, hh = height * scaleY / 2;
    const float rad = rotation * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float corners[8] = {-hw, -hh, -hw, hh, hw, hh, hw, -hh};
    // Turns each scaled corner about the centre, then moves it: 10 by 4 at 90 degrees puts the
    // bottom-left (-5, -2) at (2, -5) from x, y.
    for (int i = 0; i < 8; i += 2) {
        out[i] = x + corners[i] * c - corners[i + 1] * s;
        out[i + 1] = y + corners[i] * s + corners[i + 1] * c;
    }
}

}  // namespace skel
