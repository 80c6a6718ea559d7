/*
 * Draws with the engine's clipping only while a stencil is set and the clipping flag is on;
 * otherwise it is visited as a plain node and its children show uncut, as after creation with a
 * null stencil.
 */
#include "zubCore/component/cache/ClippingNode.h"

#include "engine/base/FinishCreate.h"

namespace qz {

ClippingNode* ClippingNode::create() {
    auto* node = new ClippingNode();
    return eng::finishCreate(node, node->init());
}

ClippingNode* ClippingNode::create(eng::Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

void ClippingNode::visit(eng::Renderer* renderer, const eng::AffineTransform& parentTransform, uint32_t parentFlags) {
    if (getStencil() && _clippingOn)
        eng::ClippingNode::visit(renderer, parentTransform, parentFlags);
    else
        eng::Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace qz
