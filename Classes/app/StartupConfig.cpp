#include "app/StartupConfig.h"

void StartupConfig::setCommandLine(int level, const std::string& name) {
    jumpLevel = level;
    levelFileName = name;
}
