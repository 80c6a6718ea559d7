#pragma once

namespace eng {
class Scene;
}

namespace m3test {

// Clears the engine, logs and random seams and runs a fresh scene (seams seeded with 7).
eng::Scene* startFreshScene();

// Puts back everything process-wide that a level touches: the director, play settings,
// the colouring cap, the player's data and level statistics, tutorials, forms and the random seams.
void resetProcessState();

}  // namespace m3test
