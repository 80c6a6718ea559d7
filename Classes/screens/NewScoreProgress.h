#pragma once

#include <array>

#include "engine/nodes/Node.h"

namespace eng {
class Sprite;
}
namespace qz {
class UIAniBox;
class UIBase;
class UILabelFNT;
class UIProgressBar;
}  // namespace qz

// The score display of the level screen: the number at once, a bar that glides to it frame by
// frame towards the third star, and three star marks that light once, with a sound, as the glide
// passes them.
class NewScoreProgress : public eng::Node {
public:
    static constexpr int HEAD_TAG = 5;
    static constexpr const char* STAR_SOUND = "sounds/battle_star.mp3";

    static NewScoreProgress* create(int first, int second, int third);
    bool init(int first, int second, int third);

    void setScore(int score);
    void update(float dt) override;

    // What tests read.
    float getShownValue() const { return _shown; }
    bool isGliding() const { return _gliding; }
    float getStep() const { return _step; }
    qz::UIProgressBar* getBar() const { return _bar; }
    qz::UILabelFNT* getScoreLabel() const { return _label; }
    qz::UIBase* getStarMark(int i) const { return _marks[static_cast<size_t>(i)]; }
    bool isStarLit(int i) const;

private:
    void setStarPos();
    void judgeStarState(int value);
    void moveHead();
    void showFill(float value);

    std::array<int, 3> _stars{};
    float _barWidth = 0.0f;
    qz::UIBase* _body = nullptr;
    qz::UIProgressBar* _bar = nullptr;
    qz::UILabelFNT* _label = nullptr;
    std::array<qz::UIBase*, 3> _marks{};
    std::array<qz::UIAniBox*, 3> _lit{};
    eng::Sprite* _head = nullptr;
    int _target = 0;
    float _step = 0.0f;
    float _shown = 0.0f;
    bool _gliding = false;
};
