#pragma once

#include "screens/TargetBase.h"

// The goal icon of the level screen (the only kind there is).
class OrderTarget : public TargetBase {
public:
    static constexpr const char* ARRIVE_SOUND = "sounds/level_target.mp3";

    static OrderTarget* create();
    bool init() override;
    using TargetBase::init;

    void setContentIcon(eng::Node* picture, int count) override;
    // The size of the picture's slot "tb1".
    eng::Size getTargetSize() const override;
    void setTargetNumber(int remaining, const eng::Vec2& start, int variant, eng::Node* parent,
                         const Finished& callback) override;
    void showFinishAni() override;
    void initGoalPanel() override;
    void initTargetPanel() override;
    void initFailPanel() override;
    void showIcon() override;
    TargetBase* clone() const override;
    void runToTarget(eng::Node* parent, TargetBase* destination, const std::function<void()>& onDone) override;
    using TargetBase::runToTarget;

private:
    // The count lands without a flight (no skeleton or animation for it).
    void landAtOnce(bool finishing, const Finished& callback);
    void launch(qz::Spine* piece, const eng::Vec2& start, int variant, eng::Node* parent, bool finishing,
                const Finished& callback);
    void land(qz::Spine* piece, const std::string& prefix, bool finishing, const Finished& callback);
    void setVisibleOf(const char* element, bool visible);
};
