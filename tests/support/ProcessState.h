#pragma once

namespace eng {
class Scene;
}

namespace m3test {

// Clears the engine, logs and random seams and runs a fresh scene (seams seeded with 7).
eng::Scene* startFreshScene();

// Puts the process back as it started: every singleton and process-wide value enlisted with
// sys::ProcessRegistry is destroyed or reset, newest first. The test main also runs it after each test.
void resetProcessState();

}  // namespace m3test
