#pragma once

#include <memory>

#include "zubCore/SingletonT.h"

namespace qz {

class SQLite;

// The shared database "qornGame.db" under the writable path, opened on first use.
class SQLInstance : public SingletonT<SQLInstance> {
public:
    static const char* const DATABASE_NAME;

    SQLInstance();
    const std::shared_ptr<SQLite>& getDatabase() const { return _database; }

private:
    std::shared_ptr<SQLite> _database;
};

}  // namespace qz
