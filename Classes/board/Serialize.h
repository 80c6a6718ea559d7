#pragma once

#include <rapidjson/document.h>

#include <string>

namespace rapidjson {
namespace Utils {

// Base of every record that is read from or written to JSON. A record reads
// its keys one by one and ignores the ones that fail, so a bad value costs
// only that field.
class Serialize {
public:
    using Allocator = rapidjson::MemoryPoolAllocator<>;

    virtual ~Serialize() = default;
    virtual bool read(const rapidjson::Value& value);
    virtual bool write(rapidjson::Value& value, Allocator& allocator) const;
    virtual rapidjson::Type getSerializeType() const;
    virtual void setSerializeType(rapidjson::Type type);

    // Compact JSON text of the record; empty when the record cannot be written.
    std::string to_string() const;
    explicit operator std::string() const { return to_string(); }
};

}  // namespace Utils
}  // namespace rapidjson
