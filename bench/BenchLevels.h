#pragma once

class LevelManager;

namespace m3bench {

constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL = 14;

// The level file bundled with the game, read once from the source tree's assets.
LevelManager& bundledLevels();

}  // namespace m3bench
