#pragma once

#include <string>

#include "engine/base/Rect.h"

#include "zubCore/SingletonT.h"

// Start-up settings, one per process (qz::SingletonT<StartupConfig>).
class StartupConfig {
public:
    // A level to start directly (-1 for none) and the level file to read
    // (empty for the bundled one).
    void setCommandLine(int level, const std::string& levelFileName);
    int getJumpLevel() const { return jumpLevel; }
    const std::string& getLevelFileName() const { return levelFileName; }

    // The screen's fitting: types 1 and 3 keep the design height, the others the design width.
    void setResolutionType(int type) { resolutionType = type; }
    int getResolutionType() const { return resolutionType; }
    // A rect in design coordinates as frame pixels: scaled by frame over design size along the
    // kept axis, centred along the other.
    static eng::Rect convertToAdaptiveRect(const eng::Rect& rect);

private:
    int jumpLevel = -1;
    std::string levelFileName;
    int resolutionType = 0;
};
