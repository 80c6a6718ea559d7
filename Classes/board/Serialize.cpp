/*
 * Gives a JSON record its default answers: reading and writing fail until a derived class
 * overrides them, and to_string() turns a failed write into an empty string.
 */
#include "board/Serialize.h"

#include "board/JsonUtils.h"

namespace rapidjson {
namespace Utils {

bool Serialize::read(const rapidjson::Value&) {
    return false;
}

bool Serialize::write(rapidjson::Value&, Allocator&) const {
    return false;
}

rapidjson::Type Serialize::getSerializeType() const {
    return rapidjson::kObjectType;
}

void Serialize::setSerializeType(rapidjson::Type) {}

std::string Serialize::to_string() const {
    std::string text;
    if (!Utils::write(text, *this)) return std::string();
    return text;
}

}  // namespace Utils
}  // namespace rapidjson
