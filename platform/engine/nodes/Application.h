#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"

namespace eng {

// The app object the host drives: the four callbacks, a run loop, and the host's hooks for
// going to the background and back. One lives at a time; getInstance answers it or null.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Called before any view exists, to ask for the drawing context.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The view the host makes before launch, as a phone does; a zero size makes none, leaving
    // the launch to make its own.
    void setHostFrameSize(const Size& frameSize) { _hostFrameSize = frameSize; }
    // Stops the run loop after this many frames even if the director has not ended; 0 runs on.
    void setFrameLimit(int frames) { _frameLimit = frames; }
    // Called after the launch and after each frame, before the next one; answering false ends
    // the run. The host's way to hand in input and to watch.
    void setFrameHook(std::function<bool()> hook) { _frameHook = std::move(hook); }

    // Context attributes, the host's view, launch, then frames until the director ends.
    // Answers 0, or 1 when the launch failed.
    int run();

    // The host's life-cycle events.
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }

    // Opens nothing: the address is recorded and the call succeeds.
    bool openURL(const std::string& url);
    const std::vector<std::string>& getOpenedURLs() const { return _openedUrls; }

private:
    Size _hostFrameSize{720.0f, 1280.0f};
    int _frameLimit = 0;
    std::function<bool()> _frameHook;
    std::vector<std::string> _openedUrls;
};

}  // namespace eng
