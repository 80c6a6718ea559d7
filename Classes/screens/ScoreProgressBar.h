#pragma once

#include <array>

#include "engine/nodes/Node.h"

class MultiProgressTimer;
namespace qz {
class UIAniBox;
class UIBase;
class UILabelBase;
}  // namespace qz

// A three-star score bar of three picture segments ending at the one-, two- and three-star
// scores: the bar glides to a score at half its length per second, a star pops up with its sound
// once the fill passes its segment's end, and the score shows as a number at once.
class ScoreProgressBar : public eng::Node {
public:
    static constexpr const char* FORM = "battleui";
    static constexpr const char* CONTROL = "or13";
    static constexpr const char* STAR_SOUND = "sounds/battle_star.mp3";
    static constexpr const char* MARKER_FRAME = "img/bar_4.png";
    // Percent of the bar per second.
    static constexpr float SPEED = 50.0f;

    static ScoreProgressBar* create(int oneStar, int twoStars, int threeStars);
    bool init(int oneStar, int twoStars, int threeStars);

    void setScore(int score);

    MultiProgressTimer* getBar() const { return _bar; }
    qz::UIBase* getControl() const { return _control; }
    // k from 0 to 2; null for a missing element.
    qz::UIAniBox* getStarBox(int k) const { return _boxes.at(static_cast<size_t>(k)); }
    qz::UIBase* getStarMark(int k) const { return _marks.at(static_cast<size_t>(k)); }
    qz::UILabelBase* getScoreLabel() const { return _label; }

private:
    void findElements();
    void buildBar();
    void showStar(size_t k);
    void glideTo(float target);
    void showScore(int score);

    std::array<int, 3> _scores{};
    qz::UIBase* _control = nullptr;
    std::array<qz::UIAniBox*, 3> _boxes{};
    std::array<qz::UIBase*, 3> _marks{};
    qz::UILabelBase* _label = nullptr;
    MultiProgressTimer* _bar = nullptr;
};
