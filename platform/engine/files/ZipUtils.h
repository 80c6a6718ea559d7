#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Data.h"

namespace eng {

// Inflates zlib or gzip streams; the header tells which.
class ZipUtils {
public:
    // Guards against inputs that claim to expand without bound.
    static constexpr size_t kDefaultMaxOutput = size_t(256) << 20;

    static bool isGzip(const unsigned char* in, size_t size);
    static bool isZlib(const unsigned char* in, size_t size);

    // Inflates one whole stream into out; false (and out empty) for anything else, including a
    // truncated stream or one expanding beyond maxOutput.
    static bool inflateMemory(const unsigned char* in, size_t size, std::vector<unsigned char>& out,
                              size_t maxOutput = kDefaultMaxOutput);
    static bool inflateMemory(const Data& in, Data& out, size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace eng
