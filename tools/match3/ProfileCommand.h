#pragma once

#include <string>

#include "Arguments.h"

// `match3 profile [--reset]`: loads the profile from the writable folder's settings file as
// start-up would, and prints it; writes nothing. --reset first moves the file aside to
// "settings.json.reset-<n>", so the profile shown is fresh, and the tag file to "LDA.json.reset-<n>".
class ProfileCommand {
public:
    static constexpr int SHOWN = 0;
    static constexpr int REFUSED = 1;
    static constexpr int USAGE = 2;

    static int run(Arguments& arguments);

private:
    // What stands at the path when it is something other than a regular file; null otherwise.
    static const char* notAFile(const std::string& path);
    static bool reset(const std::string& path);
    static bool resetTagFile(const std::string& path);
    static void printProfile();
};
