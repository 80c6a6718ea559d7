#pragma once

#include "engine/nodes/Node.h"

namespace eng {

// Draws its children only where its stencil node draws (or only where it does not, inverted).
// A stencil pixel counts when its alpha is above the threshold; at 1, every pixel the stencil
// covers counts. Without a stencil the children draw unclipped. Clips nest: the children of an
// inner clip draw where both clips let them. Eight levels at most; deeper ones draw unclipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

    // The stencil follows the node on and off stage though it is not a child.
    void onEnter() override;
    void onExit() override;

    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

private:
    Node* _stencil = nullptr;
    bool _inverted = false;
    float _alphaThreshold = 1.0f;
};

}  // namespace eng
