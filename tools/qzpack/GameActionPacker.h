#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteWriter.h"

namespace qzpack {

// Packs the game actions ("gameaction.bin", see README.md): the type table with the element
// kind of every parameter position, then the game actions, each an optional block of init data
// and a tree of records whose parameters are written in their position's kind.
class GameActionPacker {
public:
    // Records nest no deeper than the game's reader accepts.
    static constexpr int MAX_DEPTH = 64;

    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);

private:
    static bool placeGameActions(const rapidjson::Value& actions, std::vector<int64_t>& places, std::string& error);
    static void emptyGameAction(ByteWriter& out);
    bool packTypes(const rapidjson::Value& types, ByteWriter& out, std::string& error);
    bool packGameAction(const rapidjson::Value& action, const std::string& where, ByteWriter& out,
                        std::string& error);
    bool packInit(const rapidjson::Value& init, const std::string& where, ByteWriter& out, std::string& error);
    bool packRecord(const rapidjson::Value& record, const std::string& where, int depth, ByteWriter& out,
                    std::string& error);
    bool packValue(const rapidjson::Value& value, int kind, const std::string& where, ByteWriter& out,
                   std::string& error);

    std::vector<std::vector<int>> _kinds;
};

}  // namespace qzpack
