#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// Asks the player to confirm leaving a level: the quit is recorded and uploaded once, the form
// closes and the world map follows, through "lose_life2" while lives are counted. Whether lives
// were unlimited is read when the form is built.
class UIFormExitTip : public qz::UICustomBase {
public:
    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

private:
    void quit(qz::UIBase* button, bool unlimited);
};

}  // namespace zub
