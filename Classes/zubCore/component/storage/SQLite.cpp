/*
 * Runs SQL on one connection. The text form of execute, the table check and the transaction calls
 * all end in the query form of execute, which prepares, binds, steps and finalises a single
 * statement. A failure leaves its code and message in the object until the next call replaces
 * them.
 */
#include "zubCore/component/storage/SQLite.h"

#include <sqlite3.h>

#include "zubCore/component/storage/SQLiteQuery.h"

namespace qz {

SQLite::~SQLite() {
    close();
}

bool SQLite::open(const std::string& path) {
    close();
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and the message belongs
        // to it, so it is read before the close. Closing null does nothing.
        _lastError = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        _lastResult = code;
        return false;
    }
    _db = db;
    _lastResult = 0;
    _lastError.clear();
    return true;
}

void SQLite::close() {
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

bool SQLite::fail(int code) {
    _lastResult = code;
    _lastError = _db ? sqlite3_errmsg(_db) : "database not open";
    return false;
}

bool SQLite::execute(const std::string& sql, const RowFunction& row) {
    return execute(SQLiteQuery(sql), row);
}

bool SQLite::execute(const SQLiteQuery& query, const RowFunction& row) {
    if (!_db) return fail(SQLITE_MISUSE);
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(_db, query.getSql().c_str(), -1, &statement, nullptr);
    if (code != SQLITE_OK) return fail(code);
    for (const SQLiteQuery::Binding& binding : query.getBindings()) {
        const int size = static_cast<int>(binding.bytes.size());
        // The explicit size lets values contain zero bytes, and SQLITE_TRANSIENT makes SQLite take
        // its own copy.
        code =
            binding.text
                ? sqlite3_bind_text(statement, binding.index, binding.bytes.data(), size, SQLITE_TRANSIENT)
                : sqlite3_bind_blob(statement, binding.index, binding.bytes.data(), size, SQLITE_TRANSIENT);
        if (code != SQLITE_OK) {
            sqlite3_finalize(statement);
            return fail(code);
        }
    }
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns && row; ++c) {
            // The text is fetched before the byte count because fetching may convert the value,
            // and the count must be that of the converted text. An SQL NULL arrives as "" with 0
            // bytes.
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row(columns, c, text ? text : "", sqlite3_column_bytes(statement, c));
        }
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) return fail(code);
    _lastResult = 0;
    return true;
}

bool SQLite::tableExist(const std::string& name) {
    bool found = false;
    SQLiteQuery query("SELECT name FROM sqlite_master WHERE type='table' AND name=:1;");
    // Bound as text: sqlite_master keeps names as text, and a blob never equals a text.
    query.bindText(1, name);
    execute(query, [&found](int, int, const char*, int) { found = true; });
    return found;
}

bool SQLite::holdsNoDatabase() {
    // Reading sqlite_master forces SQLite to look at the file header. Other failures, such as a
    // locked database, answer false, so a good file is not taken for a damaged one.
    return !execute("SELECT count(*) FROM sqlite_master;") && _lastResult == SQLITE_NOTADB;
}

bool SQLite::transactionStart() {
    return execute("BEGIN;");
}

bool SQLite::transactionCommit() {
    return execute("COMMIT;");
}

bool SQLite::transactionRollback() {
    return execute("ROLLBACK;");
}

}  // namespace qz
