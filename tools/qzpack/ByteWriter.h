#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qzpack {

// Big-endian output buffer for the editor data files.
class ByteWriter {
public:
    void bytes(const void* data, size_t size);
    void u8(uint8_t value) { _bytes.push_back(value); }
    void u16(uint16_t value);
    void i16(int16_t value) { u16(static_cast<uint16_t>(value)); }
    void u32(uint32_t value);
    void i32(int32_t value) { u32(static_cast<uint32_t>(value)); }
    // A 16-bit length, then the bytes; the caller has checked the length.
    void text(const std::string& value);
    // Appends the CRC-32 of everything written so far.
    void crcTrailer();

    const std::vector<unsigned char>& data() const { return _bytes; }
    bool writeTo(const std::string& path, std::string& error) const;

private:
    std::vector<unsigned char> _bytes;
};

}  // namespace qzpack
