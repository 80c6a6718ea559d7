/*
 * Opens the shared database, then probes it with a statement, because opening alone does not show
 * whether the file is a database. One that is not goes to replaceDamaged. The connection object
 * exists even when opening fails, and its statements then fail in turn.
 */
#include "zubCore/component/storage/SQLInstance.h"

#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "zubCore/component/storage/SQLite.h"

namespace qz {

const char* const SQLInstance::DATABASE_NAME = "qornGame.db";

SQLInstance::SQLInstance() : _database(std::make_shared<SQLite>()) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + DATABASE_NAME;
    if (!_database->open(path)) {
        eng::logError("SQLInstance: cannot open %s: %s", path.c_str(), _database->getLastError().c_str());
        return;
    }
    if (_database->holdsNoDatabase()) replaceDamaged(path);
}

void SQLInstance::replaceDamaged(const std::string& path) {
    // Closed first, so that no connection holds the file while it is moved.
    _database->close();
    std::string aside;
    if (!eng::AtomicFile::moveAside(path, aside)) {
        eng::logError("SQLInstance: %s is not a database and cannot be moved aside; nothing will be saved",
                      path.c_str());
    } else {
        eng::logError("SQLInstance: %s is not a database; kept as %s, starting empty", path.c_str(), aside.c_str());
    }
    // Runs after a failed move too: the same file is opened again and its statements keep failing.
    if (!_database->open(path)) {
        eng::logError("SQLInstance: cannot open %s: %s", path.c_str(), _database->getLastError().c_str());
    }
}

}  // namespace qz
