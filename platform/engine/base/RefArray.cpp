/*
 * A list that takes one reference per add and gives it back on removal, so an object added twice
 * is retained twice. Null objects are ignored.
 */
#include "engine/base/RefArray.h"

#include <algorithm>

namespace eng {

RefArray* RefArray::create() {
    auto* made = new RefArray();
    made->autorelease();
    return made;
}

RefArray::~RefArray() { removeAllObjects(); }

void RefArray::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    _objects.push_back(object);
}

void RefArray::removeObjectAtIndex(size_t index) {
    if (index >= _objects.size()) return;
    Ref* object = _objects[index];
    // Erased before the release, which may run a destructor that reaches this array again.
    _objects.erase(_objects.begin() + static_cast<long>(index));
    object->release();
}

void RefArray::removeAllObjects() {
    std::vector<Ref*> objects;
    objects.swap(_objects);
    for (Ref* object : objects) object->release();
}

bool RefArray::containsObject(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace eng
