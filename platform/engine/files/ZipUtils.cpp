/*
 * Unpacks zlib or gzip data held in memory. The header is checked first, then inflateAll runs zlib
 * in 64 KiB steps under an output limit, and a failure at any step leaves the output empty. The
 * Data overload wraps the vector one.
 */
#include "engine/files/ZipUtils.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace eng {

namespace {

constexpr int kAutoDetectWindowBits = 15 + 32;  // zlib or gzip by header

bool inflateAll(z_stream& stream, std::vector<unsigned char>& out, size_t maxOutput) {
    unsigned char chunk[65536];
    for (;;) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        int status = ::inflate(&stream, Z_NO_FLUSH);
        // Also ends the loop on Z_BUF_ERROR, which inflate returns when it can make no progress.
        if (status != Z_OK && status != Z_STREAM_END) return false;
        size_t produced = sizeof chunk - stream.avail_out;
        // Tested before appending, so out never grows past the limit.
        if (out.size() + produced > maxOutput) return false;
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_STREAM_END) return true;
        // No progress with input left means the stream is cut short.
        if (produced == 0 && stream.avail_in == 0) return false;
    }
}

}  // namespace

bool ZipUtils::isGzip(const unsigned char* in, size_t size) {
    return in != nullptr && size >= 2 && in[0] == 0x1f && in[1] == 0x8b;
}

bool ZipUtils::isZlib(const unsigned char* in, size_t size) {
    if (in == nullptr || size < 2) return false;
    // Requires the deflate method, a window of at most 32 KiB and a header divisible by 31: 0x78
    // 0x9c is 30876, or 31 * 996.
    return (in[0] & 0x0f) == 8 && (in[0] >> 4) <= 7 && ((in[0] << 8) | in[1]) % 31 == 0;
}

bool ZipUtils::inflateMemory(const unsigned char* in, size_t size, std::vector<unsigned char>& out,
                             size_t maxOutput) {
    out.clear();
    if (!isGzip(in, size) && !isZlib(in, size)) return false;
    // zlib counts input in a uInt, so the cast below would cut a larger size.
    if (size > UINT_MAX) return false;
    z_stream stream{};
    if (::inflateInit2(&stream, kAutoDetectWindowBits) != Z_OK) return false;
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = static_cast<uInt>(size);
    bool ok = inflateAll(stream, out, maxOutput);
    ::inflateEnd(&stream);
    if (!ok) out.clear();
    return ok;
}

bool ZipUtils::inflateMemory(const Data& in, Data& out, size_t maxOutput) {
    std::vector<unsigned char> bytes;
    bool ok = inflateMemory(in.getBytes(), in.getSize(), bytes, maxOutput);
    // Set only after inflating, so in and out may be the same object.
    out.fastSet(std::move(bytes));
    return ok;
}

}  // namespace eng
