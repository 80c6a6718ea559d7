#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace qzpack {

// Reads a JSON source and offers checked look-ups; every failure names the place.
class JsonSource {
public:
    bool load(const std::string& path, std::string& error);
    const rapidjson::Document& root() const { return _document; }

    // Integer in [min, max]; what names the value in the message.
    static bool integer(const rapidjson::Value& value, int64_t min, int64_t max, const std::string& what,
                        int64_t& out, std::string& error);
    static bool text(const rapidjson::Value& value, const std::string& what, std::string& out,
                     std::string& error);
    static const rapidjson::Value* member(const rapidjson::Value& object, const char* name);

private:
    rapidjson::Document _document;
};

}  // namespace qzpack
