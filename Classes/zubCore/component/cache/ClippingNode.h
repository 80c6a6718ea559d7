#pragma once

#include "engine/render/ClippingNode.h"

namespace qz {

// The framework's clipping node: clips its children to its stencil while clipping is on, and draws
// them as a plain node without a stencil or with clipping off.
class ClippingNode : public eng::ClippingNode {
public:
    static ClippingNode* create();
    static ClippingNode* create(eng::Node* stencil);

    bool isClippingOn() const { return _clippingOn; }
    void setClippingOn(bool on) { _clippingOn = on; }

    using eng::Node::visit;
    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentTransform, uint32_t parentFlags) override;

private:
    bool _clippingOn = true;
};

}  // namespace qz
