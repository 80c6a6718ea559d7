#pragma once

#include <string>

#include "zubCore/SingletonT.h"

// Start-up settings, one per process (qz::SingletonT<StartupConfig>).
class StartupConfig {
public:
    // A level to start directly (-1 for none) and the level file to read
    // (empty for the bundled one).
    void setCommandLine(int level, const std::string& levelFileName);
    int getJumpLevel() const { return jumpLevel; }
    const std::string& getLevelFileName() const { return levelFileName; }

private:
    int jumpLevel = -1;
    std::string levelFileName;
};
