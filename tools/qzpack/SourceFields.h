/*
 * Offers lookups for members of a JSON object that combine finding, type and range checks and the
 * treatment of absent members. array, integerMember and textMember hand the result back to the
 * caller, while shorts writes straight to the output. They return null or false on failure, and
 * the caller is expected to stop there.
 */
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

#include "ByteWriter.h"
#include "JsonSource.h"

// Checked member look-ups shared by the clip packers; every failure names the place.
namespace qzpack::fields {


constexpr int64_t kI16Min = -32768, kI16Max = 32767, kU16Max = 65535;

// An array member of at most max entries; absent counts as empty when optional.
inline const rapidjson::Value* array(const rapidjson::Value& object, const char* name, int64_t max, bool optional,
                              const std::string& where, std::string& error) {
    // A static value gives the caller a pointer that stays valid after the return, so an absent
    // optional list can be looped over like an empty one. Other results point into the source
    // document and live only as long as it does.
    static const rapidjson::Value kEmpty(rapidjson::kArrayType);
    const rapidjson::Value* found = JsonSource::member(object, name);
    if (!found && optional) return &kEmpty;
    if (found && found->IsArray() && found->Size() <= max) return found;
    error = where + ": \"" + name + "\" must be an array of at most " + std::to_string(max) + " entries";
    return nullptr;
}

// A member holding n 16-bit signed integers, written in order.
inline bool shorts(const rapidjson::Value& object, const char* name, rapidjson::SizeType n, const std::string& where,
            ByteWriter& out, std::string& error) {
    const rapidjson::Value* values = JsonSource::member(object, name);
    if (!values || !values->IsArray() || values->Size() != n) {
        error = where + ": \"" + name + "\" must be " + std::to_string(n) + " integers";
        return false;
    }
    // Each integer is written as soon as it is checked, so if the third of four is bad, the first
    // two are already in the output.
    for (rapidjson::SizeType i = 0; i < n; ++i) {
        int64_t v;
        if (!JsonSource::integer((*values)[i], kI16Min, kI16Max, where + " " + name, v, error)) return false;
        out.i16(static_cast<int16_t>(v));
    }
    return true;
}

inline bool integerMember(const rapidjson::Value& object, const char* name, int64_t min, int64_t max, int64_t fallback,
                   const std::string& where, int64_t& value, std::string& error) {
    const rapidjson::Value* found = JsonSource::member(object, name);
    if (!found) {
        value = fallback;
        // The fallback also decides whether the member is required: with a min of 0, a fallback of
        // 0 succeeds when the member is absent, and a fallback of -1 returns false.
        return fallback >= min;
    }
    return JsonSource::integer(*found, min, max, where + " " + name, value, error);
}

inline bool textMember(const rapidjson::Value& object, const char* name, bool optional, const std::string& where,
                std::string& value, std::string& error) {
    const rapidjson::Value* found = JsonSource::member(object, name);
    // An absent optional text leaves value untouched, so whatever the caller put there before the
    // call serves as the default.
    if (!found && optional) return true;
    if (!found) {
        error = where + ": needs \"" + name + "\"";
        return false;
    }
    return JsonSource::text(*found, where + " " + name, value, error);
}

}  // namespace qzpack::fields
