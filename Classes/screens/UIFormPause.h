#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The pop-up "pause" over a running level: the sound and music switches, leaving for the world
// map and starting again through the standby form; its close button resumes.
class UIFormPause : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "pause";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

private:
    void wireSwitches();
    void leave();
    void startAgain();

    bool _leaving = false;
};

}  // namespace zub
