/*
 * Turns the JSON array "tables" into one binary block in two phases. The first reads all tables
 * into _tables and checks shape, ranges and sizes, and checkLinks then tests each link against the
 * full set, since a link may point to a table that comes later in the source. Only after that does
 * pack write the header, the tables in ascending number order with their tagged cells and links,
 * and the trailer. Cells are not copied: rows point into the JSON, and cell values are checked
 * only as they are written.
 */
#include "GameDataPacker.h"

#include <cstdint>

#include "JsonSource.h"

namespace qzpack {

namespace {

const char MAGIC[4] = {'Q', 'Z', 'G', 'D'};
constexpr uint16_t VERSION = 1;
// Counts, table numbers and link parts are held to this limit on reading, so the uint16_t casts in
// pack lose nothing.
constexpr int MAX_U16 = 0xFFFF;
// The tag byte written before a cell's data. The values are part of the output format, so
// renumbering them changes what a reader sees.
enum CellKind : uint8_t { CELL_INT = 0, CELL_TEXT = 1, CELL_INT_LIST = 2 };

}  // namespace

// Appends the pairs to row.links in source order; [3, 12] means row 12 of table 3. Only shape and
// range are checked here, because the target table may not have been read yet. An empty array is
// valid and adds nothing.
bool GameDataPacker::readLinks(const rapidjson::Value& source, Row& row, const std::string& where,
                               std::string& error) {
    if (!source.IsArray() || source.Size() > MAX_U16) {
        error = where + ": \"links\" must be an array of at most 65535 [table, row] pairs";
        return false;
    }
    for (rapidjson::SizeType i = 0; i < source.Size(); ++i) {
        const rapidjson::Value& pair = source[i];
        const std::string what = where + " link " + std::to_string(i);
        int64_t table = 0;
        int64_t target = 0;
        if (!pair.IsArray() || pair.Size() != 2) {
            error = what + " must be [table, row]";
            return false;
        }
        if (!JsonSource::integer(pair[0], 0, MAX_U16, what + " table", table, error) ||
            !JsonSource::integer(pair[1], 0, MAX_U16, what + " row", target, error)) {
            return false;
        }
        row.links.emplace_back(static_cast<int>(table), static_cast<int>(target));
    }
    return true;
}

bool GameDataPacker::readRow(const rapidjson::Value& source, Table& table, const std::string& where,
                             std::string& error) {
    Row row;
    // A row is its list of cells, or an object with "cells" and "links".
    row.cells = source.IsArray() ? &source : JsonSource::member(source, "cells");
    if (!row.cells || !row.cells->IsArray()) {
        error = where + " must be an array of cells or an object with \"cells\"";
        return false;
    }
    // The output holds the column count once per table and no cell count per row, so a row of
    // another length would shift everything after it.
    if (static_cast<int>(row.cells->Size()) != table.columns) {
        error = where + " has " + std::to_string(row.cells->Size()) + " cells, the table " +
                std::to_string(table.columns) + " columns";
        return false;
    }
    const rapidjson::Value* links = source.IsObject() ? JsonSource::member(source, "links") : nullptr;
    if (links && !readLinks(*links, row, where, error)) return false;
    // A row's position in this vector is its row number, the one links refer to, so rows must stay
    // in source order.
    table.rows.push_back(row);
    return true;
}

bool GameDataPacker::readTable(const rapidjson::Value& source, std::string& error) {
    const rapidjson::Value* number = JsonSource::member(source, "number");
    const rapidjson::Value* columns = JsonSource::member(source, "columns");
    const rapidjson::Value* rows = JsonSource::member(source, "rows");
    int64_t n = 0;
    int64_t c = 0;
    if (!number || !columns || !rows || !rows->IsArray()) {
        error = "every table needs \"number\", \"columns\" and an array \"rows\"";
        return false;
    }
    if (!JsonSource::integer(*number, 0, MAX_U16, "table number", n, error)) return false;
    const std::string where = "table " + std::to_string(n);
    if (!JsonSource::integer(*columns, 0, MAX_U16, where + " columns", c, error)) return false;
    // Must come before the operator[] below, which would hand back the existing table and append
    // the new rows to it.
    if (_tables.count(static_cast<int>(n))) {
        error = where + " is given twice";
        return false;
    }
    if (rows->Size() > MAX_U16) {
        error = where + " has more than 65535 rows";
        return false;
    }
    Table& table = _tables[static_cast<int>(n)];
    table.columns = static_cast<int>(c);
    for (rapidjson::SizeType r = 0; r < rows->Size(); ++r) {
        if (!readRow((*rows)[r], table, where + " row " + std::to_string(r), error)) return false;
    }
    return true;
}

// Runs once all tables are read. A link to 3:12 needs a table 3 with at least 13 rows; a row may
// also link to itself or to its own table. The first missing target stops the check.
bool GameDataPacker::checkLinks(std::string& error) const {
    for (const auto& table : _tables) {
        for (size_t r = 0; r < table.second.rows.size(); ++r) {
            for (const auto& link : table.second.rows[r].links) {
                auto target = _tables.find(link.first);
                if (target == _tables.end() ||
                    static_cast<size_t>(link.second) >= target->second.rows.size()) {
                    error = "table " + std::to_string(table.first) + " row " + std::to_string(r) +
                            " links to missing row " + std::to_string(link.first) + ":" +
                            std::to_string(link.second);
                    return false;
                }
            }
        }
    }
    return true;
}

// Writes the tag, then the data, choosing by JSON type: 7 becomes CELL_INT and one 32-bit int,
// while [1, 2] becomes CELL_INT_LIST, a 16-bit count of 2 and two 32-bit ints. Whatever is neither
// string nor array must pass as an int.
bool GameDataPacker::writeCell(const rapidjson::Value& cell, ByteWriter& out, const std::string& where,
                               std::string& error) {
    int64_t value = 0;
    if (cell.IsString()) {
        std::string text;
        if (!JsonSource::text(cell, where, text, error)) return false;
        out.u8(CELL_TEXT);
        out.text(text);
        return true;
    }
    if (cell.IsArray()) {
        // The count is written as a signed 16-bit number, hence 32767 and not 65535. An empty list
        // is valid and writes a count of 0.
        if (cell.Size() > 0x7FFF) {
            error = where + " holds more than 32767 ints";
            return false;
        }
        out.u8(CELL_INT_LIST);
        out.i16(static_cast<int16_t>(cell.Size()));
        for (rapidjson::SizeType i = 0; i < cell.Size(); ++i) {
            if (!JsonSource::integer(cell[i], INT32_MIN, INT32_MAX, where + "[" + std::to_string(i) + "]",
                                     value, error)) {
                return false;
            }
            out.i32(static_cast<int32_t>(value));
        }
        return true;
    }
    if (!JsonSource::integer(cell, INT32_MIN, INT32_MAX, where, value, error)) {
        // Replaces the message from integer(), which would suggest that only an int is allowed
        // here.
        error = where + " must be an int, a string or a list of ints";
        return false;
    }
    out.u8(CELL_INT);
    out.i32(static_cast<int32_t>(value));
    return true;
}

// Errors in structure or links are found before the first byte is written, but a bad cell fails
// midway and leaves earlier output in out, so the caller must discard out when this returns false.
bool GameDataPacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    // Drops the tables of an earlier call, whose rows point into that call's JSON.
    _tables.clear();
    const rapidjson::Value* tables = JsonSource::member(root, "tables");
    if (!tables || !tables->IsArray()) {
        error = "the source needs an array \"tables\"";
        return false;
    }
    for (const rapidjson::Value& table : tables->GetArray()) {
        if (!readTable(table, error)) return false;
    }
    // Numbers 0 to 65535 allow 65536 different tables, one more than the 16-bit count can hold.
    if (_tables.size() > MAX_U16) {
        error = "more than 65535 tables";
        return false;
    }
    if (!checkLinks(error)) return false;
    out.bytes(MAGIC, sizeof(MAGIC));
    out.u16(VERSION);
    out.u16(static_cast<uint16_t>(_tables.size()));
    for (const auto& entry : _tables) {
        const Table& table = entry.second;
        out.u16(static_cast<uint16_t>(entry.first));
        out.u16(static_cast<uint16_t>(table.columns));
        out.u16(static_cast<uint16_t>(table.rows.size()));
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const Row& row = table.rows[r];
            const std::string where = "table " + std::to_string(entry.first) + " row " + std::to_string(r);
            for (rapidjson::SizeType c = 0; c < row.cells->Size(); ++c) {
                if (!writeCell((*row.cells)[c], out, where + " column " + std::to_string(c), error))
                    return false;
            }
            out.u16(static_cast<uint16_t>(row.links.size()));
            for (const auto& link : row.links) {
                out.u16(static_cast<uint16_t>(link.first));
                out.u16(static_cast<uint16_t>(link.second));
            }
        }
    }
    out.crcTrailer();
    return true;
}

}  // namespace qzpack
