#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qz {

// The framework's text helpers. Not the game's ::Tools: this split keeps empty pieces, so a
// caller that expects "exactly four parts" counts positions.
class Tools {
public:
    // The pieces between whole occurrences of `separator`, in order, empty ones kept: "a||b" at
    // "|" gives "a", "", "b"; an empty text gives one empty piece; an empty separator gives the
    // text whole.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // The leading decimal number of the text (strtod rules in the C locale), 0 when there is none.
    static float toFloat(const std::string& text);
    // The leading decimal integer of the text, clamped to the int range; 0 when there is none.
    static int toInt(const std::string& text);
    // Posts the function to the engine's run-on-game-thread queue; safe from any thread.
    static void pushFunctionToQuarvThread(std::function<void()> function);
};

}  // namespace qz
