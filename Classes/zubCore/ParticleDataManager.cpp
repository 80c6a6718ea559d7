/*
 * Reads the list of flyer files from a binary stream and caches particle descriptions by file
 * name.
 */
#include "zubCore/ParticleDataManager.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

bool ParticleDataManager::initWithFile(const std::string& path) {
    _flyerFiles.clear();
    InputStream stream(path);
    const uint16_t count = stream.ReadJUInt16();
    // Gathered apart from the member, so a file that fails halfway leaves the list empty and not
    // half filled.
    std::vector<std::string> files;
    for (uint16_t i = 0; i < count && !stream.failed(); ++i) files.push_back(stream.ReadStringUTF8());
    if (stream.invalid() || stream.failed() || !stream.atEnd()) {
        eng::logError("ParticleDataManager: cannot read the flyer data %s", path.c_str());
        return false;
    }
    _flyerFiles = std::move(files);
    return true;
}

const eng::ValueMap& ParticleDataManager::getParticleValueMapBy(const std::string& file) {
    auto found = _descriptions.find(file);
    if (found != _descriptions.end()) return found->second;
    eng::ValueMap description;
    if (eng::FileUtils::getInstance()->isFileExist(file))
        description = eng::FileUtils::getInstance()->getValueMapFromFile(file);
    if (description.empty()) eng::logWarn("ParticleDataManager: no particle description in %s", file.c_str());
    // An empty description is kept too, so a bad file is looked up and warned about once. Map
    // entries do not move, so the returned reference stays valid as others are added.
    return _descriptions.emplace(file, std::move(description)).first->second;
}

}  // namespace qz
