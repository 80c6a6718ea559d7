#pragma once

#include <string>
#include <vector>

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
    explicit RegionAttachment(const std::string& name) : Attachment(name, AttachmentType::Region) {}

    std::string path;  // the atlas region's name
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    float r = 1, g = 1, b = 1, a = 1;
    AtlasRegion* region = nullptr;  // owned by the atlas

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
