#pragma once

#include <string>

#include "zubCore/SingletonT.h"

// The built-in app id, the servers' base addresses and the two addresses the player is sent to
// (the support mail and the social page), from the bundled "data/online.json". All are empty in
// this repository: a request to an empty address is refused by the client, and an empty mail or
// page address opens nothing.
class OnlineConfig : public qz::SingletonT<OnlineConfig> {
public:
    static constexpr const char* FILE_NAME = "data/online.json";

    std::string appId;
    std::string levelFileBase;   // level files: "<base>api/Gamefile/getLevelFileAll"
    std::string statisticsBase;  // level statistics: "<base>LevelCountUseLevelInfo"
    std::string dataServerBase;
    std::string cloudSaveBase;
    std::string geolocation;
    std::string supportMail;
    std::string socialPage;

    // Reads the file again; a missing or damaged file leaves every address empty, logged.
    void load();

private:
    friend class qz::SingletonT<OnlineConfig>;
    OnlineConfig() { load(); }
};
