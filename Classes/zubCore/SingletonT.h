#pragma once

#include <memory>

namespace qz {

// Process-wide instance built on first use and destroyed at exit.
// destroyInstance() lets tests start from a fresh instance.
template <class T>
class SingletonT {
public:
    static T* getInstance() {
        std::unique_ptr<T>& slot = holder();
        if (!slot) slot.reset(new T());
        return slot.get();
    }
    static bool hasInstance() { return holder() != nullptr; }
    static void destroyInstance() { holder().reset(); }

protected:
    SingletonT() = default;

private:
    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace qz
