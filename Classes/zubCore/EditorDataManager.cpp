/*
 * Parses two binary files into memory and answers look-ups by number. loadChecked opens a file and
 * hands its body to a parser, the read functions take it apart from the header to the last byte,
 * and the result replaces the members only when the checks have passed. Table look-ups go through
 * findRow, findCell and findLink, which turn bad indices into null, so those getters need only
 * choose a default. System variables can carry a watch that is told when they are set, and
 * skeleton records are built on demand and kept by name.
 */
#include "zubCore/EditorDataManager.h"

#include <zlib.h>

#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/component/cache/SpineAnimationData.h"
#include "zubCore/component/stream/CheckedFile.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

const char EditorDataManager::GAMEDATA_MAGIC[4] = {'Q', 'Z', 'G', 'D'};
const char EditorDataManager::QUESTVAR_MAGIC[4] = {'Q', 'Z', 'Q', 'V'};

namespace {

// Handed out by reference when a look-up finds nothing, so they have to outlive the call.
const std::string EMPTY_TEXT;
const std::vector<int> EMPTY_LIST;
// Smallest encodings, used to refuse counts that the bytes left cannot hold.
constexpr uint64_t MIN_CELL_BYTES = 3;
constexpr uint64_t MIN_LINK_BYTES = 4;
// Table number, column count and row count at 2 bytes each, which is a table without rows.
constexpr uint64_t MIN_TABLE_BYTES = 6;
constexpr uint64_t MIN_QUEST_BYTES = 8;

// Single reads are not checked one by one; the stream remembers a failure, and this turns it into
// an error text.
bool streamOk(const InputStream& stream, std::string& error) {
    if (!stream.failed()) return true;
    error = "truncated";
    return false;
}

// Called before a count is used for sizing, so a corrupt count cannot cause a huge allocation. The
// product needs 64 bits: 65535 rows of 65535 columns come to 65535 * 196607, about 12.9 billion.
bool fits(const InputStream& stream, uint64_t count, uint64_t minBytes) {
    return count * minBytes <= stream.remaining();
}

// Opens a checked file, parses its body and logs a refusal with the file's name.
template <class Parse>
bool loadChecked(const std::string& path, Parse parse) {
    std::vector<unsigned char> body;
    std::string error;
    bool ok = openChecked(path, body, error);
    if (ok) {
        InputStream stream(std::move(body));
        ok = parse(stream, error);
    }
    if (!ok) eng::logError("EditorDataManager: refused %s: %s", path.c_str(), error.c_str());
    return ok;
}

}  // namespace

bool EditorDataManager::readHeader(InputStream& stream, const char magic[4], std::string& error) {
    char found[4] = {0};
    stream.read(found, sizeof(found));
    // The magic has no terminating zero, hence a comparison of four bytes and not of strings.
    if (std::memcmp(found, magic, sizeof(found)) != 0) {
        error = "not an editor data file (bad magic)";
        return false;
    }
    const uint16_t version = stream.ReadJUInt16();
    if (version != FORMAT_VERSION) {
        error = "unsupported version " + std::to_string(version);
        return false;
    }
    return streamOk(stream, error);
}

// Integer, text and list cells return true even if the bytes ran out; readRow notices that through
// streamOk after the links. An unknown kind has to stop at once, because the length of its data
// cannot be known.
bool EditorDataManager::readCell(InputStream& stream, Cell& cell, std::string& error) {
    cell.kind = stream.ReadUInt8();
    switch (cell.kind) {
        case CELL_INT:
            cell.value = stream.ReadJInt32();
            return true;
        case CELL_TEXT:
            cell.text = stream.ReadStringUTF8();
            return true;
        case CELL_INT_LIST: {
            std::vector<int32_t> list = stream.ReadArray1Int32();
            cell.list.assign(list.begin(), list.end());
            return true;
        }
        default:
            // Past the end the kind byte means nothing, so a failed stream is reported as
            // truncated instead.
            error = stream.failed() ? "truncated" : "unknown cell kind " + std::to_string(cell.kind);
            return false;
    }
}

bool EditorDataManager::readRow(InputStream& stream, int columns, Row& row, std::string& error) {
    row.cells.resize(static_cast<size_t>(columns));
    for (Cell& cell : row.cells) {
        if (!readCell(stream, cell, error)) return false;
    }
    const uint16_t links = stream.ReadJUInt16();
    if (!fits(stream, links, MIN_LINK_BYTES)) {
        error = "link count beyond the end";
        return false;
    }
    row.links.resize(links);
    for (Link& link : row.links) {
        link.table = stream.ReadJUInt16();
        link.row = stream.ReadJUInt16();
    }
    return streamOk(stream, error);
}

bool EditorDataManager::readTable(InputStream& stream, Table& table, std::string& error) {
    table.columns = stream.ReadJUInt16();
    const uint16_t rows = stream.ReadJUInt16();
    // A row takes at least its cells plus the 2 bytes of its link count: with 4 columns that is 4
    // * 3 + 2 = 14, so 10 rows are refused unless 140 bytes remain. With at least one row this
    // also bounds the column count, which readRow uses to size its cells.
    if (!fits(stream, rows, static_cast<uint64_t>(table.columns) * MIN_CELL_BYTES + 2)) {
        error = "row count beyond the end";
        return false;
    }
    table.rows.resize(rows);
    for (Row& row : table.rows) {
        if (!readRow(stream, table.columns, row, error)) return false;
    }
    return true;
}

bool EditorDataManager::readTables(InputStream& stream, Tables& tables, std::string& error) {
    const uint16_t count = stream.ReadJUInt16();
    if (!fits(stream, count, MIN_TABLE_BYTES)) {
        error = "table count beyond the end";
        return false;
    }
    int previous = -1;
    for (uint16_t i = 0; i < count; ++i) {
        const int number = stream.ReadJUInt16();
        // Strictly ascending numbers rule out a table given twice, so tables[number] below makes a
        // new entry each time. Starting from -1 lets table 0 through.
        if (number <= previous) {
            error = "table numbers out of order at table " + std::to_string(number);
            return false;
        }
        previous = number;
        if (!readTable(stream, tables[number], error)) {
            // Puts the table in front of the inner reason, as in "table 7: link count beyond the
            // end".
            error = "table " + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

// Needs the complete set of tables, because a link may point to a table that comes later in the
// file. Once this has passed, the targets given by getLinkDataType and getLinkDataIndex name an
// existing row.
bool EditorDataManager::checkLinks(const Tables& tables, std::string& error) {
    for (const auto& table : tables) {
        for (size_t r = 0; r < table.second.rows.size(); ++r) {
            for (const Link& link : table.second.rows[r].links) {
                auto target = tables.find(link.table);
                if (target == tables.end() || static_cast<size_t>(link.row) >= target->second.rows.size()) {
                    error = "table " + std::to_string(table.first) + " row " + std::to_string(r) +
                            " links to missing row " + std::to_string(link.table) + ":" +
                            std::to_string(link.row);
                    return false;
                }
            }
        }
    }
    return true;
}

// Catches read failures that the earlier steps left unreported, and refuses leftover bytes, which
// mean that the file and the parser disagree about the layout.
bool EditorDataManager::checkTrailer(InputStream& stream, std::string& error) {
    if (!streamOk(stream, error)) return false;
    if (!stream.atEnd()) {
        error = "unexpected bytes after the data";
        return false;
    }
    return true;
}

bool EditorDataManager::initGameDataWithFile(const std::string& path) {
    // Emptied before loading, so after a refused file the look-ups give their defaults and not the
    // old data. References from getString and getVector into the old tables end here too.
    _tables.clear();
    Tables tables;
    const bool ok = loadChecked(path, [&tables](InputStream& stream, std::string& error) {
        // The chain stops at the first failure and so keeps its error text; links are checked only
        // when the tables are complete.
        return readHeader(stream, GAMEDATA_MAGIC, error) && readTables(stream, tables, error) &&
               checkTrailer(stream, error) && checkLinks(tables, error);
    });
    if (ok) _tables = std::move(tables);
    return ok;
}

// A system variable's number is its position in the file, while a quest variable brings its own
// number and name.
bool EditorDataManager::readVariates(InputStream& stream, std::vector<int16_t>& system,
                                     std::map<int, QuestVariate>& quest, std::string& error) {
    const uint16_t systemCount = stream.ReadJUInt16();
    if (!fits(stream, systemCount, 2)) {
        error = "system variable count beyond the end";
        return false;
    }
    system.resize(systemCount);
    for (int16_t& value : system) value = stream.ReadJInt16();
    const uint16_t questCount = stream.ReadJUInt16();
    if (!fits(stream, questCount, MIN_QUEST_BYTES)) {
        error = "quest variable count beyond the end";
        return false;
    }
    // Stops on a failed read, so that meaningless numbers are not reported as duplicates. The
    // function still returns true then, and checkTrailer reports the truncation.
    for (uint16_t i = 0; i < questCount && !stream.failed(); ++i) {
        const int number = stream.ReadJUInt16();
        QuestVariate variate;
        variate.name = stream.ReadStringUTF8();
        variate.value = stream.ReadJInt32();
        if (!quest.emplace(number, std::move(variate)).second) {
            error = "quest variable " + std::to_string(number) + " given twice";
            return false;
        }
    }
    return true;
}

bool EditorDataManager::initSystemVariatesAndQuestVarWithFile(const std::string& path) {
    // Watches are left registered across a reload, and the new values arrive without calling their
    // listeners.
    _systemVariates.clear();
    _questVariates.clear();
    std::vector<int16_t> system;
    std::map<int, QuestVariate> quest;
    const bool ok = loadChecked(path, [&system, &quest](InputStream& stream, std::string& error) {
        return readHeader(stream, QUESTVAR_MAGIC, error) && readVariates(stream, system, quest, error) &&
               checkTrailer(stream, error);
    });
    if (!ok) return false;
    _systemVariates = std::move(system);
    _questVariates = std::move(quest);
    return true;
}

// The pointer is valid until the tables are loaded again.
const EditorDataManager::Row* EditorDataManager::findRow(int table, int row) const {
    auto found = _tables.find(table);
    if (found == _tables.end() || row < 0 || static_cast<size_t>(row) >= found->second.rows.size())
        return nullptr;
    return &found->second.rows[static_cast<size_t>(row)];
}

const EditorDataManager::Cell* EditorDataManager::findCell(int table, int row, int column) const {
    const Row* found = findRow(table, row);
    if (!found || column < 0 || static_cast<size_t>(column) >= found->cells.size()) return nullptr;
    return &found->cells[static_cast<size_t>(column)];
}

const EditorDataManager::Link* EditorDataManager::findLink(int table, int row, int link) const {
    const Row* found = findRow(table, row);
    if (!found || link < 0 || static_cast<size_t>(link) >= found->links.size()) return nullptr;
    return &found->links[static_cast<size_t>(link)];
}

bool EditorDataManager::hasTable(int table) const {
    return _tables.count(table) != 0;
}

int EditorDataManager::getDataCountByType(int table) const {
    auto found = _tables.find(table);
    return found == _tables.end() ? 0 : static_cast<int>(found->second.rows.size());
}

int EditorDataManager::getColumnCount(int table) const {
    auto found = _tables.find(table);
    return found == _tables.end() ? 0 : found->second.columns;
}

// Tells a missing cell (-1) from one that really holds 0 or an empty text, which the value getters
// cannot do.
int EditorDataManager::getCellKind(int table, int row, int column) const {
    const Cell* cell = findCell(table, row, column);
    return cell ? cell->kind : -1;
}

// Kinds are not converted: a text cell holding "12" gives 0 here.
int EditorDataManager::getIntValue(int table, int row, int column) const {
    const Cell* cell = findCell(table, row, column);
    return cell && cell->kind == CELL_INT ? cell->value : 0;
}

const std::string& EditorDataManager::getString(int table, int row, int column) const {
    const Cell* cell = findCell(table, row, column);
    return cell && cell->kind == CELL_TEXT ? cell->text : EMPTY_TEXT;
}

const std::vector<int>& EditorDataManager::getVector(int table, int row, int column) const {
    const Cell* cell = findCell(table, row, column);
    return cell && cell->kind == CELL_INT_LIST ? cell->list : EMPTY_LIST;
}

int EditorDataManager::getLinkDataCount(int table, int row) const {
    const Row* found = findRow(table, row);
    return found ? static_cast<int>(found->links.size()) : 0;
}

// No real table can be -1, since links are read as unsigned 16-bit numbers.
int EditorDataManager::getLinkDataType(int table, int row, int link) const {
    const Link* found = findLink(table, row, link);
    return found ? found->table : -1;
}

int EditorDataManager::getLinkDataIndex(int table, int row, int link) const {
    const Link* found = findLink(table, row, link);
    return found ? found->row : -1;
}

// A variable can hold -1 itself, so only a comparison with getSystemVariateCount shows whether the
// number exists.
int EditorDataManager::getSystemVariateValue(int number) const {
    if (number < 0 || static_cast<size_t>(number) >= _systemVariates.size()) return -1;
    return _systemVariates[static_cast<size_t>(number)];
}

// Keeps the low 16 bits of the value: 70000 becomes 70000 - 65536 = 4464, and the listener is
// given 4464 as the new value. The old and new values are not compared, so setting the same value
// again also calls the listener. A number outside the loaded range changes nothing and calls
// nobody.
void EditorDataManager::setSystemVariateValue(int number, int value) {
    if (number < 0 || static_cast<size_t>(number) >= _systemVariates.size()) return;
    const size_t index = static_cast<size_t>(number);
    const int16_t stored = static_cast<int16_t>(static_cast<uint16_t>(value));
    auto watch = _watches.find(number);
    if (watch == _watches.end()) {
        _systemVariates[index] = stored;
        return;
    }
    const int oldValue = _systemVariates[index];
    // A copy, so a listener may replace or remove its own watch.
    const VariateListener listener = watch->second.listener;
    switch (watch->second.kind) {
        case WATCH_BEFORE_STORE:
            // The listener still reads the old value here, and whatever it stores under the same
            // number is overwritten afterwards.
            if (listener) listener(oldValue, stored);
            // The listener may have loaded a file with fewer variables, so the index is checked
            // again.
            if (index < _systemVariates.size()) _systemVariates[index] = stored;
            break;
        case WATCH_AFTER_STORE:
            _systemVariates[index] = stored;
            if (listener) listener(oldValue, stored);
            break;
        case WATCH_NEXT_FRAME:
            _systemVariates[index] = stored;
            if (!listener) break;
            // The posted call carries its own copies, so removing the watch or setting the
            // variable again does not alter it; two sets in one frame give two calls.
            eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(
                [listener, oldValue, stored]() { listener(oldValue, stored); });
            break;
        default:
            break;
    }
}

// There is one watch per number, and a new one replaces the old. The number is not checked, so a
// watch can be set before the variables are loaded.
void EditorDataManager::setSystemVariateWatch(int number, int kind, VariateListener listener) {
    _watches[number] = Watch{kind, std::move(listener)};
}

void EditorDataManager::removeSystemVariateWatch(int number) {
    _watches.erase(number);
}

bool EditorDataManager::hasQuestVariate(int number) const {
    return _questVariates.count(number) != 0;
}

int EditorDataManager::getQuestVariateValue(int number) const {
    auto found = _questVariates.find(number);
    return found == _questVariates.end() ? -1 : found->second.value;
}

// Quest variables keep the full int and have no watches. An unknown number is ignored, not added.
void EditorDataManager::setQuestVariateValue(int number, int value) {
    auto found = _questVariates.find(number);
    if (found != _questVariates.end()) found->second.value = value;
}

const std::string& EditorDataManager::getQuestVariateName(int number) const {
    auto found = _questVariates.find(number);
    return found == _questVariates.end() ? EMPTY_TEXT : found->second.name;
}

// Searches in ascending order of number, so the lowest wins if two variables share a name; loading
// refuses only repeated numbers.
int EditorDataManager::getQuestVariateNumber(const std::string& name) const {
    for (const auto& variate : _questVariates) {
        if (variate.second.name == name) return variate.first;
    }
    return -1;
}

// Callers share ownership with the cache, and neither loader clears it, so records stay through a
// reload of the tables.
std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(const std::string& name) {
    const auto cached = _spineData.find(name);
    if (cached != _spineData.end()) return cached->second;
    std::shared_ptr<SpineAnimationData> record = SpineAnimationData::build(name);
    if (record) _spineData.emplace(name, record);
    return record;
}

const std::string& EditorDataManager::getAnimationFileName(int animationNumber) const {
    return getString(ANIMATION_TABLE, animationNumber, 0);
}

std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataByIndex(int animationNumber) {
    const std::string& name = getAnimationFileName(animationNumber);
    // The name is empty for a missing row and also for a cell that is not text; no build is tried
    // for either.
    return name.empty() ? nullptr : getSpineAnimationDataBy(name);
}

// The first call for a skeleton may have to build it, so it can cost far more than later ones.
float EditorDataManager::getSpineAnimationDurationBy(int animationDataIndex, int actionIndex) {
    const std::shared_ptr<SpineAnimationData> record = getSpineAnimationDataByIndex(animationDataIndex);
    if (!record) return -1.0f;
    const skel::Animation* animation = record->skeletonData->findAnimation(record->getActionNameByIndex(actionIndex));
    return animation ? animation->getDuration() : -1.0f;
}

}  // namespace qz
