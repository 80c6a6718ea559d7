/*
 * Gathers stateless helpers for text, numbers and node effects. The text readers build on each
 * other: split cuts the pieces, leadingInt turns them into clamped ints, and splitToArray,
 * leadingInts and praseString combine the two, so bad input ends as 0 or a limit instead of an
 * overflow. The node helpers hand their work to the engine as a listener, a scheduled step or an
 * action sequence and return at once; a shake's state lives in the callback it schedules.
 */
#include "app/Tools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/base/RefArray.h"
#include "engine/base/RefString.h"
#include "engine/base/Utf8.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scheduler.h"
#include "os/Random.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace {

// What one shake keeps between its steps; it lives and goes with the step's callback.
struct Shake {
    float elapsed = 0.0f;
    float end = 0.0f;
    eng::Vec2 position;
    float scale = 1.0f;
    eng::Node* node = nullptr;
    Tools::Draw draw;
};

// The first draw is discarded; the fifth is drawn only when the fourth turns x negative.
eng::Vec2 shakenPosition(const Tools::Draw& draw) {
    draw();
    int x = static_cast<int>(draw() % 3) + 1;
    int y = static_cast<int>(draw() % 4) + 1;
    // Draws 7, 5, 6, 3, 2 give: 7 dropped, x = 5 % 3 + 1 = 3, y = 6 % 4 + 1 = 3, 3 is odd so x =
    // -3, 2 is even so y stays: (-3, 3). The order of the draws decides the result for a given
    // source.
    if (draw() % 2 == 1) {
        x = -x;
        if (draw() % 2 == 1) y = -y;
    }
    return eng::Vec2(static_cast<float>(x), static_cast<float>(y));
}

void stepShake(const std::shared_ptr<Shake>& shake, float passed) {
    shake->elapsed += passed;
    eng::Node* node = shake->node;
    if (shake->elapsed < shake->end) {
        node->setPosition(shakenPosition(shake->draw));
        return;
    }
    // Copied out before unschedule, because dropping the callback may free the Shake that `shake`
    // refers to; nothing may touch `shake` after that call.
    const eng::Vec2 position = shake->position;
    const float scale = shake->scale;
    node->unschedule(Tools::SHAKE_KEY);
    node->setPosition(position);
    node->setScale(scale);
}

}  // namespace

std::string Tools::shortenNickname(const std::string& text, size_t width) {
    // Bytes are a sound first test: no character's display width exceeds its byte count, so text
    // that fits by bytes also fits by width.
    if (text.size() <= width) return text;
    std::vector<std::string> characters;
    // Text the splitter refuses is shown as it came: there is no character boundary to cut at.
    if (!eng::Utf8::split(text, characters)) return text;
    size_t kept = 0;
    size_t shown = 0;
    std::string cut;
    while (kept < characters.size() && shown < width) {
        // A wide character may pass the width by one. With width 5, "ab" and three 3-byte
        // characters count 1, 2, 4, 6 and stop, leaving the last character to be replaced by
        // "...".
        shown += characters[kept].size() == 1 ? 1 : 2;
        cut += characters[kept++];
    }
    return kept == characters.size() ? text : cut + "...";
}

int Tools::leadingInt(const std::string& text) {
    // strtoll itself stops at the long long limits, so even a huge number reaches the clamps below
    // with the right sign. Text with no leading number gives 0, and "12ab" gives 12.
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
        // Tested after each digit, so value never grows far enough to overflow long long, however
        // long the text is. Leading zeros pass: "007" is 7.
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
        // Skips a whole run of separators: "a,,b" goes from the comma at 1 straight to 3, and
        // trailing separators end the loop. With no separators given, the whole text is one piece.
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
    // One operand is widened before the addition, so the sum is exact and can be compared with the
    // limits.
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
        // Splits at the first "_", so keys must hold neither "_" nor "," to survive a round trip:
        // "a_b_5" would read as key "a" with count 0.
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
    // Seconds under a full minute are dropped before rounding up: 3659 s is 60 minutes and shows
    // "1 h", 3660 s is 61 minutes and shows "2 h".
    const int minutes = seconds / 60;
    // The day form wins over showHours. Without showDays the hours simply run on, so 90000 s with
    // showHours shows "25:00:00".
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

eng::RefArray* Tools::componentsSeparatedByString(eng::RefString* text, const char* separator) {
    eng::RefArray* pieces = eng::RefArray::create();
    if (!text) return pieces;
    const std::string& whole = text->getString();
    const size_t step = separator ? std::strlen(separator) : 0;
    auto add = [&](size_t from, size_t to) {
        if (to > from) pieces->addObject(eng::RefString::create(whole.substr(from, to - from)));
    };
    size_t start = 0;
    // A zero step must skip the search: find cannot take a null pointer, and an empty separator
    // would match at the same place forever.
    size_t found = step > 0 ? whole.find(separator) : std::string::npos;
    while (found != std::string::npos) {
        add(start, found);
        // The separator counts as a unit here: "a, b,c" cut at ", " gives "a" and "b,c", where
        // split would give three pieces.
        start = found + step;
        found = whole.find(separator, start);
    }
    add(start, whole.size());
    return pieces;
}

void Tools::addScreenTouchParticle(eng::Node* node, eng::EventDispatcher* dispatcher) {
    if (!node || !dispatcher) return;
    eng::Layer* layer = eng::Layer::create();
    layer->setPosition(eng::Vec2::ZERO);
    node->addChild(layer, TOUCH_PARTICLE_Z);
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    // The callback holds the layer as a bare pointer, so the listener must not outlive it; it is
    // registered against that same layer below.
    listener->onTouchBegan = [layer](eng::Touch* touch, eng::Event*) {
        if (qz::ParticleGroup* group = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(TOUCH_PARTICLE)) {
            layer->addChild(group);
            group->setPosition(touch->getLocation());
        }
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, layer);
}

void Tools::shakeNode(eng::Node* node, float duration, float delay, float interval) {
    shakeNode(node, duration, delay, interval, [] { return static_cast<unsigned>(sys::rand()); });
}

void Tools::shakeNode(eng::Node* node, float duration, float delay, float interval, Draw draw) {
    if (!node || !draw || node->isScheduled(SHAKE_KEY)) return;
    auto shake = std::make_shared<Shake>();
    shake->end = duration + delay;
    // Taken at the call, not after the delay: a move or rescale made while the shake waits or runs
    // is undone when it ends.
    shake->position = node->getPosition();
    shake->scale = node->getScale();
    shake->node = node;
    shake->draw = std::move(draw);
    // Repeats without a count; stepShake ends it by unscheduling the same key once the time is up.
    node->schedule([shake](float passed) { stepShake(shake, passed); }, interval, eng::Scheduler::REPEAT_FOREVER,
                   delay, SHAKE_KEY);
}

std::string Tools::simplifyString(const std::string& text, int maximum) {
    // A negative maximum never matches, so such a call shortens any text.
    if (maximum >= 0 && text.size() <= static_cast<size_t>(maximum)) return text;
    const size_t size = text.size();
    const size_t head = std::min<size_t>(3, size);
    // Under six bytes the tail starts where the head ends, so no byte appears twice: "abcd"
    // becomes "abc***d", "ab" becomes "ab***", and "abcdefgh" becomes "abc***fgh". The result can
    // be longer than the maximum.
    const size_t tail = size >= 6 ? size - 3 : head;
    return text.substr(0, head) + "***" + text.substr(tail);
}

void Tools::doDelayAction(eng::Node* node, float firstDelay, std::function<void()> first, float secondDelay,
                          std::function<void()> second) {
    if (node == nullptr) return;
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(firstDelay),
                                                 eng::CallFunc::create(std::move(first))};
    // A second callback given with a zero delay is left out altogether, not called right after the
    // first.
    if (secondDelay != 0.0f && second) {
        steps.push_back(eng::DelayTime::create(secondDelay));
        steps.push_back(eng::CallFunc::create(std::move(second)));
    }
    node->runAction(eng::Sequence::create(steps));
}

namespace {

// The dot-separated numbers of a version text, without their leading zeros; false for any other text.
bool versionParts(const std::string& text, std::vector<std::string>& parts) {
    if (text.empty()) return false;
    parts.clear();
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // An empty piece means a leading, trailing or doubled dot. On false, `parts` may already
        // hold the pieces before the bad one.
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos) return false;
        const size_t first = piece.find_first_not_of('0');
        // Zero becomes an empty string and "010" becomes "10", so that length alone can rank
        // numbers and a missing number equals 0.
        parts.push_back(first == std::string::npos ? std::string() : piece.substr(first));
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

// Numbers of any length compared as numbers: the longer one is larger, equal lengths by their digits.
int compareNumbers(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

bool Tools::isNewerVersion(const std::string& newer, const std::string& older) {
    std::vector<std::string> a, b;
    if (!versionParts(newer, a) || !versionParts(older, b)) return false;
    const size_t count = std::max(a.size(), b.size());
    for (size_t i = 0; i < count; ++i) {
        // "1.10.0" against "1.9": the first numbers tie, then "10" is longer than "9", so the
        // answer is true. "1.2.0" against "1.2" compares two empty strings last and ends false.
        const int order = compareNumbers(i < a.size() ? a[i] : std::string(), i < b.size() ? b[i] : std::string());
        if (order != 0) return order > 0;
    }
    return false;
}
