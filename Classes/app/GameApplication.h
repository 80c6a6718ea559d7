#pragma once

#include "engine/nodes/Application.h"

// The application the engine drives: the context attributes before any view, the launch (the
// screen, the framework's settings and the preload scene), and going to the background and back.
class GameApplication : public eng::Application {
public:
    static constexpr const char* VIEW_NAME = "Tarnwick";
    static constexpr float FRAME_INTERVAL = 1.0f / 60.0f;

    // Set once the title has loaded its resources; until then going to the background leaves
    // the ad policy alone.
    static bool EveryManagerIsInited;

    void initGLContextAttrs() override;
    // Always true; a preload scene that cannot be built ends the director.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    static void prepareView();
};
