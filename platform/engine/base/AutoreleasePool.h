#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Holds one reference per autoreleased object until drained at the end of a frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace eng
