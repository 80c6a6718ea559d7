/*
 * Stores one tagged value at a time: numbers and bool in a union, text in a string, vectors and
 * maps behind owning pointers. The type tag decides which storage counts, so the readers and
 * comparison branch on it first. Copying duplicates a nested vector or map in full, while moving
 * hands the storage over and leaves the source null. Both assignments build a temporary, clear the
 * target, then move the temporary in.
 */
#include "engine/base/Value.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// Casting NaN or an out-of-range double to int is undefined, so both are handled before the cast.
// NaN goes first because its comparisons are false and it would slip past both limits. 2.9 gives
// 2, -2.9 gives -2, and 3e9 gives INT_MAX.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// atoi's reading, without its undefined behaviour on overflow.
int textToInt(const std::string& text) {
    // strtoll itself stops at the long long limits, so even a very long digit string reaches the
    // int clamps below as a defined value.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The match is exact: "0.0", "FALSE" and " 0" all count as true.
bool textToBool(const std::string& text) {
    return !(text.empty() || text == "0" || text == "false");
}

std::string fixed(double v, int decimals) {
    // The first call only measures. The second may write size() + 1 bytes because its closing null
    // lands on the string's own terminator. 1.5 with 7 decimals gives "1.5000000".
    int size = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    std::string out(static_cast<size_t>(size), '\0');
    std::snprintf(&out[0], out.size() + 1, "%.*f", decimals, v);
    return out;
}

// The const accessors return references, so a type mismatch needs an object that outlives the
// call; these two serve every such case.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

}  // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(int v) : _type(Type::INTEGER) {
    _num.i = v;
}
Value::Value(float v) : _type(Type::FLOAT) {
    _num.f = v;
}
Value::Value(double v) : _type(Type::DOUBLE) {
    _num.d = v;
}
Value::Value(bool v) : _type(Type::BOOLEAN) {
    _num.b = v;
}
// A null pointer becomes empty text, still of type STRING rather than NONE. Without this overload
// a string literal would convert to bool.
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(const std::string& v) : _type(Type::STRING), _string(v) {}
Value::Value(std::string&& v) : _type(Type::STRING), _string(std::move(v)) {}
Value::Value(const ValueVector& v) : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(v)) {}
Value::Value(ValueVector&& v) : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(const ValueMap& v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}
Value::Value(Value&& other) noexcept {
    moveFrom(other);
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: other may live inside this value's own vector or map.
        Value copy(other);
        reset();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The source may sit inside this value's own vector or map, as in moving element 0 of a
        // vector over that vector. Its content must be taken out before reset() destroys the
        // container.
        Value taken(std::move(other));
        reset();
        moveFrom(taken);
    }
    return *this;
}

void Value::reset() {
    _type = Type::NONE;
    _num = {};
    _string.clear();
    _vector.reset();
    _map.reset();
}

// Expects a freshly built target: a vector or map already held here is not cleared when other has
// none.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _num = other._num;
    _string = other._string;
    if (other._vector) _vector = std::make_unique<ValueVector>(*other._vector);
    if (other._map) _map = std::make_unique<ValueMap>(*other._map);
}

void Value::moveFrom(Value& other) noexcept {
    _type = other._type;
    _num = other._num;
    _string = std::move(other._string);
    _vector = std::move(other._vector);
    _map = std::move(other._map);
    // Resetting the source keeps its tag in step with its pointers; a VECTOR tag over an emptied
    // pointer would make the accessors dereference null.
    other.reset();
}

bool Value::isNumber() const {
    return _type == Type::INTEGER || _type == Type::FLOAT || _type == Type::DOUBLE;
}

int Value::asInt() const {
    switch (_type) {
        case Type::INTEGER:
            return _num.i;
        case Type::FLOAT:
            return clampToInt(_num.f);
        case Type::DOUBLE:
            return clampToInt(_num.d);
        case Type::BOOLEAN:
            return _num.b ? 1 : 0;
        case Type::STRING:
            return textToInt(_string);
        default:
            return 0;
    }
}

float Value::asFloat() const {
    // A float is returned as it is; everything else goes through double, so the integer 16777217
    // comes back rounded to 16777216.
    return _type == Type::FLOAT ? _num.f : static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (_type) {
        case Type::INTEGER:
            return _num.i;
        case Type::FLOAT:
            return _num.f;
        case Type::DOUBLE:
            return _num.d;
        case Type::BOOLEAN:
            return _num.b ? 1.0 : 0.0;
        case Type::STRING:
            // Unlike asInt(), this reads fractions and exponents: "1e3" gives 1000 here but 1
            // there.
            return std::strtod(_string.c_str(), nullptr);
        default:
            return 0.0;
    }
}

bool Value::asBool() const {
    switch (_type) {
        case Type::INTEGER:
            return _num.i != 0;
        case Type::FLOAT:
            // Compared with zero without going through int, so 0.5 is true although asInt() gives
            // 0. NaN is true as well.
            return _num.f != 0.0f;
        case Type::DOUBLE:
            return _num.d != 0.0;
        case Type::BOOLEAN:
            return _num.b;
        case Type::STRING:
            return textToBool(_string);
        default:
            return false;
    }
}

std::string Value::asString() const {
    switch (_type) {
        case Type::INTEGER:
            return std::to_string(_num.i);
        case Type::FLOAT:
            return fixed(_num.f, 7);
        case Type::DOUBLE:
            return fixed(_num.d, 16);
        case Type::BOOLEAN:
            return _num.b ? "true" : "false";
        case Type::STRING:
            return _string;
        default:
            return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return _type == Type::VECTOR ? *_vector : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return _type == Type::MAP ? *_map : kEmptyMap;
}

ValueVector& Value::asValueVector() {
    // Whatever the value held before is lost here, so reading through a non-const Value can change
    // it.
    if (_type != Type::VECTOR) *this = Value(ValueVector());
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) *this = Value(ValueMap());
    return *_map;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place: integer 1 and double 1.0 differ. Vectors and maps compare by
    // content, element by element, under the same rule, and a NaN is unequal even to itself.
    if (_type != other._type) return false;
    switch (_type) {
        case Type::NONE:
            return true;
        case Type::INTEGER:
            return _num.i == other._num.i;
        case Type::FLOAT:
            return _num.f == other._num.f;
        case Type::DOUBLE:
            return _num.d == other._num.d;
        case Type::BOOLEAN:
            return _num.b == other._num.b;
        case Type::STRING:
            return _string == other._string;
        case Type::VECTOR:
            return *_vector == *other._vector;
        case Type::MAP:
            return *_map == *other._map;
    }
    return false;
}

}  // namespace eng
