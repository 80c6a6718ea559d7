#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/GameTarget.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Node.h"

namespace eng {
class Sprite;
}

namespace qz {
class UIBase;
class UILabelTTF;
class Spine;
}  // namespace qz

// One goal on the level screen: its picture and the count still to collect. A counted piece flies
// from its cell to the picture and counts down on landing; a met goal shows its finished look once.
class TargetBase : public eng::Node {
public:
    using Finished = std::function<void(bool)>;
    static constexpr const char* SKELETON = "goal";
    static constexpr const char* LAND_SOUND = "sounds/battle_target.mp3";
    static constexpr const char* FINISH_NAME = "finish";
    static constexpr float SECOND_BURST_DELAY = 0.8f;
    static constexpr float RESET_SECONDS = 0.3f;
    static constexpr int RESET_WAIT_TAG = 999;

    ~TargetBase() override;

    virtual void setContentIcon(eng::Node* picture, int count) = 0;
    virtual eng::Size getTargetSize() const = 0;
    virtual void setTargetNumber(int remaining, const eng::Vec2& start, int variant, eng::Node* parent,
                                 const Finished& callback) = 0;
    // The base's own finished view shows "or1"; the icon's class shows its own look instead.
    virtual void showFinishAni() = 0;
    virtual void initGoalPanel() = 0;
    virtual void initTargetPanel() = 0;
    virtual void initFailPanel() = 0;
    virtual void showIcon() = 0;
    virtual TargetBase* clone() const = 0;
    virtual void runToTarget(eng::Node* parent, TargetBase* destination, const std::function<void()>& onDone) = 0;

    // "targets/<key>.png".
    static std::string pictureName(const std::string& key);

    bool init(const GameTarget& goal);
    void finish() { _finished = true; }
    void addParticleWhenFlyOver(bool finishing, const std::function<void()>& callback);
    void runToTarget(eng::Node* parent, TargetBase* destination, const std::function<void()>& onDone,
                     const std::function<void()>& onArrive);
    void resetLocation(const eng::Vec2& point);
    void runFloat();
    // A new sprite of this icon's picture (the sprite frame it is named by); null without one.
    eng::Sprite* cloneIcon() const;

    const GameTarget& getGoal() const { return _goal; }
    bool isFinished() const { return _finished; }
    bool isFinishShown() const { return _finishShown; }
    int getInFlight() const { return _inFlight; }
    // The number "tb2" shows.
    int getShownCount() const { return _shown; }
    eng::Node* getIcon() const { return _icon; }
    qz::UIBase* getBody() const { return _body; }

protected:
    // Holds the icon while something outside it (a flying piece) still calls back into it.
    std::shared_ptr<TargetBase> keepAlive();
    bool initBody();
    void showCount(int count);
    void lowerShownTo(int count);
    // The centre of the picture in world space.
    eng::Vec2 pictureCentre() const;

    qz::UIBase* _body = nullptr;
    qz::UILabelTTF* _count = nullptr;
    eng::Node* _icon = nullptr;
    GameTarget _goal;
    bool _finished = false;
    bool _finishShown = false;
    int _inFlight = 0;
    int _shown = 0;
};
