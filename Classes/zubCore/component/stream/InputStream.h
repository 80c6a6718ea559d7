#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qz {

// Reads one whole file into memory and hands out values from a moving cursor.
// Readers whose name carries a J are big-endian, the others little-endian.
//
// The stream never reads outside its buffer: a read that runs past the end yields
// zeros (or an empty string / vector), leaves the cursor at the end and sets the
// failure flag, so loaders can refuse a truncated file instead of half-using it.
// String lengths and array counts are checked against the bytes left before anything
// is allocated; a negative array count is refused the same way.
class InputStream {
public:
    explicit InputStream(const std::string& path);
    explicit InputStream(const char* path);
    // A stream over bytes already in memory (companion files read by the base reader).
    explicit InputStream(std::vector<unsigned char> bytes);
    virtual ~InputStream();

    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    bool valid() const { return !_bytes.empty(); }
    bool invalid() const { return _bytes.empty(); }
    // True once any read or skip ran outside the buffer.
    bool failed() const { return _failed; }
    // True when the cursor stands after the last byte (also after a failed read).
    bool atEnd() const { return _cursor == _size; }

    uint64_t getSize() const { return _size; }
    uint64_t getPosition() const { return _cursor - _start; }
    uint64_t remaining() const { return _size - _cursor; }

    void reset();
    void Skip(int32_t n);
    void read(void* dest, size_t n);

    bool isFileExist(const std::string& path) const;
    std::string getWritablePath() const;

    int8_t ReadInt8();
    uint8_t ReadUInt8();
    bool ReadBool();
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    int16_t ReadJInt16();
    uint16_t ReadJUInt16();
    int32_t ReadJInt32();
    uint32_t ReadJUInt32();
    int64_t ReadJInt64();
    float ReadJFloat();
    std::string ReadStringUTF8();
    std::string ReadEncryptStringUTF8();
    void ReadInt8Array(std::vector<int8_t>& v);
    void ReadUInt8Array(std::vector<uint8_t>& v);
    std::vector<int16_t> ReadArray1Int16();
    std::vector<int32_t> ReadArray1Int32();
    std::vector<std::vector<int16_t>> ReadArray2Int16();
    std::vector<std::vector<int32_t>> ReadArray2Int32();

private:
    // Copies n bytes or, when fewer are left, zero-fills dest and fails.
    bool take(unsigned char* dest, size_t n);
    uint64_t readLittle(size_t n);
    uint64_t readBig(size_t n);
    // A count that needs at least minBytesEach bytes per entry; -1 when refused.
    int readCount(size_t minBytesEach);
    void fail();
    template <class T>
    bool readBigArray(std::vector<T>& values);
    template <class T>
    std::vector<std::vector<T>> readBigArray2();

    std::vector<unsigned char> _bytes;
    uint64_t _size = 0;
    uint64_t _cursor = 0;
    uint64_t _start = 0;
    bool _failed = false;
};

}  // namespace qz
