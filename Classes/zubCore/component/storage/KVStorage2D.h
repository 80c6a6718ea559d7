#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace qz {

class SQLite;

// Text values addressed by two unsigned numbers, held in memory and written to one
// database table in batches. The table name must be a plain identifier; a store with
// any other name is refused: it keeps its values in memory only and never saves.
// A table that could not be made (a full disk, a locked database) is made by the next
// save, which then also reads the rows it could not read at first.
class KVStorage2D {
public:
    struct OptBlockKey {
        uint32_t key0 = 0;
        uint32_t key1 = 0;
        bool operator<(const OptBlockKey& other) const {
            return key0 != other.key0 ? key0 < other.key0 : key1 < other.key1;
        }
    };
    struct OptBlock {
        enum : uint8_t { WRITE = 0, DELETE = 1 };
        uint8_t operation = WRITE;
        std::string value;
    };
    using Row = std::map<uint32_t, std::string>;

    KVStorage2D(std::shared_ptr<SQLite> database, const std::string& tableName);
    explicit KVStorage2D(const std::string& tableName);
    ~KVStorage2D();
    KVStorage2D(const KVStorage2D&) = delete;
    KVStorage2D& operator=(const KVStorage2D&) = delete;

    static bool isPlainIdentifier(const std::string& name);
    bool isUsable() const { return _database != nullptr; }
    const std::string& getTableName() const { return _tableName; }

    void set(uint32_t key0, uint32_t key1, const std::string& value);
    void set(uint32_t key0, uint32_t key1, const char* value) {
        set(key0, key1, std::string(value ? value : ""));
    }
    void set(uint32_t key0, uint32_t key1, int32_t value);
    void set(uint32_t key0, uint32_t key1, uint32_t value);
    void set(uint32_t key0, uint32_t key1, float value);
    void set(uint32_t key0, uint32_t key1, double value) { set(key0, key1, static_cast<float>(value)); }
    void set(uint32_t key0, uint32_t key1, bool value);

    bool get(uint32_t key0, uint32_t key1, std::string& out) const;
    bool get(uint32_t key0, uint32_t key1, int32_t& out) const;
    bool get(uint32_t key0, uint32_t key1, uint32_t& out) const;
    bool get(uint32_t key0, uint32_t key1, float& out) const;
    bool get(uint32_t key0, uint32_t key1, bool& out) const;

    bool remove(uint32_t key0, uint32_t key1);
    bool remove(uint32_t key0);
    bool removeAll();
    void reset();
    void import(uint32_t key0, uint32_t key1, const std::string& value);
    // Writes the pending operations in one transaction; on failure they stay pending.
    bool save();
    size_t pendingCount() const { return _pending.size(); }

    Row::const_iterator begin(uint32_t key0) const;
    Row::const_iterator end(uint32_t key0) const;

private:
    bool ensureTable();
    bool load();
    std::string quotedTable() const;
    bool writeOperation(const OptBlockKey& key, const OptBlock& block);
    void markDeleted(uint32_t key0, const Row& row);
    const std::string* find(uint32_t key0, uint32_t key1) const;

    std::string _tableName;
    std::shared_ptr<SQLite> _database;
    std::map<uint32_t, Row> _values;
    std::map<OptBlockKey, OptBlock> _pending;
    bool _tableReady = false;
    bool _loaded = false;
};

}  // namespace qz
