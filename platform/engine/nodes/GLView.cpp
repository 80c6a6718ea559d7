/*
 * Maps between the host's frame, measured in pixels from the top left, and the game's world, whose
 * y runs upwards. The frame size, design size and policy give a scale and a viewport; frameToView
 * undoes both and frameToWorld then flips y. Touches from the host take this path before they
 * reach the input injector. The director keeps its own copy of the sizes, so the setters pass
 * changes on when this is its view. The context attributes are shared by all views.
 */
#include "engine/nodes/GLView.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "os/ProcessRegistry.h"

namespace eng {
namespace {

struct ContextAttrsRecord {
    GLContextAttrs attrs;
    bool set = false;
};

// Kept outside any view because the attributes are asked for before one exists. The first call
// also enlists a process reset that puts back the defaults and clears the set flag.
ContextAttrsRecord& contextAttrs() {
    static ContextAttrsRecord record;
    static bool enlisted = sys::ProcessRegistry::enlistValue(
        "eng::GLView::contextAttrs", [] { contextAttrs() = ContextAttrsRecord(); });
    (void)enlisted;
    return record;
}

}  // namespace

GLView::GLView(const std::string& viewName, const Size& frameSize)
    : _viewName(viewName), _frameSize(frameSize) {}

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0.0f, 0.0f, 720.0f, 1280.0f));
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    // Only the size is used; the rectangle's position is dropped. The view is autoreleased, so it
    // must be retained, as Director::setOpenGLView does, before the pool is next drained.
    auto* view = new GLView(viewName, rect.size);
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs().attrs = attrs;
    contextAttrs().set = true;
}

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs().attrs; }

bool GLView::hasGLContextAttrs() { return contextAttrs().set; }

bool GLView::isDirectorsView() const { return Director::getInstance()->getOpenGLView() == this; }

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    // A view the director does not hold changes only itself.
    if (isDirectorsView()) Director::getInstance()->setFrameSize(_frameSize);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    _designSize = Size(width, height);
    _policy = policy;
    if (isDirectorsView()) Director::getInstance()->setDesignResolutionSize(width, height, policy);
}

Size GLView::getVisibleSize() const {
    return Director::visibleSizeFor(_frameSize, _designSize, _policy);
}

// Frame pixels per design unit; the design size is a divisor and must not be zero. With a
// 1080x2160 frame and a 720x1280 design, sx is 1.5 and sy 1.6875, so SHOW_ALL takes 1.5 and
// NO_BORDER 1.6875.
float GLView::getScaleX() const {
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::FIXED_HEIGHT: return sy;
        case ResolutionPolicy::SHOW_ALL: return std::min(sx, sy);
        case ResolutionPolicy::NO_BORDER: return std::max(sx, sy);
        default: return sx;
    }
}

float GLView::getScaleY() const {
    // Only EXACT_FIT stretches the axes separately; the other policies keep the design's
    // proportions.
    if (_policy == ResolutionPolicy::EXACT_FIT) return _frameSize.height / _designSize.height;
    return getScaleX();
}

Rect GLView::getViewPortRect() const {
    Size visible = getVisibleSize();
    float width = visible.width * getScaleX();
    float height = visible.height * getScaleY();
    // Centres the scaled picture. In the same example SHOW_ALL is 1080x1920 with bars of 120 above
    // and below, while NO_BORDER is 1215x2160 and starts at x = -67.5, cut off at both sides.
    return {(_frameSize.width - width) / 2.0f, (_frameSize.height - height) / 2.0f, width, height};
}

Vec2 GLView::frameToView(float x, float y) const {
    Rect viewport = getViewPortRect();
    // A point in a bar is not clamped: under SHOW_ALL above, frame y 120 maps to 0, and frame y 0
    // to -80.
    return {(x - viewport.origin.x) / getScaleX(), (y - viewport.origin.y) / getScaleY()};
}

Vec2 GLView::frameToWorld(float x, float y) const {
    Vec2 view = frameToView(x, y);
    // The flip uses the visible height, not the design height, as the two differ under
    // FIXED_WIDTH. There, a view y of 0 with a visible height of 1440 becomes 1440 before the
    // origin is added.
    return {view.x + getVisibleOrigin().x, getVisibleSize().height - view.y + getVisibleOrigin().y};
}

// Shared by the four host entry points. The three arrays run in parallel and must each hold num
// entries; a num of 0 does nothing. Touches are handed on one at a time in array order.
void GLView::handleTouches(Phase phase, int num, const intptr_t ids[], const float xs[],
                           const float ys[]) {
    InputInjector* input = Director::getInstance()->getEventDispatcher()->getInputInjector();
    for (int i = 0; i < num; ++i) {
        int id = static_cast<int>(ids[i]);
        // Converted afresh for each touch, so a size changed by an earlier touch's handler already
        // applies to the next.
        Vec2 location = frameToWorld(xs[i], ys[i]);
        switch (phase) {
            case Phase::Began: input->touchBegan(id, location); break;
            case Phase::Moved: input->touchMoved(id, location); break;
            case Phase::Ended: input->touchEnded(id, location); break;
            case Phase::Cancelled: input->touchCancelled(id, location); break;
        }
    }
}

void GLView::handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Began, num, ids, xs, ys);
}

void GLView::handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Moved, num, ids, xs, ys);
}

void GLView::handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Ended, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Cancelled, num, ids, xs, ys);
}

}  // namespace eng
