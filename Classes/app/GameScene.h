#pragma once

#include "app/AppScene.h"

namespace zub {

// The level scene (state 4): "battleui"; it always plays the leaf reveal when it enters and
// hides the banner when it leaves.
class GameScene : public AppScene {
public:
    static GameScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    static void onKey(eng::KeyCode code);
};

}  // namespace zub
