/*
 * Decodes values from a byte buffer through one cursor. Fixed-size reads go through take, while
 * strings and arrays first compare their length or count with the bytes left. A refused read sets
 * a flag that nothing here clears, so a loader can read a whole record and ask failed() once at
 * the end.
 */
#include "zubCore/component/stream/InputStream.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/base/Data.h"
#include "engine/files/FileUtils.h"

namespace qz {

namespace {

std::vector<unsigned char> loadFile(const std::string& path) {
    eng::Data data = eng::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull() || data.getSize() == 0) return {};
    return std::vector<unsigned char>(data.getBytes(), data.getBytes() + data.getSize());
}

}  // namespace

InputStream::InputStream(const std::string& path) : InputStream(loadFile(path)) {}

InputStream::InputStream(const char* path) : InputStream(std::string(path ? path : "")) {}

// _bytes is declared before _size and so is initialised first; _size therefore counts the bytes
// already moved in.
InputStream::InputStream(std::vector<unsigned char> bytes) : _bytes(std::move(bytes)), _size(_bytes.size()) {}

InputStream::~InputStream() {
    _bytes.clear();
    _size = 0;
    _cursor = 0;
    _start = 0;
}

// Moving the cursor to the end makes every later read of one or more bytes fail too, instead of
// resuming at a wrong offset.
void InputStream::fail() {
    _failed = true;
    _cursor = _size;
}

// Only the cursor goes back; the failure flag stays as it was.
void InputStream::reset() {
    _cursor = _start;
}

void InputStream::Skip(int32_t n) {
    // Signed 64-bit arithmetic lets a target before the start show as negative. From position 10,
    // Skip(-12) gives -2, so the cursor stops at the start and the stream counts as failed.
    // Landing exactly on the end is allowed.
    const int64_t target = static_cast<int64_t>(_cursor) + n;
    if (target < static_cast<int64_t>(_start)) {
        _failed = true;
        _cursor = _start;
        return;
    }
    if (static_cast<uint64_t>(target) > _size) {
        fail();
        return;
    }
    _cursor = static_cast<uint64_t>(target);
}

bool InputStream::take(unsigned char* dest, size_t n) {
    // Compared with the bytes left rather than by adding n to the cursor, which could overflow.
    // Nothing is copied in part: with 3 bytes left, a read of 4 gives four zeros.
    if (n > remaining()) {
        if (dest && n > 0) std::memset(dest, 0, n);
        fail();
        return false;
    }
    if (n > 0) std::memcpy(dest, _bytes.data() + _cursor, n);
    _cursor += n;
    return true;
}

void InputStream::read(void* dest, size_t n) {
    take(static_cast<unsigned char*>(dest), n);
}

bool InputStream::isFileExist(const std::string&) const {
    return true;
}

std::string InputStream::getWritablePath() const {
    return std::string();
}

// n may be at most 8, the size of the buffer. The last byte is the highest, so 34 12 (hex) gives
// 0x1234.
uint64_t InputStream::readLittle(size_t n) {
    unsigned char buf[8] = {0};
    take(buf, n);
    uint64_t value = 0;
    for (size_t i = n; i > 0; --i) value = (value << 8) | buf[i - 1];
    return value;
}

// Has the same limit of 8 bytes, but the first byte is the highest: 12 34 (hex) gives 0x1234.
uint64_t InputStream::readBig(size_t n) {
    unsigned char buf[8] = {0};
    take(buf, n);
    uint64_t value = 0;
    for (size_t i = 0; i < n; ++i) value = (value << 8) | buf[i];
    return value;
}

int8_t InputStream::ReadInt8() {
    return static_cast<int8_t>(readLittle(1));
}

uint8_t InputStream::ReadUInt8() {
    return static_cast<uint8_t>(readLittle(1));
}

bool InputStream::ReadBool() {
    // Only the byte 1 is true; 2 or 255 reads as false.
    return readLittle(1) == 1;
}

int16_t InputStream::ReadInt16() {
    return static_cast<int16_t>(readLittle(2));
}

int32_t InputStream::ReadInt32() {
    return static_cast<int32_t>(readLittle(4));
}

int64_t InputStream::ReadInt64() {
    return static_cast<int64_t>(readLittle(8));
}

int16_t InputStream::ReadJInt16() {
    return static_cast<int16_t>(readBig(2));
}

uint16_t InputStream::ReadJUInt16() {
    return static_cast<uint16_t>(readBig(2));
}

int32_t InputStream::ReadJInt32() {
    return static_cast<int32_t>(readBig(4));
}

uint32_t InputStream::ReadJUInt32() {
    return static_cast<uint32_t>(readBig(4));
}

int64_t InputStream::ReadJInt64() {
    return static_cast<int64_t>(readBig(8));
}

float InputStream::ReadJFloat() {
    // The exponent byte comes before the mantissa and counts decimal places: exponent 2 and
    // mantissa 314 give 314 / 100 = 3.14.
    const uint8_t exponent = ReadUInt8();
    const int32_t mantissa = ReadJInt32();
    // Powers beyond the float range become infinity, so the value goes to (signed) zero;
    // the explicit test keeps the narrowing defined.
    const double power = std::pow(10.0, exponent);
    const float divisor = power > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                                    : static_cast<float>(power);
    return static_cast<float>(mantissa) / divisor;
}

std::string InputStream::ReadStringUTF8() {
    const uint16_t length = ReadJUInt16();
    if (length > remaining()) {
        fail();
        return std::string();
    }
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _cursor), length);
    _cursor += length;
    return text;
}

std::string InputStream::ReadEncryptStringUTF8() {
    const uint16_t length = ReadJUInt16();
    // This byte is not used, but it must be consumed because the key stands after it. The length
    // counts only the text behind these four bytes.
    ReadUInt8();
    const uint8_t key = ReadUInt8();
    if (length > remaining()) {
        fail();
        return std::string();
    }
    std::string text(length, '\0');
    // Each byte is XORed with the one-byte key: 0x61 with key 0x20 becomes 0x41. A key of 0 leaves
    // the text as it is.
    for (uint16_t i = 0; i < length; ++i) text[i] = static_cast<char>(_bytes[_cursor + i] ^ key);
    _cursor += length;
    return text;
}

void InputStream::ReadInt8Array(std::vector<int8_t>& v) {
    take(reinterpret_cast<unsigned char*>(v.data()), v.size());
}

// The vector's size on entry says how many bytes to read, so the caller sizes it first. If fewer
// are left, the whole vector is zeroed.
void InputStream::ReadUInt8Array(std::vector<uint8_t>& v) {
    take(v.data(), v.size());
}

int InputStream::readCount(size_t minBytesEach) {
    // Without this test a missing count would read as 0 and pass for a valid empty array.
    if (remaining() < 2) {
        fail();
        return -1;
    }
    const int16_t count = ReadJInt16();
    // Three 4-byte entries need 12 bytes, so with 11 left the count is refused before anything is
    // reserved.
    if (count < 0 || static_cast<uint64_t>(count) * minBytesEach > remaining()) {
        fail();
        return -1;
    }
    return count;
}

template <class T>
bool InputStream::readBigArray(std::vector<T>& values) {
    const int count = readCount(sizeof(T));
    if (count < 0) return false;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(static_cast<T>(readBig(sizeof(T))));
    return true;
}

template <class T>
std::vector<std::vector<T>> InputStream::readBigArray2() {
    // Every row holds at least its own two-byte count.
    const int rows = readCount(2);
    std::vector<std::vector<T>> values;
    for (int i = 0; i < rows; ++i) {
        values.emplace_back();
        // One refused row drops the rows already read, so no partial table is returned. A refused
        // row count of -1 skips the loop and also gives an empty table.
        if (!readBigArray(values.back())) return {};
    }
    return values;
}

std::vector<int16_t> InputStream::ReadArray1Int16() {
    std::vector<int16_t> values;
    // The result is not passed on: an empty vector can mean a count of 0 or a refusal, and
    // failed() tells them apart.
    readBigArray(values);
    return values;
}

std::vector<int32_t> InputStream::ReadArray1Int32() {
    std::vector<int32_t> values;
    readBigArray(values);
    return values;
}

std::vector<std::vector<int16_t>> InputStream::ReadArray2Int16() {
    return readBigArray2<int16_t>();
}

std::vector<std::vector<int32_t>> InputStream::ReadArray2Int32() {
    return readBigArray2<int32_t>();
}

}  // namespace qz
