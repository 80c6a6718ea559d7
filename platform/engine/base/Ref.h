#pragma once

namespace eng {

// Intrusive reference count. Objects start owned once by their creator;
// autorelease() hands that ownership to the frame's release pool.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

// Two-phase creation: construct, init, autorelease; null when init fails.
template <class T, class... Args>
T* createWithInit(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Points a held reference at value: the new one is retained, the old one released.
template <class T>
void setRetained(T*& slot, T* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace eng
