/*
 * Routes typed text to at most one attached delegate. A delegate's calls go to the shared
 * dispatcher, which asks the can hook, changes its pointer and then calls the did hook.
 */
#include "engine/events/IMEDelegate.h"

#include "os/ProcessRegistry.h"

namespace eng {

// The derived part is already gone here, so the delegate is forgotten without running its hooks.
IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance()->forget(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance()->attach(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance()->detach(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::getInstance()->getAttached() == this; }

IMEDispatcher* IMEDispatcher::getInstance() {
    // Never destroyed: delegates torn down at exit still withdraw. A reset forgets the delegate.
    static IMEDispatcher* instance = [] {
        auto* made = new IMEDispatcher();
        sys::ProcessRegistry::enlistValue("eng::IMEDispatcher", [] { getInstance()->_attached = nullptr; });
        return made;
    }();
    return instance;
}

bool IMEDispatcher::attach(IMEDelegate* delegate) {
    if (!delegate) return false;
    if (delegate == _attached) return true;
    if (!delegate->canAttachWithIME()) return false;
    // The current delegate may refuse to let go; it then stays attached and the new one gets
    // false.
    if (_attached && !detach(_attached)) return false;
    _attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detach(IMEDelegate* delegate) {
    if (!delegate || delegate != _attached || !delegate->canDetachWithIME()) return false;
    // Cleared before the hook, so didDetachWithIME already sees the delegate as detached.
    _attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::forget(IMEDelegate* delegate) {
    if (_attached == delegate) _attached = nullptr;
}

void IMEDispatcher::dispatchInsertText(const std::string& text) {
    if (_attached && !text.empty()) _attached->insertText(text);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (_attached) _attached->deleteBackward();
}

}  // namespace eng
