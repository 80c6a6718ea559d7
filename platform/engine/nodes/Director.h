#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class TextureCache;
class Scheduler;

enum class ResolutionPolicy { FIXED_WIDTH, FIXED_HEIGHT, EXACT_FIT, SHOW_ALL, NO_BORDER };

// Runs scenes and advances the game one fixed frame at a time.
//
// One frame (mainLoop): 1. a pending scene swap; 2. queued input; 3. the scheduler's pass
// (per-frame updates, timers, actions, then the game-thread queue); 4. visit of the running
// scene; 5. the release pool is drained.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }
    Renderer* getRenderer() const { return _renderer.get(); }
    TextureCache* getTextureCache() const { return _textureCache.get(); }

    // The first scene enters at once; later swaps wait for the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return _runningScene; }

    void mainLoop();
    void runFrames(int frames);
    // Runs frames until done() answers true or maxFrames pass; answers whether done() held.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    uint64_t getTotalFrames() const { return _totalFrames; }
    // Whether a frame is in progress (mainLoop has begun and not yet ended).
    bool isInFrame() const { return _inFrame; }
    float getAnimationInterval() const { return _animationInterval; }
    void setAnimationInterval(float interval) { _animationInterval = interval; }
    float getDeltaTime() const { return _animationInterval; }

    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    // Input the host or a test hands in; delivered at the start of the next frame.
    void queueInput(std::function<void()> input);

    // The host's view; setting it takes its frame size and design resolution. Retained.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _glView; }

    void setFrameSize(const Size& frameSize);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    Size getVisibleSize() const;
    // Fixed width keeps the design width and follows the frame's shape in height; fixed height
    // the other way round; any other policy shows the design size.
    static Size visibleSizeFor(const Size& frame, const Size& design, ResolutionPolicy policy);
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    Size getWinSize() const { return getVisibleSize(); }

    // Between games and tests: exit every scene, drop every timer, action and listener, start
    // over. Decoded textures stay for the next game; a process reset drops them too.
    void reset();

private:
    enum class PendingSwap { None, Replace, Push, Pop };

    Director();
    void setPending(Scene* scene, PendingSwap swap);
    void applyPendingScene();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene);

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<TextureCache> _textureCache;

    std::vector<Scene*> _sceneStack;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    PendingSwap _pending = PendingSwap::None;
    std::vector<std::function<void()>> _inputQueue;
    GLView* _glView = nullptr;

    uint64_t _totalFrames = 0;
    float _animationInterval = 1.0f / 60.0f;
    bool _animating = true;
    bool _ended = false;
    bool _inFrame = false;

    Size _frameSize{720.0f, 1280.0f};
    Size _designSize{720.0f, 1280.0f};
    ResolutionPolicy _policy = ResolutionPolicy::FIXED_WIDTH;
};

}  // namespace eng
