#include "app/Tools.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/Node.h"

std::string Tools::shortenNickname(const std::string& text, size_t width) {
    if (text.size() <= width) return text;
    size_t at = 0;
    size_t shown = 0;
    while (at < text.size() && shown < width) {
        size_t length = eng::Utf8::charLengthAt(text, at);
        if (length == 0) {
            // A broken sequence: its lead byte and the continuation bytes after it.
            length = 1;
            while (length < 4 && at + length < text.size() &&
                   (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
                ++length;
        }
        shown += length == 1 && static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 2;
        at += length;
    }
    if (at >= text.size()) return text;
    return text.substr(0, at) + "...";
}

int Tools::leadingInt(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

bool Tools::wholeNumber(const std::string& text, int& out) {
    if (text.empty()) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return false;
    }
    out = static_cast<int>(value);
    return true;
}

std::vector<std::string> Tools::split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string::npos) {
        size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(separators, end);
    }
    return pieces;
}

bool Tools::splitToArray(const std::string& text, const std::string& separators, std::array<int, 2>& out) {
    std::vector<std::string> pieces = split(text, separators);
    if (pieces.size() < 2) return false;
    out[0] = leadingInt(pieces[0]);
    out[1] = leadingInt(pieces[1]);
    return true;
}

std::vector<int> Tools::leadingInts(const std::string& text, const std::string& separators, size_t count) {
    const std::vector<std::string> pieces = split(text, separators);
    std::vector<int> numbers(count, 0);
    for (size_t i = 0; i < count && i < pieces.size(); ++i) numbers[i] = leadingInt(pieces[i]);
    return numbers;
}

int Tools::saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int>(sum);
}

std::string Tools::toString(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& entry : counts) text += entry.first + "_" + std::to_string(entry.second) + ",";
    return text;
}

void Tools::praseString(const std::string& text, std::map<std::string, int>& counts) {
    for (const std::string& piece : split(text, ",")) {
        const size_t mark = piece.find('_');
        const std::string key = piece.substr(0, mark);
        counts[key] = mark == std::string::npos ? 0 : leadingInt(piece.substr(mark + 1));
    }
}

std::string Tools::convertSecondToMinuteFormat(int seconds, bool showHours, bool showDays) {
    if (seconds < 0) seconds = 0;
    char text[64];
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
        return text;
    }
    const int minutes = seconds / 60;
    if (showDays && seconds >= 86400) {
        std::snprintf(text, sizeof text, "%d days", static_cast<int>(std::ceil(minutes / 1440.0)));
    } else if (!showHours) {
        std::snprintf(text, sizeof text, "%d h", static_cast<int>(std::ceil(minutes / 60.0)));
    } else {
        const int hours = minutes / 60;
        const int rest = seconds - 3600 * hours;
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, rest / 60, rest % 60);
    }
    return text;
}

void Tools::doDelayAction(eng::Node* node, float firstDelay, std::function<void()> first, float secondDelay,
                          std::function<void()> second) {
    if (node == nullptr) return;
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(firstDelay),
                                                 eng::CallFunc::create(std::move(first))};
    if (secondDelay != 0.0f && second) {
        steps.push_back(eng::DelayTime::create(secondDelay));
        steps.push_back(eng::CallFunc::create(std::move(second)));
    }
    node->runAction(eng::Sequence::create(steps));
}
