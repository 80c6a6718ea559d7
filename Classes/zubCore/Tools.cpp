#include "zubCore/Tools.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"

#include <climits>
#include <cfloat>
#include <locale>
#include <cstdlib>
#include <sstream>

namespace qz {

std::vector<std::string> Tools::split(const std::string& text, const std::string& separator) {
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

float Tools::toFloat(const std::string& text) {
    // A stream imbued with the classic locale reads "0.5" the same whatever the process locale.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    if (!(in >> value)) return 0.0f;
    // Out of the float range the narrowing is undefined; such text reads as the nearest bound.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

int Tools::toInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void Tools::pushFunctionToQuarvThread(std::function<void()> function) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(function));
}

}  // namespace qz
