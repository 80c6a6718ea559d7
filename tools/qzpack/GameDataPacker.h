/*
 * Keeps the tables in memory between reading and writing, so that links can be checked across all
 * of them first.
 */
#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

#include "ByteWriter.h"

namespace qzpack {

// Packs the editor tables ("gamedata.bin") from their JSON source.
class GameDataPacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);

private:
    struct Row {
        // Not owned: points into the JSON given to pack, which must stay alive and unchanged until
        // pack returns.
        const rapidjson::Value* cells = nullptr;
        std::vector<std::pair<int, int>> links;
    };
    struct Table {
        int columns = 0;
        std::vector<Row> rows;
    };

    bool readTable(const rapidjson::Value& source, std::string& error);
    bool readRow(const rapidjson::Value& source, Table& table, const std::string& where, std::string& error);
    bool readLinks(const rapidjson::Value& source, Row& row, const std::string& where, std::string& error);
    bool checkLinks(std::string& error) const;
    static bool writeCell(const rapidjson::Value& cell, ByteWriter& out, const std::string& where,
                          std::string& error);

    // Sorted by table number, so the order of tables in the source does not affect the output.
    std::map<int, Table> _tables;
};

}  // namespace qzpack
