/*
 * Keeps one goal icon of the level screen in step with its count. setTargetNumber is the hub: it
 * stores the new count at once, then shows it directly, lowers it with a sound, or sends a
 * skeleton piece through launch and land so that the shown number drops when the piece arrives.
 * The branches share _finished and _finishShown, and the latter keeps the finished look and its
 * callback from happening twice. A flight spans many frames, so its lambdas hold the icon through
 * keepAlive.
 */
#include "screens/OrderTarget.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/FinishCreate.h"
#include "screens/HudBody.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UILabelTTF.h"

using zub::HudBody;

namespace {

constexpr const char* FORM = HudBody::ITEM_LIST;
constexpr int FLIGHT_Z = 10000;
constexpr float LANDING_LEAD = 0.2f;

std::string animationName(const std::string& prefix, const char* stage) {
    return prefix + "_" + stage;
}

void playSound(const char* name) {
    qz::SoundManager::getInstance()->playSound(name);
}

// The skeleton of a flying piece, when it can play all three of its stages.
qz::Spine* flyingPiece(const std::string& prefix) {
    qz::Spine* piece = qz::Spine::create(TargetBase::SKELETON);
    if (!piece) return nullptr;
    // A skeleton that lacks a stage is refused here, so launch and land can start their animations
    // without checking. Null sends setTargetNumber to landAtOnce instead.
    for (const char* stage : {"show", "stand", "dead"})
        if (!piece->findAnimation(animationName(prefix, stage))) return nullptr;
    return piece;
}

// Runs then once, on the game thread's next turn after the current animation of piece completes.
void onceComplete(qz::Spine* piece, const std::function<void()>& then) {
    piece->setCompleteListener([](skel::TrackEntry*) {}, [piece, then](skel::TrackEntry*) {
        // Cleared before then runs, because launch starts the looping "stand" next, and a listener
        // left in place would fire again at the end of its rounds.
        piece->setCompleteListener(nullptr, nullptr);
        then();
    });
}

}  // namespace

OrderTarget* OrderTarget::create() {
    return eng::createWithInit<OrderTarget>();
}

bool OrderTarget::init() {
    if (!eng::Node::init() || !initBody()) return false;
    // The marks show only when their state comes (layouts carry no visibility of their own).
    for (const char* mark : {"or1", "or2", "or3"}) setVisibleOf(mark, false);
    return true;
}

// An element the layout lacks is skipped, so callers need no check of their own.
void OrderTarget::setVisibleOf(const char* element, bool visible) {
    if (auto* control = HudBody::find<qz::UIBase>(_body, FORM, element)) control->setVisible(visible);
}

void OrderTarget::setContentIcon(eng::Node* picture, int count) {
    if (_icon) _icon->removeFromParent();
    if (_icon) _icon->release();
    _icon = picture;
    // The icon holds a reference of its own besides the parent's, which is why an old picture is
    // both removed and released.
    if (_icon) _icon->retain();
    auto* slot = HudBody::find<qz::UIBase>(_body, FORM, "tb1");
    if (_icon) {
        // Without "tb1" the picture hangs on the icon itself. It is centred in whichever node
        // holds it: a holder of 100 by 80 puts it at (50, 40).
        eng::Node* holder = slot ? static_cast<eng::Node*>(slot) : this;
        const eng::Size& size = holder->getContentSize();
        _icon->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        holder->addChild(_icon);
    }
    showCount(count);
}

eng::Size OrderTarget::getTargetSize() const {
    auto* slot = HudBody::find<qz::UIBase>(_body, FORM, "tb1");
    return slot ? slot->getContentSize() : eng::Size();
}

void OrderTarget::showFinishAni() {
    setVisibleOf("or3", true);
}

void OrderTarget::initGoalPanel() {
    setVisibleOf("tb2", false);
}

// Hides "tb1" as well, unlike initGoalPanel, and showIcon brings both elements back.
void OrderTarget::initTargetPanel() {
    setVisibleOf("tb1", false);
    setVisibleOf("tb2", false);
}

void OrderTarget::showIcon() {
    setVisibleOf("tb1", true);
    setVisibleOf("tb2", true);
}

void OrderTarget::initFailPanel() {
    // A finished goal keeps its look. Otherwise the label gives the stored count and the total, so
    // 3 left of 10 reads "3/10".
    if (_finished) return;
    setVisibleOf("or2", true);
    if (_count) _count->setString(std::to_string(_goal.count) + "/" + std::to_string(_goal.total));
}

TargetBase* OrderTarget::clone() const {
    OrderTarget* copy = create();
    // Passes on _goal and nothing else; the picture is not handed over here.
    if (copy) copy->TargetBase::init(_goal);
    return copy;
}

void OrderTarget::runToTarget(eng::Node* parent, TargetBase* destination, const std::function<void()>& onDone) {
    TargetBase::runToTarget(parent, destination, onDone, [] { playSound(ARRIVE_SOUND); });
}

void OrderTarget::setTargetNumber(int remaining, const eng::Vec2& start, int variant, eng::Node* parent,
                                  const Finished& callback) {
    if (_finished) return;
    const int old = _goal.count;
    _goal.count = remaining;
    // A rising count is shown at once, with no sound or flight. An equal one goes on below like a
    // drop.
    if (remaining > old) {
        showCount(remaining);
        return;
    }
    if (remaining < 1) finish();
    // The return at the top has ruled out a goal that was already finished, so this marks the one
    // call that took the count below 1.
    const bool finishing = _finished;
    if (!_icon) {
        showCount(remaining);
        return;
    }
    if (!_goal.volant()) {
        lowerShownTo(remaining);
        playSound(LAND_SOUND);
        if (!_finishShown && _finished && callback) {
            setVisibleOf("tb2", false);
            showFinishAni();
            _finishShown = true;
            callback(_finished);
        }
        return;
    }
    char prefix[96];
    // Key "a" with variant 2 gives "goal_a_2", to which the stage names are appended. launch
    // builds the same prefix again, so the two formats must stay alike.
    std::snprintf(prefix, sizeof prefix, "goal_%s_%d", _goal.key.c_str(), variant);
    qz::Spine* piece = parent ? flyingPiece(prefix) : nullptr;
    if (!piece) {
        landAtOnce(finishing, callback);
        return;
    }
    launch(piece, start, variant, parent, finishing, callback);
}

// The landing of a piece that could not fly: number, sound, finished look and particles at once.
void OrderTarget::landAtOnce(bool finishing, const Finished& callback) {
    lowerShownTo(_goal.count);
    playSound(LAND_SOUND);
    if (!_finishShown && finishing && callback) {
        setVisibleOf("tb2", false);
        showFinishAni();
        // Set before the particles start, so a piece that lands meanwhile does not show the
        // finished look again.
        _finishShown = true;
        addParticleWhenFlyOver(finishing, [this, callback] { callback(_finished); });
        return;
    }
    addParticleWhenFlyOver(finishing, nullptr);
}

void OrderTarget::launch(qz::Spine* piece, const eng::Vec2& start, int variant, eng::Node* parent, bool finishing,
                         const Finished& callback) {
    // Lowered again when the "dead" animation set by land completes, so the two must stay paired.
    ++_inFlight;
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, "goal_%s_%d", _goal.key.c_str(), variant);
    const std::string names = prefix;
    // The name travels with the piece and land checks it, so an older piece that lands after the
    // goal is done does not bring up the finished look.
    if (finishing) piece->setName(FINISH_NAME);
    parent->addChild(piece, FLIGHT_Z);
    const eng::Vec2 from = parent->convertToNodeSpace(start);
    const eng::Vec2 to = parent->convertToNodeSpace(pictureCentre());
    piece->setAnimation(0, animationName(names, "show"), false);
    piece->setPosition(from);
    piece->setScale(GameBoardView::GameBoardView_ScaleX, GameBoardView::GameBoardView_ScaleY);
    std::shared_ptr<TargetBase> self = keepAlive();
    onceComplete(piece, [self, piece, names, from, to, finishing, callback] {
        piece->setAnimation(0, animationName(names, "stand"), true);
        // The looks' own draws: a longer display never moves the rules' random numbers.
        const float seconds = 0.8f + 0.1f * static_cast<float>(TileSprite::looksRandom()() % 2);
        // Both control points lie halfway across at the starting height. From (100, 300) to (500,
        // 700) that is (300, 300), so the piece sets off level and then bends towards the goal.
        const eng::Vec2 control((from.x + to.x) / 2, from.y);
        piece->runAction(eng::EaseCurveAction::create(eng::EaseCurve::SineInOut,
                                                      eng::BezierTo::create(seconds, {control, control, to})));
        // Landing begins 0.2 s before the path ends, at 0.6 s of a 0.8 s flight or 0.7 s of a 0.9
        // s one, so "dead" starts while the piece still moves.
        piece->runAction(eng::Sequence::create(
            {eng::DelayTime::create(seconds - LANDING_LEAD),
             eng::CallFunc::create([self, piece, names, finishing, callback] {
                 static_cast<OrderTarget*>(self.get())->land(piece, names, finishing, callback);
             })}));
    });
}

void OrderTarget::land(qz::Spine* piece, const std::string& prefix, bool finishing, const Finished& callback) {
    // Reads the stored count, not the one at launch: if 4 and then 3 were set before the first
    // piece lands, that piece already lowers the number to 3.
    lowerShownTo(_goal.count);
    playSound(LAND_SOUND);
    piece->setAnimation(0, animationName(prefix, "dead"), false);
    std::shared_ptr<TargetBase> self = keepAlive();
    onceComplete(piece, [this, self, piece, finishing, callback] {
        if (!_finishShown && piece->getName() == FINISH_NAME && callback) {
            setVisibleOf("tb2", false);
            showFinishAni();
            _finishShown = true;
            addParticleWhenFlyOver(finishing, [this, callback] { callback(_finished); });
        } else {
            addParticleWhenFlyOver(finishing, nullptr);
        }
        --_inFlight;
        // Comes last because the piece's name is read above and removal can free the piece.
        piece->removeFromParent();
    });
}
