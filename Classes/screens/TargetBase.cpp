/*
 * Shows a goal as a picture with a count and animates it: a clone flying to another icon, bursts
 * on arrival, a move back to a place and an idle float. The picture's node name holds its frame
 * name, from which cloneIcon builds the flying copy. Callbacks carry the chain of effects on, so
 * paths that lack a scene, a picture or a burst call them as well.
 */
#include "screens/TargetBase.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "screens/HudBody.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/ui/controls/UILabelTTF.h"

using zub::HudBody;

namespace {

constexpr const char* FORM = HudBody::ITEM_LIST;
constexpr float CLONE_FLIGHT_SECONDS = 0.7f;
constexpr float CLONE_FADE_SECONDS = 0.3f;

qz::ParticleGroup* particle(const char* name) {
    return qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name);
}

// Wraps a callback that may be empty; call(nullptr) is a step that does nothing.
eng::FiniteTimeAction* call(const std::function<void()>& f) {
    return eng::CallFunc::create([f] {
        if (f) f();
    });
}

}  // namespace

TargetBase::~TargetBase() {
    if (_icon) _icon->release();
}

// The key "star" gives "targets/star.png". The buffer has room for 95 characters, so keys of up to
// 83 fit; a longer one is cut and loses its ending.
std::string TargetBase::pictureName(const std::string& key) {
    char name[96];
    std::snprintf(name, sizeof name, "targets/%s.png", key.c_str());
    return name;
}

// The deleter releases instead of deleting, which pairs with the retain. A callback that captures
// the handle keeps this node alive until the last copy is gone.
std::shared_ptr<TargetBase> TargetBase::keepAlive() {
    retain();
    return std::shared_ptr<TargetBase>(this, [](TargetBase* icon) { icon->release(); });
}

bool TargetBase::initBody() {
    _body = HudBody::buildInto(this, FORM, "tb1");
    _count = HudBody::find<qz::UILabelTTF>(_body, FORM, "tb2");
    return true;
}

bool TargetBase::init(const GameTarget& goal) {
    _goal = goal;
    const std::string frame = pictureName(goal.key);
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frame);
    if (picture) picture->setName(frame);
    setContentIcon(picture, goal.count);
    return true;
}

void TargetBase::showCount(int count) {
    _shown = count;
    if (_count) _count->setString(count);
}

// Ignores a count that is not lower: while 5 is shown, a call with 6 changes nothing, so reports
// that come out of order do not raise the number.
void TargetBase::lowerShownTo(int count) {
    if (count < _shown) showCount(count);
}

eng::Vec2 TargetBase::pictureCentre() const {
    // Without a picture the node's own origin stands in.
    if (!_icon) return convertToWorldSpace(eng::Vec2());
    const eng::Size& size = _icon->getContentSize();
    return _icon->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

void TargetBase::showFinishAni() {
    if (auto* mark = HudBody::find<qz::UIBase>(_body, FORM, "or1")) mark->setVisible(true);
}

eng::Sprite* TargetBase::cloneIcon() const {
    return _icon ? eng::Sprite::createWithSpriteFrameName(_icon->getName()) : nullptr;
}

// The callback runs once on either path: at once when not finishing, otherwise when the second
// burst ends, or right after the delay if that burst cannot be made.
void TargetBase::addParticleWhenFlyOver(bool finishing, const std::function<void()>& callback) {
    if (qz::ParticleGroup* burst = particle("holm_shouji")) {
        burst->setPosition(eng::Vec2());
        addChild(burst);
    }
    if (!finishing) {
        if (callback) callback();
        return;
    }
    runAction(eng::Sequence::create({eng::DelayTime::create(SECOND_BURST_DELAY), eng::CallFunc::create([this, callback] {
        qz::ParticleGroup* last = particle("holm_shouji_2");
        if (!last) {
            if (callback) callback();
            return;
        }
        last->setPosition(eng::Vec2());
        addChild(last);
        if (callback) last->finishedCallback = [callback](qz::ParticleGroup*) { callback(); };
    })}));
}

void TargetBase::runToTarget(eng::Node* /*parent*/, TargetBase* destination, const std::function<void()>& onDone,
                             const std::function<void()>& onArrive) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Sprite* sprite = cloneIcon();
    // Here the callbacks run before this call returns, in the same order as after a flight.
    if (!scene || !sprite || !destination) {
        // Nothing to fly: the destination shows and the chain goes on.
        if (destination) destination->showIcon();
        if (onArrive) onArrive();
        if (onDone) onDone();
        return;
    }
    scene->addChild(sprite, 10000);
    // The clone is a child of the scene, so both ends are brought from world into scene
    // coordinates.
    const eng::Vec2 start = scene->convertToNodeSpace(pictureCentre());
    const eng::Vec2 end = scene->convertToNodeSpace(destination->convertToWorldSpace(eng::Vec2()));
    // Serves as both control points, halfway across and 100 below the start: from (100, 600) to
    // (500, 900) it is (300, 500), so the clone dips before it rises.
    const eng::Vec2 control((start.x + end.x) / 2, start.y - 100);
    sprite->setPosition(start);
    sprite->setScale(GameBoardView::GameBoardView_ScaleX, GameBoardView::GameBoardView_ScaleY);
    eng::BezierConfig path{control, control, end};
    auto* flight = eng::Spawn::create({eng::EaseCurveAction::create(eng::EaseCurve::SineInOut,
                                                                    eng::BezierTo::create(CLONE_FLIGHT_SECONDS, path)),
                                       eng::ScaleTo::create(CLONE_FLIGHT_SECONDS, 1.0f)});
    // destination is held as a bare pointer, so it must outlive the 0.7 s flight; a keepAlive
    // handle captured in onArrive or onDone sees to that.
    auto arrive = [sprite, destination, onArrive] {
        sprite->setOpacity(255);
        destination->showIcon();
        if (onArrive) onArrive();
    };
    // onArrive runs at 0.7 s and onDone at 1.0 s, once the clone has grown and faded.
    sprite->runAction(eng::Sequence::create(
        {flight, call(arrive),
         eng::Spawn::create({eng::ScaleTo::create(CLONE_FADE_SECONDS, 2.0f), eng::FadeOut::create(CLONE_FADE_SECONDS)}),
         call(onDone), eng::RemoveSelf::create()}));
}

// An earlier job is dropped first, so the latest point wins. The job waits while an action tagged
// RESET_WAIT_TAG runs, then starts the move and unschedules itself.
void TargetBase::resetLocation(const eng::Vec2& point) {
    unschedule("resetLocation");
    schedule(
        [this, point](float) {
            if (getActionByTag(RESET_WAIT_TAG)) return;
            // Ends the endless float as well, whose steps would otherwise add to the move.
            stopAllActions();
            runAction(eng::Sequence::create({eng::EaseCurveAction::create(
                                                 eng::EaseCurve::SineInOut, eng::MoveTo::create(RESET_SECONDS, point)),
                                             call(nullptr)}));
            unschedule("resetLocation");
        },
        "resetLocation");
}

void TargetBase::runFloat() {
    std::mt19937& random = TileSprite::looksRandom();
    // The moves add up to 0, passing -3, 0 and 3 on the way back to 0, so the icon does not drift
    // however long it floats.
    const float moves[4] = {-3, 3, 3, -3};
    std::vector<eng::FiniteTimeAction*> steps;
    for (float dy : moves) {
        // Drawn once while building, so the loop repeats the same waits of 0 to 0.3 s; one round
        // lasts between 4 and 5.2 s.
        steps.push_back(eng::DelayTime::create(0.1f * static_cast<float>(random() % 4)));
        steps.push_back(eng::EaseCurveAction::create(eng::EaseCurve::SineInOut, eng::MoveBy::create(1.0f, eng::Vec2(0, dy))));
    }
    runAction(eng::RepeatForever::create(eng::Sequence::create(steps)));
}
