/*
 * Copies bytes into an owned buffer, treating null or zero size as empty, and gives them up by
 * swap without copying.
 */
#include "engine/base/Data.h"

#include <utility>

namespace eng {

const Data Data::Null;

void Data::copy(const unsigned char* bytes, size_t size) {
    if (bytes == nullptr || size == 0) {
        _bytes.clear();
        return;
    }
    _bytes.assign(bytes, bytes + size);
}

std::vector<unsigned char> Data::takeBuffer() {
    std::vector<unsigned char> out;
    out.swap(_bytes);
    return out;
}

}  // namespace eng
