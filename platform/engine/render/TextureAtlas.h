#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/VertexTypes.h"

namespace eng {

class Texture2D;

// Quads over one texture, drawn together. The capacity is how many it holds room for; the total
// is how many are in use, from index 0.
class TextureAtlas : public Ref {
public:
    static TextureAtlas* create(Texture2D* texture, size_t capacity);
    ~TextureAtlas() override;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    size_t getCapacity() const { return _quads.size(); }
    size_t getTotalQuads() const { return _total; }
    // The quads from index on, or null past the total.
    V3F_C4B_T2F_Quad* getQuads(size_t index = 0);
    const V3F_C4B_T2F_Quad* getQuads(size_t index = 0) const;

    // False past the capacity; the total grows to take the index.
    bool updateQuad(const V3F_C4B_T2F_Quad& quad, size_t index);
    // Shifts the quads from index on by one; false when full or past the total.
    bool insertQuad(const V3F_C4B_T2F_Quad& quad, size_t index);
    void removeQuadAtIndex(size_t index);
    // Zeroed quads from index, growing the total to cover them; false past the capacity.
    bool fillWithEmptyQuadsFromIndex(size_t index, size_t amount);
    // A smaller capacity drops the quads beyond it.
    void resizeCapacity(size_t capacity);
    void removeAllQuads() { _total = 0; }

private:
    TextureAtlas() = default;

    Texture2D* _texture = nullptr;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    size_t _total = 0;
};

}  // namespace eng
