#pragma once

#include <cstddef>
#include <vector>

namespace eng {

// Vertex or index memory a node uploads for drawing: a plain byte store here.
class VertexBuffer {
public:
    VertexBuffer(size_t elementSize, size_t elementCount)
        : _elementSize(elementSize), _bytes(elementSize * elementCount, 0) {}

    size_t getElementSize() const { return _elementSize; }
    size_t getElementCount() const { return _elementSize == 0 ? 0 : _bytes.size() / _elementSize; }
    size_t getSize() const { return _bytes.size(); }
    // False, with nothing written, when the elements do not fit from that element on.
    bool updateElements(const void* elements, size_t count, size_t begin);
    const unsigned char* getBytes() const { return _bytes.data(); }

    // Whether vertex arrays may be shared between drawing calls; a capability of the platform.
    static bool supportsShareableVAO() { return _shareableVAO; }
    static void setSupportsShareableVAO(bool supported) { _shareableVAO = supported; }

private:
    size_t _elementSize;
    std::vector<unsigned char> _bytes;
    static bool _shareableVAO;
};

using IndexBuffer = VertexBuffer;

}  // namespace eng
