#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Node;
}

// Static helpers shared by the game's forms, managers and records.
class Tools {
public:
    // The pieces between occurrences of any character of `separators`, empty
    // pieces dropped (strtok rules). Not qz::Tools::split, which keeps them.
    static std::vector<std::string> split(const std::string& text, const std::string& separators);

    // The decimal values (atoi rules) of the first two pieces of the text.
    // False, with `out` unchanged, when the text has fewer than two pieces.
    static bool splitToArray(const std::string& text, const std::string& separators, std::array<int, 2>& out);

    // atoi rules, clamped to the int range instead of overflowing.
    static int leadingInt(const std::string& text);

    // The first `count` pieces (strtok rules) read with leadingInt; a piece that
    // is not there reads as 0, so damaged text never reads past what exists.
    static std::vector<int> leadingInts(const std::string& text, const std::string& separators, size_t count);

    // a + b, held at the int range instead of overflowing.
    static int saturatingAdd(int a, int b);

    // A whole decimal number from 0 to INT_MAX: digits and nothing else (no
    // sign, no space). False, with `out` unchanged, for any other text.
    static bool wholeNumber(const std::string& text, int& out);

    // Every entry in ascending key order as "key_count", each followed by ","; empty for no entries.
    static std::string toString(const std::map<std::string, int>& counts);

    // Reads toString's text into `counts`, inserting or overwriting. A piece without a count
    // (no "_") reads as 0, and counts clamp to the int range.
    static void praseString(const std::string& text, std::map<std::string, int>& counts);

    // A name cut for display: unchanged when its bytes fit the width; otherwise its characters up
    // to the one that brings the display width (1 for a one-byte character, 2 for any other) to the
    // width or past it, followed by "..." only when characters were dropped. Every nickname on
    // screen is cut this way, each place with its own width.
    static std::string shortenNickname(const std::string& text, size_t width);

    // A countdown: "mm:ss" below an hour; from an hour "hh:mm:ss" with showHours, else "%d h"
    // rounded up; from a day with showDays, "%d days" rounded up. Below 0 reads as 0.
    static std::string convertSecondToMinuteFormat(int seconds, bool showHours, bool showDays);

    // Runs on the node: wait firstDelay, call first; then, when secondDelay is not 0 and second is
    // given, wait secondDelay and call second. The calls are the node's actions, so stopping them
    // or removing the node drops the calls not yet made. Nothing for a null node.
    static void doDelayAction(eng::Node* node, float firstDelay, std::function<void()> first, float secondDelay = 0.0f,
                              std::function<void()> second = nullptr);
};
