/*
 * Computes a bone's world matrix from its local pose and its parent's matrix. A parent must be
 * updated before its children, as its world values are read as they stand.
 */
#include "skeleton/Bone.h"

#include <cmath>

namespace skel {

namespace {
constexpr float kRad = static_cast<float>(M_PI) / 180.0f;
}

void Bone::setToSetupPose() {
    x = data.x;
    y = data.y;
    rotation = data.rotation;
    scaleX = data.scaleX;
    scaleY = data.scaleY;
    shearX = data.shearX;
    shearY = data.shearY;
}

void Bone::updateWorldTransform(const Bone* parent, float rootX, float rootY, float rootScaleX, float rootScaleY) {
    // The la, lc pair is the bone's x axis and lb, ld its y axis; without rotation or shear only
    // scaleX and scaleY remain, on the diagonal.
    const float la = std::cos((rotation + shearX) * kRad) * scaleX;
    const float lb = std::cos((rotation + 90 + shearY) * kRad) * scaleY;
    const float lc = std::sin((rotation + shearX) * kRad) * scaleX;
    const float ld = std::sin((rotation + 90 + shearY) * kRad) * scaleY;
    if (!parent) {
        // The root scale multiplies whole rows, so -1 for x mirrors the skeleton after rotation.
        a = la * rootScaleX;
        b = lb * rootScaleX;
        c = lc * rootScaleY;
        d = ld * rootScaleY;
        worldX = x * rootScaleX + rootX;
        worldY = y * rootScaleY + rootY;
        return;
    }
    worldX = parent->a * x + parent->b * y + parent->worldX;
    worldY = parent->c * x + parent->d * y + parent->worldY;
    a = parent->a * la + parent->b * lc;
    b = parent->a * lb + parent->b * ld;
    c = parent->c * la + parent->d * lc;
    d = parent->c * lb + parent->d * ld;
}

// The length of an axis, so a mirrored bone gives the same positive value.
float Bone::getWorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::getWorldScaleY() const { return std::sqrt(b * b + d * d); }

void Bone::localToWorld(float lx, float ly, float& outX, float& outY) const {
    outX = a * lx + b * ly + worldX;
    outY = c * lx + d * ly + worldY;
}

}  // namespace skel
