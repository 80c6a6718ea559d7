#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    _entries.push_back({action, target, paused, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : _entries)
        if (e.action == action && !e.removed) {
            e.removed = true;
            e.action->stop();
        }
    purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& e : _entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            e.removed = true;
            e.action->stop();
            break;
        }
    purge();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (auto& e : _entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            e.removed = true;
            e.action->stop();
        }
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& e : _entries)
        if (!e.removed && e.target == target) {
            e.removed = true;
            e.action->stop();
        }
    purge();
}

void ActionManager::removeAllActions() {
    for (auto& e : _entries)
        if (!e.removed) {
            e.removed = true;
            e.action->stop();
        }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& e : _entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [target](const Entry& e) { return !e.removed && e.target == target; });
}

void ActionManager::pauseTarget(Node* target) {
    for (auto& e : _entries)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto& e : _entries)
        if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Actions started during this pass wait for the next one.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].removed || _entries[i].paused) continue;
        Action* action = _entries[i].action;
        action->retain();  // a step may stop its own action
        action->step(dt);
        if (!_entries[i].removed && action->isDone()) {
            _entries[i].removed = true;
            action->stop();
        }
        action->release();
    }
    _updating = false;
    purge();
}

void ActionManager::purge() {
    if (_updating) return;
    std::vector<Entry> kept;
    std::vector<Action*> released;
    for (auto& e : _entries) {
        if (e.removed)
            released.push_back(e.action);
        else
            kept.push_back(e);
    }
    _entries.swap(kept);
    for (Action* a : released) a->release();
}

}  // namespace eng
