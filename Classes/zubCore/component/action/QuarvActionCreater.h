#pragma once

namespace qz {

// Registers the action factories of the 64 record types with the action data manager. Types 0 to
// 42 and 53 build the engine's own actions; the others (43 to 52, 54 to 63)
// build callbacks into the forms, sounds and effects, and shader uniform changes.
class QuarvActionCreater {
public:
    static constexpr int TYPE_COUNT = 64;
    static void init();
};

}  // namespace qz
