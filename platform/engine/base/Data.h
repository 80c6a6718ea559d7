#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// An owned byte buffer. An empty buffer is the "null" result of a failed read.
class Data {
public:
    static const Data Null;

    Data() = default;
    explicit Data(std::vector<unsigned char>&& bytes) : _bytes(std::move(bytes)) {}

    const unsigned char* getBytes() const { return _bytes.data(); }
    size_t getSize() const { return _bytes.size(); }
    bool isNull() const { return _bytes.empty(); }

    void copy(const unsigned char* bytes, size_t size);
    void fastSet(std::vector<unsigned char>&& bytes) { _bytes = std::move(bytes); }
    void clear() { _bytes.clear(); }

    const std::vector<unsigned char>& buffer() const { return _bytes; }
    // Hands the bytes out and leaves this buffer empty.
    std::vector<unsigned char> takeBuffer();

    bool operator==(const Data& other) const { return _bytes == other._bytes; }
    bool operator!=(const Data& other) const { return !(*this == other); }

private:
    std::vector<unsigned char> _bytes;
};

}  // namespace eng
