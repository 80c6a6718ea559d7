/*
 * Drives the game from launch to end: run makes the host's view if needed, launches the app, then
 * calls the director's mainLoop until the director ends, the hook answers false or the frame limit
 * is reached.
 */
#include "engine/nodes/Application.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"

namespace eng {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    // A newer application may have taken the slot; it must stay registered.
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

int Application::run() {
    initGLContextAttrs();
    Director* director = Director::getInstance();
    if (_hostFrameSize.width > 0.0f && _hostFrameSize.height > 0.0f && !director->getOpenGLView()) {
        director->setOpenGLView(
            GLView::createWithRect("host", Rect(0.0f, 0.0f, _hostFrameSize.width, _hostFrameSize.height)));
    }
    if (!applicationDidFinishLaunching()) return 1;
    for (int frame = 0; !director->hasEnded(); ++frame) {
        if (_frameHook && !_frameHook()) break;
        // Tested after the hook, so a limit of 2 runs two frames and calls the hook three times,
        // the last after the second frame.
        if (_frameLimit > 0 && frame >= _frameLimit) break;
        director->mainLoop();
    }
    // The loop condition ended the run before the hook saw the last frame; its answer no longer
    // matters.
    if (_frameHook && director->hasEnded()) _frameHook();
    return 0;
}

bool Application::openURL(const std::string& url) {
    _openedUrls.push_back(url);
    return true;
}

}  // namespace eng
