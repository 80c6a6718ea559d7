#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

#include "ByteWriter.h"

namespace qzpack {

// Packs the tutorials ("teachData.bin", see README.md): the step types in id order with the kind
// of every field position, then each tutorial's steps with their values in those kinds. A step
// names its values by field; the positions it leaves out below its value count are written as
// their getter's default.
class TeachPacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);

private:
    struct Field {
        std::string name;
        int kind = 0;
    };
    struct Type {
        std::vector<Field> fields;
        std::map<std::string, size_t> positions;
    };

    bool packTypes(const rapidjson::Value& types, ByteWriter& out, std::string& error);
    bool packType(const rapidjson::Value& type, size_t id, ByteWriter& out, std::string& error);
    bool packTutorials(const rapidjson::Value& tutorials, ByteWriter& out, std::string& error);
    bool packStep(const rapidjson::Value& step, const std::string& where, ByteWriter& out,
                  std::string& error);
    bool stepValues(const rapidjson::Value& step, const Type& type, const std::string& where,
                    std::vector<const rapidjson::Value*>& values, std::string& error) const;

    std::vector<Type> _types;
};

}  // namespace qzpack
