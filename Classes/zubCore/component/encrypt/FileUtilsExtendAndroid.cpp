/*
 * Routes the engine's text and binary reads: a path with a bundled companion is rebuilt by
 * FileEncryptManager, any other goes to the base class.
 */
#include "zubCore/component/encrypt/FileUtilsExtendAndroid.h"

#include "zubCore/component/encrypt/FileEncryptManager.h"

namespace qz {

FileUtilsExtendAndroid::~FileUtilsExtendAndroid() = default;

std::string FileUtilsExtendAndroid::getStringFromFile(const std::string& path) {
    if (FileEncryptManager::isScrambledAsset(path)) {
        // The rebuild takes the companion's path, not the asset's, hence the suffix.
        return FileEncryptManager::getUnencryptString(path + FileEncryptManager::COMPANION_SUFFIX);
    }
    return eng::FileUtils::getStringFromFile(path);
}

eng::Data FileUtilsExtendAndroid::getDataFromFile(const std::string& path) {
    if (FileEncryptManager::isScrambledAsset(path)) {
        return FileEncryptManager::getUnencryptData(path + FileEncryptManager::COMPANION_SUFFIX);
    }
    return eng::FileUtils::getDataFromFile(path);
}

}  // namespace qz
