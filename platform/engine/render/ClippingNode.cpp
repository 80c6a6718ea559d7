/*
 * Clips by recording three custom commands around two visits: one prepares a stencil bit, the
 * stencil node is drawn into it, one turns on testing against it, the children are drawn, and the
 * last restores the earlier state. The commands run on the rasterizer later than visit() itself,
 * so they share their data through shared_ptr and take the node's settings by value.
 */
#include "engine/render/ClippingNode.h"

#include <memory>

#include "engine/base/FinishCreate.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

// Counts the set bits, which is the nesting depth: a test mask of 0b011 gives 2, so the next clip
// takes bit 1 << 2.
int levelsIn(uint8_t mask) {
    int n = 0;
    for (; mask != 0; mask >>= 1) n += mask & 1;
    return n;
}

}  // namespace

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    const bool ok = node->init();
    if (ok) node->setStencil(stencil);
    return finishCreate(node, ok);
}

ClippingNode::~ClippingNode() {
    if (_stencil) _stencil->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    // Retained before the old stencil is released, since that release could free a new stencil
    // held only by the old one.
    if (stencil) stencil->retain();
    if (_stencil) {
        if (_running) _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && _running) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    if (!renderer->isRecording() || _stencil == nullptr) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    auto saved = std::make_shared<StencilState>();
    auto bit = std::make_shared<uint8_t>(0);
    const bool inverted = _inverted;
    const float threshold = _alphaThreshold;
    renderer->addCustom(_globalZOrder, [saved, bit, inverted, threshold](Rasterizer& raster) {
        StencilState& state = raster.getStencilState();
        *saved = state;
        const int level = levelsIn(state.testMask);
        *bit = level < 8 ? static_cast<uint8_t>(1u << level) : 0;
        if (*bit == 0) return;
        // Normally the bit starts clear and the stencil's pixels set it; inverted, it starts set
        // and they clear it. Either way the bit ends up set where children may draw.
        raster.getTarget().fillStencilBit(*bit, inverted);
        state.writing = true;
        state.writeBit = *bit;
        state.writeValue = !inverted;
        state.alphaThreshold = threshold;
    });
    // The stencil is not a child, so the node's own transform is applied here to make it move with
    // the node.
    const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    _stencil->visit(renderer, transform, parentFlags | FLAGS_TRANSFORM_DIRTY);
    renderer->addCustom(_globalZOrder, [saved, bit](Rasterizer& raster) {
        StencilState& state = raster.getStencilState();
        state = *saved;
        // Adds this bit to the outer clips' bits: an outer mask of 0b01 becomes 0b11, and children
        // have to pass both.
        state.testMask = static_cast<uint8_t>(saved->testMask | *bit);
    });
    Node::visit(renderer, parentTransform, parentFlags);
    // Restoring the outer mask also frees the bit for the next clip at this depth.
    renderer->addCustom(_globalZOrder, [saved](Rasterizer& raster) { raster.getStencilState() = *saved; });
}

}  // namespace eng
