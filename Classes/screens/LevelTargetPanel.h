#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/GameTarget.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Node.h"

class GameTargetBook;
class TargetBase;
namespace qz {
class UIBase;
}

// The strip of goal icons at the top of the level screen: it hands each counted piece to the
// icon of its goal and tells the form when no piece is still on its way.
class LevelTargetPanel : public eng::Node {
public:
    using KindColor = std::pair<TileConst, AnimalTypeConfig>;
    static constexpr const char* FLY_OVER_KEY = "FlyOverCallBack";
    // The fewest scale any row gets: that of four goals.
    static constexpr float SMALLEST_SCALE = 0.7f;

    static LevelTargetPanel* create();
    bool init() override;

    void setTargets(const GameTargetBook& book);
    void showTargets();
    void setTargetNumber(const KindColor& goal, int remaining, const eng::Vec2& worldPosition, eng::Node* parent,
                         int variant, const std::function<void(bool)>& onFinished);
    void registerTargetFlyOverCallBack(const std::function<void()>& callback);
    int getAllSurPlusNum() const;
    void runTargetsMove();
    // Empties the panel for a rebuild: goal copies, every icon (finished ones too), the built flag.
    void clearTargets();

    static eng::Vec2 getSeaAnimalOffsetPos(int variant);
    static float getItemYVec(int count, int i);
    static float scaleFor(int count);

    const std::vector<TargetBase*>& getActiveIcons() const { return _active; }
    const std::vector<GameTarget>& getGoals() const { return _goals; }
    qz::UIBase* getContainer() const { return _container; }
    bool isBuilt() const { return _built; }

private:
    void buildLevelTargets();
    void updateTargetsPos();
    std::vector<eng::Vec2> rowPositions() const;

    qz::UIBase* _body = nullptr;
    qz::UIBase* _container = nullptr;
    std::vector<GameTarget> _goals;
    std::vector<TargetBase*> _active;
    bool _built = false;
};
