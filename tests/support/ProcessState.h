#pragma once

#include <string>

namespace eng {
class Scene;
}

namespace m3test {

// Clears the engine, logs and random seams and runs a fresh scene (seams seeded with 7).
eng::Scene* startFreshScene();

// Puts the process back as it started: every singleton and process-wide value enlisted with
// sys::ProcessRegistry is destroyed or reset, newest first (the profile, game data, records and
// skins among them), and the settings store is emptied. The test main runs it after each test.
void resetProcessState();
// A search path (in front of the others) that every reset puts back, for the rest of the program:
// for a test program whose tests all run with some of the build's content hidden.
void keepSearchPath(const std::string& path);

// Drops the settings store and removes its file, its kept-aside copies and its temporaries from
// the writable folder: the next use starts as a fresh install.
void emptySettingsStore();

}  // namespace m3test
