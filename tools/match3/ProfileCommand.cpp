/*
 * Prints the player's profile from the settings file and, with --reset, first moves the settings
 * and tag files aside so that play starts over. The path is checked before UserManager loads
 * anything, because the load and the reset both need a regular file or a free name there. Old
 * files are kept under a new name and reported, not deleted. The exit code is REFUSED for a
 * blocked path, a failed move or a damaged settings file.
 */
#include "ProfileCommand.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "player/UserManager.h"
#include "player/UserTagModel.h"

int ProfileCommand::run(Arguments& arguments) {
    const bool resetFirst = arguments.takeFlag("--reset");
    if (!arguments.positional().empty()) {
        std::fprintf(stderr, "usage: match3 profile [--reset]\n");
        return USAGE;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + eng::SettingsStore::kFileName;
    // Something that is no file stands where the settings go: no profile can be read or kept there.
    if (const char* what = notAFile(path)) {
        std::printf("settings: %s is %s, not a settings file\n", path.c_str(), what);
        return REFUSED;
    }
    // Asked before any load or reset, so the messages describe what was there when the command
    // began.
    const bool exists = files->isFileExist(path);
    if (resetFirst) {
        std::printf("settings: %s%s\n", path.c_str(), exists ? "" : " (not written yet)");
        if (exists && !reset(path)) return REFUSED;
        if (!exists) std::printf("reset: no settings file\n");
        if (!resetTagFile(files->getWritablePath() + UserTagModel::FILE_NAME)) return REFUSED;
        printProfile();
        return SHOWN;
    }
    UserManager::getInstance()->load();
    // Read after load(), which is when a damaged file is found and put aside. An empty path means
    // that did not happen.
    const std::string& aside = eng::SettingsStore::getInstance()->keptAsidePath();
    if (!exists) {
        std::printf("settings: %s (not written yet)\n", path.c_str());
    } else if (!aside.empty()) {
        std::printf("settings: %s (damaged, kept as %s)\n", path.c_str(), aside.c_str());
    } else {
        std::printf("settings: %s\n", path.c_str());
    }
    printProfile();
    // A damaged file still gets its profile printed, but the exit code lets a script notice it.
    return aside.empty() ? SHOWN : REFUSED;
}

// Returns null when nothing stands at the path or a regular file does, links to one included. The
// error_code form does not throw, and a status that cannot be read counts as not existing, so it
// returns null too.
const char* ProfileCommand::notAFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return nullptr;
    return std::filesystem::is_directory(status) ? "a folder" : "no regular file";
}

// The load has to follow the move: with the old file out of the way, the profile is built without
// it. If the move fails, nothing is loaded and the file stays where it was.
bool ProfileCommand::reset(const std::string& path) {
    std::string aside;
    if (!eng::AtomicFile::moveAside(path, aside, "reset")) {
        std::fprintf(stderr, "match3 profile: cannot move %s aside; nothing changed\n", path.c_str());
        return false;
    }
    std::printf("reset: kept as %s\n", aside.c_str());
    UserManager::getInstance()->load();
    return true;
}

// The tag history belongs to the player as much as the settings do, so a reset starts it over too.
bool ProfileCommand::resetTagFile(const std::string& path) {
    // No tag file means nothing to start over, which counts as success.
    if (!eng::FileUtils::getInstance()->isFileExist(path)) return true;
    std::string aside;
    if (!eng::AtomicFile::moveAside(path, aside, "reset")) {
        // The settings may already have been moved by now, so unlike reset() this message does not
        // claim that nothing changed.
        std::fprintf(stderr, "match3 profile: cannot move %s aside\n", path.c_str());
        return false;
    }
    std::printf("reset: tag file kept as %s\n", aside.c_str());
    return true;
}

void ProfileCommand::printProfile() {
    UserManager* user = UserManager::getInstance();
    const UserRef* core = user->getUserRef();
    std::printf("level %d map %d lives %d primary %d secondary %d stars %d\n", core->topLevelId, core->mapId,
                core->energy, core->primaryCurrency, core->secondaryCurrency, core->totalStarCount);
    std::printf("unlimited lives until %d\n", user->getUserExtendRef()->notConsumeEnergyBuff);
    // Pairs are joined as id:count with commas, such as 3:1,5:2, and an empty list prints none so
    // the line keeps its shape. The scores below follow the same pattern.
    std::string boosters;
    for (const PropRef& prop : user->getUserProps())
        boosters += (boosters.empty() ? "" : ",") + std::to_string(prop.id) + ":" + std::to_string(prop.count);
    std::printf("boosters: %s\n", boosters.empty() ? "none" : boosters.c_str());
    std::string scores;
    for (const auto& entry : user->getUserScores())
        scores += (scores.empty() ? "" : ",") + std::to_string(entry.first) + ":" + std::to_string(entry.second);
    std::printf("scores: %s\n", scores.empty() ? "none" : scores.c_str());
}
