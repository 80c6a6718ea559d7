/*
 * Shows the score as a label, a bar and three star marks placed by their thresholds. setScore
 * updates the label at once but only sets a target and a step for the bar. The per-frame update
 * then moves the shown value towards that target, lights the stars it reaches and redraws the fill
 * with its head. The third threshold is the full length of the bar.
 */
#include "screens/NewScoreProgress.h"

#include "engine/base/FinishCreate.h"
#include "engine/sprites/Sprite.h"
#include "screens/HudBody.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UILabelFNT.h"
#include "zubCore/ui/controls/UIProgressBar.h"

using zub::HudBody;

namespace {

constexpr const char* FORM = HudBody::BATTLE_UI;

// The glide's share of the difference per frame, by how large the difference is.
float stepFor(float diff) {
    // A difference of 400 gives 8 per frame, 2000 gives 20 and 5000 gives 75. The step stays fixed
    // until the next setScore, so the glide is even and does not slow down.
    if (diff < 500) return diff * 0.02f;
    if (diff < 3000) return diff * 0.01f;
    return diff * 0.015f;
}

}  // namespace

NewScoreProgress* NewScoreProgress::create(int first, int second, int third) {
    auto* node = new NewScoreProgress();
    return eng::finishCreate(node, node->init(first, second, third));
}

bool NewScoreProgress::init(int first, int second, int third) {
    if (!eng::Node::init()) return false;
    _stars = {first, second, third};
    _body = HudBody::buildInto(this, FORM, "or38");
    _bar = HudBody::find<qz::UIProgressBar>(_body, FORM, "or22");
    _label = HudBody::find<qz::UILabelFNT>(_body, FORM, "tb4");
    if (_label) _label->setString(0);
    setStarPos();
    scheduleUpdate();
    return true;
}

void NewScoreProgress::setStarPos() {
    if (!_bar) return;
    _barWidth = _bar->getContentSize().width;
    const float w = _barWidth;
    const float x0 = -w / 2 + 10;
    // A third star of 0 gives no ratios: the marks stand at the left.
    const float third = static_cast<float>(_stars[2]);
    // With a width of 200 and stars at 300 and 1000, the first mark gets -90 + 60 + 10 = -20,
    // which is 80 from the bar's left edge.
    const float xs[3] = {third > 0 ? x0 + w * (_stars[0] / third) + 10 : x0,
                         third > 0 ? x0 + w * (_stars[1] / third) + 10 : x0, third > 0 ? x0 + w : x0};
    // The bar's node space has its origin at the bottom-left; the marks are placed from its centre.
    const eng::Vec2 centre(w / 2, _bar->getContentSize().height / 2);
    for (size_t i = 0; i < 3; ++i) {
        qz::UIBase* mark = HudBody::build(FORM, "or24");
        if (!mark) continue;
        mark->setPosition(centre + eng::Vec2(xs[i], 0));
        // Marks lie at 1 to 3, above the head at 0.
        _bar->addChild(mark, static_cast<int>(i) + 1);
        _marks[i] = mark;
        _lit[i] = HudBody::find<qz::UIAniBox>(mark, FORM, "or28");
        // Hidden until the star is reached (layouts carry no visibility of their own).
        if (_lit[i]) _lit[i]->setVisible(false);
    }
    _head = eng::Sprite::createWithSpriteFrameName("img/bar_2.png");
    if (_head) {
        _bar->addChild(_head, 0, HEAD_TAG);
        moveHead();
    }
}

void NewScoreProgress::moveHead() {
    if (!_head || !_bar) return;
    const float p = _bar->getPercent();
    // Past the full bar the head keeps its last place.
    if (p > 100) return;
    const float half = _head->getContentSize().width / 2;
    // The added half width makes the head's left edge, not its centre, start at the bar's
    // beginning.
    _head->setPosition(eng::Vec2(p / 100 * _barWidth + half - _barWidth / 2, 0) +
                       eng::Vec2(_barWidth / 2, _bar->getContentSize().height / 2));
}

bool NewScoreProgress::isStarLit(int i) const {
    // The index is not checked here, so it must be 0, 1 or 2.
    const qz::UIAniBox* box = _lit[static_cast<size_t>(i)];
    return box && box->isVisible();
}

void NewScoreProgress::setScore(int score) {
    if (_label) _label->setString(score);
    // Once a target lies above the third star, later scores change only the label. A target
    // exactly on that star still lets the next one through.
    if (_target > _stars[2]) return;
    const int previous = _target;
    _target = score;
    // A new glide starts from the old target. One still running goes on from the value shown, so
    // the bar does not jump.
    if (!_gliding) {
        _gliding = true;
        _shown = static_cast<float>(previous);
    }
    _step = stepFor(static_cast<float>(score) - _shown);
}

void NewScoreProgress::update(float /*dt*/) {
    if (!_gliding) return;
    _shown += _step;
    judgeStarState(static_cast<int>(_shown));
    // From 0 to 400 the fill is redrawn for about 50 frames; the first frame beyond the target
    // ends the glide.
    if (_shown <= static_cast<float>(_target)) {
        showFill(_shown);
    } else {
        _gliding = false;
        _shown = static_cast<float>(_target);
    }
}

void NewScoreProgress::showFill(float value) {
    if (!_bar) return;
    // A third star of 0 keeps the bar empty (setPercent shows 0 for a total of 0).
    _bar->setPercent(value, static_cast<float>(_stars[2]), false);
    moveHead();
}

void NewScoreProgress::judgeStarState(int value) {
    for (size_t i = 0; i < 3; ++i) {
        qz::UIAniBox* box = _lit[i];
        // A star already visible is passed over, so its animation and sound start once. One large
        // step can light several stars in the same frame.
        if (value < _stars[i] || !box || box->isVisible()) continue;
        box->setVisible(true);
        box->reset();
        qz::SoundManager::getInstance()->playSound(STAR_SOUND);
    }
}
