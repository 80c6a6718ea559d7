/*
 * Implements the bounds-checked write into the byte store, plus the shared capability flag.
 */
#include "engine/render/VertexBuffer.h"

#include <cstring>

namespace eng {

bool VertexBuffer::_shareableVAO = true;

bool VertexBuffer::updateElements(const void* elements, size_t count, size_t begin) {
    // Compares by subtraction, since begin + count could overflow.
    if (elements == nullptr || begin > getElementCount() || count > getElementCount() - begin) return false;
    std::memcpy(&_bytes[begin * _elementSize], elements, count * _elementSize);
    return true;
}

}  // namespace eng
