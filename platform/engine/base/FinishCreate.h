#pragma once

namespace eng {

// The tail of a two-phase create: hands a built object to the release pool, or deletes
// it and answers null when its init failed.
template <class T>
T* finishCreate(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
