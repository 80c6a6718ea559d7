#pragma once

#include <memory>
#include <typeinfo>

#include "os/ProcessRegistry.h"

namespace qz {

// Process-wide instance built on first use and destroyed at exit. It enlists with the process
// registry when built, so a reset of the process destroys it and the next use builds a fresh one;
// destroyInstance() does the same for one type.
template <class T>
class SingletonT {
public:
    static T* getInstance() {
        std::unique_ptr<T>& slot = holder();
        if (!slot) {
            slot.reset(new T());
            sys::ProcessRegistry::enlistInstance(typeid(T).name(), &SingletonT::destroyInstance);
        }
        return slot.get();
    }
    static bool hasInstance() { return holder() != nullptr; }
    static void destroyInstance() {
        sys::ProcessRegistry::withdraw(&SingletonT::destroyInstance);
        holder().reset();
    }

protected:
    SingletonT() = default;

private:
    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace qz
