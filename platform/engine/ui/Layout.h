#pragma once

#include "engine/ui/Widget.h"

namespace eng {

// A widget that holds others: a box of its content size whose colour and opacity cascade to
// its children, optionally clipping them to the box with the renderer's scissor (nested clips
// intersect; a rotated or skewed layout clips to the box's bounds in the world).
// Subclasses place their children in doLayout, which runs before the next visit once
// requested, or at once through forceDoLayout.
class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }
    bool clipsChildren() const override { return _clipping; }

    void requestDoLayout();
    bool isLayoutRequested() const { return _layoutDirty; }
    void forceDoLayout();
    // Places the children when a layout is requested.
    void doLayout();

    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    virtual void layoutChildren() {}

private:
    bool _clipping = false;
    bool _layoutDirty = false;
};

}  // namespace eng
