#pragma once

#include <string>
#include <vector>

#include "Arguments.h"

// `match3 sdk [--java FILE] CALL...`: drives the SDK bridge alone over the scripted Java side.
// A CALL is an operation name, optionally with ":" and comma-separated arguments ("pay:5",
// "showRewardAd:freevideo,2"). One call runs per frame; then frames run until no answer is
// pending. Every slot prints what reaches it.
class SdkCommand {
public:
    static constexpr int DONE = 0;
    static constexpr int USAGE = 2;

    static int run(Arguments& arguments);

    struct Call {
        std::string name;
        std::vector<std::string> args;
        std::string text;  // "name(arg,arg)"
    };
    // False for a call whose operation is unknown or whose arguments do not fit it.
    static bool parse(const std::string& word, Call& call);

private:
    static void fillSlots();
    static void runCall(const Call& call);
};
