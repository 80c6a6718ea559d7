#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventKeyboard.h"

namespace eng {
class Node;
}

namespace zub {

// The device's back key (released) on a scene: what it does is decided from the open pop-ups,
// the first rule whose pop-up is open winning.
class BackKey {
public:
    enum class Step {
        Close,         // close the pop-up by name
        CloseStandby,  // close "standby" unless its flight runs
        Leave,         // no pop-up open: the scene's way out
        Nothing,       // another pop-up is open
    };
    struct Rule {
        const char* popUp;
        Step step;
    };
    struct Decision {
        Step step = Step::Nothing;
        std::string popUp;
    };

    static const std::vector<Rule>& mapRules();
    static const std::vector<Rule>& levelRules();
    static Decision decide(const std::vector<Rule>& rules);

    // Runs the out action of the topmost pop-up of that name; nothing when none is open.
    static void closeByName(const std::string& name);
    // Closes "standby" unless its flight runs; exitRank first plays the rank button's exit.
    static void closeStandby(bool exitRank);

    // A key-release listener bound to the scene, so it lives and dies with it.
    static void listen(eng::Node* scene, std::function<void(eng::KeyCode)> onRelease);
};

}  // namespace zub
