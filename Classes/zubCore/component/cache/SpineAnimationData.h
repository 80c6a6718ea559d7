#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"

namespace qz {

// One skeleton as every node of its name shares it: atlas, skeleton data, the JSON file it came
// from, and the action table that turns an action number into an animation name.
class SpineAnimationData {
public:
    struct Action {
        std::string name;
        eng::Rect attackBox;
        eng::Rect collisionBox;
    };

    // Skeleton name -> atlas name, from "EFFECT/atlas.map"; empty until first needed.
    static std::map<std::string, std::string> ATLAS_MAP;
    // Fills ATLAS_MAP from the map file when it is empty; a missing or empty file leaves it empty,
    // so the next look-up tries again.
    static void loadAtlasMap();
    // The atlas path of a skeleton: its own atlas, else the mapped one; empty when neither exists.
    static std::string findAtlasPath(const std::string& name);
    // Null when the skeleton's JSON, its atlas or the skeleton data does not load, or a path would
    // not fit.
    static std::shared_ptr<SpineAnimationData> build(const std::string& name);

    std::unique_ptr<skel::Atlas> atlas;
    std::unique_ptr<skel::SkeletonData> skeletonData;
    std::string jsonPath;

    // The action table file: a missing file leaves the table empty; a damaged one is refused whole.
    bool readActionTable(const std::string& path);
    int getActionCount() const { return static_cast<int>(_actions.size()); }
    // Empty for an unknown number.
    const std::string& getActionNameByIndex(int index) const;
    // -1 for an unknown name.
    int getActionIndexByName(const std::string& name) const;
    // Null for an unknown number.
    const Action* getAction(int index) const;

private:
    std::vector<Action> _actions;
    std::map<std::string, int> _indexByName;
};

}  // namespace qz
