#pragma once

#include <memory>
#include <string>

#include "zubCore/SingletonT.h"

namespace qz {

class SQLite;

// The shared database "qornGame.db" under the writable path, opened on first use. A file
// there that is no database is kept as "qornGame.db.damaged-<n>" and a fresh one started.
class SQLInstance : public SingletonT<SQLInstance> {
public:
    static const char* const DATABASE_NAME;

    SQLInstance();
    const std::shared_ptr<SQLite>& getDatabase() const { return _database; }

private:
    void replaceDamaged(const std::string& path);

    std::shared_ptr<SQLite> _database;
};

}  // namespace qz
