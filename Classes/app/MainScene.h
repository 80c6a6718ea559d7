#pragma once

#include <string>

#include "app/AppScene.h"

namespace zub {

// The world-map scene (state 3): "map", the quit dialog and the exit interstitial.
class MainScene : public AppScene {
public:
    static constexpr const char* QUIT_FORM = "quit";

    static MainScene* create();
    bool init() override;
    // Each time the scene enters the stage: the leaf reveal after a switch behind the leaves.
    void onEnter() override;

    // Opens "quit", whose "bt2" ends the director, and shows the exit interstitial unless today
    // is the day of the first play.
    static void quit();
    // Today's local date as "Y-M-D", without leading zeros.
    static std::string getTodayDateStr();
    static void onKey(eng::KeyCode code);
};

}  // namespace zub
