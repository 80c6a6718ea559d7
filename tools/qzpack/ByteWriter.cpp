/*
 * Gathers a file in memory, high byte first, and puts it on disk only in writeTo. A packer that
 * fails midway thus leaves the target untouched, as long as its caller then skips writeTo.
 */
#include "ByteWriter.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace qzpack {

void ByteWriter::bytes(const void* data, size_t size) {
    const unsigned char* begin = static_cast<const unsigned char*>(data);
    _bytes.insert(_bytes.end(), begin, begin + size);
}

// 0x1234 goes out as 0x12, 0x34.
void ByteWriter::u16(uint16_t value) {
    _bytes.push_back(static_cast<unsigned char>(value >> 8));
    _bytes.push_back(static_cast<unsigned char>(value));
}

void ByteWriter::u32(uint32_t value) {
    u16(static_cast<uint16_t>(value >> 16));
    u16(static_cast<uint16_t>(value));
}

void ByteWriter::text(const std::string& value) {
    u16(static_cast<uint16_t>(value.size()));
    bytes(value.data(), value.size());
}

void ByteWriter::crcTrailer() {
    // The inner call yields zlib's start value. The sum is taken before u32 appends it, so the
    // trailer does not cover itself.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), _bytes.data(), static_cast<uInt>(_bytes.size()));
    u32(static_cast<uint32_t>(crc));
}

bool ByteWriter::writeTo(const std::string& path, std::string& error) const {
    std::error_code ec;
    const std::filesystem::path target(path);
    // A folder that cannot be made shows up below, when the temporary file fails to open.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Written beside the target and renamed, so a failed run never leaves half a file.
    const std::string temporary = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(_bytes.data()), static_cast<std::streamsize>(_bytes.size()));
        if (!out) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "cannot rename " + temporary + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace qzpack
