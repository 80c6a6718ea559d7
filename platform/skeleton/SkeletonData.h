#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skeleton/Animation.h"
#include "skeleton/Attachment.h"

namespace skel {

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    bool skinRequired = false;  // active only while the skin lists it
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    Color color;
    bool hasDark = false;
    Color dark;
    std::string attachment;  // the setup attachment; empty for none
    BlendMode blend = BlendMode::Normal;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1, balance = 0;
};

// Attachments by slot and name, and the skin-only bones it turns on.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& getName() const { return _name; }
    void setAttachment(int slot, const std::string& name, std::unique_ptr<Attachment> attachment);
    Attachment* getAttachment(int slot, const std::string& name) const;
    std::vector<int>& bones() { return _bones; }
    const std::vector<int>& bones() const { return _bones; }

private:
    // Ordered by slot, then name; a look-up by slot and a name it does not copy (every frame sets
    // every slot's setup attachment).
    struct ByKey {
        using is_transparent = void;
        using Key = std::pair<int, std::string>;
        using Probe = std::pair<int, const std::string*>;
        bool operator()(const Key& a, const Key& b) const { return a < b; }
        bool operator()(const Key& a, const Probe& b) const {
            return a.first < b.first || (a.first == b.first && a.second < *b.second);
        }
        bool operator()(const Probe& a, const Key& b) const {
            return a.first < b.first || (a.first == b.first && *a.second < b.second);
        }
    };

    std::string _name;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>, ByKey> _attachments;
    std::vector<int> _bones;
};

class SkeletonData {
public:
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // in setup draw order
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;
    std::vector<std::string> ikConstraints, transformConstraints, pathConstraints;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    EventData* findEvent(const std::string& name) const;
    Animation* findAnimation(const std::string& name) const;
};

}  // namespace skel
