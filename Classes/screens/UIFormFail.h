#pragma once

#include <functional>
#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace eng {
class Node;
}

namespace zub {

// Ends a lost level: the music stops, the failure is recorded and uploaded, the first-value gift
// may unlock, and the player retries ("bt1", the opener's exit callback) or leaves for the world
// map ("bt2"), through "lose_life2" once the first map's tutorial is done and lives are counted.
class UIFormFail : public qz::UICustomBase {
public:
    static constexpr const char* RETRY_SOUND = "sounds/replay.mp3";
    // The first-value gift unlocks above this top level, for three days.
    static constexpr int GIFT_TOP_LEVEL = 5;
    static constexpr int GIFT_SECONDS = 259200;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initUI();
    // The goal row from the level's goal panel, then the failure statistics.
    void initWithPanel(eng::Node* panel);
    // What retrying does once the form has gone.
    void onFailFormExit(std::function<void()> callback);

private:
    static void unlockFirstValueGift();
    static void recordFailure(eng::Node* panel);
    void retry(qz::UIBase* button);
    void leave(qz::UIBase* button);

    bool _unlimitedAtSetUp = false;
};

}  // namespace zub
