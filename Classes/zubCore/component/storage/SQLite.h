#pragma once

#include <functional>
#include <string>

struct sqlite3;

namespace qz {

class SQLiteQuery;

// One database connection. Every statement is prepared, stepped until done and finalised;
// the last result code is 0 when it finished normally, else SQLite's code.
// A failed open leaves a connection on which every statement fails.
class SQLite {
public:
    // Called once per column of every row: column count, column index, text, byte count.
    using RowFunction = std::function<void(int columns, int column, const char* text, int bytes)>;

    SQLite() = default;
    explicit SQLite(const std::string& path) { open(path); }
    ~SQLite();
    SQLite(const SQLite&) = delete;
    SQLite& operator=(const SQLite&) = delete;

    bool open(const std::string& path);
    void close();
    bool isOpen() const { return _db != nullptr; }

    bool execute(const std::string& sql, const RowFunction& row = RowFunction());
    bool execute(const SQLiteQuery& query, const RowFunction& row = RowFunction());
    bool tableExist(const std::string& name);
    // Whether the open file is no database at all, so that every statement fails.
    bool holdsNoDatabase();
    bool transactionStart();
    bool transactionCommit();
    bool transactionRollback();

    int getLastResult() const { return _lastResult; }
    const std::string& getLastError() const { return _lastError; }

private:
    bool fail(int code);

    int _lastResult = 0;
    sqlite3* _db = nullptr;
    std::string _lastError;
};

}  // namespace qz
