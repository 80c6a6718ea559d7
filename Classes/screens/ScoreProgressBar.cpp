/*
 * Turns a score into a percentage of the three-star score and lets the bar glide there. init looks
 * up the layout's elements, builds the bar with one segment per star, then starts bar and number
 * at zero; the glide reads the bar, so it has to come after buildBar. setScore starts the later
 * glides, and the bar calls showStar back through the function given with each segment.
 */
#include "screens/ScoreProgressBar.h"

#include <cmath>

#include "engine/sprites/Sprite.h"
#include "screens/HudBody.h"
#include "screens/MultiProgressFromTo.h"
#include "screens/MultiProgressTimer.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UILabelBase.h"

using zub::HudBody;

namespace {

constexpr const char* SEGMENTS[3] = {"img/bar_1.png", "img/bar_2.png", "img/bar_3.png"};
constexpr const char* BOXES[3] = {"or17", "or18", "or19"};
constexpr const char* MARKS[3] = {"or14", "or15", "or16"};

}  // namespace

ScoreProgressBar* ScoreProgressBar::create(int oneStar, int twoStars, int threeStars) {
    auto* node = new ScoreProgressBar();
    if (!node->init(oneStar, twoStars, threeStars)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ScoreProgressBar::init(int oneStar, int twoStars, int threeStars) {
    if (!eng::Node::init()) return false;
    _scores = {oneStar, twoStars, threeStars};
    _control = HudBody::buildInto(this, FORM, CONTROL);
    findElements();
    buildBar();
    glideTo(0.0f);
    showScore(0);
    return true;
}

void ScoreProgressBar::findElements() {
    for (size_t k = 0; k < 3; ++k) {
        _boxes[k] = HudBody::find<qz::UIAniBox>(_control, FORM, BOXES[k]);
        // Our layouts carry no visibility: the stars wait hidden until they are reached.
        if (_boxes[k]) _boxes[k]->setVisible(false);
        _marks[k] = HudBody::find<qz::UIBase>(_control, FORM, MARKS[k]);
    }
    _label = HudBody::find<qz::UILabelBase>(_control, FORM, "tb3");
}

// With a three-star score of 0 or less there are no shares to draw: every share is 0 and the bar
// never moves, so no star shows.
void ScoreProgressBar::buildBar() {
    // Shares are segment lengths, not end points: star scores of 1000, 2500 and 5000 give 20, 30
    // and 50, so the segments end at 20, 50 and 100. The last share is the remainder, which makes
    // the three fill the bar.
    const float third = static_cast<float>(_scores[2]);
    float shares[3] = {0.0f, 0.0f, 0.0f};
    if (_scores[2] > 0) {
        shares[0] = static_cast<float>(_scores[0]) / third * 100.0f;
        shares[1] = static_cast<float>(_scores[1] - _scores[0]) / third * 100.0f;
        shares[2] = 100.0f - shares[0] - shares[1];
    }
    std::vector<MultiProgressTimer::SubProgressConfig> configs;
    for (size_t k = 0; k < 3; ++k) configs.push_back({SEGMENTS[k], shares[k], [this, k] { showStar(k); }});
    eng::Sprite* marker = eng::Sprite::createWithSpriteFrameName(MARKER_FRAME);
    if (marker) marker->setAnchorPoint(eng::Vec2(0, 0));
    _bar = MultiProgressTimer::create(configs, MultiProgressTimer::Direction::LEFT_TO_RIGHT, marker);
    _bar->setPercentage(0);
    (_control ? static_cast<eng::Node*>(_control) : this)->addChild(_bar);
}

void ScoreProgressBar::showStar(size_t k) {
    qz::UIAniBox* box = _boxes[k];
    // A visible box means the star has already popped up. Without this test a fill that falls back
    // and passes the same end again would replay the animation and the sound.
    if (!box || box->isVisible()) return;
    box->setVisible(true);
    box->reset();
    qz::SoundManager::getInstance()->playSound(STAR_SOUND, false, 1.0f);
    qz::UIBase* mark = _marks[k];
    if (box->getAniPlayer() && mark) box->getAniPlayer()->setPlayOverFunction([mark](void*) { mark->setVisible(false); });
}

// Starts from where the bar stands now, so a new score in mid-glide causes no jump. The old glide
// has to stop first, or both would set the percentage. Time follows distance: from 20 to 60 takes
// 40 / 50 = 0.8 s.
void ScoreProgressBar::glideTo(float target) {
    const float current = _bar->getPercentage();
    _bar->stopAllActions();
    if (MultiProgressFromTo* glide = MultiProgressFromTo::create(std::fabs(target - current) / SPEED, current, target))
        _bar->runAction(glide);
}

void ScoreProgressBar::setScore(int score) {
    // The cast comes before the multiplication, since score * 100 as an int would overflow above
    // about 21 million. A score of 2500 out of 5000 gives 50.
    if (_scores[2] > 0) glideTo(static_cast<float>(score) * 100.0f / static_cast<float>(_scores[2]));
    showScore(score);
}

void ScoreProgressBar::showScore(int score) {
    if (_label) _label->setString(score);
}
