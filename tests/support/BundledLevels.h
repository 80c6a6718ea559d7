#pragma once

class LevelManager;

namespace m3test {

// The bundled level file, read once per test program; tests play copies of its records.
LevelManager& bundledLevels();

}  // namespace m3test
