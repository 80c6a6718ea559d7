#pragma once

#include <functional>

#include "zubCore/SingletonT.h"

namespace qz {

// Registers the action factories of the 64 record types with the action data manager. Types 0 to
// 42 and 53 build the engine's own actions; the others (43 to 52, 54 to 63)
// build callbacks into the forms, sounds and effects, and shader uniform changes.
// It also holds the one call-function handler that type 43 hands its value to.
class QuarvActionCreater : public SingletonT<QuarvActionCreater> {
public:
    using CallFuncHandler = std::function<void(int)>;
    static constexpr int TYPE_COUNT = 64;
    static void init();

    // Replaces the handler; an empty one removes it.
    void setCallFuncHandler(CallFuncHandler handler) { _callFuncHandler = std::move(handler); }
    bool hasCallFuncHandler() const { return static_cast<bool>(_callFuncHandler); }
    // Hands the value to the handler; nothing without one.
    void callFunc(int value) const;

private:
    CallFuncHandler _callFuncHandler;
};

}  // namespace qz
