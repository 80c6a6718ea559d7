/*
 * Loads a JSON file into a document and checks single values for the packers. The checks return
 * false and put the caller's description of the value into the message, while member reports
 * absence with a null pointer.
 */
#include "JsonSource.h"

#include <rapidjson/error/en.h>

#include <fstream>
#include <sstream>

namespace qzpack {

bool JsonSource::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream buffer;
    // An empty file yields an empty string, which the parser then reports as an error.
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    _document.Parse(text.c_str(), text.size());
    if (_document.HasParseError()) {
        error = path + ": " + rapidjson::GetParseError_En(_document.GetParseError()) + " at offset " +
                std::to_string(_document.GetErrorOffset());
        return false;
    }
    if (!_document.IsObject()) {
        error = path + ": the top level must be an object";
        return false;
    }
    return true;
}

bool JsonSource::integer(const rapidjson::Value& value, int64_t min, int64_t max, const std::string& what,
                         int64_t& out, std::string& error) {
    // Also refuses numbers written with a fraction, such as 1.0, which RapidJSON stores as
    // doubles.
    if (!value.IsInt64()) {
        error = what + " must be an integer";
        return false;
    }
    // Set before the range check, so out is changed even when the value is refused.
    out = value.GetInt64();
    if (out < min || out > max) {
        error = what + " = " + std::to_string(out) + " is outside " + std::to_string(min) + ".." +
                std::to_string(max);
        return false;
    }
    return true;
}

bool JsonSource::text(const rapidjson::Value& value, const std::string& what, std::string& out,
                      std::string& error) {
    if (!value.IsString()) {
        error = what + " must be a string";
        return false;
    }
    // Taking the length explicitly keeps text after an embedded zero character. The limit below
    // counts bytes, not characters.
    out.assign(value.GetString(), value.GetStringLength());
    if (out.size() > 0xFFFF) {
        error = what + " is longer than 65535 bytes";
        return false;
    }
    return true;
}

// Returns null both for a missing member and for a value that is no object, so callers can test
// once.
const rapidjson::Value* JsonSource::member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

}  // namespace qzpack
