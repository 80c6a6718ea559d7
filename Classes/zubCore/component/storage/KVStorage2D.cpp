/*
 * Keeps values addressed by a pair of numbers in memory and writes their changes to an SQLite
 * table in batches. Reads are answered from _values, while set and remove change it at once and
 * note the latest operation per pair in _pending. save replays those operations in one
 * transaction, and the destructor saves what is left. import and reset go to the database
 * directly. A table that could not be created or read is tried again by the next call that needs
 * it.
 */
#include "zubCore/component/storage/KVStorage2D.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "zubCore/component/storage/SQLInstance.h"
#include "zubCore/component/storage/SQLite.h"
#include "zubCore/component/storage/SQLiteQuery.h"

namespace qz {

namespace {

// One shared empty row, so that begin and end for an unknown key0 return iterators of the same
// container, which compare equal.
const KVStorage2D::Row EMPTY_ROW;

// The leading decimal integer of a text, 0 when there is none.
long long leadingInteger(const std::string& text) {
    // Parsing stops at the first character that does not fit: "12.5" gives 12 and "abc" gives 0.
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Keys are stored as decimal text; this reverses the std::to_string in writeOperation.
uint32_t parseKey(const std::string& text) {
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

}  // namespace

// A table name cannot be bound as a parameter and goes into the SQL text itself, so only letters,
// digits and underscores pass, with no digit in front: "level_1" is accepted, "1level" and "a-b"
// are not.
bool KVStorage2D::isPlainIdentifier(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    // SQLite keeps its own tables under this prefix.
    return name.compare(0, 7, "sqlite_") != 0;
}

// A refused name leaves _database null. Values can then still be set and read in memory, but save
// returns false as soon as something is pending.
KVStorage2D::KVStorage2D(std::shared_ptr<SQLite> database, const std::string& tableName)
    : _tableName(tableName) {
    if (!isPlainIdentifier(tableName)) {
        eng::logError("KVStorage2D: refused table name \"%s\"", tableName.c_str());
        return;
    }
    _database = std::move(database);
    if (_database) ensureTable();
}

KVStorage2D::KVStorage2D(const std::string& tableName)
    : KVStorage2D(SQLInstance::getInstance()->getDatabase(), tableName) {}

// Writes that fail here are lost, because the pending list goes with the object.
KVStorage2D::~KVStorage2D() {
    if (!_pending.empty()) save();
}

// Quoted, so that a plain name that is also a keyword ("order") still names the table.
std::string KVStorage2D::quotedTable() const {
    return "\"" + _tableName + "\"";
}

// True means that the table exists, even if reading its rows failed. _loaded then stays false and
// the next call reads again.
bool KVStorage2D::ensureTable() {
    if (!_tableReady) {
        // The primary key over both columns is what makes INSERT OR REPLACE overwrite a pair's row
        // instead of adding a second one.
        const std::string create = "CREATE TABLE IF NOT EXISTS " + quotedTable() +
                                   "( key0 BLOB, key1 BLOB, value BLOB, PRIMARY KEY(key0, key1));";
        if (!_database->tableExist(_tableName) && !_database->execute(create)) {
            eng::logError("KVStorage2D: cannot create table %s: %s", _tableName.c_str(),
                          _database->getLastError().c_str());
            return false;
        }
        _tableReady = true;
    }
    if (!_loaded) _loaded = load();
    return true;
}

// A value changed or removed before the rows could be read is newer than its row.
bool KVStorage2D::load() {
    std::string key0;
    std::string key1;
    _database->transactionStart();
    const bool read = _database->execute(
        "SELECT key0, key1, value FROM " + quotedTable() + ";", [&](int, int column, const char* text, int bytes) {
            // Built with the byte count, so a value containing zero bytes is kept whole.
            const std::string cell(text, static_cast<size_t>(bytes));
            if (column == 0) key0 = cell;
            if (column == 1) key1 = cell;
            // The callback runs once per cell. The value is the last column selected, so both keys
            // of its row are known by then.
            if (column != 2) return;
            const OptBlockKey key{parseKey(key0), parseKey(key1)};
            if (_pending.count(key) == 0) _values[key.key0][key.key1] = cell;
        });
    _database->transactionCommit();
    return read;
}

const std::string* KVStorage2D::find(uint32_t key0, uint32_t key1) const {
    auto row = _values.find(key0);
    if (row == _values.end()) return nullptr;
    auto value = row->second.find(key1);
    return value == row->second.end() ? nullptr : &value->second;
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, const std::string& value) {
    const std::string* current = find(key0, key1);
    // Setting a value that is already held queues no write.
    if (current && *current == value) return;
    _values[key0][key1] = value;
    // There is one entry per pair: setting 5 and then 6 before a save writes only 6, and a set
    // after a remove replaces the queued delete.
    _pending[OptBlockKey{key0, key1}] = OptBlock{OptBlock::WRITE, value};
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, int32_t value) {
    set(key0, key1, std::to_string(value));
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, uint32_t value) {
    set(key0, key1, std::to_string(value));
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, float value) {
    char text[32];
    // Six significant digits are kept, so 1234567 is stored as "1.23457e+06".
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    set(key0, key1, std::string(text));
}

void KVStorage2D::set(uint32_t key0, uint32_t key1, bool value) {
    set(key0, key1, std::string(value ? "1" : "0"));
}

// When the pair is missing, out is left untouched, so a caller can put its default there first.
// The other get overloads do the same.
bool KVStorage2D::get(uint32_t key0, uint32_t key1, std::string& out) const {
    const std::string* value = find(key0, key1);
    if (!value) return false;
    out = *value;
    return true;
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, int32_t& out) const {
    const std::string* value = find(key0, key1);
    if (!value) return false;
    out = static_cast<int32_t>(leadingInteger(*value));
    return true;
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, uint32_t& out) const {
    const std::string* value = find(key0, key1);
    if (!value) return false;
    // Parsed as 64 bits before narrowing, so values above the signed 32-bit range, such as
    // 4000000000, come back intact.
    out = static_cast<uint32_t>(leadingInteger(*value));
    return true;
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, float& out) const {
    const std::string* value = find(key0, key1);
    if (!value) return false;
    out = std::strtof(value->c_str(), nullptr);
    return true;
}

bool KVStorage2D::get(uint32_t key0, uint32_t key1, bool& out) const {
    const std::string* value = find(key0, key1);
    if (!value) return false;
    // Only the number 1 reads as true; "2" and "true" both give false.
    out = leadingInteger(*value) == 1;
    return true;
}

bool KVStorage2D::remove(uint32_t key0, uint32_t key1) {
    auto row = _values.find(key0);
    if (row == _values.end() || row->second.erase(key1) == 0) return false;
    // An emptied row is dropped, so that remove(key0) returns false once its last value is gone.
    if (row->second.empty()) _values.erase(row);
    _pending[OptBlockKey{key0, key1}] = OptBlock{OptBlock::DELETE, std::string()};
    return true;
}

// Queues a delete for each value in the row, so it has to run before the row is erased from
// _values.
void KVStorage2D::markDeleted(uint32_t key0, const Row& row) {
    for (const auto& value : row) _pending[OptBlockKey{key0, value.first}] = OptBlock{OptBlock::DELETE, {}};
}

bool KVStorage2D::remove(uint32_t key0) {
    auto row = _values.find(key0);
    if (row == _values.end()) return false;
    markDeleted(key0, row->second);
    _values.erase(row);
    return true;
}

// The rows stay in the database until the next save, unlike with reset, which deletes them at
// once.
bool KVStorage2D::removeAll() {
    for (const auto& row : _values) markDeleted(row.first, row.second);
    _values.clear();
    return true;
}

// Pending operations are dropped too; otherwise the next save would write old values back into the
// emptied table.
void KVStorage2D::reset() {
    _values.clear();
    _pending.clear();
    if (_database) _database->execute("delete from " + quotedTable() + ";");
}

void KVStorage2D::import(uint32_t key0, uint32_t key1, const std::string& value) {
    _values[key0][key1] = value;
    // Without a database the value stays in memory and nothing is queued.
    if (!_database) return;
    const OptBlockKey key{key0, key1};
    const OptBlock write{OptBlock::WRITE, value};
    // A write that fails now is kept for the next save.
    if (!ensureTable() || !writeOperation(key, write)) _pending[key] = write;
}

bool KVStorage2D::writeOperation(const OptBlockKey& key, const OptBlock& block) {
    const bool write = block.operation == OptBlock::WRITE;
    SQLiteQuery query(write
                          ? "INSERT OR REPLACE INTO " + quotedTable() + "(key0, key1, value) VALUES(:1, :2, :3);"
                          : "Delete From " + quotedTable() + " where key0 = :1 and key1 = :2;");
    // Both statements bind the keys as the same decimal text, 7 as "7", so a delete matches the
    // row that an earlier insert wrote.
    query.bindBlob(1, std::to_string(key.key0)).bindBlob(2, std::to_string(key.key1));
    if (write) query.bindBlob(3, block.value);
    return _database->execute(query);
}

// All or nothing: the pending list is cleared only after the commit succeeds, so a failed save can
// be repeated in full. With nothing pending it returns true without touching the database.
bool KVStorage2D::save() {
    if (_pending.empty()) return true;
    if (!_database) {
        eng::logError("KVStorage2D: %s is refused; %zu writes not saved", _tableName.c_str(),
                      _pending.size());
        return false;
    }
    if (!ensureTable()) {
        eng::logError("KVStorage2D: saving %s failed, %zu writes kept: no table", _tableName.c_str(),
                      _pending.size());
        return false;
    }
    bool ok = _database->transactionStart();
    // The first failed write ends the loop and leads to the rollback below.
    for (auto it = _pending.begin(); ok && it != _pending.end(); ++it)
        ok = writeOperation(it->first, it->second);
    if (ok) ok = _database->transactionCommit();
    if (!ok) {
        // Read before the rollback, which is a database call of its own and could replace the
        // message.
        const std::string error = _database->getLastError();
        _database->transactionRollback();
        eng::logError("KVStorage2D: saving %s failed, %zu writes kept: %s", _tableName.c_str(),
                      _pending.size(), error.c_str());
        return false;
    }
    _pending.clear();
    return true;
}

// Use it with end for the same key0 and change nothing in between: the iterators point into the
// stored row, and removing that row invalidates them.
KVStorage2D::Row::const_iterator KVStorage2D::begin(uint32_t key0) const {
    auto row = _values.find(key0);
    return row == _values.end() ? EMPTY_ROW.begin() : row->second.begin();
}

KVStorage2D::Row::const_iterator KVStorage2D::end(uint32_t key0) const {
    auto row = _values.find(key0);
    return row == _values.end() ? EMPTY_ROW.end() : row->second.end();
}

}  // namespace qz
