#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// A free life for a rewarded video: "bt1" dismisses the offer (in mode 1 it also leaves for the
// world map), "bt2" asks for the video, and "RefreshFreeLife" closes the form.
class UIFormFreeLife : public qz::UICustomBase {
public:
    static constexpr const char* VIDEO_TAG = "freevideo";
    static constexpr int VIDEO_VALUE = 5;
    static constexpr const char* CLOSE_EVENT = "RefreshFreeLife";
    static constexpr int MODE_TO_MAP = 1;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void setMode(int mode) { _mode = mode; }
    int getMode() const { return _mode; }

private:
    void dismiss(qz::UIBase* button);

    int _mode = 0;
};

}  // namespace zub
