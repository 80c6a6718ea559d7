#include "app/StartupConfig.h"

void StartupConfig::setCommandLine(int level, const std::string& name) {
    jumpLevel = level;
    levelFileName = name;
}

void StartupConfig::setOffersServer(const std::string& address, const std::vector<std::string>& pictureHosts) {
    offersServer = address;
    offerPictureHosts = pictureHosts;
}
