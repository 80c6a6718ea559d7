#pragma once

#include <string>
#include <vector>

#include "java/ScriptedQuarv.h"

namespace jvm {

// A JSON script for the scripted Java side (docs/java-stand-in.md): its switches, configuration
// texts, answers, icon taps and missing methods.
class QuarvScript {
public:
    ScriptedQuarv::Settings settings;
    std::vector<ScriptedQuarv::IconClick> iconClicks;

    // False with a reason for text that is not a script (bad JSON, an unknown key, a member of
    // the wrong type); the script is then left as it was.
    bool parse(const std::string& text, std::string& reason);
    bool load(const std::string& path, std::string& reason);
    // Sets the Java side up from the script and queues its icon taps.
    void apply() const;
};

}  // namespace jvm
