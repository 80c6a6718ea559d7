#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace qz {

// An event of an emitter, a particle or a path point: the handler registered under
// `handlerType` is called with the rest when the clock passes `percent`.
struct EventData {
    EventData() = default;
    EventData(float handlerType, float percent, std::string groupName, int32_t intValue, float floatValue,
              std::string soundName)
        : handlerType(handlerType),
          percent(percent),
          groupName(std::move(groupName)),
          intValue(intValue),
          floatValue(floatValue),
          soundName(std::move(soundName)) {}

    float handlerType = 0.0f;
    float percent = 0.0f;
    std::string groupName;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string soundName;
};

}  // namespace qz
