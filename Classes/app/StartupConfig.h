#pragma once

#include <string>
#include <vector>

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
    // The maker's offers server (an https address; empty: no offers are asked for) and the
    // further hosts its offer pictures may come from.
    void setOffersServer(const std::string& address, const std::vector<std::string>& pictureHosts);
    const std::string& getOffersServer() const { return offersServer; }
    const std::vector<std::string>& getOfferPictureHosts() const { return offerPictureHosts; }

private:
    int jumpLevel = -1;
    std::string levelFileName;
    int resolutionType = 0;
    std::string offersServer;
    std::vector<std::string> offerPictureHosts;
};
