/*
 * Keeps a block of quads sized to the capacity, of which the first _total are in use. The editing
 * methods refuse or ignore what does not fit and keep _total within the capacity.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>

#include "engine/images/Texture2D.h"

namespace eng {

TextureAtlas* TextureAtlas::create(Texture2D* texture, size_t capacity) {
    auto* atlas = new TextureAtlas();
    atlas->setTexture(texture);
    atlas->_quads.resize(capacity);
    atlas->autorelease();
    return atlas;
}

TextureAtlas::~TextureAtlas() {
    if (_texture) _texture->release();
}

void TextureAtlas::setTexture(Texture2D* texture) { setRetained(_texture, texture); }

// The pointer lasts until resizeCapacity, which may move the storage.
V3F_C4B_T2F_Quad* TextureAtlas::getQuads(size_t index) { return index < _total ? &_quads[index] : nullptr; }

const V3F_C4B_T2F_Quad* TextureAtlas::getQuads(size_t index) const {
    return index < _total ? &_quads[index] : nullptr;
}

bool TextureAtlas::updateQuad(const V3F_C4B_T2F_Quad& quad, size_t index) {
    if (index >= _quads.size()) return false;
    _quads[index] = quad;
    // With a total of 2, writing index 5 makes the total 6; slots 2 to 4 then count as used with
    // whatever they held.
    _total = std::max(_total, index + 1);
    return true;
}

bool TextureAtlas::insertQuad(const V3F_C4B_T2F_Quad& quad, size_t index) {
    if (_total >= _quads.size() || index > _total) return false;
    // Copies from the end because the ranges overlap: with a total of 3 and index 1, quad 2 moves
    // to 3, then 1 to 2.
    std::copy_backward(_quads.begin() + long(index), _quads.begin() + long(_total), _quads.begin() + long(_total) + 1);
    _quads[index] = quad;
    ++_total;
    return true;
}

void TextureAtlas::removeQuadAtIndex(size_t index) {
    if (index >= _total) return;
    std::copy(_quads.begin() + long(index) + 1, _quads.begin() + long(_total), _quads.begin() + long(index));
    --_total;
}

bool TextureAtlas::fillWithEmptyQuadsFromIndex(size_t index, size_t amount) {
    // Subtracting avoids the overflow that index + amount could have.
    if (index > _quads.size() || amount > _quads.size() - index) return false;
    std::fill(_quads.begin() + long(index), _quads.begin() + long(index + amount), V3F_C4B_T2F_Quad());
    _total = std::max(_total, index + amount);
    return true;
}

void TextureAtlas::resizeCapacity(size_t capacity) {
    _quads.resize(capacity);
    _total = std::min(_total, capacity);
}

}  // namespace eng
