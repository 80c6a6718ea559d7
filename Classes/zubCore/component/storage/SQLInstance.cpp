#include "zubCore/component/storage/SQLInstance.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "zubCore/component/storage/SQLite.h"

namespace qz {

const char* const SQLInstance::DATABASE_NAME = "qornGame.db";

SQLInstance::SQLInstance() : _database(std::make_shared<SQLite>()) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + DATABASE_NAME;
    if (!_database->open(path)) {
        eng::logError("SQLInstance: cannot open %s: %s", path.c_str(), _database->getLastError().c_str());
    }
}

}  // namespace qz
