/*
 * Owns the scene stack and runs each frame in a fixed order. Scene changes requested while a scene
 * runs are only noted by setPending and take effect in applyPendingScene at the start of the next
 * mainLoop, so the running scene is not torn down under its own code. Each scene on the stack
 * holds one reference, as does the pending one. The view's sizes are copied here and feed
 * getVisibleSize; reset returns all of this to its starting state.
 */
#include "engine/nodes/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/Renderer.h"
#include "os/ProcessRegistry.h"

namespace eng {

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it. A process reset
    // puts it back to no scene and drops the decoded textures, which a reset between games keeps.
    static Director* instance = [] {
        auto* made = new Director();
        sys::ProcessRegistry::enlistValue("eng::Director", [] {
            getInstance()->reset();
            getInstance()->getTextureCache()->removeAllTextures();
        });
        return made;
    }();
    return instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _renderer(std::make_unique<Renderer>()),
      _textureCache(std::make_unique<TextureCache>()) {
    // Actions step inside the scheduler's pass, with the dt it hands over. The raw pointer stays
    // good because the director is never destroyed.
    ActionManager* actions = _actionManager.get();
    _scheduler->setActionStepper([actions](float dt) { actions->update(dt); });
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (_runningScene) {
        replaceScene(scene);
        return;
    }
    // This reference belongs to the stack and is given back when the scene is replaced, popped or
    // reset.
    scene->retain();
    _sceneStack.push_back(scene);
    _runningScene = scene;
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    setPending(scene, PendingSwap::Replace);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    setPending(scene, PendingSwap::Push);
}

void Director::popScene() {
    // Counts scenes already on the stack, not a pending push. The last scene is not removed: the
    // director ends with it still running.
    if (_sceneStack.size() <= 1) {
        end();
        return;
    }
    setPending(nullptr, PendingSwap::Pop);
}

void Director::setPending(Scene* scene, PendingSwap swap) {
    // Retained before the old pending scene is released, so asking for the same scene twice cannot
    // free it. Only the latest request survives; an earlier one in the same frame is dropped.
    if (scene) scene->retain();
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
    _pending = swap;
}

void Director::applyPendingScene() {
    PendingSwap swap = _pending;
    // Cleared before any scene callback, so a swap requested from the new scene's onEnter is kept
    // for the next frame.
    _pending = PendingSwap::None;
    if (swap == PendingSwap::None) return;
    exitScene(_runningScene);
    // A pushed-over scene exits but keeps its stack entry and is not cleaned up. From [A], pushing
    // B gives [A, B]; popping then cleans up and releases B, and A enters again.
    if (swap != PendingSwap::Push) {
        _runningScene->cleanup();
        _runningScene->release();
        _sceneStack.pop_back();
    }
    if (swap != PendingSwap::Pop) {
        _sceneStack.push_back(_nextScene);  // takes the pending reference
        _nextScene = nullptr;
    }
    _runningScene = _sceneStack.back();
    enterScene(_runningScene);
}

void Director::queueInput(std::function<void()> input) {
    _inputQueue.push_back(std::move(input));
}

void Director::mainLoop() {
    _inFrame = true;
    applyPendingScene();
    std::vector<std::function<void()>> inputs;
    // Taken out as a batch: input queued by one of these handlers waits for the next frame and
    // cannot disturb the loop.
    inputs.swap(_inputQueue);
    for (auto& input : inputs) input();
    // Stopping the animation halts timers, actions and drawing, while scene swaps, input, the pool
    // drain and the frame count go on.
    if (_animating) {
        // The step is the set interval, not measured time: at 1/60, sixty frames advance the game
        // by one second, however long they take.
        _scheduler->update(_animationInterval);
        if (_runningScene) _runningScene->visit(_renderer.get(), AffineTransform(), 0);
    }
    AudioEngine::endFrame();
    // Drained last, so objects autoreleased during the frame stay usable until its end.
    AutoreleasePool::current().clear();
    ++_totalFrames;
    _inFrame = false;
}

void Director::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) mainLoop();
}

bool Director::runUntil(const std::function<bool()>& done, int maxFrames) {
    // done() is tested before each frame, so a condition that already holds runs none. With
    // maxFrames 3 it is asked up to four times, the last after the third frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        mainLoop();
    }
    return done();
}

void Director::setFrameSize(const Size& frameSize) {
    _frameSize = frameSize;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    _designSize = Size(width, height);
    _policy = policy;
}

void Director::setOpenGLView(GLView* view) {
    if (view == _glView) return;
    setRetained(_glView, view);
    // Dropping the view leaves the sizes it gave in force.
    if (!view) return;
    _frameSize = view->getFrameSize();
    _designSize = view->getDesignResolutionSize();
    _policy = view->getResolutionPolicy();
}

Size Director::getVisibleSize() const { return visibleSizeFor(_frameSize, _designSize, _policy); }

Size Director::visibleSizeFor(const Size& frame, const Size& design, ResolutionPolicy policy) {
    // Guards the divisions below against an empty frame.
    if (frame.width <= 0.0f || frame.height <= 0.0f) return design;
    switch (policy) {
        case ResolutionPolicy::FIXED_WIDTH:
            // With a 1080x2160 frame and a 720x1280 design, fixed width gives 720x1440 and fixed
            // height gives 640x1280.
            return {design.width, design.width * frame.height / frame.width};
        case ResolutionPolicy::FIXED_HEIGHT:
            return {design.height * frame.width / frame.height, design.height};
        default:
            return design;
    }
}

void Director::reset() {
    if (_nextScene) _nextScene->release();
    _nextScene = nullptr;
    _pending = PendingSwap::None;
    // Only the running scene needs to exit; those beneath it did so when they were covered. Scenes
    // go before the timers, actions and listeners are cleared below, so their exit code still
    // finds these in place.
    if (_runningScene) exitScene(_runningScene);
    for (auto it = _sceneStack.rbegin(); it != _sceneStack.rend(); ++it) {
        (*it)->cleanup();
        (*it)->release();
    }
    _sceneStack.clear();
    _runningScene = nullptr;
    _inputQueue.clear();
    setOpenGLView(nullptr);
    // Frees what the scenes and the view left autoreleased, since no frame end may follow to do
    // it.
    AutoreleasePool::current().clear();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _scheduler->dropGameThreadTasks();
    _scheduler->setTimeScale(1.0f);
    _eventDispatcher->removeAllEventListeners();
    _totalFrames = 0;
    _animationInterval = 1.0f / 60.0f;
    _animating = true;
    _ended = false;
    // Set by hand because setOpenGLView(nullptr) keeps the old sizes.
    _frameSize = Size(720.0f, 1280.0f);
    _designSize = Size(720.0f, 1280.0f);
    _policy = ResolutionPolicy::FIXED_WIDTH;
}

}  // namespace eng
