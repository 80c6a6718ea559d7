/*
 * Maps JSON to C++ types through one family of overloaded read and write functions. A container
 * read calls read for its elements, which again picks the scalar, enum, record or container
 * overload, so nested types need no code of their own. Records take part by deriving from
 * Serialize and supplying their own read and write. The keyed read and the text read end in the
 * same overloads. The templates are declared ahead of their bodies so that they can call one
 * another in any order.
 */
#pragma once

// The serialiser between RapidJSON values and typed fields. Every read
// checks the JSON type first and reports a mismatch by returning false:
// scalars keep their value, vector lists keep what was appended before the
// bad element, maps and linked lists are emptied.

#include <rapidjson/document.h>

#include <array>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "board/Serialize.h"

namespace rapidjson {
namespace Utils {

using Allocator = Serialize::Allocator;
using IntPair = std::array<int, 2>;
using IntPairPair = std::array<IntPair, 2>;

// Removes an overload from the choice unless T derives from Serialize; where it applies it is
// plain bool and serves as the return type. Without it the record and enum reads would have the
// same signature.
template <class T>
using IfRecord = std::enable_if_t<std::is_base_of_v<Serialize, T>, bool>;
// The same switch for enum types.
template <class T>
using IfEnum = std::enable_if_t<std::is_enum_v<T>, bool>;

// ---- scalar reads -------------------------------------------------------
bool read(const rapidjson::Value& value, bool& out);
bool read(const rapidjson::Value& value, signed char& out);
bool read(const rapidjson::Value& value, unsigned char& out);
bool read(const rapidjson::Value& value, short& out);
bool read(const rapidjson::Value& value, unsigned short& out);
bool read(const rapidjson::Value& value, int& out);
bool read(const rapidjson::Value& value, unsigned int& out);
bool read(const rapidjson::Value& value, long& out);
bool read(const rapidjson::Value& value, unsigned long& out);
bool read(const rapidjson::Value& value, float& out);
bool read(const rapidjson::Value& value, double& out);
bool read(const rapidjson::Value& value, std::string& out);
bool read(const rapidjson::Value& value, IntPairPair& out);

template <class T>
IfEnum<T> read(const rapidjson::Value& value, T& out);
template <class T>
IfRecord<T> read(const rapidjson::Value& value, T& out);

// ---- container reads ----------------------------------------------------
template <class T, class A>
bool read(const rapidjson::Value& value, std::vector<T, A>& out);
template <class T, class A>
bool read(const rapidjson::Value& value, std::list<T, A>& out);
template <class K, class V, class C, class A>
bool read(const rapidjson::Value& value, std::map<K, V, C, A>& out);

// ---- keyed read ---------------------------------------------------------
// First member named `key` (byte for byte) of an object.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* key);
template <class T>
bool read(const rapidjson::Value& object, const char* key, T& out);

// Whether arrays and objects nest more than `limit` levels deep (a scalar
// is depth 0). Walks without recursion.
bool nestedDeeperThan(const rapidjson::Value& value, size_t limit);

// ---- member names -------------------------------------------------------
bool read_name(const rapidjson::Value& name, std::string& out);
bool read_name(const rapidjson::Value& name, int& out);
bool read_name(const rapidjson::Value& name, long& out);
bool read_name(const rapidjson::Value& name, long long& out);
bool read_name(const rapidjson::Value& name, unsigned long& out);
bool read_name(const rapidjson::Value& name, unsigned long long& out);

// ---- scalar writes: appended to an array, otherwise replacing the value --
bool write(rapidjson::Value& value, bool x, Allocator& allocator);
bool write(rapidjson::Value& value, short x, Allocator& allocator);
bool write(rapidjson::Value& value, unsigned short x, Allocator& allocator);
bool write(rapidjson::Value& value, int x, Allocator& allocator);
bool write(rapidjson::Value& value, unsigned int x, Allocator& allocator);
bool write(rapidjson::Value& value, long x, Allocator& allocator);
bool write(rapidjson::Value& value, unsigned long x, Allocator& allocator);
bool write(rapidjson::Value& value, float x, Allocator& allocator);
bool write(rapidjson::Value& value, double x, Allocator& allocator);
bool write(rapidjson::Value& value, const std::string& x, Allocator& allocator);
// Keeps a literal from converting to bool.
bool write(rapidjson::Value& value, const char* x, Allocator& allocator);

// ---- texts and documents ------------------------------------------------
// Parses iteratively, so deep nesting cannot exhaust the stack.
bool read(const std::string& text, rapidjson::Document& doc);
template <class T>
IfRecord<T> read(const std::string& text, T& record);

// Writing recurses once per level of nesting: check outside input with
// nestedDeeperThan first.
bool write(std::string& out, const rapidjson::Value& value);
bool write(std::string& out, const rapidjson::Document& doc);
bool write(std::string& out, const std::vector<int>& list);
template <class T>
IfRecord<T> write(std::string& out, const T& record);
template <class T>
bool write(rapidjson::Document& doc, const char* key, const std::list<T>& list, Allocator& allocator);

// =========================================================================

template <class T>
IfEnum<T> read(const rapidjson::Value& value, T& out) {
    // Read through an int, so a value that is no 32-bit integer leaves the enum as it was.
    int x = 0;
    if (!read(value, x)) return false;
    out = static_cast<T>(x);
    return true;
}

template <class T>
IfRecord<T> read(const rapidjson::Value& value, T& out) {
    // JSON null means "no data": the record keeps its present values, its own read is not called,
    // and the result is success.
    if (value.IsNull()) return true;
    // Objects and arrays both go to the record, which judges the contents itself; a number, text
    // or bool is refused here.
    if (value.IsObject() || value.IsArray()) return out.read(value);
    return false;
}

template <class T, class A>
bool read(const rapidjson::Value& value, std::vector<T, A>& out) {
    // Null counts as an empty list, unlike in the linked list and map reads below, where it is a
    // failure.
    if (value.IsNull()) return true;
    if (!value.IsArray()) return false;
    // The read appends to what the vector already holds, so room is made for both parts.
    out.reserve(out.size() + value.Size());
    for (const auto& element : value.GetArray()) {
        T x{};
        // Stops at the first bad element: [1, "x", 3] read into {7} leaves {7, 1} and answers
        // false.
        if (!read(element, x)) return false;
        out.push_back(std::move(x));
    }
    return true;
}

template <class T, class A>
bool read(const rapidjson::Value& value, std::list<T, A>& out) {
    if (!value.IsArray()) {
        // Clearing also removes items that were in the list before the call, here and after a bad
        // element.
        out.clear();
        return false;
    }
    for (const auto& element : value.GetArray()) {
        T x{};
        if (!read(element, x)) {
            out.clear();
            return false;
        }
        out.push_back(std::move(x));
    }
    return true;
}

template <class K, class V, class C, class A>
bool read(const rapidjson::Value& value, std::map<K, V, C, A>& out) {
    if (!value.IsObject()) {
        out.clear();
        return false;
    }
    for (const auto& member : value.GetObject()) {
        K key{};
        V x{};
        // The name is read first. For number keys a name without leading digits fails and empties
        // the whole map, so callers who want to skip such entries have to walk the object
        // themselves.
        if (!read_name(member.name, key) || !read(member.value, x)) {
            out.clear();
            return false;
        }
        // emplace does not overwrite, so the first entry for a key stays: with int keys {"1": 5,
        // "01": 6} gives 1 -> 5, and entries already in the map win over the JSON.
        out.emplace(std::move(key), std::move(x));
    }
    return true;
}

// A missing member and a failed read both answer false. They differ in effect: a missing member
// touches nothing, while one of the wrong type empties a map or linked list. Scalars keep the
// caller's default either way.
template <class T>
bool read(const rapidjson::Value& object, const char* key, T& out) {
    const rapidjson::Value* member = findMember(object, key);
    return member != nullptr && read(*member, out);
}

template <class T>
IfRecord<T> read(const std::string& text, T& record) {
    if (text.empty()) return false;
    rapidjson::Document doc;
    if (!read(text, doc)) return false;
    // A text that is just null succeeds and leaves the record unchanged.
    return read(static_cast<const rapidjson::Value&>(doc), record);
}

template <class T>
IfRecord<T> write(std::string& out, const T& record) {
    // A record that serialises as an array needs an array to append to, because scalar writes
    // replace any other value; the rest start from null and shape it in their own write.
    rapidjson::Document doc(record.getSerializeType() == rapidjson::kArrayType ? rapidjson::kArrayType
                                                                               : rapidjson::kNullType);
    if (!record.write(doc, doc.GetAllocator())) return false;
    return write(out, static_cast<const rapidjson::Value&>(doc));
}

template <class T>
bool write(rapidjson::Document& doc, const char* key, const std::list<T>& list, Allocator& allocator) {
    // A document of another type becomes an empty object here and loses what it held.
    if (!doc.IsObject()) doc.SetObject();
    rapidjson::Value array(rapidjson::kArrayType);
    for (const T& item : list) {
        // Decided at compile time: records write themselves, and any other item type must convert
        // to int, so enums are stored as numbers.
        if constexpr (std::is_base_of_v<Serialize, T>) {
            rapidjson::Value element(item.getSerializeType() == rapidjson::kArrayType ? rapidjson::kArrayType
                                                                                      : rapidjson::kNullType);
            item.write(element, allocator);
            // PushBack moves the element and leaves it null, which is why each item gets a new
            // one.
            array.PushBack(element, allocator);
        } else {
            write(array, static_cast<int>(item), allocator);
        }
    }
    // The key is copied, so the caller's text may go away. AddMember does not look for an existing
    // name: a second call with the same key adds a second member, and findMember would still
    // answer the first. The allocator must live as long as the document.
    rapidjson::Value name(key, allocator);
    doc.AddMember(name, array, allocator);
    return true;
}

}  // namespace Utils
}  // namespace rapidjson
