#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UICheckBox;
}

namespace zub {

// The settings form "setting": the sound ("bt3") and music ("bt2") switches, checked meaning off,
// each saved with the profile's extras record at every change; "bt4" opens "rate_us" and closes,
// "bt5" closes and hands the quit to the Java side on the next pass.
class UIFormSetting : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "setting";
    static constexpr const char* RATE_FORM = "rate_us";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

private:
    void bindSound(qz::UICheckBox* box);
    void bindMusic(qz::UICheckBox* box);
    void quit();
    void rate();
};

}  // namespace zub
