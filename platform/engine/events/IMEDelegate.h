#pragma once

#include <string>

namespace eng {

// Something that takes text from the input method while attached. At most one is attached at a
// time (IMEDispatcher); a delegate withdraws when destroyed.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Answer whether the input method now serves this delegate.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}
    // "\n" is the return key.
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;

protected:
    IMEDelegate() = default;
};

// The input method stand-in: keeps the attached delegate and hands it what is typed.
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    bool attach(IMEDelegate* delegate);
    bool detach(IMEDelegate* delegate);
    IMEDelegate* getAttached() const { return _attached; }
    // Forgets a delegate without asking it, as when it is destroyed.
    void forget(IMEDelegate* delegate);

    void dispatchInsertText(const std::string& text);
    void dispatchDeleteBackward();

private:
    IMEDispatcher() = default;
    IMEDelegate* _attached = nullptr;
};

}  // namespace eng
