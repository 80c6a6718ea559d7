/*
 * Runs a requested child layout just before drawing and, when clipping, brackets the children with
 * scissor commands. requestDoLayout marks the work; visit or forceDoLayout performs it through
 * doLayout. Subclasses do the placing in layoutChildren.
 */
#include "engine/ui/Layout.h"

#include <memory>

#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

// The rasterizer's scissor state from before the clip, kept for restoring it.
struct Scissor {
    bool on = false;
    Rect rect;
};

}  // namespace

Layout* Layout::create() {
    return createWithInit<Layout>();
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Layout::requestDoLayout() {
    _layoutDirty = true;
    // The next visit places the children, drawn or not.
    setVisitedUndrawn(true);
}

void Layout::forceDoLayout() {
    _layoutDirty = true;
    doLayout();
}

void Layout::doLayout() {
    if (!_layoutDirty) return;
    // Cleared before layoutChildren, so a request made while placing children stays for a later
    // pass.
    _layoutDirty = false;
    setVisitedUndrawn(false);
    layoutChildren();
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    doLayout();
    if (!_clipping || !renderer->isRecording()) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const Rect box = parentTransform.concat(getNodeToParentTransform()).applyToBox(_contentSize);
    // Owned by both commands, so it outlives this call for as long as the renderer holds either.
    auto saved = std::make_shared<Scissor>();
    renderer->addCustom(_globalZOrder, [saved, box](Rasterizer& raster) {
        saved->on = raster.isScissorEnabled();
        saved->rect = raster.getScissorRect();
        // On one axis, an outer clip of 0 to 100 and a box of 50 to 150 leave 50 to 100.
        raster.setScissor(saved->on ? saved->rect.intersectionWithRect(box) : box);
    });
    Widget::visit(renderer, parentTransform, parentFlags);
    renderer->addCustom(_globalZOrder, [saved](Rasterizer& raster) {
        if (saved->on)
            raster.setScissor(saved->rect);
        else
            raster.clearScissor();
    });
}

}  // namespace eng
