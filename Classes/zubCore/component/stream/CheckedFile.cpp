/*
 * Reads the body and its trailer in one pass, then compares checksums. On a mismatch the body
 * still holds the bytes read, so callers must go by the result.
 */
#include "zubCore/component/stream/CheckedFile.h"

#include <zlib.h>

#include <cstdint>

#include "zubCore/component/stream/InputStream.h"

namespace qz {

namespace {
constexpr size_t TRAILER_BYTES = 4;
}

bool openChecked(const std::string& path, std::vector<unsigned char>& body, std::string& error) {
    InputStream file(path);
    if (file.invalid()) {
        error = "missing or empty";
        return false;
    }
    // Keeps the unsigned subtraction below from wrapping. A file of exactly 4 bytes has an empty
    // body, whose CRC is 0.
    if (file.getSize() < TRAILER_BYTES) {
        error = "truncated";
        return false;
    }
    body.resize(static_cast<size_t>(file.getSize()) - TRAILER_BYTES);
    file.ReadUInt8Array(body);
    const uint32_t stored = file.ReadJUInt32();
    const uint32_t computed =
        static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), body.data(), static_cast<uInt>(body.size())));
    if (stored != computed) {
        error = "checksum mismatch (damaged or truncated)";
        return false;
    }
    return true;
}

}  // namespace qz
