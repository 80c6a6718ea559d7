/*
 * Setup has two stages: init places the group and reads its fields, then a posted task finds the
 * switch and the members. Once that is done, update polls the level source each frame; the first
 * level puts the members on their places, and later changes bring newly admitted ones in from the
 * gather point. The switch's change delegate folds and unfolds through doChildShrinkLogic. Moves
 * share one tag, so a new one replaces the one still running, and the k-th member taking part goes
 * to the k-th place.
 */
#include "zubCore/ui/controls/UIShrinkGroup.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace qz {

namespace {

void postToGameThread(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(task));
}

// Makes the touch change an action, so that a sequence can run it before or after a move. The
// callback holds a bare pointer; the sequences here run on the same control that it captures.
eng::FiniteTimeAction* userTouch(UIBase* control, bool enable) {
    return eng::CallFunc::create([control, enable] { control->setEnableUserTouch(enable); });
}

eng::ActionInterval* easedMove(eng::EaseCurve curve, float seconds, const eng::Vec2& to) {
    return eng::EaseCurveAction::create(curve, eng::MoveTo::create(seconds, to));
}

// The old move has to stop first, or two moves would both write the member's position each frame.
void runMove(UIBase* member, eng::FiniteTimeAction* action) {
    member->stopAllActionsByTag(UIShrinkGroup::MOVE_TAG);
    action->setTag(UIShrinkGroup::MOVE_TAG);
    member->runAction(action);
}

}  // namespace

UIShrinkGroup* UIShrinkGroup::create(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data) {
    auto* control = new UIShrinkGroup(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIShrinkGroup::init() {
    if (!UIBase::init()) return false;
    const float designHeight = GlobleConfig::getInstance()->getDesignSize().height;
    const eng::Rect rect(getBlockValue(9), getBlockValue(10), getBlockValue(11), getBlockValue(12));
    // The layout measures y down from the top and the engine measures it up, so the centre is
    // flipped: with a design height of 640, a rectangle at (100, 40) sized 200 by 80 gives (200,
    // 640 - 80) = (200, 560).
    place(eng::Vec2(rect.origin.x + rect.size.width / 2, designHeight - (rect.origin.y + rect.size.height / 2)),
          rect.size);
    setAnchorType(0);

    const std::string switchName = fieldText(FIELD_SWITCH);
    const std::string memberList = fieldText(FIELD_MEMBERS);
    const int variate = fieldInt(FIELD_VARIATE, -1);
    _duration = fieldFloat(FIELD_DURATION, 0.0f);
    const eng::Rect anchor = UIManager::getInstance()->getBlockRect(getUIFormName(), fieldText(FIELD_ANCHOR));
    const eng::Vec2 anchorWorld(anchor.origin.x + anchor.size.width / 2,
                                designHeight - (anchor.origin.y + anchor.size.height / 2));
    // A negative variable leaves the level source empty. update then returns early and _level
    // stays at -1, which admits only members with a negative level.
    if (variate >= 0)
        _levelSource = [variate] { return EditorDataManager::getInstance()->getSystemVariateValue(variate); };

    // The switch and the members are siblings and children built after this control.
    SelfWatcherRef watcher = getSelfWatcher();
    postToGameThread([this, watcher, switchName, memberList, anchorWorld] {
        // The group may be gone when the task runs, so nothing may touch this before the check.
        if (watcher.expired()) return;
        delayInitBy(switchName, memberList);
        // The conversion depends on where the group stands in the node tree, and during init it
        // has no parent yet.
        _gatherPoint = convertToNodeSpace(anchorWorld);
    });
    if (getBlockValue(7) == 1) setVisible(false);
    scheduleUpdate();
    return true;
}

void UIShrinkGroup::delayInitBy(const std::string& switchName, const std::string& memberList) {
    auto* parent = dynamic_cast<UIBase*>(getParent());
    if (parent == nullptr) return;
    _switch = parent->findChildByName<UICheckBox>(parent->getUIFormName(), switchName);
    // Giving up here skips readMembers, so _initialised stays false and update passes the group
    // over.
    if (_switch == nullptr) {
        eng::logWarn("shrink group \"%s\": no switch \"%s\"", getUIElementName().c_str(), switchName.c_str());
        return;
    }
    SelfWatcherRef watcher = getSelfWatcher();
    // The handler is held by the switch and may be called after the group has gone, hence the
    // watcher.
    _switch->changeDelegate += [this, watcher](UICheckBox* box) {
        if (!watcher.expired()) doChildShrinkLogic(box->isChecked(), false);
    };
    readMembers(memberList);
}

void UIShrinkGroup::readMembers(const std::string& memberList) {
    const std::vector<std::string> parts = Tools::split(memberList, "|");
    // Three entries a member; an incomplete last one is dropped.
    for (size_t i = 0; i + 2 < parts.size(); i += 3) {
        UIBase* member = findChildByName(getUIFormName(), parts[i]);
        if (member == nullptr) {
            eng::logWarn("shrink group \"%s\": no member \"%s\"", getUIElementName().c_str(), parts[i].c_str());
            return;
        }
        // Members stay hidden until the first level is read, since only then is it known which of
        // them take part.
        member->setVisible(false);
        _members.push_back({member, Tools::toInt(parts[i + 1]), Tools::toInt(parts[i + 2])});
    }
    // Stable, so members of one order keep their list order from run to run.
    std::stable_sort(_members.begin(), _members.end(),
                     [](const ShrinkChildData& a, const ShrinkChildData& b) { return a.order < b.order; });
    // Places follow the sorted order, not the members' identity. Take b (level 5, order 10) and a
    // (level 1, order 20): at level 3 only a takes part and stands on b's place; at level 5 b
    // comes in there and a moves on to its own.
    for (const ShrinkChildData& member : _members) _places.push_back(member.control->getRememberedPosition());
    _initialised = true;
}

void UIShrinkGroup::update(float dt) {
    UIBase::update(dt);
    if (!_initialised || !_levelSource) return;
    const int level = _levelSource();
    if (level == _level) return;
    // -1 means that no level has been read yet, so the first reading places members directly and a
    // later change, say from 3 to 5, animates them.
    const bool first = _level < 0;
    _level = level;
    if (first) {
        firstShowChild();
        // Brings the members in line with the switch: unchecked hides them at once, checked slides
        // them out from it.
        if (_switch) doChildShrinkLogic(_switch->isChecked(), true);
    } else {
        showChildInUpdate(false);
    }
}

// Copies the admitted members in their sorted order, which the callers rely on when they pair them
// with places by index.
std::vector<UIShrinkGroup::ShrinkChildData> UIShrinkGroup::takingPart() const {
    std::vector<ShrinkChildData> members;
    for (const ShrinkChildData& member : _members)
        if (member.level <= _level) members.push_back(member);
    return members;
}

void UIShrinkGroup::lockSwitch() {
    if (_switch == nullptr) return;
    // An older lock left running would free the switch too early: with a duration of 0.3 s and a
    // second lock 0.2 s after the first, the old one would unlock at 0.3 s although the new move
    // lasts until 0.5 s.
    _switch->stopAllActionsByTag(LOCK_TAG);
    eng::Action* lock = eng::Sequence::create(
        {userTouch(_switch, false), eng::DelayTime::create(_duration), userTouch(_switch, true)});
    lock->setTag(LOCK_TAG);
    _switch->runAction(lock);
    // Locked from now, not from the action's first step.
    _switch->setEnableUserTouch(false);
}

void UIShrinkGroup::firstShowChild() {
    const std::vector<ShrinkChildData> members = takingPart();
    for (size_t k = 0; k < members.size() && k < _places.size(); ++k) {
        members[k].control->setPosition(_places[k]);
        members[k].control->setVisible(true);
    }
}

void UIShrinkGroup::showChildInUpdate(bool secondBounce) {
    lockSwitch();
    const std::vector<ShrinkChildData> members = takingPart();
    for (size_t k = 0; k < members.size() && k < _places.size(); ++k) {
        UIBase* member = members[k].control;
        // Visibility tells newcomers from members already standing: a hidden one starts at the
        // gather point, a visible one moves from where it is.
        if (!member->isVisible()) {
            member->setPosition(_gatherPoint);
            runMove(member, easedMove(eng::EaseCurve::SineOut, _duration, _places[k]));
        } else if (secondBounce) {
            runMove(member, eng::Sequence::create({easedMove(eng::EaseCurve::BounceOut, _duration, _places[k]),
                                                   easedMove(eng::EaseCurve::BounceOut, _duration, _places[k])}));
        } else {
            runMove(member, easedMove(eng::EaseCurve::BounceOut, _duration, _places[k]));
        }
        member->setVisible(true);
    }
}

void UIShrinkGroup::doChildShrinkLogic(bool unfold, bool instant) {
    if (_switch == nullptr) return;
    // The switch's position is in its parent's space and the members' are in the group's, so the
    // target goes through world space.
    const eng::Vec2 target =
        convertToNodeSpace(_switch->getParent() ? _switch->getParent()->convertToWorldSpace(_switch->getPosition())
                                                : _switch->getPosition());
    lockSwitch();
    const std::vector<ShrinkChildData> members = takingPart();
    for (size_t k = 0; k < members.size() && k < _places.size(); ++k) {
        UIBase* member = members[k].control;
        if (unfold) {
            member->setPosition(target);
            // Touch is off during the flight and comes back as the last step, so a member cannot
            // be pressed while it moves.
            runMove(member, eng::Sequence::create({userTouch(member, false), eng::Show::create(),
                                                   easedMove(eng::EaseCurve::SineOut, _duration, _places[k]),
                                                   userTouch(member, true)}));
            member->setVisible(true);
        } else {
            // Starting from the place makes a fold look the same even if it interrupts an
            // unfinished unfold.
            member->setPosition(_places[k]);
            eng::ActionInterval* move = easedMove(eng::EaseCurve::SineOut, _duration, target);
            // An instant fold hides first and moves unseen; a normal one hides only after the
            // member has reached the switch.
            if (instant) {
                runMove(member, eng::Sequence::create({userTouch(member, false), eng::Hide::create(), move,
                                                       userTouch(member, true)}));
            } else {
                runMove(member, eng::Sequence::create({userTouch(member, false), move, eng::Hide::create(),
                                                       userTouch(member, true)}));
            }
            // An instant fold hides now rather than on the action's first step.
            member->setVisible(!instant);
        }
    }
}

// Removes the first member of that name in two posted steps: hide and unlist it, then detach it.
// _places keeps its length, so the members after the removed one move up one place at the next
// fold, unfold or level change.
void UIShrinkGroup::removeSpecifyChildByName(const std::string& name) {
    SelfWatcherRef watcher = getSelfWatcher();
    postToGameThread([this, watcher, name] {
        if (watcher.expired()) return;
        auto it = std::find_if(_members.begin(), _members.end(),
                               [&name](const ShrinkChildData& m) { return m.control->getUIElementName() == name; });
        if (it == _members.end()) return;
        // Taken out before the erase, which invalidates the iterator.
        UIBase* member = it->control;
        member->setVisible(false);
        _members.erase(it);
        // The group's element list keeps it alive until the group goes.
        postToGameThread([member, watcher] {
            if (!watcher.expired()) member->removeFromParent();
        });
    });
}

}  // namespace qz
