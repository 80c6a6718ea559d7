#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class EventDispatcher;
class Node;
class RefArray;
class RefString;
}  // namespace eng

// Static helpers shared by the game's forms, managers and records.
class Tools {
public:
    // Where a shake draws its values from: a source of non-negative integers.
    using Draw = std::function<unsigned()>;

    // The group a touch anywhere on a scene shows at the finger.
    static constexpr const char* TOUCH_PARTICLE = "holm_dianji";
    static constexpr int TOUCH_PARTICLE_Z = 5000000;
    // The key of a shake's repeating step on its node.
    static constexpr const char* SHAKE_KEY = "updateShake";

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
    // width or past it, followed by "..." only when characters were dropped. Text that is not
    // valid UTF-8 comes back unchanged. Every nickname on screen is cut this way, each place with
    // its own width.
    static std::string shortenNickname(const std::string& text, size_t width);

    // A countdown: "mm:ss" below an hour; from an hour "hh:mm:ss" with showHours, else "%d h"
    // rounded up; from a day with showDays, "%d days" rounded up. Below 0 reads as 0.
    static std::string convertSecondToMinuteFormat(int seconds, bool showHours, bool showDays);

    // Whether `newer` names a later version than `older`: both dot-separated numbers ("1.10.0"),
    // compared number by number, a missing number counting 0 ("1.2" equals "1.2.0"). False when
    // either text is not a version (empty, or anything but digits and single dots between them),
    // so an unknown answer never looks newer. The map's new-version check and the update form use it.
    static bool isNewerVersion(const std::string& newer, const std::string& older);

    // A new array (held by the release pool) of the non-empty pieces between occurrences of the
    // whole separator; empty for a null text. An empty or null separator leaves the text one piece.
    static eng::RefArray* componentsSeparatedByString(eng::RefString* text, const char* separator);

    // A layer above everything the scene holds whose listener shows TOUCH_PARTICLE at every touch
    // that begins. It never swallows, so what lies beneath still gets the touch; a library without
    // the group shows nothing. Nothing for a null node or dispatcher.
    static void addScreenTouchParticle(eng::Node* node, eng::EventDispatcher* dispatcher);

    // Puts the node at small random positions (x 1..3, y 1..4, each sign drawn) every interval,
    // after the delay, until duration + delay have passed, then back at its position and scale of
    // the call. Draws from the C library's generator, or from `draw`. A shake already running on
    // the node goes on alone: a second would take the shaken position for the one to restore.
    // A node cleaned up mid-shake keeps where the shake left it.
    static void shakeNode(eng::Node* node, float duration, float delay, float interval);
    static void shakeNode(eng::Node* node, float duration, float delay, float interval, Draw draw);

    // The text when it has at most `maximum` bytes; otherwise its first three bytes, "***" and its
    // last three (of a text under six bytes, the bytes from the fourth on).
    static std::string simplifyString(const std::string& text, int maximum);

    // Runs on the node: wait firstDelay, call first; then, when secondDelay is not 0 and second is
    // given, wait secondDelay and call second. The calls are the node's actions, so stopping them
    // or removing the node drops the calls not yet made. Nothing for a null node.
    static void doDelayAction(eng::Node* node, float firstDelay, std::function<void()> first, float secondDelay = 0.0f,
                              std::function<void()> second = nullptr);
};
