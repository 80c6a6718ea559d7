#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Director.h"

namespace eng {

// What the app asks of the drawing context before any view exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The window the host draws into: its frame in pixels, the design resolution laid over it, and
// the host's touch entry. Once set on the director, its sizes are the director's.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    // Recorded for whoever makes the context; the last set wins until a process reset.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
    static bool hasGLContextAttrs();

    const std::string& getViewName() const { return _viewName; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // Frame pixels per design unit.
    float getScaleX() const;
    float getScaleY() const;
    // The part of the frame the visible area covers, in pixels, from the frame's bottom left.
    Rect getViewPortRect() const;

    // Frame pixels (y down, from the top left) to world space and to view space.
    Vec2 frameToWorld(float x, float y) const;
    Vec2 frameToView(float x, float y) const;

    // The host's touches: count, ids, x list and y list in frame pixels.
    void handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    GLView(const std::string& viewName, const Size& frameSize);
    void handleTouches(Phase phase, int num, const intptr_t ids[], const float xs[], const float ys[]);
    bool isDirectorsView() const;

    std::string _viewName;
    Size _frameSize;
    Size _designSize{720.0f, 1280.0f};
    ResolutionPolicy _policy = ResolutionPolicy::FIXED_WIDTH;
};

}  // namespace eng
