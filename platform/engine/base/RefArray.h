#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// An array of references; it retains what it holds and releases it when removed or destroyed.
class RefArray : public Ref {
public:
    // Held by the release pool.
    static RefArray* create();
    ~RefArray() override;

    void addObject(Ref* object);
    // Null past the end.
    Ref* getObjectAtIndex(size_t index) const { return index < _objects.size() ? _objects[index] : nullptr; }
    Ref* getLastObject() const { return _objects.empty() ? nullptr : _objects.back(); }
    void removeObjectAtIndex(size_t index);
    void removeAllObjects();
    size_t count() const { return _objects.size(); }
    bool containsObject(const Ref* object) const;

    std::vector<Ref*>::const_iterator begin() const { return _objects.begin(); }
    std::vector<Ref*>::const_iterator end() const { return _objects.end(); }

private:
    RefArray() = default;
    std::vector<Ref*> _objects;
};

}  // namespace eng
