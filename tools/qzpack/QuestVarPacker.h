#pragma once

#include <rapidjson/document.h>

#include <string>

#include "ByteWriter.h"

namespace qzpack {

// Packs the system and quest variables ("Scene/questvar.bin") from their JSON source.
class QuestVarPacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);

private:
    static bool writeSystemVariables(const rapidjson::Value& source, ByteWriter& out, std::string& error);
    static bool writeQuestVariables(const rapidjson::Value& source, ByteWriter& out, std::string& error);
};

}  // namespace qzpack
