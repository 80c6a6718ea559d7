#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Node.h"

namespace eng {
class TMXTiledMap;
}
namespace qz {
class Spine;
}

namespace zub {

class LevelButton;

// One page of the world map: a tiled map centred on the screen, its "object" group as level
// buttons numbered from a base level, its "adornment" skeletons and "adornment2" particle groups;
// on the first page the extras at the anchors of "object1".
class TileMap : public eng::Node {
public:
    static constexpr int BUTTON_RAISE = 80;
    static constexpr int BUTTON_TOP_Z = 99;
    static constexpr int ADORNMENT_Z = 120;
    static constexpr int PARTICLE_Z = 130;
    static constexpr int PARTICLE_EXTRA_Z = 1002;
    static constexpr int TEACHING_Z = 1001;
    static constexpr int MAP_GIFT_Z = 1000;
    static constexpr int PUPPY_BOX_Z = 99;
    static constexpr const char* ANCHORS = "object1";
    // The anchors the first page must hold.
    static const std::vector<std::string>& firstPageAnchors();

    // Null, with a log line naming the file and the cause, when the file does not load or an
    // object lacks a property its group lists.
    static TileMap* create(const std::string& file);
    virtual bool init(const std::string& file);

    const eng::Size& getContentSize() const override;
    eng::TMXTiledMap* getTiledMap() const { return _tmxMap; }
    const std::string& getFileName() const { return _file; }

    // A new base level renumbers every button; the same one touches nothing.
    void refreshAllButton(long base);
    long getBaseLevel() const { return _baseLevel; }
    const std::vector<LevelButton*>& getButtons() const { return _buttons; }
    LevelButton* getButtonWithLevel(int level) const;
    // In the page's space; (0, 0) for a level the page does not show.
    eng::Vec2 getButtonPositionWithLevel(int level) const;
    // The object's point, in the page's space; false when the group or the object is missing.
    bool findAnimationPos(const std::string& group, const std::string& object, eng::Vec2& at) const;
    // (0, 0) when missing.
    eng::Vec2 getAnimationPosInTileMap(const std::string& group, const std::string& object) const;

    // At "tuoche"; null when the library has no such group.
    eng::Node* addParticle(const std::string& name);
    void addTeachingAnimationInFirstMap();
    void addTeachingAnimationInFirstMap(int level, std::function<void()> callback);
    void playTeachingAnimationInFirstMap(int from, int to, std::function<void()> callback);
    qz::Spine* addPuppyBoxInFirstMap();
    qz::Spine* addBigMapGift();
    float getDeltaYBetweenTeachAniAndLevelButton(float y) const;
    qz::Spine* getTeachingSpine() const { return _teachingSpine; }

    // "teaching_0" and the level: the teaching animation standing at a level.
    static std::string standName(int level);

private:
    bool buildButtons(const std::string& file);
    bool buildAdornments(const std::string& file);
    bool buildParticles(const std::string& file);
    qz::Spine* addSkeletonAt(const std::string& name, const std::string& anchor, int z);
    void playStandAfter(const std::string& animation, int level, std::function<void()> callback);
    void coverTeaching(std::function<void()> callback);

    long _baseLevel = -1;
    eng::TMXTiledMap* _tmxMap = nullptr;  // a child
    std::vector<LevelButton*> _buttons;   // children of _tmxMap
    qz::Spine* _teachingSpine = nullptr;
    std::string _file;
};

}  // namespace zub
