#pragma once

#include <string>
#include <vector>

#include "zubCore/SingletonT.h"

// Start-up settings, one per process (qz::SingletonT<StartupConfig>).
class StartupConfig {
public:
    // A level to start directly (-1 for none) and the level file to read
    // (empty for the bundled one).
    void setCommandLine(int level, const std::string& levelFileName);
    int getJumpLevel() const { return jumpLevel; }
    const std::string& getLevelFileName() const { return levelFileName; }

    // The maker's offers server (an https address; empty: no offers are asked for) and the
    // further hosts its offer pictures may come from.
    void setOffersServer(const std::string& address, const std::vector<std::string>& pictureHosts);
    const std::string& getOffersServer() const { return offersServer; }
    const std::vector<std::string>& getOfferPictureHosts() const { return offerPictureHosts; }

private:
    int jumpLevel = -1;
    std::string levelFileName;
    std::string offersServer;
    std::vector<std::string> offerPictureHosts;
};
