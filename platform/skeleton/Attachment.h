#pragma once

#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

namespace skel {

class AtlasRegion;

enum class AttachmentType { Region, Clipping, Other };

// What a skin puts in a slot. Kinds other than region and clipping are kept by name and draw nothing.
class Attachment {
public:
    Attachment(std::string name, AttachmentType type) : _name(std::move(name)), _type(type) {}
    virtual ~Attachment() = default;
    const std::string& getName() const { return _name; }
    AttachmentType getType() const { return _type; }

private:
    std::string _name;
    AttachmentType _type;
};

// One textured quad placed on its slot's bone.
class RegionAttachment : public Attachment {
public:
    // What the quad draws: a texture (held) and the corners' texture coordinates, in the corner
    // order of computeOffsets.
    struct RenderData {
        eng::Texture2D* texture = nullptr;
        bool pma = false;
        float uvs[8] = {};
    };

    explicit RegionAttachment(const std::string& name) : Attachment(name, AttachmentType::Region) {}
    ~RegionAttachment() override;
    RegionAttachment(const RegionAttachment&) = delete;
    RegionAttachment& operator=(const RegionAttachment&) = delete;

    std::string path;  // the atlas region's name
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    float r = 1, g = 1, b = 1, a = 1;
    AtlasRegion* region = nullptr;  // owned by the atlas
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    RenderData renderData;

    // Draws the atlas region: its page, coordinates and sizes.
    void setRegion(AtlasRegion* atlasRegion);
    // Holds the new texture and lets the old one go.
    void setTexture(eng::Texture2D* texture);
    // The corners' coordinates from two opposite ones; a rotated region is stored turned by 90 degrees.
    void setUVs(float u, float v, float u2, float v2, bool rotate);
    // The quad's corners in the bone's space: bottom-left, top-left, top-right, bottom-right.
    void computeOffsets(float out[8]) const;
};

// Clips the slots from its own up to its end slot to a polygon in its bone's space.
class ClippingAttachment : public Attachment {
public:
    explicit ClippingAttachment(const std::string& name) : Attachment(name, AttachmentType::Clipping) {}

    int endSlot = -1;
    std::vector<float> vertices;  // x, y pairs
};

}  // namespace skel
