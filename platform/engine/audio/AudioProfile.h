#pragma once

#include <string>

namespace eng {

// How a group of sounds may play (the headless engine only carries it along).
struct AudioProfile {
    std::string name;
    unsigned maxInstances = 0;
    double minDelay = 0.0;
};

}  // namespace eng
