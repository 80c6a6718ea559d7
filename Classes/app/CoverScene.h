#pragma once

#include "app/AppScene.h"

namespace zub {

// The title scene (state 2): "cover", and the back key quits through the Java side whatever is
// open.
class CoverScene : public AppScene {
public:
    static CoverScene* create();
    bool init() override;
    // The developer panel's jump to a level: on the next pass, that level behind the leaves.
    static void onJumpLevel(int level);

private:
    static void onKey(eng::KeyCode code);
};

}  // namespace zub
